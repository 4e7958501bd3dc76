#include "engine/core/pending.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_menu_resident_cursor_record_buffer.hpp"
#include "menu/field/field_ux.hpp"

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
// clang-format on

}  // namespace kx
