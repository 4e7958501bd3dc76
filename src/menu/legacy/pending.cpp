#include "engine/core/pending.hpp"

#include "menu/legacy/id_message_table.hpp"
#include "menu/legacy/window_manager.hpp"

namespace kx {

// clang-format off
void CWindowManager::InitClipInfo() { KX_PENDING(); }
MaybeText menu_mes::GetIDMessageText(const engine::Ref<MES_STRING_X_TABLE>&, int) { KX_PENDING(); return {}; }
engine::Ref<MES_STRING_X_TABLE> menu_mes::LoadIDMessageText(const BytePtr&, int, bool) { KX_PENDING(); return {}; }
// clang-format on

}  // namespace kx
