#include "engine/core/pending.hpp"
#include "mapscreen/guidmap.hpp"
#include "mapscreen/mini_map.hpp"

namespace kx {

// clang-format off
void guidmap::InitGuidMap(kxCScene&, mgCMemory*, int, int, GUID_SUBI) { KX_PENDING(); }
bool guidmap::GuidMapKey(int) { KX_PENDING(); return true; }
void guidmap::GuidMapDraw() { KX_PENDING(); }
void guidmap::guid_reset_cam() { KX_PENDING(); }
void MiniMap::Init(PrefabChildTag&) { KX_PENDING(); }
bool MiniMap::Update() { KX_PENDING(); return true; }
void MiniMap::Close() { KX_PENDING(); }
void MiniMap::Destroy() { KX_PENDING(); }
void MiniMap::LockInputOnPressMap() { KX_PENDING(); }
void MiniMap::UnLockInputOnPressMap() { KX_PENDING(); }
bool MiniMap::IsLockInputOnPressMap() const { KX_PENDING(); return false; }
int guidmap::IsEnableOpenNaviMap(int) { KX_PENDING(); return 0; }
bool guidmap::CheckOpenNaviMap() { KX_PENDING(); return false; }
bool guidmap::CheckOpenFieldMap() { KX_PENDING(); return false; }
void guidmap::InitBlackDog() { KX_PENDING(); }
void guidmap::StepBlackDog() { KX_PENDING(); }
int guidmap::GetBlackDogPos(Vec3& pos) { KX_PENDING(); pos = Vec3(0.0f); return 0; }
void guidmap::LoadNaviMapInfoFile(const FileBytePtr&) { KX_PENDING(); }
const WORLDPOS_INFO* guidmap::GetWORLDPOS_INFO(std::string_view) { KX_PENDING(); return nullptr; }
// clang-format on

}  // namespace kx
