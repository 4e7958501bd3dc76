/*
 * Loads the blocks of the streamed worlds, frame by frame or as a whole set. LoadFieldBlockBGStep
 * is the step for play: it follows an ordered list if one is set, and otherwise the player,
 * letting blocks, villagers, monsters and the ship share one background reader. LoadFieldBlockFix
 * builds a set around a given centre, or the ordered one. The longer operations, such as a rebuild
 * elsewhere or an ordered build, wrap it in a routine kept in State, and their functions are
 * called repeatedly to step it.
 */
#include "app/scene/kx_scene.hpp"
#include "battle/core/place_mons.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/field_info.hpp"
#include "field/map/world/field_state.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/mapbg_ext.hpp"
#include "port/file_cache.hpp"
#include "port/file_request.hpp"
#include "script/script_func.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::kx_fieldmap {
namespace {

constexpr int kFramesAfterBlock = 5;
constexpr int kBlocksWithLoadFlag = 9, kBlocksAtLeast = 2;

bool HasArea() { return GetFieldActiveWorldID() > FIELD_AREA::NONE; }

int StepBuild(kxCScene& scene) {
    if (file::ReadBGSync() || state().DeleteMapInfo.flag) return -1;
    const int mapId = LoadFieldBlockMemory(scene);
    if (mapId >= 0) FldMapInfo().load_count = kFramesAfterBlock;
    return mapId;
}

// Counts this frame of the wait between two blocks.
bool SearchIsDue() {
    if (--FldMapInfo().load_count > 0) return false;
    // After a block load_count is 5, so four calls say no and the fifth says yes; being put back
    // to 1, it then says yes on each call until the next block.
    FldMapInfo().load_count = 1;
    return true;
}

// 0 past the end of the list.
int OrderedCord(const FIELD_ORDERBUILD_INFO& order, int no) {
    return engine::HasIndex(order.name, no) ? GetFieldCord(order.name[no]) : 0;
}

void StepOrderedBuild(kxCScene& scene, FIELD_ORDERBUILD_INFO& order) {
    if (order.numFixLoadMapBlock < 1) return;
    if (IsFieldBlockBuilding()) StepBuild(scene);
    if (IsFieldBlockBuilding() || !SearchIsDue()) return;
    for (int no = 0; no < field_sub::BuildFieldBlockNum() && !order.name[no].empty(); ++no) {
        const int cord = OrderedCord(order, no);
        // Failed blocks are on the error list, so one that cannot be loaded does not hold up the
        // rest. At most one block is started per call.
        if (field_sub::CheckLoadErrorBlockList(cord) || field_sub::SearchFieldBlockInfo(cord)) continue;
        if (HasArea()) StartBlockOrListError(cord, true, {});
        return;
    }
    // Reached when the listed blocks are there or have failed: the build is done, and
    // IsFieldBuildExtInfoLoading turns false.
    order.numFixLoadMapBlock = -1;
}

int StepNearBlocks(kxCScene& scene) {
    if (IsFieldBlockBuilding()) {
        const int mapId = StepBuild(scene);
        // StepBuild stands still while blocks are chosen for deletion, so the wait is bounded:
        // with a counter of 14, the fifteenth frame deletes them.
        if (FLD_MAP_DELETE_INFO& chosen = state().DeleteMapInfo; chosen.flag && --chosen.counter < 0) {
            DeleteFieldMapAll(scene);
        }
        return mapId;
    }
    if (SearchIsDue()) {
        const Vec3 player = mapbg_ext::get_easy_ctrlchara_position(scene);
        if (int cord; HasArea() && CheckIsLoadFieldBlock(cord, player)) StartBlockOrListError(cord, true, player);
        CheckDeleteFieldMap(player);
        DeleteFieldMapAll(scene);
    }
    return -1;
}

// Villagers, monsters and the ship take turns at the reader.
void StartOtherLoads(kxCScene& scene, FLD_MAP_INFO& field) {
    // Who is loading is asked again at each step, since the step before may just have taken the
    // reader.
    if (!place_mons::IsLoadPlaceMonster() && !field.IsLoadingShip()) CheckFieldNPCLoad(scene);
    if (!field.IsLoadingShip() && !field.IsLoadingNPC()) {
        place_mons::LoadingPlaceMonster(scene, kx_mapinfo::FIELD_MAP_NO);
    }
    if (place_mons::IsLoadPlaceMonster() || field.IsLoadingNPC()) return;
    if (field.IsCheckShipLoad()) {
        // One Step runs the whole routine, for it does not yield in the background; the model is
        // built on a later frame, when the read is over.
        field.LoadFieldShip(true).Step();
    } else if (field.IsLoadingShip() && !file::ReadBGSync()) {
        field.BuildFieldShip();
    }
}

FIELD_AREA AreaToLookIn(FIELD_AREA given) {
    if (given > FIELD_AREA::NONE) return given;
    if (state().ext_buildmap_info) return state().ext_buildmap_info->order_world_id;
    return std::max(state().cache_world_id, FIELD_AREA::NONE);
}

int BlocksToBuildAtOnce(bool loadFlag) {
    if (const auto& order = state().ext_buildmap_info) {
        const int wanted = order->numFixLoadMapBlock;
        return wanted > 0 ? wanted : field_sub::FLD_BLOCK_DATA_NUM(field_sub::BuildFieldBlockNum());
    }
    // With three priority blocks this is 4, with none 2.
    return loadFlag ? kBlocksWithLoadFlag : std::max(kBlocksAtLeast, engine::Count(GetPrioBlock()) + 1);
}

engine::Routine BuildBlocksAt(Link<kxCScene> scene, Vec3 centre, int count) {
    // count limits the rounds, not the blocks built: a failed start, or a round without a block to
    // load, uses one up as well.
    for (int no = 0, cord = 0; no < count; ++no) {
        if (const auto& order = state().ext_buildmap_info) {
            if (!engine::HasIndex(order->name, no) || order->name[no].empty()) break;
            cord = OrderedCord(*order, no);
        } else if (!CheckIsLoadFieldBlock(cord, centre)) {
            continue;
        }
        if (!StartBlockOrListError(cord, false, centre)) continue;
        DeleteFieldMapAll(*scene);
        while (LoadFieldBlockMemory(*scene), IsFieldBlockBuilding()) co_yield engine::nextFrame;
    }
}

void DeleteAllBlocks(kxCScene& scene) {
    FldMapInfo().DeleteBuildingMap();
    for (int mapId = 0; mapId < field_sub::BuildFieldBlockNum(); ++mapId) DeleteFieldMap(scene, mapId);
    field_sub::ClearFieldBlockData();
}

void LoadAreaSounds(kxCScene& scene) {
    snd_mngr::sndInitPort(SND_PORT::CHARA);
    snd_mngr::sndInitPort(SND_PORT::ENEMY);
    scene.LoadSound(field_info::GetFieldSoundID(GetFieldActiveWorldID()));
    scene.LoadCharaSoundEx(0);
    LoadFieldNPCSound(false);
}

engine::Routine Rebuild(Link<kxCScene> scene, std::string centre, FIELD_AREA world) {
    RestartReader();
    InitCacheFileFieldFile();
    field_sub::ClearLoadErrorBlockList();
    const Ref<FLDMEM_MAPTABLE> record = field_sub::GetMemMapTable(GetFieldCord(centre), world);
    // Compared now, while the old area is still the active one; LoadFieldBlockFix below loads the
    // new one.
    const bool different_mapjump = record && record->area_type != GetFieldActiveWorldID();
    if (different_mapjump) WorldBlockDataDelete(*scene);
    DeleteAllBlocks(*scene);
    DeleteFieldNPC(*scene, true);
    ride_obj::DeleteRideObj(*scene);
    ride_obj::InitRideMode();
    field_sub::InitFieldMemSubInfo();
    if (different_mapjump) FieldStack(FLD_STK_WLDIMG).Clear();
    FldMapInfo().InitFieldLightSub();
    kx_ctrl::main_ctrl_info().InitPoly();
    DeleteFieldShipModel();
    FIELD_AREA packArea;
    EntryRecallPack(centre, false, packArea);
    if (!different_mapjump) LoadFieldPlaceNPCInfo(*scene, GetFieldActiveWorldID());

    co_yield engine::nextFrame;
    co_yield LoadFieldBlockFix(scene, GetFieldCord(centre), world, false);
    // LoadAreaSounds goes by the active area, so it must follow the load of the new area.
    if (different_mapjump) LoadAreaSounds(*scene);
    kx_mapjump::LoadMapScript(centre);
    RestartReader();
}

engine::Routine BeginOrderedBuild(Link<kxCScene> scene, FIELD_ORDERBUILD_INFO order) {
    // The order must be in force before LoadFieldBlockFix, which takes the area, the blocks and
    // their number from it; hence the bare 0 and NONE there.
    SetFieldBuildExtInfo(order);
    DeleteAllBlocks(*scene);
    FldMapInfo().InitFieldShip();
    place_mons::ClearPlaceBuildMonster();
    co_yield engine::nextFrame;
    co_yield LoadFieldBlockFix(scene, 0, FIELD_AREA::NONE, false);
    FldMapInfo().autooff_off_flag = true;
}

engine::Routine EndOrderedBuild(Link<kxCScene> scene, std::string centre) {
    if (!IsFieldLoadBG() || !state().ext_buildmap_info) co_return;
    // Cleared first, so that the load below goes back to choosing blocks around the centre.
    ClearFieldBuildExtInfo();
    scene->ClearStack(scene->MainMapStackID);
    FldMapInfo().autooff_off_flag = false;
    DeleteAllBlocks(*scene);
    const Ref<FLDMEM_MAPTABLE> record = field_sub::GetMemMapTableID(centre);
    co_yield engine::nextFrame;
    co_yield LoadFieldBlockFix(scene, GetFieldCord(centre), record ? record->area_type : FIELD_AREA::NONE, false);
}

// Steps the operation that is under way, or else starts this one.
int StepOperation(engine::Routine operation) {
    // Callers build a fresh routine on each call; while one is running, the new one is dropped
    // unstepped and its arguments have no effect. A call after the end starts the whole operation
    // again, so callers must stop once it is over.
    if (!state().FieldBuildIterator.running()) state().FieldBuildIterator = std::move(operation);
    return state().FieldBuildIterator.Step();
}

}  // namespace

int LoadFieldBlockBGStep(kxCScene& scene) {
    if (!IsFieldLoadBG()) return -1;
    // An ordered build goes on even while pause_flag is set, and this step loads nothing else
    // beside it.
    if (state().ext_buildmap_info) return StepOrderedBuild(scene, *state().ext_buildmap_info), -1;
    FLD_MAP_INFO& field = FldMapInfo();
    if (field.pause_flag) return -1;
    field_sub::StepFieldBlockInfo(scene, 0);
    const bool readerTaken = place_mons::IsLoadPlaceMonster() || field.IsLoadingShip() || field.IsLoadingNPC();
    const int mapId = readerTaken ? -1 : StepNearBlocks(scene);
    StepFieldNPCBuild(scene);
    if (!ScriptFunc::IsPartyTalkMode()) place_mons::StepPlaceMonster(scene);
    // Blocks come first: the others get the reader in frames without a block under way.
    if (!IsFieldBlockBuilding()) StartOtherLoads(scene, field);
    return mapId;
}

engine::Routine LoadFieldBlockFix(Link<kxCScene> scene, int centre, FIELD_AREA area, bool loadFlag) {
    if (IsMapBGMode() == MAPBG::FIELD) {
        const Ref<FLDMEM_MAPTABLE> record = field_sub::GetMemMapTable(centre, AreaToLookIn(area));
        LoadFieldPlaceNPCInfo(*scene, record ? record->area_type : FIELD_AREA::A_WORLD);
        if (record && record->area_type != GetFieldActiveWorldID())
            co_yield LoadWorldAreaData(scene, record->area_type);
    }
    const Vec3 position = BlockCentre(GetFieldCordName(centre));
    const Vec3 before = mapbg_ext::get_easy_ctrlchara_position(*scene);
    const Ref<CCharacter2> player = scene->GetControlChara();
    // The player stands at the centre while the blocks are built, which can take several frames,
    // and goes back to the old position afterwards. Code that asks the character for its position
    // meanwhile gets the centre.
    if (player) player->SetPosition(position);
    if (state().ext_buildmap_info && file::ReadBGSync()) file::BreakReadBG();
    if (HasArea()) co_yield BuildBlocksAt(scene, position, BlocksToBuildAtOnce(loadFlag));

    kxFieldMapActive(*scene, true);
    ResetPrioBlock();
    FldMapInfo().now_loadflag = FLD_MAP_INFO::BlockBuild::Idle;
    if (player) player->SetPosition(before);
    InitCacheFileFieldFile();
    file::DeleteFileCache();
    SetFieldActiveSoundSetID(field_info::GetFieldSoundID(GetFieldActiveWorldID()));
    if (state().ext_buildmap_info) scene->ClearStack(scene->MainMapStackID);
}

engine::Routine LoadFieldBlockFix(Link<kxCScene> scene, std::string_view centre, bool loadFlag) {
    return LoadFieldBlockFix(scene, GetFieldCord(centre), FIELD_AREA::NONE, loadFlag);
}

int LoadFieldBlockData(kxCScene& scene, const std::string& centre, FIELD_AREA world) {
    return IsFieldLoadBG() ? StepOperation(Rebuild(&scene, centre, world)) : 0;
}

int ReallocFieldMamory(kxCScene& scene, const FIELD_ORDERBUILD_INFO& order) {
    return IsFieldLoadBG() ? StepOperation(BeginOrderedBuild(&scene, order)) : 0;
}

int FinishReallocFieldMamory(kxCScene& scene, std::string_view centre) {
    // Copied into a string, since the routine outlives the caller's view.
    return StepOperation(EndOrderedBuild(&scene, std::string(centre)));
}

void SetFieldBuildExtInfo(const FIELD_ORDERBUILD_INFO& order) { state().ext_buildmap_info = order; }
void ClearFieldBuildExtInfo() { state().ext_buildmap_info.reset(); }
bool IsFieldBuildExtInfoLoading() {
    return state().ext_buildmap_info && state().ext_buildmap_info->numFixLoadMapBlock > 0;
}

}  // namespace kx::kx_fieldmap
