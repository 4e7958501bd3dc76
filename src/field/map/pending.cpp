#include "engine/core/pending.hpp"
#include "app/scene/xscene.hpp"
#include "field/map/field_sub.hpp"
#include "field/map/kx_fieldmap.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_scene_func.hpp"
#include "field/map/map.hpp"
#include "field/map/map_obj_anime_manager.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/map_sky.hpp"
#include "field/map/mapbg_ext.hpp"
#include "field/map/prog_libparam.hpp"
#include "field/map/stage_map_manager.hpp"
#include "field/map/x05map.hpp"

namespace kx {

// clang-format off
void CMap::Initialize() { KX_PENDING(); }
Vec3 CMap::GetSunPoint() const { KX_PENDING(); return {}; }
void CMap::GetLightInfo(CMapLightingInfo&) const { KX_PENDING(); }
bool kx_mapinfo::IsYamiWorld(int) { KX_PENDING(); return false; }
void CMapSky::Creenup() { KX_PENDING(); }
void StageMapManager::Init() { KX_PENDING(); }
engine::Routine StageMapManager::Exit() { KX_PENDING(); return {}; }
void StageMapManager::LoadUpdate() { KX_PENDING(); }
void StageMapManager::PostUpdate() { KX_PENDING(); }
void StageMapManager::OnLateUpdate() { KX_PENDING(); }
void StageMapManager::Delete(Link<iStageMap>) { KX_PENDING(); }
void xscene::GetCharaLightingKx(DirLights&, Color&, bool) { KX_PENDING(); }
bool xscene::check_mainchara_light_limmit(int) { KX_PENDING(); return false; }
bool xscene::CheckDrawAlphaScene(const Ref<CCharacter2>&, SCN_ST, int) { KX_PENDING(); return false; }
void CMapObjAnimeManager::Initialize() { KX_PENDING(); }
std::optional<std::string> kx_mapinfo::GetMapName(int) { KX_PENDING(); return {}; }
KX_MT kx_mapinfo::GetMapSelType(int) { KX_PENDING(); return KX_MT::NEW; }
void kx_fieldmap::PauseLoadFieldBlock(int) { KX_PENDING(); }
int CMap::GetNowTimeBand() const { KX_PENDING(); return 0; }
int CMap::GetSeSrcVolPan(std::span<int>, std::span<float>, std::span<float>) { KX_PENDING(); return 0; }
int kx_mapinfo::GetMapSndDataID(int) { KX_PENDING(); return -1; }
int kx_mapinfo::GetMapEtcInfo(int) { KX_PENDING(); return 0; }
int kx_mapinfo::GetMapBattleInfo(int) { KX_PENDING(); return 0; }
int kx_mapinfo::GetMapBGMFadeFlag(int) { KX_PENDING(); return 0; }
float kx_mapinfo::GetMapBGMFadeMin(int) { KX_PENDING(); return 0.0f; }
bool kx_fieldmap::IsFieldLoadBG() { KX_PENDING(); return false; }
std::string kx_fieldmap::GetFieldDataPath(std::string_view, int) { KX_PENDING(); return {}; }
std::string kx_fieldmap::fieldmap_cachepack_name() { KX_PENDING(); return {}; }
int kx_fieldmap::GetFieldAreaSoundID(std::string_view) { KX_PENDING(); return -1; }
int kx_fieldmap::GetFieldActiveSoundSetID() { KX_PENDING(); return -1; }
void kx_fieldmap::SetFieldActiveSoundSetID(int) { KX_PENDING(); }
void field_sub::LoadFieldMemMapFile(const BytePtr&, int) { KX_PENDING(); }
std::optional<std::string> mapbg_ext::GetBGMapMemoryFileName(MAPBG) { KX_PENDING(); return ""; }
int kx_scene::sndGetTimeBand(float) { KX_PENDING(); return 0; }
int kx_scene::getSceneFadeRate() { KX_PENDING(); return 1; }
int kx_mapinfo::SearchMapNo(std::string_view) { KX_PENDING(); return -1; }
const FLDMEM_MAPTABLE* field_sub::GetMemMapTable(int, FIELD_AREA) { KX_PENDING(); return nullptr; }
FIELD_AREA kx_fieldmap::GetFieldActiveWorldID() { KX_PENDING(); return FIELD_AREA::INVALID; }
MAPBG kx_fieldmap::IsMapBGMode() { KX_PENDING(); return MAPBG::FIELD; }
int kx_fieldmap::GetFieldCord(std::string_view) { KX_PENDING(); return 0; }
int kx_fieldmap::GetFieldCord(const Vec3&, MAPBG) { KX_PENDING(); return 0; }
int kx_fieldmap::GetFieldMapBlockName(const Vec3&, std::string&) { KX_PENDING(); return 0; }
bool x05map::IsX05MapLoadFunc() { KX_PENDING(); return false; }
void x05map::WriteSuspendData(CSuspendData&) { KX_PENDING(); }
bool kx_mapinfo::IsBootBattle(int) { KX_PENDING(); return false; }
void prog_libparam::InitConsoleGameParam() { KX_PENDING(); }
bool kx_mapinfo::CheckFieldMapName(std::string_view) { KX_PENDING(); return false; }
void kx_fieldmap::GetFieldMapBlockPosition(std::string_view, Vec3&, int) { KX_PENDING(); }
void kx_mapinfo::kxLoadMapName() { KX_PENDING(); }
CMapObjectAnime* CMapObjAnimeManager::GetNotusedAnime() { KX_PENDING(); return nullptr; }
void CMapPiece::SetMotion(std::string_view, MTN) { KX_PENDING(); }
int CMap::DrawSub(bool) { KX_PENDING(); return 0; }
void CMap::AnimeStep(const CObjAnimeEnv*) { KX_PENDING(); }
Ref<CFuncPoint> CMap::GetEvent(Vec3, int, MapEventInfo&) { KX_PENDING(); return nullptr; }
int CMap::GetEvents(Vec3, int, std::span<Ref<CFuncPoint>>, std::span<MapEventInfo>, float) { KX_PENDING(); return 0; }
void CMapParts::InitMapParts() { KX_PENDING(); }
void CMapParts::AnimeStep(const CFuncPointCheck&, const CObjAnimeEnv*) { KX_PENDING(); }
float CMapParts::GetClipDist() { KX_PENDING(); return 0.0f; }
void CMapParts::DrawStep(float) { KX_PENDING(); }
int CMapParts::DrawSub(bool) { KX_PENDING(); return 0; }
void CMapPiece::InitMapPiece() { KX_PENDING(); }
int CMapPiece::Draw() { KX_PENDING(); return 0; }
// clang-format on

}  // namespace kx
