/*
 * Loads the field's two touch panels and the camera panels, creates them once, then passes
 * accepted type changes and input locks on to both touch panels. Begin waits until loading has
 * settled and then sets None, and that first change creates the windows and sets IsLoaded. A
 * change creates first, then gives the panels their type, then locks them, and set_Type writes
 * _type last.
 */
#include "menu/field/field_controller.hpp"

#include "field/chara/field_camera_control.hpp"
#include "menu/field/auto_panel_window.hpp"
#include "menu/field/button_panel_window.hpp"
#include "port/debug.hpp"

namespace kx {

void FieldController::Describe(engine::Class<FieldController>& c) {
    c.Field("_autoPanelWindow", &FieldController::_autoPanelWindow);
    c.Field("_buttonPanelWindow", &FieldController::_buttonPanelWindow);
    c.Field("_cameraControl", &FieldController::_cameraControl);
}

namespace {

void CreateIfLoaded(GUIDelayWindow* window) {
    if (window && window->IsLoaded()) window->CreateStart();
}

}  // namespace

bool FieldController::WindowsLoaded() const {
    // The scene may do without the camera panels.
    return _autoPanelWindow && _autoPanelWindow->IsLoadSettled() && _buttonPanelWindow &&
           _buttonPanelWindow->IsLoadSettled() && (!_cameraControl || _cameraControl->IsSettled());
}

engine::Routine FieldController::Begin() {
    if (_autoPanelWindow) _autoPanelWindow->Load();
    if (_buttonPanelWindow) _buttonPanelWindow->Load();
    if (_cameraControl) _cameraControl->Load();
    while (!WindowsLoaded()) co_yield engine::nextFrame;
    // _type starts as Invalid, so this change goes through, and it locks the panels because the
    // type being left is not None.
    if (_type != FieldControllerType::None) set_Type(FieldControllerType::None);
}

void FieldController::set_Type(FieldControllerType type) {
    if (type == _type || !IsValidControllerType(type)) return;
    ChangeType(type);
    _type = type;
}

void FieldController::ChangeType(FieldControllerType type) {
    if (type == _type) return;
    if (!IsValidControllerType(type)) {
        Debug::LogError("no-impl");
        return;
    }
    LoadResource(type);
    if (_autoPanelWindow) _autoPanelWindow->SetButtonPanelType(type);
    if (_buttonPanelWindow) _buttonPanelWindow->SetButtonPanelType(type);
    // Reads the type being left.
    SetInputLock(true);
}

void FieldController::LoadResource(FieldControllerType type) {
    if (type == FieldControllerType::Invalid || IsLoaded) return;
    CreateIfLoaded(_autoPanelWindow.get());
    CreateIfLoaded(_buttonPanelWindow.get());
    if (_cameraControl) _cameraControl->CreateStart();
    IsLoaded = true;
}

void FieldController::SetInputLock(bool lock) {
    // During a change from None to Default, _type is still None here and the panels keep their
    // lock state. From Default to Ship it is Default, so they are locked.
    if (_type == FieldControllerType::None) return;
    if (_autoPanelWindow) _autoPanelWindow->set_InputLock(lock);
    if (_buttonPanelWindow) _buttonPanelWindow->set_InputLock(lock);
}

}  // namespace kx
