#include "engine/core/pending.hpp"

#include "menu/field/field_gui_manager.hpp"

namespace kx {

// clang-format off
engine::Link<FieldGUIManager> FieldGUIManager::Get() { KX_PENDING(); return {}; }
engine::Link<VirtualPadDir8> FieldGUIManager::GUIPad() { KX_PENDING(); return {}; }
void FieldGUIManager::AfterPressRecall() { KX_PENDING(); }
void FieldGUIManager::AfterPressDrovak() { KX_PENDING(); }
void FieldGUIManager::AfterPressVezivuz() { KX_PENDING(); }
// clang-format on

}  // namespace kx
