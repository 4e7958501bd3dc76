/*
 * Carries the party between sea, sky, field and other maps by wrapping KxMapJump in the work that
 * a ship or a bird needs around it. A routine first settles its target and runs its own MapCheck,
 * so that a refusal leaves the vessel's control and the sounds as they were. What the ship or bird
 * knows of the landing is read before its control is ended. After the jump, _common_jump_func
 * resets events, file reads and control, and only then are the party and camera placed and the
 * start or landing event run or booked.
 */
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/map_check.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/kx_move.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/file_cache.hpp"
#include "port/file_request.hpp"
#include "save/save_common_process.hpp"
#include "save/user_param.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"

// The changes of map by ship and by bird.
namespace kx::kx_main_mapjump {
namespace {

using kx_ctrl::GetRotVector;
using mg_calc::PI;
using mg_calc::PI_2;

constexpr const char* kSea = "wm3";
constexpr const char* kSky = "wm4";
/// What comes before the map's name in the name of a landing.
constexpr std::string_view kShipLanding = "ship_land_", kBirdLanding = "bird_map_";
constexpr int kLandingEvent = 99, kStartEvent = 100;
constexpr int kLoadingFrames = 600, kFadeFrames = 30;
constexpr int kReachedRuinsFlag = 319;
constexpr Vec3 kEyeLevel{0.0f, 25.0f, 0.0f};

/// Where the party stands after boarding at a ship point.
struct DATA_FIELD_TO_SHIP {
    std::string_view name;
    Vec3 pos;
};
constexpr DATA_FIELD_TO_SHIP data_field_to_ship[] = {{"ship_landm07", {-5852.0f, 0.0f, 19781.1f}}};

/// The ship point to remember after flying off from a map.
struct DATA_FIELD_TO_BIRD {
    int map_no;
    std::string_view name;
};
constexpr DATA_FIELD_TO_BIRD data_field_to_bird[] = {{262, "ship_map00"}, {285, "ship_map00"}};

// Cuts by length: "ship_land_m07" without the ten characters of "ship_land_" gives "m07". The
// minimum keeps substr within range, so a shorter or empty name gives an empty string.
std::string After(std::string_view prefix, const std::string& landing) {
    return landing.substr(std::min(prefix.size(), landing.size()));
}

/// Gives `position` the field's coordinates, and names the block there.
std::string BlockBelow(Vec3& position) {
    // Converts in place, so the caller's own position is in field coordinates from here on;
    // MapJumpSeaToField_2 relies on that when it moves the leader to the shore.
    kx_fieldmap::convert_pos_world2field(position, position);
    std::string block;
    kx_fieldmap::GetFieldMapBlockName(position, block, MAPBG::FIELD);
    return block;
}

// Called before KxMapJump, while the map being left is still the current one.
void LoadSoundOf(kxCScene& scene, std::string_view mapName, int oldMapNo) {
    const int mapNo = kx_mapinfo::SearchMapNo(mapName);
    scene.ClearBtlStream(mapNo);
    kx_sound::KxSoundLoad(scene, mapNo, oldMapNo);
}

// The landings call this before the ship's or bird's control is ended, so that the later
// GetControlChara calls give the party's leader.
void ControlLeader(kxCScene& scene) { scene.SetControlCharaID(user_param::GetPartyLiveTop()); }

/// Makes the field's buttons lay themselves out for the new map.
void RefreshFieldUi() {
    const auto ui = FieldGUIManager::Get();
    if (!ui) return;
    // Each request is flushed by itself, so that the hiding is carried out before the restoring is
    // asked for.
    ui->HideRequest(FieldGUIManager::HideRequestPatturn::HideAll);
    ui->FlushRequest();
    ui->RestoreRequest(FieldGUIManager::HideRequestPatturn::HideAll);
    ui->FlushRequest();
}

void RunStartEvent(kxCScene& scene) {
    // The mode changes only if an event really started; otherwise the mode that the caller left
    // stays in force.
    if (ScriptFunc::RunEvent(kStartEvent, scene) > 0) kx_main::SetMainCtrlMode(CM::CM_EVENT);
}

void PutPlayer(kxCScene& scene, Vec3 position, Vec3 rotation) {
    if (const auto player = scene.GetControlChara()) {
        player->SetPosition(position);
        player->SetRotation(rotation);
    }
    kx_ctrl::KxCharaAutoRotOFF();
}

// The offset counts from the player's position, not from the point looked at, which lies 25
// higher. An offset with a height of 32 therefore puts the eye 7 above that point.
void AimCamera(kxCScene& scene, Vec3 player, Vec3 offset) {
    const auto camera = scene.GetActiveCamera();
    if (!camera) return;
    camera->SetRef(player + kEyeLevel);
    camera->SetPos(player + offset);
    camera->Step(-1.0f);
}

/// A map that is reached by sea may hold a point of the landing's own name where those who come ashore stand, such as
/// steps up from the water; without one they stand at its start.
void StepAshoreAtTheMaps(kxCScene& scene, std::string_view landing) {
    const auto map = scene.GetLightingMap();
    const auto point = map ? field_sub::search_function_samename(map->FuncPointMngr, FP_TYPE::POS, landing) : nullptr;
    // Without a map or a matching point nothing moves. The point's rotation is used as it stands,
    // whereas StepAshore turns the party half round.
    if (point) PutPlayer(scene, point->GetWorldPosition0(), point->GetRotation());
}

/// A landing on a map puts the party at the map's start, but the camera still looks from where the ship's or the
/// bird's camera stood, far off in another world: the follow camera would settle on whatever side of the leader that
/// lies, often in front of him and inside the scenery. It starts behind him instead; a start event that wants its own
/// view sets it afterwards.
void LookOverTheShoulder(kxCScene& scene) {
    // Must follow any move of the leader, such as StepAshoreAtTheMaps, because the camera is
    // placed from his present position and yaw.
    const auto leader = scene.GetControlChara();
    if (!leader) return;
    kx_ctrl::InitCtrlRotAngle(scene);
    AimCamera(scene, leader->GetPosition(),
              GetRotVector(leader->GetRotation().y + PI, 40.0f) + Vec3(0.0f, 32.0f, 0.0f));
}

void StepAshore(kxCScene& scene, const std::string& landing) {
    Vec3 position, rotation;
    // Besides finding the place, this may record the ship's new position, and the party's place is
    // then already set off from the ship's.
    search_mapjump_position(scene, landing, MAPBG::SEA, position, rotation);
    position.y -= 40.0f;
    position.y = kx_move::GetCharaFootPositionY(&scene, position, 120.0f);
    // The party faces away from the point's own direction. With a point yaw of 0 it faces PI,
    // while the camera below is set off along yaw 0, which is 40 behind its back.
    PutPlayer(scene, position, {0.0f, mg_calc::mgAngleLimit(rotation.y + PI), 0.0f});
    kx_ctrl::InitCtrlRotAngle(scene);
    // Tested after the jump, when the active world is the one landed in.
    if (kx_fieldmap::GetFieldActiveWorldID() == FIELD_AREA::G_YAMI_ISEKI) {
        kx_main::SaveData().Scenario.SetBitFlag(kReachedRuinsFlag, true);
    }
    // At this one landing the camera stands a quarter turn to the side instead of straight behind.
    const float yaw = rotation.y - (landing == "ship_landx03" ? PI_2 : 0.0f);
    AimCamera(scene, position, GetRotVector(yaw, 40.0f) + Vec3(0.0f, 32.0f, 0.0f));
}

void Alight(kxCScene& scene, const std::string& landing) {
    Vec3 position, rotation;
    search_mapjump_position(scene, landing, MAPBG::BIRD, position, rotation);
    if (kx_move::CheckPositionY(&scene, position, nullptr, 2600.0f)) position.y += 2.0f;
    // Brings a landing that lies far too low back up before the final height is taken: -700
    // becomes 2400, while -500 is kept.
    if (position.y < -600.0f) position.y = 2400.0f;
    position.y = kx_move::GetPlaceColPoly(&scene, position, 2800.0f);
    PutPlayer(scene, position, rotation);
    // The point faces the way that the party looks on landing; the camera comes in behind it.
    AimCamera(scene, position, GetRotVector(rotation.y + PI, 30.0f));
    if (kx_fieldmap::GetFieldActiveWorldID() == FIELD_AREA::E_WORLD_SNOW) {
        scene.SetWeatherFlag(true);
        scene.PauseWeather(false);
        scene.BeginWeahter(kxCScene::WEATHER_SNOW);
        scene.SetSnowLevel(SnowLevel::SNOW_NORMAL);
    }
    // The start event is booked as a boot task here, so the bird's landing on the field does not
    // also call RunStartEvent.
    kx_main::EvBoot().SetBootTask(
        {.type = MAINCHECK_BOOTTASK::TYPE_EVENT, .use_eventdata = true, .main_val = kStartEvent});
}

void MatchEventCamera(kxCScene& scene) {
    // Copies the view angle and distance limits, so that an event camera taking over starts with
    // the same ones as the active camera.
    const auto active = scene.GetActiveCamera(), event = scene.GetCamera(CameraID::EVENT);
    if (!active || !event) return;
    event->SetFov(active->GetFov());
    event->GetParam().min_dist = active->GetParam().min_dist;
    event->GetParam().max_dist = active->GetParam().max_dist;
}

}  // namespace

// Drops the file cache and breaks off a background read still in progress before the reader is set
// up anew. Call it only after waiting for loads that are still needed, and start later ones, such
// as FieldShipBuild, after it.
void _common_jump_func(kxCScene& /*scene*/) {
    ScriptFunc::EdEventMapInit();
    file::DeleteFileCache();
    if (file::ReadBGSync()) file::BreakReadBG();
    file::InitReadBG();
    kx_ctrl::KxCtrlMapjumpReset();
}

// Looks among the map's own points first, then in the placed parts, where the first match wins.
// Only a match in a placed part, on a landing from the sea, moves the ship; a match among the
// map's own points leaves the saved ship alone.
void search_mapjump_position(kxCScene& scene, std::string_view name, MAPBG from, Vec3& position, Vec3& rotation) {
    position = rotation = {};
    const auto map = scene.GetLightingMap();
    if (!map) return;
    if (const auto point = field_sub::search_function_samename(map->FuncPointMngr, FP_TYPE::POS, name)) {
        position = point->GetWorldPosition0();
        rotation = point->GetRotation();
        return;
    }
    if (from != MAPBG::SEA && from != MAPBG::BIRD) return;
    for (const Ref<CMapParts>& parts : map->GetPlacePartsTable()) {
        const auto point = field_sub::search_function_samename(parts->FuncPointMngr, FP_TYPE::POS, name);
        if (!point) continue;
        // A part's point is held relative to the part, so the part turns it into a world position.
        position = parts->GetWorldPosition(point->GetPosition());
        rotation = point->GetRotation();
        if (from == MAPBG::BIRD) return;
        // The ship is saved at the point itself, before the party's place is moved 30 backwards
        // and 22 sideways from it.
        kx_main::SaveData().UserData.set_ShipPosition(position);
        kx_main::SaveData().UserData.set_ShipBlock(std::nullopt);
        position += GetRotVector(rotation.y + PI, 30.0f) + GetRotVector(rotation.y - PI_2, 22.0f);
        return;
    }
}

engine::Routine MapJumpToShipWorld_2(Link<kxCScene> scene, bool autoSave, std::optional<ShipResumeArg> resume) {
    MapCheck check;
    co_yield check.Run(kSea, false);
    if (!check.passed()) co_return;

    // Copied because KxMapJump clears ship_func_name, and the table below still needs the point of
    // boarding.
    const auto boardedAt = ship_func_name;
    LoadSoundOf(*scene, kSea, kx_mapjump::GetNowMapNo());
    // When a voyage is resumed the last argument is false, which keeps the saved resume data from
    // being cleared.
    co_yield KxMapJump(scene, kSea, true, !resume);
    co_yield ship_ctrl2::ShipCtrlBegin_2(scene, resume);
    _common_jump_func(*scene);
    RefreshFieldUi();
    // Comes after ShipCtrlBegin_2, so that this position is the one that stays. Boarding at
    // "ship_landm07" puts the party at x -5852, z 19781.1; other points keep what the ship's
    // control set.
    for (const auto& [point, position] : data_field_to_ship) {
        if (point == boardedAt && scene->GetControlChara()) scene->GetControlChara()->SetPosition(position);
    }
    if (autoSave) co_yield kx_main::MapjumpAutoSave(eAutoSaveType::MapJump, kStartEvent, kx_mapjump::GetNowMapName());
    RunStartEvent(*scene);
}

engine::Routine MapJumpSeaToField_2(Link<kxCScene> scene) {
    // Position and landing name are both taken while the ship is still under control, since
    // ShipCtrlEnd_2 follows below.
    Vec3 shore = ship_ctrl2::GetShipFuncPosition();
    const std::string block = BlockBelow(shore);
    const std::string landing = ship_ctrl2::GetShipMapjumpMapNo_2().value_or("");
    MapCheck check;
    co_yield check.Run(block, false);
    if (!check.passed()) co_return;

    kx_main::BeginLoadingThread(kLoadingFrames);
    ControlLeader(*scene);
    if (const auto leader = scene->GetControlChara()) leader->SetPosition(shore);
    ship_ctrl2::ShipCtrlEnd_2(*scene);
    // Must be set before the jump, which lands on the block named here.
    kx_fieldmap::fieldmap_cachepack_name() = block;
    LoadSoundOf(*scene, block, kx_mapinfo::SearchMapNo(kSea));
    co_yield KxMapJump(scene, block, true, true);
    _common_jump_func(*scene);
    kx_main::SetMainCtrlMode(CM::CM_PAD);
    StepAshore(*scene, landing);

    co_yield kx_main::MapjumpAutoSave(eAutoSaveType::MapJumpFromShip, kLandingEvent, kx_mapjump::GetNowMapName());
    scene->FadeIn(kFadeFrames);
    ScriptFunc::RunEvent(kLandingEvent, *scene);
    RefreshFieldUi();
    // Built after StepAshore, which may have just saved a new position for the ship, and after
    // _common_jump_func, which would break off its reads. The loading thread runs until it is
    // done.
    co_yield kx_fieldmap::FieldShipBuild(scene);
    kx_main::EndLoadingThread();
}

engine::Routine MapJumpSeaToSubMap_2(Link<kxCScene> scene) {
    const std::string landing = ship_ctrl2::GetShipMapjumpMapNo_2().value_or("");
    const std::string target = After(kShipLanding, landing);
    MapCheck check;
    co_yield check.Run(target, false);
    if (!check.passed()) co_return;

    kx_main::BeginLoadingThread(kLoadingFrames);
    ControlLeader(*scene);
    ship_ctrl2::ShipCtrlEnd_2(*scene);
    LoadSoundOf(*scene, target, kx_mapjump::GetNowMapNo());
    co_yield KxMapJump(scene, target, false, true);
    // Written after the jump, because KxMapJump clears the name and may put a mooring point of the
    // new map in it.
    ship_func_name = target;
    _common_jump_func(*scene);
    StepAshoreAtTheMaps(*scene, landing);
    RefreshFieldUi();
    co_yield kx_main::MapjumpAutoSave(eAutoSaveType::MapJumpFromShip, kStartEvent, kx_mapjump::GetNowMapName());
    kx_main::EndLoadingThread();
    LookOverTheShoulder(*scene);
    RunStartEvent(*scene);
}

engine::Routine MapJumpFieldToBird(Link<kxCScene> scene) {
    MapCheck check;
    co_yield check.Run(kSky, false);
    if (!check.passed()) co_return;

    // Read before the jump changes the current map; both the sound change and BirdBegin need the
    // map flown off from.
    const int oldMapNo = kx_mapjump::GetNowMapNo();
    scene->ClearBtlStream(-1);
    LoadSoundOf(*scene, kSky, oldMapNo);
    co_yield KxMapJump(scene, kSky, false, true);
    co_yield worldview_2::BirdBegin(scene, oldMapNo);
    kx_main::SetMainCtrlMode(CM::CM_TAKA);
    _common_jump_func(*scene);
    // Has to follow the jump, which clears the name. Flying off from map 262 remembers
    // "ship_map00"; a map not in the table changes nothing.
    for (const auto& [mapNo, point] : data_field_to_bird) {
        if (mapNo == scene->GetOldMapNo()) ship_func_name = point;
    }
}

engine::Routine MapJumpBirdToOtherMap(Link<kxCScene> scene) {
    std::string landing;
    Vec3 position;
    worldview_2::GetMapJumpBirdFunction(landing, position);
    // The sixth letter tells the two kinds apart: "bird_land_d08" has an l and goes to the field
    // block below, "bird_map_m01" has an m and goes to the map "m01". The size test keeps the
    // index in range, and shorter names count as maps.
    const bool ontoField = landing.size() > 5 && landing[5] == 'l';  // "bird_land_"
    const std::string target = ontoField ? BlockBelow(position) : After(kBirdLanding, landing);
    MapCheck check;
    co_yield check.Run(target, false);
    if (!check.passed()) co_return;

    if (ontoField) {
        // World and block are both chosen before KxMapJump, which loads by them.
        if (landing == "bird_land_d08") kx_fieldmap::fieldmap_cache_world_id() = FIELD_AREA::D_WORLD;
        kx_fieldmap::fieldmap_cachepack_name() = target;
        ScriptFunc::RunEvent(kLandingEvent, *scene);
    }
    ControlLeader(*scene);
    worldview_2::BirdDataDelete(*scene);
    worldview_2::BirdInitialize_2();
    kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, false);
    LoadSoundOf(*scene, target, kx_mapinfo::BIRD_MAP_NO);
    co_yield KxMapJump(scene, target, true, true);
    _common_jump_func(*scene);
    kx_main::SetMainCtrlMode(CM::CM_PAD);
    // Follows KxMapJump, which resets the speed and pad control of the event camera, and precedes
    // the events that may use that camera.
    MatchEventCamera(*scene);
    // On the field the party is moved to the landing point and its event is booked; on a map it
    // stays at the start, and the event runs at once, after the camera is set.
    if (ontoField) {
        Alight(*scene, landing);
    } else {
        LookOverTheShoulder(*scene);
        RunStartEvent(*scene);
    }
}

}  // namespace kx::kx_main_mapjump
