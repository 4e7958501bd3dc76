/*
 * Registers the operations by which touches reach UIInputButton, and lets ChangeActiveState swap
 * two objects on a press.
 */
#include "ui/framework/ui_input_button.hpp"

#include "port/debug.hpp"

namespace kx {

void UIInputButton::Describe(engine::Class<UIInputButton>& c) {
    c.Base<engine::UIControl>();
    c.Operation("OnPress", &UIInputButton::OnPress);
    c.Operation("OnClick", &UIInputButton::OnClick);
    c.Operation("OnDrag", &UIInputButton::OnDrag);
    c.Operation("OnReleaseOff", &UIInputButton::OnReleaseOff);
    c.Operation("OnFlick", &UIInputButton::OnFlick);
}

void ChangeActiveState::Describe(engine::Class<ChangeActiveState>& c) {
    c.Field("activeObject", &ChangeActiveState::activeObject);
    c.Field("InactiveObject", &ChangeActiveState::InactiveObject);
    c.Operation("OnPress", &ChangeActiveState::OnPress);
}

void ChangeActiveState::OnStart() {
    // Missing links are reported here once; OnPress then passes over them silently and still
    // switches the other object.
    if (!activeObject) Debug::LogError("activeObject is null");
    if (!InactiveObject) Debug::LogError("InactiveObject is null");
}

void ChangeActiveState::OnPress(bool isPressed) {
    // The release is ignored, so the swap stays after the finger lifts.
    if (!isPressed) return;
    // Hiding comes first, so if both links name the same object it ends up shown.
    if (InactiveObject) InactiveObject->set_active(false);
    if (activeObject) activeObject->set_active(true);
}

}  // namespace kx
