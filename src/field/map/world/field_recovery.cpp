/*
 * Drops loaded blocks, villagers and an unfinished ship load from the field and later brings back
 * what was remembered, and separately fills a file cache with the blocks round a place.
 * SaveTrushMap records what to restore, RecoverFieldMapStart allows the restoring, and
 * RecoverFieldMapBuildBG must then be called repeatedly, as each call takes the routine one step
 * further. When the routine ends the record is reset, and CheckRecoverFieldMap gives true. The
 * cache half shares no state with this.
 */
#include "app/scene/kx_scene.hpp"
#include "battle/core/place_mons.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/block_data.hpp"
#include "field/map/world/field_info.hpp"
#include "field/map/world/field_state.hpp"
#include "port/file.hpp"
#include "port/file_cache.hpp"
#include "port/file_request.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"

namespace kx::kx_fieldmap {
namespace {

constexpr int kNearBlocksDropped = 2;
constexpr int kPreloadBytes = 1'048'576;
constexpr int kPreloadedBlocks = 14;
// The files that are cached with the blocks, not counting the scripts' texts.
constexpr int kCommonFiles = 4;

struct RECOV_MAP_STR {
    /// The blocks to restore.
    std::vector<int> fld_cord;
    // Kept because loading the ship anew may leave another function in its place.
    Ref<CFuncPoint> pShipFunc;
    /// The ship was being loaded.
    bool ship_reload = false;
    // Set by RecoverFieldMapStart; until then RecoverFieldMapBuildBG does nothing.
    bool flag = false;
    // True at rest as well, so a wait for the recovery ends at once if nothing was saved.
    bool endflag = true;
    engine::Routine steps;
};
RECOV_MAP_STR& RecovMapInfo() { return engine::Immortal<RECOV_MAP_STR>(); }

// A cord is row * kCodeRow + column. Comparing the two parts separately keeps the last block of
// one row and the first of the next, whose cords differ by 1, from counting as neighbours. A block
// is next to itself.
bool IsNextTo(int cord, int other) {
    return std::abs(cord % kCodeRow - other % kCodeRow) <= 1 && std::abs(cord / kCodeRow - other / kCodeRow) <= 1;
}

// It stays switched off until the field is shown again.
engine::Routine RestoreBlock(Link<kxCScene> scene, int cord) {
    if (!LoadFieldBlock(cord, true, kx_mapjump::GetFieldCharaPos())) co_return;
    state().DeleteMapInfo.flag = false;
    while (IsFieldBlockBuilding()) {
        co_yield engine::nextFrame;
        // Memory is set up from what was read, so this waits until the background reading has
        // ended.
        if (!file::ReadBGSync()) scene->ResetActive(SCNID::MAP, LoadFieldBlockMemory(*scene));
    }
}

engine::Routine RestoreShip(Ref<CFuncPoint> landing) {
    FLD_MAP_INFO& field = FldMapInfo();
    if (!field.IsCheckShipLoad()) co_return;
    // A single step sets the reading going, and the loop below waits for it.
    field.LoadFieldShip(true).Step();
    do co_yield engine::nextFrame;
    while (field.IsLoadingShip() && file::ReadBGSync());
    // Put back after the load and before the build; a null one does not replace what the load
    // left.
    if (landing) field.ship_relate_func = landing;
    field.BuildFieldShip();
}

// Takes a copy of the record, so that resetting RecovMapInfo does not change the list it is
// walking through.
engine::Routine Recover(Link<kxCScene> scene, RECOV_MAP_STR saved) {
    for (const int cord : saved.fld_cord) co_yield RestoreBlock(scene, cord);
    // The ship is tried when no block had to be restored, or when its loading was cut short.
    if (saved.fld_cord.empty() || saved.ship_reload) co_yield RestoreShip(saved.pShipFunc);
    while (!ride_obj::RecoverRideObject(*scene) || kx_sound::IsSoundThreadExecuting()) co_yield engine::nextFrame;
    file::StartReadBG();
    LoadFieldNPCSound(true);
    while (!IsFieldNPCSndReady()) {
        co_yield engine::nextFrame;
        LoadFieldNPCSoundBG(*scene);
    }
}

int CacheNearBlocks(const std::string& centre) {
    NearBlockList near;
    GetNearFieldAreaMapCord(BlockCentre(centre, MAPBG::FIELD), near);
    int count = 0;
    for (const int cord : std::span(near).first(field_sub::FLD_BLOCK_DATA_NUM(field_sub::FLD_BLOCK_NEED_FIELD))) {
        const std::string name = GetFieldCordName(cord);
        // Names that do not begin with a small letter are passed over without using up one of the
        // 14 places.
        if (name[0] < 'a' || name[0] > 'z' || count >= kPreloadedBlocks) continue;
        file::LoadFileCacheBG(GetFieldDataPath(name + ".pak", MAPBG::FIELD));
        ++count;
    }
    return count;
}

}  // namespace

void InitTrushMap() { RecovMapInfo() = {}; }

int SaveTrushMap(kxCScene& scene) {
    InitTrushMap();
    // Comes after the reset, so a return of 0 leaves nothing to recover.
    if (!IsFieldLoadBG() || state().ext_buildmap_info) return 0;
    RECOV_MAP_STR& saved = RecovMapInfo();
    state().DeleteMapInfo.Initialize();
    ride_obj::SaveRideObject(scene);
    saved.pShipFunc = FldMapInfo().ship_relate_func;
    saved.ship_reload = FldMapInfo().IsLoadingShip();
    // A half-loaded ship is dropped here, and ship_reload has it loaded again from the start.
    if (saved.ship_reload) DeleteFieldShipModel();

    const int player = GetFieldMapBlockCord(kx_mapjump::GetFieldCharaPos());
    for (const Ref<FLD_BLOCK_DATA>& block : field_sub::LoadedBlocks()) {
        if (IsNextTo(block->field_cord, player)) {
            // Of the blocks round the player the first two are dropped and remembered, and further
            // ones stay loaded. With three near and two far, two near ones are to be restored, one
            // is untouched, and the far two go without being remembered.
            if (engine::Count(saved.fld_cord) >= kNearBlocksDropped) continue;
            saved.fld_cord.push_back(block->field_cord);
        }
        DeleteFieldMap(scene, block->map_id);
    }
    DeleteFieldNPC(scene, false);
    InitFieldNPCSound();
    saved.endflag = false;
    return 1;
}

void RecoverFieldMapStart() {
    place_mons::SeqPlaceMonsterOrder(0);
    RECOV_MAP_STR& saved = RecovMapInfo();
    // Discards a routine left from an earlier recovery, so the next one begins anew.
    saved.steps = {};
    saved.flag = IsFieldLoadBG();
    // Outside a streamed field there is nothing to rebuild, so the recovery counts as ended.
    if (!saved.flag) saved.endflag = true;
}

void RecoverFieldMapBuildBG(kxCScene& scene) {
    RECOV_MAP_STR& saved = RecovMapInfo();
    if (!saved.flag || saved.endflag || !IsFieldLoadBG()) return;
    if (!saved.steps.running()) saved.steps = Recover(&scene, saved);
    // A step that gives false was the last, and the reset sets endflag to true.
    if (!saved.steps.Step()) InitTrushMap();
}

bool CheckRecoverFieldMap() { return RecovMapInfo().endflag; }

std::string& fieldmap_cachepack_name() { return state().cachepack_name; }
FIELD_AREA& fieldmap_cache_world_id() { return state().cache_world_id; }

void InitCacheFileFieldFile() {
    state().fieldmap_cachepack_adr = {};
    state().cachepack_name.clear();
    state().cache_world_id = FIELD_AREA::INVALID;
}

int EntryRecallPack(std::string_view centre, bool background, FIELD_AREA& world) {
    std::string path;
    if (!field_info::GetFieldPackFile(centre, path, FldMapInfo().recall_Pack, world)) return 0;
    // A pack that reaches the cache's size is not read, and the caller sees 0 as for no pack.
    if (file::GetFileSize(path) >= FIELD_CACHE_SIZE) return 0;
    background ? file::LoadFileCacheBG(path) : file::LoadFileCache(path);
    int size = 0;
    state().fieldmap_cachepack_adr = file::SearchFileCache(path, size);
    return size;
}

int LoadCacheFieldBlockData(kxCScene& scene, const std::string& centre, FIELD_AREA world) {
    if (centre.empty()) return 0;
    // Without this stack an existing cache is deleted too, and 0 files are reported.
    if (!scene.GetStack(scene.GetChildStack("test"))) return file::DeleteFileCache(), 0;
    const BytePtr cache = BytePtr::New(kPreloadBytes);
    // The cache needs its buffer before the first file is queued below.
    file::InitFileCache(cache, cache + kPreloadBytes);
    state().cache_world_id = world;
    state().cachepack_name = centre;
    RestartReader();

    FIELD_AREA packArea;
    // A pack counts as one file; otherwise the blocks are queued singly and counted.
    const int blocks = EntryRecallPack(centre, true, packArea) > 0 ? 1 : CacheNearBlocks(centre);
    file::LoadFileCacheBG(GetFieldDataPath(FIELD_BASE_DATAFILE, MAPBG::FIELD));
    file::LoadFileCacheBG(GetFieldDataPath(FIELD_MEMMAP_CFG, MAPBG::FIELD));
    file::LoadFileCacheBG(ScriptFunc::GetScriptTextFullPath());
    file::LoadFileCacheBG("chara/battle.pac");
    file::LoadFileCacheBG("bin_ext/mos_place_4.bin");
    // At most 14 + 4 = 18 for single blocks. The scripts' text is queued as well but left out of
    // the number.
    return blocks + kCommonFiles;
}

}  // namespace kx::kx_fieldmap
