#include "engine/core/pending.hpp"
#include "field/map/field_sub.hpp"
#include "field/map/kx_fieldmap.hpp"
#include "field/map/mapbg_ext.hpp"
#include "field/map/world/field_treasure.hpp"
#include "field/map/x05map.hpp"

namespace kx {

// clang-format off
void kx_fieldmap::PauseLoadFieldBlock(int) { KX_PENDING(); }
bool kx_fieldmap::IsFieldLoadBG() { KX_PENDING(); return false; }
std::string kx_fieldmap::GetFieldDataPath(std::string_view, int) { KX_PENDING(); return {}; }
std::string kx_fieldmap::fieldmap_cachepack_name() { KX_PENDING(); return {}; }
int kx_fieldmap::GetFieldAreaSoundID(std::string_view) { KX_PENDING(); return -1; }
int kx_fieldmap::GetFieldActiveSoundSetID() { KX_PENDING(); return -1; }
void kx_fieldmap::SetFieldActiveSoundSetID(int) { KX_PENDING(); }
void field_sub::LoadFieldMemMapFile(const BytePtr&, int) { KX_PENDING(); }
std::optional<std::string> mapbg_ext::GetBGMapMemoryFileName(MAPBG) { KX_PENDING(); return ""; }
const FLDMEM_MAPTABLE* field_sub::GetMemMapTable(int, FIELD_AREA) { KX_PENDING(); return nullptr; }
FIELD_AREA kx_fieldmap::GetFieldActiveWorldID() { KX_PENDING(); return FIELD_AREA::INVALID; }
MAPBG kx_fieldmap::IsMapBGMode() { KX_PENDING(); return MAPBG::FIELD; }
int kx_fieldmap::GetFieldCord(std::string_view) { KX_PENDING(); return 0; }
int kx_fieldmap::GetFieldCord(const Vec3&, MAPBG) { KX_PENDING(); return 0; }
int kx_fieldmap::GetFieldMapBlockName(const Vec3&, std::string&) { KX_PENDING(); return 0; }
bool x05map::IsX05MapLoadFunc() { KX_PENDING(); return false; }
void x05map::WriteSuspendData(CSuspendData&) { KX_PENDING(); }
void kx_fieldmap::GetFieldMapBlockPosition(std::string_view, Vec3&, int) { KX_PENDING(); }
std::string kx_fieldmap::GetFieldRootDir(MAPBG) { KX_PENDING(); return {}; }
int kx_fieldmap::LoadFieldBlockData(kxCScene&, std::string_view, int) { KX_PENDING(); return 0; }
Ref<CCharacter2> field_sub::pFieldTreasureObj(kxCScene&, std::string_view) { KX_PENDING(); return {}; }
// clang-format on

}  // namespace kx
