/*
 * Gives these MiniMap methods bodies that touch no member: each runs KX_PENDING, after which
 * Update answers true, its terminated result, and IsLockInputOnPressMap answers false.
 */
#include "engine/core/pending.hpp"
#include "mapscreen/gui_map.hpp"
#include "mapscreen/mini_map.hpp"

namespace kx {

// clang-format off
void MiniMap::Init(PrefabChildTag&) { KX_PENDING(); }
bool MiniMap::Update() { KX_PENDING(); return true; }
void MiniMap::Close() { KX_PENDING(); }
void MiniMap::Destroy() { KX_PENDING(); }
void MiniMap::LockInputOnPressMap() { KX_PENDING(); }
void MiniMap::UnLockInputOnPressMap() { KX_PENDING(); }
bool MiniMap::IsLockInputOnPressMap() const { KX_PENDING(); return false; }
// clang-format on

}  // namespace kx
