#pragma once

#include "engine/core/delegate.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_play_options.hpp"

namespace engine {

/// Moves a factor between 0 and 1 over time. It plays exactly while it is enabled, so a stored tween that is to wait
/// for Play says `enabled: false`. Deactivating its object freezes it.
class UITweener : public Component {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, Overshoot };
    /// PingPong2 goes there and back four times, then becomes Once.
    enum class Style { Once, Loop, PingPong, PingPong2 };
    using OnFinished = Delegate<void(UITweener&)>;
    using OnReachedLoopTerminal = Delegate<void(UITweener&)>;

    static void Describe(Class<UITweener>& c);

    Method method = Method::Linear;
    Style style = Style::Once;
    float duration = 1.0f;  ///< seconds
    float delay = 0.0f;     ///< seconds, waited each time the tween is switched on
    bool ignoreTimeScale = false;
    int tweenGroup = 0;
    float tweenFactor = 0.0f;

    /// At the end of a run: first the callback, then the message. Either may replay or destroy the tween.
    OnFinished onFinished;
    Link<Object> eventReceiver;
    std::string callWhenFinished;

    /// Each time a Loop passes 1.
    OnReachedLoopTerminal onReachedLoopTerminal;

    /// Forward or Reverse.
    PlayDirection direction() const { return m_forward ? PlayDirection::Forward : PlayDirection::Reverse; }

    /// The change of the factor in a second; negative in reverse.
    float amountPerDelta() const;

    /// Goes on from the present factor; if that is already the end, it finishes in its next step.
    /// Nothing on an inactive object.
    void Play(bool forward);

    /// Stops and jumps to that end, without a finish message. Nothing on an inactive object.
    void PlayImmediate(bool forward);

    /// Turns round, or starts forwards from factor 0.
    void Toggle();

    /// Jumps to where a run in the present direction starts, playing or not.
    void Reset();

    /// Jumps to factor 1, playing or not.
    void SetToEnd();

    /// Shows the values of a factor without storing it.
    void Sample(float factor);

    /// Unlike set_enabled, this takes and releases the tween's input block.
    void SetEnable(bool enable);

    void CallTweenWhenFinished();

    /// Sends "OnBlockInput" to this object and all below it. Inactive ones get it too, so that a control that is
    /// hidden during a slide does not stay blocked.
    void SendBlockInputMessage(bool block);

protected:
    /// Prepares one plain run from factor 0 and starts it; without a duration it ends at once.
    void BeginRun(float seconds);

    virtual void ChangeEnabled() {}

    /// Shows the values at `amount`, the factor after easing, which may overshoot.
    virtual void Apply(float amount) = 0;

private:
    void OnUpdate() override;

    void Jump(float factor);
    void Wrap();
    void Reflect();
    void Finish();
    bool IsAtEnd() const { return m_forward ? tweenFactor >= 1.0f : tweenFactor <= 0.0f; }

    bool m_forward = true;
    float m_waited = 0.0f;
    int mCount = 0;  // returns to 0 in the PingPong2 style
};

std::span<const EnumName<UITweener::Method>> EnumNames(UITweener::Method);
std::span<const EnumName<UITweener::Style>> EnumNames(UITweener::Style);

}  // namespace engine
