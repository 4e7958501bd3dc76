/*
 * Brings maps into the scene's main and sub slots with coroutines that spread the work over
 * frames. MapJump replaces the main map: it records the new number first, then builds a world out
 * of blocks, the X05 map or a normal map, and last activates the slot and places the player.
 * LoadSubMap and LoadBattleMap share the sub slot, so each deletes what the other left there.
 * Normal, sub and battle maps start with the scene's LoadMap and are carried on by FinishBuild.
 * The current numbers live both in the scene and in this module's state.
 */
#include "field/map/kx_mapjump.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/navigator.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/kx_mapeffect.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/map.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"

// Loading maps into the scene's slots.
namespace kx::kx_mapjump {
namespace {

constexpr int kPlacedParts = 320, kBattlePlacedParts = 24;
/// The sound of the open air, which is not heard indoors.
constexpr int kOutdoorSound = 2;
/// Where the sea and the sky are entered without a landing point.
constexpr std::string_view kMiddleBlock = "c_04";

Ref<SCN_LOADMAP_INFO2> MakeLoadInfo(const std::string& mapName, StageMapType type) {
    const auto info = MakeRef<SCN_LOADMAP_INFO2>();
    MAP_FILE_INFO& files = info->file_info;
    // For "m01i02" the path "map/m01/m01i02" is split into its folder and its file name.
    file::DivPathName(kx_mapinfo::GetMapPath(mapName), files.path, files.fname);
    files.load_flag = true;
    info->map_name = files.fname;
    info->stageMapType = type;
    info->place_parts_num = type == StageMapType::Battle ? kBattlePlacedParts : kPlacedParts;
    return info;
}

Ref<SCN_LOADMAP_INFO2> MakeSubLoadInfo(const std::string& mapName, StageMapType type) {
    const auto info = MakeLoadInfo(mapName, type);
    info->file_info.load_pak = true;
    // A buffer of its own: the text is read again frames later, when others may have used the scene's.
    info->read_buf = BytePtr::New(std::max(kReadBufferSize, file::GetFileSize(info->file_info.MakePath("pak"))));
    return info;
}

/// Goes on with a build for which LoadMap gave `result`. A failure has been reported where it happened.
engine::Routine FinishBuild(Link<kxCScene> scene, int slot, Ref<SCN_LOADMAP_INFO2> info, int result) {
    // A positive result means that more frames are needed; 0 and negative results both end the
    // loop. As info is taken by value, the coroutine keeps the load data alive between frames.
    while (result > 0) {
        co_yield engine::nextFrame;
        result = scene->LoadMapFromMemory(slot, *info);
    }
}

struct Arrival {
    Vec3 position;
    std::string block;
};

Arrival ArrivalAt(std::string_view point, MAPBG world) {
    Arrival arrival;
    field_sub::search_ship_function(point, arrival.position);
    kx_fieldmap::GetFieldMapBlockName(arrival.position, arrival.block, world);
    // If no block lies at the position, that position is dropped too and the world is entered at
    // kMiddleBlock.
    return arrival.block.empty() ? Arrival{{}, std::string(kMiddleBlock)} : arrival;
}

Arrival ArrivalIn(MAPBG world, const std::string& mapName, int oldMapNo) {
    // mapName serves as a block's name here, since SearchMapNo gives the field's number for such
    // names.
    if (world == MAPBG::FIELD) return {kx_fieldmap::BlockCentre(mapName, world), mapName};
    if (world == MAPBG::BIRD) {
        std::string point;
        Vec3 unused;
        // Only the name of the point is wanted; ArrivalAt finds the position from it.
        worldview_2::GetMapJumpBirdFunction(point, unused);
        return ArrivalAt(point, world);
    }
    const auto from = kx_mapinfo::GetMapName(oldMapNo);
    // Coming from the map "m02", the point is "ship_land_m02". Coming from the field, or from no
    // known map, the ship control names the point, and an empty name is used if it has none.
    const bool fromMap = from && oldMapNo != kx_mapinfo::FIELD_MAP_NO;
    Arrival arrival = ArrivalAt(fromMap ? "ship_land_" + *from : ship_ctrl2::GetFieldToShipFunc().value_or(""), world);
    // Replaces the block alone; the position stays as it was found.
    if (from == "m07e01") arrival.block = "d_04";
    return arrival;
}

/// Blocks are chosen round the player, who stands at the arrival while they load.
engine::Routine EnterWorld(Link<kxCScene> scene, MAPBG world, std::string mapName, int oldMapNo, bool loadFlag) {
    co_yield kx_fieldmap::FieldLoadBase(scene, GetMapJumpCommonInfo(), world);
    const Arrival arrival = ArrivalIn(world, mapName, oldMapNo);
    const auto player = scene->GetControlChara();
    // Kept because the move to the arrival is only for the time of loading.
    const Vec3 before = player ? player->GetPosition() : Vec3();
    if (player) player->SetPosition(arrival.position);
    co_yield kx_fieldmap::LoadFieldBlockFix(scene, arrival.block, loadFlag);
    // MapJump sets the final position afterwards, from the main map's chara_pos.
    if (player) player->SetPosition(before);
}

void ConvertPoints(const CFuncPointMngr& points, bool indoors) {
    for (const auto& point : points.Points(FP_TYPE::FIRE)) {
        const auto fire = point->fire_data();
        if (!fire) continue;
        // Flips the value that was loaded, so a second pass over the same points would undo the
        // first. Convert a map once after each load.
        fire->raster_on = !fire->raster_on;
        if (indoors) fire->se_no = -1;
    }
    for (const auto& point : points.Points(FP_TYPE::SOUND)) {
        const auto sound = point->sound_data();
        // Other sounds go on indoors, whereas fires above lose theirs whatever the number.
        if (indoors && sound && sound->se_no == kOutdoorSound) sound->se_no = -1;
    }
}

}  // namespace

void Init() {
    SetMainMapNo(-1);
    set_NowMapName("");
    InitInterior();
}

Ref<SCN_LOADMAP_INFO2> GetLoadMapInfo(int mapNo) {
    const auto name = kx_mapinfo::GetMapName(mapNo);
    // Logs and returns null, so the caller must test the result.
    if (!name) return Debug::Log("not found map ", mapNo), nullptr;
    const auto info = MakeLoadInfo(*name, StageMapType::None);
    // Shares the main map's buffer; MapJump gives the info a new one before it loads.
    info->read_buf = state().MainMapInfo.read_buf;
    return info;
}

engine::Routine MapJump(Link<kxCScene> scene, Ref<SCN_LOADMAP_INFO2> info, std::string mapName, bool loadFlag) {
    const int mapNo = kx_mapinfo::SearchMapNo(mapName);
    // The state holds the new number from here on, so the old one is kept for EnterWorld, which
    // needs it to find where the ship arrives.
    const int oldMapNo = std::exchange(state().MainMapNo, mapNo);
    set_NowMapName(mapName);
    SetSubMapNo(-1);
    info->read_buf = BytePtr::New(kReadBufferSize);
    scene->SetNowMapNo(mapNo);
    scene->SetNowSubMapNo(-1);
    xmap::InitMapOffsetPosition();
    kx_fieldmap::InitFieldLoad(false);
    kx_mapeffect::ChangeTreeLoadDist(kx_mapeffect::SHAKE_TREE_LODDIST1, kx_mapeffect::SHAKE_TREE_LODDIST2,
                                     kx_mapeffect::SHAKE_TREE_LODVANISH);
    kx_main::SaveData().VisitMap(mapNo, true);

    // The order decides: a map that belongs to a world takes the first way, and the normal build
    // is what remains.
    if (const MAPBG world = kx_fieldmap::LoadBGMapType(mapNo); world != MAPBG::NONE) {
        co_yield EnterWorld(scene, world, mapName, oldMapNo, loadFlag);
    } else if (x05map::IsX05MapLoad(mapNo)) {
        co_yield x05map::InitMapAnkokuMajyo(scene);
    } else {
        co_yield BuildNormalMap(scene, info, mapName, mapNo);
    }

    // The three ways meet here, so the slot becomes the main and active one only after the build
    // has ended.
    scene->SetMainMapID(MAIN_MAP_ID_VAL());
    scene->SetActive(SCNID::MAP, MAIN_MAP_ID_VAL());
    const auto player = scene->GetControlChara();
    // The map is tested because a build that failed can end up here as well.
    if (const auto map = scene->GetMainMap(); map && player) player->SetPosition(map->MapInfo.chara_pos);
    LoadMapScript(mapName);
    cNaviWin::fst_move = false;
    cNaviWin::ForgetOffered();
    InitInterior();
}

engine::Routine BuildNormalMap(Link<kxCScene> scene, Ref<SCN_LOADMAP_INFO2> info, std::string mapName, int mapNo) {
    kx_fieldmap::InitFieldLoad(true);
    info->stageMapType = StageMapType::Main;
    // LoadMap runs once before the coroutine starts, and FinishBuild takes over its result. If
    // that is 0 or negative, there is nothing to wait for.
    co_yield FinishBuild(scene, MAIN_MAP_ID_VAL(), info, scene->LoadMap(MAIN_MAP_ID_VAL(), info, false));
    // The points are converted only if the slot holds a map; the effects and the offset below are
    // handled either way.
    if (const auto map = scene->GetMap(MAIN_MAP_ID_VAL())) {
        ConvertKX3MapData(*map, mapNo);
        AnalyzeKX3MapInfo(*scene, *map);
    }
    // Area -1 makes the map's own name the key in the effect table.
    kx_mapinfo::BuildMapUseEffect(mapName, mapNo, -1);
    xmap::InitMapOffsetPosition();
}

engine::Routine LoadSubMap(Link<kxCScene> scene, int mapNo, bool background, bool releaseMainStack) {
    const auto name = kx_mapinfo::GetMapName(mapNo);
    // Checked before anything is deleted, so an unknown number leaves the present sub map in
    // place.
    if (!name) co_return engine::ReportError(fmt::format("map {}", mapNo), "is not in the map table");
    scene->DeleteMap(SUB_MAP_ID_VAL());
    if (releaseMainStack) scene->ReleaseChildStack(scene->MainMapStackID);
    scene->GetChildStack("submap");

    const auto info = MakeSubLoadInfo(*name, StageMapType::Sub);
    co_yield FinishBuild(scene, SUB_MAP_ID_VAL(), info, scene->LoadMap(SUB_MAP_ID_VAL(), info, background));
    // The scene gets the number before the points are converted, this module's state only after.
    scene->SetNowSubMapNo(mapNo);
    if (const auto map = scene->GetMap(SUB_MAP_ID_VAL())) ConvertKX3MapData(*map, mapNo);
    SetSubMapNo(mapNo);
}

engine::Routine LoadBattleMap(Link<kxCScene> scene, int mapNo, bool background) {
    const auto name = kx_mapinfo::GetMapName(mapNo);
    if (!name) co_return Debug::Log("map name none. [", mapNo, "]");
    scene->DeleteMap(SUB_MAP_ID_VAL());
    state().SubMapInfo.stack_no = scene->GetChildStack("submap");

    const auto info = MakeSubLoadInfo(*name, StageMapType::Battle);
    const int result = scene->LoadMap(SUB_MAP_ID_VAL(), info, background);
    // A load that fails at once leaves the scene's sub map number unchanged.
    if (result < 0) co_return;
    co_yield FinishBuild(scene, SUB_MAP_ID_VAL(), info, result);
    // Unlike LoadSubMap, this sets the scene's number alone and does not convert the points.
    scene->SetNowSubMapNo(mapNo);
}

void ConvertKX3MapData(CMap& map, int mapNo) {
    const bool indoors = kx_mapinfo::IsInteriorMapTorchSeOff(mapNo);
    ConvertPoints(map.FuncPointMngr, indoors);
    // Placed parts have function points of their own, which follow the indoor setting of the map
    // they stand in.
    for (const Ref<CMapParts>& parts : map.GetPlacePartsTable()) ConvertPoints(parts->FuncPointMngr, indoors);
}

void AnalyzeKX3MapInfo(kxCScene& scene, CMap& /*map*/) { scene.GetSceneInfo().Initialize(); }

}  // namespace kx::kx_mapjump
