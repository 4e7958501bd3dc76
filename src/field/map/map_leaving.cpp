/*
 * Clears away the old main map in two stages that can be called apart: its inhabitants with the
 * modes they left behind, and the maps themselves with skies and sounds. The first stage is told
 * the next map's number, since some of its steps depend on where the player is going. It works
 * from the outside in: party data, running activities, characters and their textures, then the
 * scene's modes.
 */
#include "field/map/map_leaving.hpp"

#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/place_mons.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/move_recorder.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_scene_func.hpp"
#include "field/map/map_obj_anime_manager.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "field/object/gimmick/taru.hpp"
#include "port/mglib.hpp"
#include "script/script_func.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::map_leaving {
namespace {

using namespace kx_scene;

/// The data that a map adds to the party's characters.
constexpr int kMapDataIds[] = {7, 8};
/// First and last: of the map, its villagers and event characters, its monsters, and its trees and grass.
constexpr std::pair<int, int> kTextureBlocks[] = {{1, 62}, {100, 163}, {172, 187}, {222, 223}};

// Party members are kept here and lose just the data and extra motions that the map gave them.
// Empty places in the party are skipped.
void StripParty(kxCScene& scene) {
    for (int id = 0; id < SCN_MAIN_CHARA_BODY_NUM; ++id) {
        const auto member = scene.GetCharacter(id);
        if (!member) continue;
        for (const int dataId : kMapDataIds) member->DeleteData(dataId);
        kx_mainchara::DeleteControlCharaExtMot(*member);
    }
    kx_mainchara::AllocMainCharaBtlInStack(nullptr, false);
    kx_mainchara::AllocMainCharaShieldStack(nullptr, false);
}

// Comes before the characters are deleted, so rides, ships and barrows are ended while the
// characters of the old map are still in the scene.
void EndActivities(kxCScene& scene, int nextMapNo) {
    ship_ctrl2::ShipCtrlEnd_2(scene);
    ride_obj::SetRideMode(scene, false);
    scene.ClearBtlStream(nextMapNo);
    kx_ctrl_ext::KxCtrlBridgeInit();
    ScriptFunc::GetMapObjAnimeManager().Initialize();
    if (const auto held = kx_ctrl::pGetActiveTaru()) held->Init();
    kx_mapinfo::ClearMapUseEffect();
    kx_fieldmap::DeleteFieldNPC(scene, true);
    place_mons::ClearPlaceBuildMonster();
    place_mons::InitPlaceMonster();
    x05map::EndAnkokuMajyoFunc(scene, nextMapNo);
    kx_ctrl_ext::BarrowCtrlEnd(scene);
}

void DeleteCharacters(kxCScene& scene) {
    scene.ResetActive(SCNID::CHARA, SCN_CHARA_BIKKURI);
    scene.RideObjStackID = -1;
    field_sub::ClearMapPlaceShip();
    kx_main::MoveRecorder().ResetRec();
    npcload::InitVillagerSceneData(scene);
    // Both loops run from the first id of one group to the end of another, so they also delete
    // whatever ids lie between the two groups. A new group placed in between would be cleared as
    // well.
    for (int id = SCN_SP_CHARA_TOP; id < SCN_EXT_CHARA_TOP + SCN_EXT_CHARA_NUM; ++id) scene.DeleteChara(id);
    for (int id = SCN_NPC_TOP_ID; id < SCN_EV_CHARA_TOP_ID + SCN_EV_CHARA_NUM; ++id) scene.DeleteChara(id);
    // Both ends belong to the range: {1, 62} frees 62 blocks and {222, 223} frees two. This
    // follows the deletion of the characters, so that the villagers and event characters are gone
    // before their textures are.
    for (const auto& [first, last] : kTextureBlocks) {
        for (int block = first; block <= last; ++block) mglib::mgGetTextureManager().DeleteBlock(block);
    }
}

void ResetModes(kxCScene& scene, int nextMapNo) {
    scene.InitExShadowLight();
    scene.SetPartyNPCStepFlag(true);
    scene.EndWeather(kxCScene::WEATHER_SNOW);
    scene.SetWeatherFlag(true);
    scene.SetCameraCtrlMode(kxCScene::CAM_MODE::NORMAL);
    scene.InitCharaLighting();
    scene.InitSceneInfo(-1);
    scene.InitMirrorSearch();
    scene.MotionBlur(0);
    mglib::fog_density = 1.0f;
    scene.InitCmdSts();
    // On the way to the field map a pending boot is left alone; for other destinations it is
    // cancelled.
    if (nextMapNo != kx_mapinfo::FIELD_MAP_NO) scene.CancelCmdStsBoot();
    battle_cmd::KXCmdBattleMan().Initialize();
    scene.SetCtrlCharaMode(kxCScene::KX_CTRL_MAIN);
    kx_ctrl::InitKaonkeFlag();
    ride_obj::InitRideMode();
    kx_ctrl::main_ctrl_info().InitPoly();
}

}  // namespace

// The order matters: activities end while their characters exist, and the modes are reset last, so
// that nothing done by the earlier steps outlasts the reset.
void DropInhabitants(kxCScene& scene, int nextMapNo) {
    StripParty(scene);
    EndActivities(scene, nextMapNo);
    DeleteCharacters(scene);
    ResetModes(scene, nextMapNo);
}

void StopSounds(kxCScene& scene) {
    scene.StopSeSrc();
    snd_mngr::sndSeAllStop(SND_PORT::OB);
}

// Sounds are stopped first, while the maps they come from still exist. Each slot is deleted and
// then marked inactive, whether or not it held a map.
void DropMaps(kxCScene& scene) {
    StopSounds(scene);
    scene.DeleteSky(0);
    scene.DeleteSky(1);
    for (int slot = 0; slot < CScene::MapNum; ++slot) {
        scene.DeleteMap(slot);
        scene.ResetActive(SCNID::MAP, slot);
    }
    kx_fieldmap::CancelLoadFieldBlock();
    ScriptFunc::ReleaseEventStream();
    // DropInhabitants does this too; repeating it here clears the villagers' data even when the
    // maps are dropped on their own.
    npcload::InitVillagerSceneData(scene);
}

}  // namespace kx::map_leaving
