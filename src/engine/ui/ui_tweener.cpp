/*
 * Runs a factor over time, eases it and hands the result to Apply, which each concrete tween
 * implements. OnUpdate first waits out the delay, then advances tweenFactor and, by style, wraps
 * it, reflects it or finishes the run. The factor is stored uneased; Sample clamps and eases it on
 * the way to Apply. The methods that start or stop a run go through SetEnable, so that
 * ChangeEnabled hears of each real switch and of nothing else.
 */
#include "engine/ui/ui_tweener.hpp"

namespace engine {
namespace {

// Keeps the division in amountPerDelta finite: a duration of 0 gives 1000 a second, so a frame of
// 16 ms goes far past the end.
constexpr float kShortestDuration = 0.001f;
constexpr float kEndSlack = 1e-5f;  // so that rounding does not add a frame to a run of whole frames
constexpr int kPingPong2Returns = 4;

// At t = 0 each curve gives 0 and at t = 1 it gives 1, so the end values of a run do not depend on
// the method.
float Ease(UITweener::Method method, float t) {
    constexpr float kOvershoot = 1.7f;  // goes about a tenth too far
    const float rest = 1.0f - t;
    switch (method) {
        case UITweener::Method::Linear: return t;
        case UITweener::Method::EaseIn: return t * t;
        case UITweener::Method::EaseOut: return 1.0f - rest * rest;
        case UITweener::Method::EaseInOut: return t * t * (3.0f - 2.0f * t);
        // Passes 1 from about t = 0.37 on and comes back to it: t = 0.6 gives 1 - 0.16 * (0.4 -
        // 1.02), about 1.1.
        case UITweener::Method::Overshoot: return 1.0f - rest * rest * (rest - kOvershoot * t);
    }
    return t;
}

}  // namespace

std::span<const EnumName<UITweener::Method>> EnumNames(UITweener::Method) {
    using enum UITweener::Method;
    static constexpr EnumName<UITweener::Method> kNames[] = {{"Linear", Linear},
                                                             {"EaseIn", EaseIn},
                                                             {"EaseOut", EaseOut},
                                                             {"EaseInOut", EaseInOut},
                                                             {"Overshoot", Overshoot}};
    return kNames;
}

std::span<const EnumName<UITweener::Style>> EnumNames(UITweener::Style) {
    using enum UITweener::Style;
    static constexpr EnumName<UITweener::Style> kNames[] = {
        {"Once", Once}, {"Loop", Loop}, {"PingPong", PingPong}, {"PingPong2", PingPong2}};
    return kNames;
}

void UITweener::Describe(Class<UITweener>& c) {
    c.Field("method", &UITweener::method);
    c.Field("style", &UITweener::style);
    c.Field("duration", &UITweener::duration);
    c.Field("delay", &UITweener::delay);
    c.Field("ignoreTimeScale", &UITweener::ignoreTimeScale);
    c.Field("tweenGroup", &UITweener::tweenGroup);
    c.Field("tweenFactor", &UITweener::tweenFactor);
    c.Field("eventReceiver", &UITweener::eventReceiver);
    c.Field("callWhenFinished", &UITweener::callWhenFinished);
    c.Operation("Play", &UITweener::Play);
    c.Operation("Toggle", &UITweener::Toggle);
}

// The sign carries the direction: half a second in reverse gives -2.
float UITweener::amountPerDelta() const { return (m_forward ? 1.0f : -1.0f) / std::max(duration, kShortestDuration); }

void UITweener::SetEnable(bool enable) {
    // Without this test a repeated call would run ChangeEnabled twice for one switch, and what it
    // takes and releases would no longer pair up.
    if (enable == enabled()) return;
    set_enabled(enable);
    ChangeEnabled();
}

void UITweener::Play(bool forward) {
    if (!object().activeInScene()) return;
    // Switching off and on again makes a tween that is already playing pass through ChangeEnabled
    // both ways, as a fresh start does.
    SetEnable(false);
    m_forward = forward;
    m_waited = 0.0f;
    SetEnable(true);
}

void UITweener::PlayImmediate(bool forward) {
    if (!object().activeInScene()) return;
    SetEnable(false);
    m_forward = forward;
    Jump(forward ? 1.0f : 0.0f);
}

void UITweener::Toggle() {
    // Factor 0.3 on the way up turns back from 0.3. The time waited is kept, so a turn in mid-run
    // does not wait for the delay again.
    m_forward = tweenFactor > 0.0f ? !m_forward : true;
    SetEnable(true);
}

void UITweener::Reset() { Jump(m_forward ? 0.0f : 1.0f); }

void UITweener::SetToEnd() { Jump(1.0f); }

void UITweener::Jump(float factor) {
    m_waited = 0.0f;
    tweenFactor = factor;
    Sample(factor);
}

// Clamped before easing, not after, so that Overshoot can still hand Apply an amount above 1.
void UITweener::Sample(float factor) { Apply(Ease(method, Clamp01(factor))); }

void UITweener::BeginRun(float seconds) {
    SetEnable(false);
    duration = seconds;
    style = Style::Once;
    // Handlers of an earlier run must not hear of this one. A caller sets its own after BeginRun;
    // without a duration they are not called.
    onFinished = nullptr;
    eventReceiver = nullptr;
    callWhenFinished.clear();
    m_forward = true;
    Jump(seconds > 0.0f ? 0.0f : 1.0f);
    SetEnable(seconds > 0.0f);
}

void UITweener::CallTweenWhenFinished() {
    // The name is copied, as the handler may set another.
    if (eventReceiver && !callWhenFinished.empty()) eventReceiver->Send(std::string(callWhenFinished), this);
}

void UITweener::SendBlockInputMessage(bool block) {
    for (const auto& component : object().GetAllInTree<Component>(Search::InactiveToo)) {
        if (component) component->Call("OnBlockInput", block);
    }
}

void UITweener::OnUpdate() {
    float seconds = ignoreTimeScale ? clock::RealDeltaTime() : clock::DeltaTime();
    if (m_waited < delay) {
        m_waited += seconds;
        if (m_waited < delay) return;
        // Only the part of the frame after the delay moves the factor: delay 0.1, waited 0.09 and
        // a frame of 0.03 leave 0.02.
        seconds = m_waited - delay;
    }
    tweenFactor += amountPerDelta() * seconds;

    if (style == Style::Loop) {
        Wrap();
    } else if (style != Style::Once) {
        Reflect();
    } else if (m_forward ? tweenFactor >= 1.0f - kEndSlack : tweenFactor <= kEndSlack) {
        // Nothing may follow Finish here, as its handlers may have destroyed the tween. It has
        // shown the end values itself.
        return Finish();
    }
    Sample(tweenFactor);
}

void UITweener::Wrap() {
    // Called before wrapping, so the handler sees the factor above 1. It comes once a frame, even
    // if a long frame passes 1 several times.
    if (tweenFactor > 1.0f) onReachedLoopTerminal(*this);
    // 1.25 becomes 0.25; in reverse, -0.25 becomes 0.75.
    if (tweenFactor > 1.0f || tweenFactor < 0.0f) tweenFactor -= std::floor(tweenFactor);
}

void UITweener::Reflect() {
    if (tweenFactor > 1.0f) {
        // 1.25 becomes 0.75 on the way back; below, -0.25 becomes 0.25 on the way up.
        tweenFactor = 1.0f - std::fmod(tweenFactor, 1.0f);
        m_forward = false;
    } else if (tweenFactor < 0.0f) {
        tweenFactor = std::fmod(-tweenFactor, 1.0f);
        m_forward = true;
        if (style == Style::PingPong2 && ++mCount >= kPingPong2Returns) {
            mCount = 0;
            // The direction is forward by now, so the tween runs up to 1 once more and finishes
            // there.
            style = Style::Once;
        }
    }
}

void UITweener::Finish() {
    // Becomes null if a handler destroys the tween, and so guards the steps after each handler.
    const Link<UITweener> self = this;
    Jump(m_forward ? 1.0f : 0.0f);
    onFinished(*this);
    if (self) CallTweenWhenFinished();
    // A handler may have begun a new run: Play(false) after a forward run leaves factor 1, whose
    // end is now 0, so the tween stays on.
    if (self && IsAtEnd()) SetEnable(false);
}

}  // namespace engine
