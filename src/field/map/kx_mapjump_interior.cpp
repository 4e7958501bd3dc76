/*
 * Moves the player between the main map and the map in the sub slot by switching which slot is
 * active. GotoInterior and InteriorMapJump load the sub map themselves and both end in
 * ArriveInside, while GotoBtlMap counts on a sub slot already filled. The player and camera are
 * stored on leaving the main map and not again between interiors, so ExitInterior returns to the
 * spot on the main map however many rooms were crossed. ExitInterior loads no map: the main one
 * must still be in its slot.
 */
#include "app/resource_unloader.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/navigator.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/map_leaving.hpp"
#include "port/file_request.hpp"
#include "sound/front/kx_sound.hpp"

// Into and out of the sub slot: interiors and battle maps.
namespace kx::kx_mapjump {
namespace {

/// The sky that a sub map brings while the main map has one.
constexpr int kSubSky = 1;

void SwitchTo(kxCScene& scene, int slot) {
    scene.SetActive(SCNID::MAP, slot);
    scene.SetMainMapID(slot);
}

void Settle() {
    cNaviWin::fst_move = false;
    cNaviWin::ForgetOffered();
    file::ClearReadBG();
    ResourceUnloader::CallDirect();
}

// The names are shifted before SetInteriorDoorPos, which picks the door by PrevInterior. Going
// from room "a" to room "b" leaves PrevInterior as "a", so the player stands at b's door named
// "a". The slot must be switched before that as well, since the door is searched in the scene's
// current main map.
void ArriveInside(kxCScene& scene, const std::string& mapName) {
    scene.ResetActive(SCNID::MAP, MAIN_MAP_ID_VAL());
    SwitchTo(scene, SUB_MAP_ID_VAL());
    state().PrevInterior = std::exchange(state().NowInterior, mapName);
    state().InteriorFlag = true;
    SetInteriorDoorPos(scene);
    npcload::InitVillagerSceneData(scene);
    LoadMapScript(mapName);
    Settle();
}

}  // namespace

void InitInterior() {
    state().NowInterior = state().PrevInterior = {};
    state().InteriorFlag = state().now_battle_jump = false;
    // With no number above 0 here, GetNowMapNo and GetNowMapName answer for the main map again.
    SetSubMapNo(-1);
}

void SaveBeforeInterior(kxCScene& scene) {
    if (const auto player = scene.GetControlChara()) {
        set_OldPos(player->GetPosition());
        set_OldRot(player->GetRotation());
    }
    if (const auto camera = scene.GetActiveCamera()) {
        set_OldCamPos(camera->GetPos());
        set_OldCamRef(camera->GetRef());
    }
}

engine::Routine GotoInterior(Link<kxCScene> scene, std::string mapName, bool releaseMainStack) {
    if (InInterior()) co_return;
    const int mapNo = kx_mapinfo::SearchMapNo(mapName);
    SaveBeforeInterior(*scene);
    co_yield LoadSubMap(scene, mapNo, false, releaseMainStack);
    if (mapNo < 0) co_return;
    // ArriveInside moves this empty name into PrevInterior, which makes the player arrive at the
    // "exit" door.
    set_NowInterior("");
    ArriveInside(*scene, mapName);
}

engine::Routine InteriorMapJump(Link<kxCScene> scene, int mapNo) {
    co_yield LoadSubMap(scene, mapNo, false, true);
    if (const auto name = kx_mapinfo::GetMapName(mapNo)) ArriveInside(*scene, *name);
}

void ExitInterior(kxCScene& scene, bool loadSound) {
    if (!InInterior()) return;
    map_leaving::StopSounds(scene);
    scene.DeleteMap(SUB_MAP_ID_VAL());
    scene.DeleteSky(kSubSky);
    scene.ReleaseStack(state().SubMapInfo.stack_no);

    if (const auto player = scene.GetControlChara()) {
        player->SetMotion("立ち", MTN::NO_INT);
        player->SetPosition(OldPos());
        player->SetRotation(OldRot());
        player->Step(1.0f);
    }
    // Back where it stood, at the height it had there, not the room's.
    if (const auto camera = scene.GetActiveCamera()) camera->PlaceKeepingHeight(OldCamPos(), OldCamRef());
    SwitchTo(scene, MAIN_MAP_ID_VAL());
    if (loadSound) kx_sound::KxSoundLoad(scene, scene.GetNowMapNo(), -1);
    // GotoBtlMap replaced neither the villagers nor the script, so after a battle map there is
    // nothing to bring back. The flag must be read before InitInterior clears it.
    if (!state().now_battle_jump) {
        npcload::InitVillagerSceneData(scene);
        LoadMapScript(NowMapName());
    }
    InitInterior();
    Settle();
}

void GotoBtlMap(kxCScene& scene, int mapNo, bool /*loadSound*/) {
    const auto name = kx_mapinfo::GetMapName(mapNo);
    if (!name || InInterior()) return;
    SaveBeforeInterior(scene);
    for (int slot = 0; slot < CScene::MapNum; ++slot) scene.ResetActive(SCNID::MAP, slot);
    SwitchTo(scene, SUB_MAP_ID_VAL());
    set_PrevInterior("");
    SetInteriorDoorPos(scene);
    set_NowInterior(*name);
    SetSubMapNo(mapNo);
    if (const auto map = scene.GetMainMap()) ConvertKX3MapData(*map, mapNo);
    state().InteriorFlag = state().now_battle_jump = true;
}

void SetInteriorDoorPos(kxCScene& scene) {
    const auto map = scene.GetMainMap();
    const auto player = scene.GetControlChara();
    if (!map || !player) return;
    const std::string door = PrevInterior().empty() ? "exit" : PrevInterior();
    player->SetPosition(Vec3());
    player->SetRotation(Vec3());
    for (const auto& point : map->FuncPointMngr.Points(FP_TYPE::EVENT)) {
        const auto event = point->event_data();
        if (!event || !HasAny(event->type, EventTypeFlag::EV_DOOR) || event->str != door) continue;
        player->SetPosition(point->GetFuncPos());
        // Only the point's yaw counts, turned by half a circle: a point at yaw 0 leaves the player
        // facing PI.
        player->SetRotation(Vec3(0.0f, mg_calc::mgAngleLimit(point->GetFuncRot().y + mg_calc::PI), 0.0f));
        return;
    }
}

}  // namespace kx::kx_mapjump
