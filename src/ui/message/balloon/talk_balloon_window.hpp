#pragma once

#include "engine/ui/box_collider.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx {

/// One talk balloon. It builds itself when it starts, and then hides.
///
/// Its tween list: in a normal look, 0 and 1 show and hide it together and 2 is the pulse of the balloon that a tap
/// anywhere would press; in the talk balloon's active look, 0 to 2 run while it shows and 3 on hide it; in the other
/// balloon's active look, 0 runs while it shows and 1 on hide it. The first entry of `invokeInf` is what a touch on
/// it calls.
class TalkBalloonWindow : public GUIDelayWindow {
public:
    static constexpr int kPulseTween = 2;
    static constexpr int kTalkActiveShowTweens = 3;  // those before the hiding ones
    static constexpr int kOtherActiveShowTweens = 1;

    static void Describe(engine::Class<TalkBalloonWindow>& c);

    void EnableCollider(bool sw);
    void SetFadeDisplay(bool sw, bool isQuick);
    void SetFadeDisplayActive(bool sw);
    void SetFadeDisplayOtherActive(bool sw);
    /// Ends a hiding under way at once, where it would have ended, and hides the window.
    void EndHiding();
    /// Counts a hiding tween off; the last one hides the window.
    void TweenFinished() override;
    virtual void TweenFinishedOther();
    /// Nearer the camera lies in front.
    void SetColliderPosZ(int camera_near_no);
    /// Each sprite takes the depth of the same sprite of `base_window`, less 3 for each rank from the camera.
    void SetSpriteDepth(int camera_near_no, const TalkBalloonWindow& base_window);
    void PlayClickAnimation();
    void SetEnableTweenScale(bool enable);
    bool IsEnableTweenScale() const;

    Link<engine::BoxCollider> balloonCollider;
    int finishedCounter = 0, otherFinishedCounter = 0;

protected:
    engine::Routine Start() override;
    void PostCreate() override;

private:
    std::vector<Link<engine::UITweener>> Tweens() const;
    std::vector<Link<engine::UISprite>> Sprites() const;
    /// Plays the hiding tweens from `first` on, each reporting to `method`; false when there are none.
    bool PlayHiding(int first, int& counter, std::string_view method);
};

}  // namespace kx
