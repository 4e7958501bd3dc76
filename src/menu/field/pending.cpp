#include "engine/core/pending.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_menu_resident_cursor_record_buffer.hpp"
#include "menu/field/field_ux.hpp"

#include "menu/field/auto_panel_window.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/button_utility.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"

namespace kx {

// clang-format off
void CharacterTabWindow::SetColorFromOutside(bool, float) { KX_PENDING(); }
void FieldUx::SetBalloonCameraEnabled(bool) { KX_PENDING(); }
void FieldMenuResidentCursorRecordBuffer::CreateBuffer() { KX_PENDING(); }
void FieldMenuResidentCursorRecordBuffer::DestroyBuffer() { KX_PENDING(); }
void FieldMenuResidentCursorRecordBuffer::Dispose() { KX_PENDING(); }
engine::Link<FieldGUIManager> FieldGUIManager::Get() { KX_PENDING(); return {}; }
engine::Link<VirtualPadDir8> FieldGUIManager::GUIPad() { KX_PENDING(); return {}; }
void FieldGUIManager::AfterPressRecall() { KX_PENDING(); }
void FieldGUIManager::AfterPressDrovak() { KX_PENDING(); }
void FieldGUIManager::AfterPressVezivuz() { KX_PENDING(); }
engine::Link<FieldController> FieldGUIManager::Controller() { KX_PENDING(); return {}; }
engine::Link<AnyTouchInput> FieldGUIManager::GUIAnyTouch() { KX_PENDING(); return {}; }
bool FieldGUIManager::IsInitControl() const { KX_PENDING(); return true; }
void FieldGUIManager::HideRequest(HideRequestPatturn) { KX_PENDING(); }
void FieldGUIManager::RestoreRequest(HideRequestPatturn) { KX_PENDING(); }
bool FieldGUIManager::IsShowEnabled(int) const { KX_PENDING(); return true; }
FieldControllerType FieldController::Type() const { KX_PENDING(); return FieldControllerType::Default; }
Link<ButtonPanelWindow> FieldController::ButtonPanel() const { KX_PENDING(); return {}; }
Link<AutoPanelWindow> FieldController::AutoPanel() const { KX_PENDING(); return {}; }
Link<FieldCameraControl> FieldController::CameraControl() const { KX_PENDING(); return {}; }
void AutoPanelWindow::SetPressed(bool) { KX_PENDING(); }
Link<engine::Object> ButtonPanelWindow::GetButtonObject(BtnIndex) const { KX_PENDING(); return {}; }
Link<PrefabChildTag> ButtonPanelWindow::GetFlickTabPrefabChildTag() const { KX_PENDING(); return {}; }
bool ButtonPanelWindow::IsEnableDispVovavButton() const { KX_PENDING(); return false; }
bool ButtonPanelWindow::IsEnableDispVezivuzButton() const { KX_PENDING(); return false; }
bool ButtonPanelWindow::IsEnableDispVexcatButton() const { KX_PENDING(); return false; }
void ButtonUtility::ChangeToDefaultSprite() { KX_PENDING(); }
void ButtonUtility::ChangeToSelectedSprite() { KX_PENDING(); }
ButtonUtility::ButtonUtility(engine::Object&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
