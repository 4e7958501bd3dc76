/*
 * Turns touch events into calls of a named operation. OnPress, OnClick and OnDrag each check that
 * the button takes input and that the event fits its trigger, then end in StartInvoke. PlayInvoke
 * skips both checks, and UIRepeatButton uses it to fire the button on its own object while held.
 * Blocking and clickOnceOnly both work by switching the collider, so they share
 * mIsColliderEnabledSave.
 */
#include "ui/framework/ui_button_invoke.hpp"

#include "engine/ui/box_collider.hpp"
#include "sound/front/gui_sound.hpp"

namespace kx {

void UIButtonInvoke::Describe(engine::Class<UIButtonInvoke>& c) {
    c.Base<engine::UIControl>();
    c.Field("trigger", &UIButtonInvoke::trigger);
    c.Field("clickOnceOnly", &UIButtonInvoke::clickOnceOnly);
    c.Field("scriptWithMethodToInvoke", &UIButtonInvoke::scriptWithMethodToInvoke);
    c.Field("methodToInvoke", &UIButtonInvoke::methodToInvoke);
    c.Field("delay", &UIButtonInvoke::delay);
    c.Operation("OnPress", &UIButtonInvoke::OnPress);
    c.Operation("OnClick", &UIButtonInvoke::OnClick);
    c.Operation("OnDrag", &UIButtonInvoke::OnDrag);
    c.Operation("PlayInvoke", &UIButtonInvoke::PlayInvoke);
}

void UIButtonInvoke::SetInvokeParameter(UIButtonInvoke* button, engine::Component* target, std::string_view method,
                                        float delay) {
    if (!button) return;
    button->scriptWithMethodToInvoke = target;
    button->methodToInvoke = method;
    button->delay = delay;
}

void UIButtonInvoke::SetInvokeParameter(UIButtonInvoke* button, const ButtonInvokeInf& inf) {
    SetInvokeParameter(button, inf.target, inf.invoke, inf.delaySecond);
}

void UIButtonInvoke::PlayButtonInvokeInf(const ButtonInvokeInf& inf) {
    if (inf.target) inf.target->CallLater(inf.invoke, inf.delaySecond);
}

void UIButtonInvoke::OnPress(bool isPressed) {
    if (TakesInput() && IsTriggeredByPress(trigger, isPressed)) StartInvoke();
}

void UIButtonInvoke::OnClick() {
    if (!TakesInput()) return;
    if (trigger == engine::UITrigger::OnClick) StartInvoke();
    // This applies whatever the trigger is, so a button that fires on press also loses its
    // collider at its first click.
    if (!clickOnceOnly) return;
    if (const auto collider = object().Get<engine::BoxCollider>()) collider->set_enabled(false);
    mIsColliderEnabledSave = false;  // the call may have begun a slide, whose end must not bring the collider back
}

void UIButtonInvoke::OnDrag(Vec2) {
    if (TakesInput() && trigger == engine::UITrigger::OnDrag) StartInvoke();
}

void UIButtonInvoke::OnBlockInput(bool block) {
    // The state is read before and after the base call, so that only a change between free and
    // blocked touches the collider. With two nested blocks, a second save would store false, and
    // the collider would stay off after the last block ended.
    const bool wasBlocked = mBlockInputCounter.IsBlock();
    engine::UIControl::OnBlockInput(block);
    const auto collider = object().Get<engine::BoxCollider>();
    if (!collider || wasBlocked == mBlockInputCounter.IsBlock()) return;
    if (block) mIsColliderEnabledSave = collider->enabled();
    // A collider that was already off before the block stays off after it.
    collider->set_enabled(!block && mIsColliderEnabledSave);
}

void UIRepeatButton::Describe(engine::Class<UIRepeatButton>& c) {
    c.Field("interval", &UIRepeatButton::interval);
    c.Field("acceleration", &UIRepeatButton::acceleration);
    c.Field("countSe", &UIRepeatButton::countSe);
    c.Operation("OnPress", &UIRepeatButton::OnPress);
}

void UIRepeatButton::OnPress(bool isPressed) {
    mIsPressed = isPressed;
    // The first repeat comes one whole wait after the press, since OnUpdate puts actual_interval
    // back to interval while the button is not held.
    mNextClick = engine::clock::RealTime() + actual_interval;
}

void UIRepeatButton::OnUpdate() {
    if (!mIsPressed) {
        actual_interval = interval;
    } else if (engine::clock::RealTime() > mNextClick) {
        // With an interval of 0.5 and an acceleration of 0.1 the waits are 0.5, 0.45 and 0.405
        // seconds. The next time counts from now, so a slow frame gives one press and not several
        // to catch up.
        actual_interval *= 1.0f - acceleration;
        mNextClick = engine::clock::RealTime() + actual_interval;
        object().Get<UIButtonInvoke>()->PlayInvoke();
        PlayCountSe();
    }
}

void UIRepeatButton::PlayCountSe() {
    // Without IsPlayCountSeFunc the sound is not held back; when it is set, it is asked at each
    // repeat.
    if (countSe != SystemSeCall::NONE && (!IsPlayCountSeFunc || IsPlayCountSeFunc())) GUISound::PlaySystemSe(countSe);
}

}  // namespace kx
