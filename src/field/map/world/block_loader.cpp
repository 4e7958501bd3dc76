/*
 * Streams one block at a time into the scene, with the progress kept in the shared FldMapInfo().
 * LoadFieldBlock starts the read and leaves the state at Reading; repeated calls of
 * LoadFieldBlockMemory then take it through Building, Placing and Activating back to Idle. A
 * failed start through StartBlockOrListError, or a stage map that fails, puts the code in the
 * error list, so CheckIsLoadFieldBlock passes over it. Blocks that are no longer near are chosen
 * by CheckDeleteFieldMap and removed later by DeleteFieldMapAll.
 */
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "battle/core/place_mons.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/map/i_stage_map.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/kx_scene_func.hpp"
#include "field/map/map.hpp"
#include "field/map/world/field_state.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/mapbg_ext.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/pack_file.hpp"

namespace kx {

// Forgets the build without deleting anything. PutIntoScene relies on this once the scene has
// taken the map; DeleteBuildingMap is the one that also discards the stage map and the block
// entry.
void FLD_MAP_INFO::InitBuildingMap() {
    buildingMap = nullptr;
    active_fbd = nullptr;
    build_iterator = {};
    loadmap_info.stageMap = nullptr;
}

void FLD_MAP_INFO::DeleteBuildingMap() {
    App::stageMain().mapManager.Delete(loadmap_info.stageMap);
    if (active_fbd) active_fbd->ClearBlockInfo();
    if (buildingMap) buildingMap->Initialize();
    InitBuildingMap();
}

namespace kx_fieldmap {
namespace {

using BlockBuild = FLD_MAP_INFO::BlockBuild;

constexpr int kReservedPoints = 12;  // for chests
constexpr float kBlockSkyHeight = 1000.0f;

// The cached pack is tried first, and the single file if the cache is absent or lacks the block. A
// pack without map text is refused, because BuildFieldMap parses that text at once.
bool ReadBlockPack(MAP_FILE_INFO& files, bool background) {
    if (state().fieldmap_cachepack_adr) {
        files.pak_file = file::GetPackFile(state().fieldmap_cachepack_adr, files.fname + ".pak", files.pak_size);
    }
    if (!files.pak_file && !mapbg_ext::LoadFileBGMap(files, FieldStack(FLD_STK_LOAD), background)) {
        file::ReportNotLoaded(files.MakePath("pak"), "that block of the field is not built");
        return false;
    }
    kx_scene::ConvertMapFileInfo(files);
    if (!files.map_file) engine::ReportError(files.MakePath("pak"), "it has no map text");
    return !files.map_file.isNull();
}

// The map stays without `stageMap` when its scene fails.
engine::Routine BuildFieldMap(Link<kxCScene> scene, Ref<CMap> map, SCN_LOADMAP_INFO2 info, Ref<FLD_BLOCK_DATA> block) {
    // This refers to the coroutine's own copy of the info, so it stays valid over the yields even
    // if loadmap_info is reset.
    const MAP_FILE_INFO& files = info.file_info;
    map->LoadMapInfo(files.map_file, files.map_size);
    map->source = file::GetDevFullPath(files.MakePath("pak"));
    while (info.stageMap && !info.stageMap->IsBuilt() && !info.stageMap->IsFailed()) co_yield engine::nextFrame;
    if (!info.stageMap || info.stageMap->IsFailed()) co_return;

    // The offset is global, so there must be no yield between here and InitMapOffsetPosition;
    // otherwise other code could run with this block's centre still set.
    xmap::map_build_offset_pos = BlockCentre(info.map_name);
    map->stageMap = info.stageMap;
    map->LoadMapFile(files.map_file, files.map_size, false);
    map->PlacePartsEnd();
    map->AssignFuncPoint();
    map->FuncPointMngr.Reserve(kReservedPoints);
    kx_mapjump::ConvertKX3MapData(*map, kx_mapinfo::FIELD_MAP_NO);
    map->MapInfo.north = 0.0f;
    map->MapInfo.sky_height = kBlockSkyHeight;
    map->SetTimeEnable(true);
    map->SetTimeSmooth(true);
    block->BuildTreasure(*scene, *map);
    if (IsMapBGMode() == MAPBG::FIELD) field_sub::CheckMapPartsFlgCtrl(*map);
    xmap::InitMapOffsetPosition();
}

BlockBuild Abandon(FLD_MAP_INFO& field) {
    field.DeleteBuildingMap();
    return BlockBuild::Idle;
}

BlockBuild BeginBuild(kxCScene& scene, FLD_MAP_INFO& field) {
    field.active_map_id = -1;
    // Code 0 finds an entry that holds no block. With none left the build is dropped but not
    // listed as an error, so the block can be chosen again later.
    field.active_fbd = field_sub::SearchFieldBlockInfo(0);
    if (!field.active_fbd) return Abandon(field);
    field.active_fbd->ClearBlockInfo();
    field.active_fbd->SetMapInfo(-1, field.loadfile_name, field.AreaInfo.world_id);
    // The name of a stand-in pack need not say which block it is.
    field.active_fbd->field_cord = GetFieldCord(field.loadmap_name);
    field.buildingMap = MakeRef<CMap>();
    field.build_iterator = BuildFieldMap(&scene, field.buildingMap, field.loadmap_info, field.active_fbd);
    return BlockBuild::Building;
}

BlockBuild PutIntoScene(kxCScene& scene, FLD_MAP_INFO& field) {
    // These references keep both objects in reach after InitBuildingMap or Abandon has cleared the
    // fields.
    const Ref<CMap> map = field.buildingMap;
    const Ref<FLD_BLOCK_DATA> block = field.active_fbd;
    if (!map->stageMap) {
        field_sub::AddLoadErrorBlockList(block->field_cord);
        return Abandon(field);
    }
    const int id = scene.AssignMap(-1, map, field.loadmap_info.map_name);
    if (id < 0) return Abandon(field);
    // The scene holds the map from here on. Forgetting it now keeps a later Abandon, such as the
    // one at the start of the next load, from deleting its stage map.
    field.InitBuildingMap();
    field.active_map_id = field.loadmap_info.map_id = id;
    scene.SetStatus(SCNID::MAP, id, SCN_ST::LOAD);
    block->SetMapID(id);
    block->GetFieldFuncPoint(*map);
    if (block->pLightInfo) map->MapInfo.ReferenceLighting(block->pLightInfo->MapInfo);
    block->Check(scene, true);
    map->stageMap->InitBlock(id);
    return BlockBuild::Activating;
}

}  // namespace

void RestartReader() {
    if (file::ReadBGSync()) file::BreakReadBG();
    file::StartReadBG();
}

// Gives the most urgent block that is neither loaded nor failed, looking at no more than the first
// `count` entries. Free entries drop out because code 0 counts as failed. With no candidate, cord
// is 0.
bool CheckIsLoadFieldBlock(int& cord, Vec3 pos, int count) {
    NearBlockList near;
    GetNearFieldAreaMapCord(pos, near);
    for (int i = 0; i < std::min(count, engine::Count(near)); ++i) {
        cord = near[i];
        if (!field_sub::CheckLoadErrorBlockList(cord) && !field_sub::SearchFieldBlockInfo(cord)) return true;
    }
    cord = 0;
    return false;
}

bool LoadFieldBlock(int cord, bool background, Vec3 pos) {
    if (!IsFieldLoadBG()) return false;
    FLD_MAP_INFO& field = FldMapInfo();
    FieldStack(FLD_STK_LOAD).ClearForce();
    // An unfinished block is dropped before the next one starts. The state is then Idle, and the
    // early returns below leave it so.
    field.now_loadflag = Abandon(field);
    SCN_LOADMAP_INFO2& info = field.loadmap_info;
    info.Initialize();

    // A cached world id of NONE or above takes precedence over the current area. A record that
    // belongs to another area is refused.
    const FIELD_AREA area =
        state().cache_world_id >= FIELD_AREA::NONE ? state().cache_world_id : field.AreaInfo.world_id;
    const Ref<FLDMEM_MAPTABLE> record = field_sub::GetMemMapTable(cord, area);
    if (!record || record->area_type != area) return false;
    field.loadmap_name = GetFieldCordName(cord);
    field.loadfile_name = record->GetBlockFileName();
    if (!mapbg_ext::GetFieldBlockLoadMapInfo(info, GetFieldRootDir(), field.loadfile_name)) return false;
    if (!ReadBlockPack(info.file_info, background)) return false;

    App::assetManager().PushGroup(AssetGroup::FieldMap);
    info.stageMapType = StageMapType::Field;
    info.stageMap = App::stageMain().mapManager.MapBlock_Load(info, background);
    App::assetManager().PopGroup();
    state().DeleteMapInfo.Initialize();
    // While an event orders its own blocks, distance must not choose blocks for deletion.
    if (!state().ext_buildmap_info) CheckDeleteFieldMap(pos);
    field.now_loadflag = BlockBuild::Reading;
    return true;
}

bool StartBlockOrListError(int cord, bool background, Vec3 pos) {
    const bool started = LoadFieldBlock(cord, background, pos);
    if (!started) field_sub::AddLoadErrorBlockList(cord);
    return started;
}

// Takes one step per call, so the work is spread over several calls. The new map's id is returned
// by the call that activates it; other calls return -1.
int LoadFieldBlockMemory(kxCScene& scene) {
    FLD_MAP_INFO& field = FldMapInfo();
    switch (field.now_loadflag) {
        case BlockBuild::Idle: break;
        case BlockBuild::Reading: field.now_loadflag = BeginBuild(scene, field); break;
        case BlockBuild::Building:
            if (!field.build_iterator.Step()) field.now_loadflag = BlockBuild::Placing;
            break;
        case BlockBuild::Placing: field.now_loadflag = PutIntoScene(scene, field); break;
        case BlockBuild::Activating:
            scene.SetActive(SCNID::MAP, field.active_map_id);
            ship_ctrl2::LightRoadBirthFuncCheck(scene);
            // Deletions that DeleteFieldMapAll has not carried out by now are dropped.
            state().DeleteMapInfo.Initialize();
            field.now_loadflag = BlockBuild::Idle;
            return field.active_map_id;
    }
    return -1;
}

bool IsFieldBlockBuilding() { return FldMapInfo().now_loadflag != BlockBuild::Idle; }

void CheckDeleteFieldMap(Vec3 pos) {
    FLD_MAP_DELETE_INFO& chosen = state().DeleteMapInfo;
    chosen.Initialize();
    NearBlockList near;
    GetNearFieldAreaMapCord(pos, near);
    // If BuildFieldBlockNum gives 9, loaded blocks whose code is not among the first 9 are marked;
    // the count is capped at the list's 26 entries.
    const auto kept = std::span(near).first(std::min(field_sub::BuildFieldBlockNum(), FLD_BLOCK_NEED_NUM));
    for (const Ref<FLD_BLOCK_DATA>& block : field_sub::LoadedBlocks()) {
        if (std::ranges::find(kept, block->field_cord) == kept.end()) chosen.map_id_table.push_back(block->map_id);
    }
    chosen.flag = !chosen.map_id_table.empty();
}

// The map leaves the scene first, then its block entry is cleared, which lets BeginBuild use the
// entry again.
void DeleteFieldMap(kxCScene& scene, int mapId) {
    if (mapId < 0) return Debug::AssertMsg(false, "delete error : ", mapId);
    scene.ResetActive(SCNID::MAP, mapId);
    scene.DeleteMapField(mapId);
    if (const Ref<FLD_BLOCK_DATA> block = field_sub::SearchFieldBlockInfoID(mapId)) block->ClearBlockInfo();
}

void DeleteFieldMapAll(kxCScene& scene) {
    // The flag is taken down as it is read, so one choice is carried out once.
    if (!std::exchange(state().DeleteMapInfo.flag, false)) return;
    for (const int mapId : state().DeleteMapInfo.map_id_table) DeleteFieldMap(scene, mapId);
}

void DeleteFieldShipModel() { FldMapInfo().ClearFieldShipModel(); }

// Drops what is still under way: the block, the ship, the placed monsters and the villagers.
// Blocks already in the scene stay, and streaming remains switched on.
void CancelLoadFieldBlock() {
    if (!IsFieldLoadBG()) return;
    FLD_MAP_INFO& field = FldMapInfo();
    FieldStack(FLD_STK_LOAD).Clear();
    if (file::ReadBGSync()) file::BreakReadBG();
    field.now_loadflag = Abandon(field);
    field.loadmap_info.Initialize();
    if (field.IsLoadingShip()) field.ClearFieldShipModel();
    if (place_mons::IsLoadPlaceMonster()) place_mons::CancelLoadPlaceMonster();
    field.npc_load = false;
    field.npc_unique_id.clear();
    mloop::GetMainScene().CancelLoadVillager();
    state().DeleteMapInfo.Initialize();
}

// Resuming cancels too, so no half-finished load is carried over a change of the pause flag.
void PauseLoadFieldBlock(bool pause) {
    if (!IsFieldLoadBG()) return;
    FldMapInfo().pause_flag = pause;
    CancelLoadFieldBlock();
}

}  // namespace kx_fieldmap
}  // namespace kx
