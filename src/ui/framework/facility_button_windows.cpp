/*
 * Turns button presses and the device's back key into a recorded button, and guards input from the
 * press until the window closes. Opening puts the window on the camera's interface stack and
 * closing takes it off. Press takes an input lock that Close or KeepOpenAfterPress gives back.
 */
#include "ui/framework/facility_button_windows.hpp"

#include "engine/ui/ui_camera.hpp"
#include "port/debug.hpp"

namespace kx {

void FacilityButtonWindow::Describe(engine::Class<FacilityButtonWindow>& c) {
    c.Base<ShopCmnBtnWindow>();
    c.Operation("OnClickPhysicalBackButton", &FacilityButtonWindow::OnClickPhysicalBackButton);
}

bool FacilityButtonWindow::Open(int move_no) {
    const bool opened = ShopCmnBtnWindow::Open(move_no);
    // Done whatever the base returns, because an earlier Press or Close has left the collider off.
    EnableObjectCollider(object(), true);
    if (opened) engine::UICamera::PushInterface(this);
    return opened;
}

bool FacilityButtonWindow::Close(int move_no) {
    const bool closed = ShopCmnBtnWindow::Close(move_no);
    EnableObjectCollider(object(), false);
    // Only a close that succeeded pops and unlocks; after a refused one the press's lock stays.
    if (closed) {
        engine::UICamera::PopInterface(this);
        engine::UICamera::UnlockInput(classInfo().name());
    }
    return closed;
}

void FacilityButtonWindow::Press(nameShop::ePressCmnBtn button) {
    dataBtn = button;
    EnableObjectCollider(object(), false);
    // The lock goes by the class's name, and the unlocking calls must give the same one.
    engine::UICamera::LockInput(classInfo().name());
}

void FacilityButtonWindow::KeepOpenAfterPress() {
    EnableObjectCollider(object(), true);
    engine::UICamera::UnlockInput(classInfo().name());
}

void FacilityButtonWindow::OnClickPhysicalBackButton() {
    UIDebug::Log("Press Physical BackButton.");
    // The key takes the same path as a touch, so a window with only a close button records Close
    // through its override.
    Press(backKeyButton());
}

void iBackBtnWindow::Describe(engine::Class<iBackBtnWindow>& c) {
    c.Base<FacilityButtonWindow>();
    c.Operation("PressBackBtn", &iBackBtnWindow::PressBackBtn);
}

void iBackCloseBtnWindow::Describe(engine::Class<iBackCloseBtnWindow>& c) {
    c.Base<FacilityButtonWindow>();
    c.Operation("PressBackBtn", &iBackCloseBtnWindow::PressBackBtn);
    c.Operation("PressCloseBtn", &iBackCloseBtnWindow::PressCloseBtn);
}

void iCloseBtnWindow::Describe(engine::Class<iCloseBtnWindow>& c) {
    c.Base<FacilityButtonWindow>();
    c.Operation("PressCloseBtn", &iCloseBtnWindow::PressCloseBtn);
}

}  // namespace kx
