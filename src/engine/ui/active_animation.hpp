#pragma once

#include "engine/anim/animation.hpp"
#include "engine/ui/ui_control.hpp"
#include "engine/ui/ui_play_options.hpp"

namespace engine {

/// Runs one clip of the Animation on its object once, in either direction, and says when it has ended.
class ActiveAnimation : public Component {
public:
    /// Goes on from where the clip is, or starts it over if it is already at that end. The empty name is the default
    /// clip. Null if there is no such clip, or the object is inactive and stays so.
    static Link<ActiveAnimation> Play(Animation& animation, std::string_view clipName, PlayDirection direction,
                                      EnableCondition ifDisabled = EnableCondition::DoNothing,
                                      DisableCondition whenFinished = DisableCondition::DoNotDisable);

    Link<Object> eventReceiver;  ///< the animation's own object if unset
    std::string callWhenFinished;

    /// Jumps to where a run in the present direction starts.
    void Reset();

    /// Stops and rewinds the clip, without a finish message.
    void Stop();

private:
    void OnUpdate() override;
    void Show(float time);
    float endTime() const { return m_direction == PlayDirection::Forward ? m_state->length() : 0.0f; }

    Link<Animation> m_animation;
    Link<AnimationState> m_state;
    float m_time = 0.0f;
    PlayDirection m_direction = PlayDirection::Reverse;
    DisableCondition m_disableWhenFinished = DisableCondition::DoNotDisable;
};

/// Plays a clip when the button is used.
class UIButtonPlayAnimation : public UIControl {
public:
    static void Describe(Class<UIButtonPlayAnimation>& c);

    Link<Animation> target;  ///< the first on or below the object if unset
    std::string clipName;
    UITrigger trigger = UITrigger::OnClick;
    PlayDirection playDirection = PlayDirection::Forward;
    bool resetOnPlay = false;
    EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    Link<Object> eventReceiver;
    std::string callWhenFinished;

    /// Plays as a trigger would.
    void StartPlay(bool forward);

    /// Stops and rewinds the clip; the objects keep their pose.
    void Stop();

private:
    void PlayIf(bool triggered, bool forward);
};

}  // namespace engine
