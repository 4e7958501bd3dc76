#include "engine/core/pending.hpp"
#include "app/scene/xscene.hpp"
#include "field/map/kx_fieldmap.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/map.hpp"
#include "field/map/map_obj_anime_manager.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/map_sky.hpp"
#include "field/map/stage_map_manager.hpp"

namespace kx {

// clang-format off
void CMap::Initialize() { KX_PENDING(); }
float CMap::GetNowTime() const { KX_PENDING(); return 12.0f; }
Vec3 CMap::GetSunPoint() const { KX_PENDING(); return {}; }
void CMap::GetLightInfo(CMapLightingInfo&) const { KX_PENDING(); }
bool kx_mapinfo::IsCheckWorldField(int) { KX_PENDING(); return false; }
bool kx_mapinfo::IsYamiWorld(int) { KX_PENDING(); return false; }
void CMapSky::Creenup() { KX_PENDING(); }
void StageMapManager::Init() { KX_PENDING(); }
engine::Routine StageMapManager::Exit() { KX_PENDING(); return {}; }
void StageMapManager::LoadUpdate() { KX_PENDING(); }
void StageMapManager::PostUpdate() { KX_PENDING(); }
void StageMapManager::OnLateUpdate() { KX_PENDING(); }
void StageMapManager::Delete(Ref<iStageMap>) { KX_PENDING(); }
void xscene::GetCharaLightingKx(DirLights&, Color&, bool) { KX_PENDING(); }
bool xscene::check_mainchara_light_limmit(int) { KX_PENDING(); return false; }
bool xscene::CheckDrawAlphaScene(const Ref<CCharacter2>&, SCN_ST, int) { KX_PENDING(); return false; }
bool CMapPiece::IsBuilt() const { KX_PENDING(); return false; }
bool CMapParts::IsBuilt() const { KX_PENDING(); return false; }
void CMapObjAnimeManager::Initialize() { KX_PENDING(); }
std::optional<std::string> kx_mapinfo::GetMapName(int) { KX_PENDING(); return {}; }
KX_MT kx_mapinfo::GetMapSelType(int) { KX_PENDING(); return KX_MT::NEW; }
void kx_fieldmap::PauseLoadFieldBlock(int) { KX_PENDING(); }
// clang-format on

}  // namespace kx
