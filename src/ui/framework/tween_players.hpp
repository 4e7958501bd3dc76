#pragma once

#include <span>

#include "engine/ui/ui_tweener.hpp"
#include "ui/framework/original_values.hpp"

namespace kx {

/// Plays several tweens as one. Tags list these in `tweenSpecialPlayList`.
class TweenPlayBase : public engine::Component {
public:
    static void Describe(engine::Class<TweenPlayBase>& c);

    virtual void PlayForward() {}
    virtual void PlayForwardImmediate() {}
    virtual void PlayForwardImmediate2() {}
    virtual void PlayReverse() {}
    virtual void PlayReverseImmediate() {}

    int type = 0;
    bool goPlay = false;  ///< a play waits for the next frame step
    bool reversePlay = false;
};

/// Starts each tween after a delay of its own; in reverse, the last one first.
class TweenDelayPlay : public TweenPlayBase {
public:
    struct TweenList {
        static void Describe(engine::Class<TweenList>& c);

        Link<engine::UITweener> tween;
        float delay = 0.0f;
        bool playReverse = false;
        bool enable = true;
    };

    /// The tween that starts first, or last. There is no last one unless some delay is above 0.
    enum class DelayIndex { Min, Max };

    static void Describe(engine::Class<TweenDelayPlay>& c);

    // These four start in the next frame step.
    void PlayForward() override;
    void PlayForward(DelayIndex index, engine::Object* receiver, std::string_view method, bool reset);
    void PlayReverse() override;
    void PlayReverse(DelayIndex index, engine::Object* receiver, std::string_view method);

    /// From the start, beginning now.
    void PlayForwardImmediate() override;
    /// Shows the end at once.
    void PlayForwardImmediate2() override;
    void PlayReverseImmediate() override;

    void ResetTweenFinish();
    void ResetTweenPlay();
    void ResetAndStopAllTween();
    void TweenFinished();

    std::vector<TweenList> delayPlayTweenList;

private:
    void OnStart() override { FindDelayRange(); }
    void OnUpdate() override;

    void FindDelayRange();
    void SetReceiver(DelayIndex index, bool reverse, engine::Object* receiver, std::string_view method);
    void Request(bool reverse);
    void JumpAll(bool toEnd);
    void StartPlays();
    engine::Routine PlayLater(int index);

    float maxDelay = 0.0f, minDelay = 99999.0f;
    int maxDelayIndex = -1, minDelayIndex = -1;
};

/// Plays the tweens of one group on an object, which it may show first and hide afterwards.
class TweenPlayGroup : public TweenPlayBase {
public:
    static void Describe(engine::Class<TweenPlayGroup>& c);

    void Play(bool forward);
    void PlayForward() override { Play(true); }
    void PlayReverse() override { Play(false); }

    Link<engine::Object> tweenTarget;  ///< its own object if unset
    int tweenGroup = 0;
    engine::PlayDirection playDirection = engine::PlayDirection::Forward;
    bool resetOnPlay = false;
    engine::EnableCondition ifDisabledOnPlay = engine::EnableCondition::DoNothing;
    engine::DisableCondition disableWhenFinished = engine::DisableCondition::DoNotDisable;
    bool includeChildren = false;
    Link<engine::Object> eventReceiver;
    std::string callWhenFinished;

private:
    void OnStart() override { tweenTarget = &Target(); }
    void OnUpdate() override;

    engine::Object& Target() const { return tweenTarget ? *tweenTarget : object(); }

    std::optional<std::vector<Link<engine::UITweener>>> mTweens;
};

/// Pauses tweens, and gives each the enabled state back that it had at its first pause.
class TweenPauser {
public:
    using Tweens = std::span<const Link<engine::UITweener>>;

    void SetPause(engine::UITweener* tween, bool pause);
    void SetPause(Tweens tweens, bool pause);
    void SetPauseAutoSearch(bool pause) { SetPauseAutoSearchExclude({}, pause); }
    void SetPauseAutoSearchExclude(Tweens excluded, bool pause);

    void Revert(engine::UITweener* tween);
    void Revert(Tweens tweens);
    /// Every active tween of the scene; a hidden one stays paused until a later call.
    void Revert();

private:
    OriginalValues<engine::UITweener, bool> _originalInfo;  // whether it was disabled
};

}  // namespace kx
