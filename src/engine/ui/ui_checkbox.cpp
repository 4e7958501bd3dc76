/*
 * Clicks, the start and the setter all end in one routine that stores the state, tweens the check
 * sprite's alpha, then tells the delegate and last the receiver.
 */
#include "engine/ui/ui_checkbox.hpp"

#include "engine/ui/tweens.hpp"

namespace engine {
namespace {

constexpr float kFadeSeconds = 0.15f;

}  // namespace

void UICheckbox::Describe(Class<UICheckbox>& c) {
    c.Field("checkSprite", &UICheckbox::checkSprite);
    c.Field("startsChecked", &UICheckbox::startsChecked);
    c.Field("radioButtonRoot", &UICheckbox::radioButtonRoot);
    c.Field("eventReceiver", &UICheckbox::eventReceiver);
    c.Field("functionName", &UICheckbox::functionName);
    c.Operation("OnClick", &UICheckbox::OnClick);
}

void UICheckbox::OnStart() {
    m_started = true;
    CheckImmediate(startsChecked);
}

void UICheckbox::OnClick() {
    // With a radio root each click asks for true, so a click on the checked box changes nothing
    // and cannot leave the group empty.
    if (enabled()) set_isChecked(radioButtonRoot || !m_checked);
}

void UICheckbox::set_isChecked(bool state) {
    if (state == isChecked()) return;
    if (state && radioButtonRoot) {
        // The others go off first, so their reports come before this one's. They are set to false,
        // which keeps them out of this branch and ends the recursion.
        for (const auto& other : radioButtonRoot->GetAllInTree<UICheckbox>(Search::InactiveToo)) {
            if (other && other != this && other->radioButtonRoot == radioButtonRoot) other->set_isChecked(false);
        }
    }
    Change(state, kFadeSeconds);
}

void UICheckbox::Change(bool state, float fadeSeconds) {
    m_checked = state;
    // Before the start the state is read from here, and OnStart applies it again.
    if (!m_started) startsChecked = state;
    if (checkSprite) {
        Color color = checkSprite->color;
        color.a = state ? 1.0f : 0.0f;
        TweenColor::Begin(checkSprite->object(), fadeSeconds, color);
    }
    onStateChange(state);
    if (eventReceiver && !functionName.empty()) {
        current = this;
        eventReceiver->Send(functionName, state);
    }
}

}  // namespace engine
