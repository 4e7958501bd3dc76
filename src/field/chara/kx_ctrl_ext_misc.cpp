/*
 * Runs the hanging bridge, control of the barrow character, poison floor damage and battles
 * started by events. The walked poison distance, the event battle and the pending bundle share one
 * State that lives as long as the program, while the bridge keeps its flag and its object in
 * globals outside it. Taking control of the barrow character can span many frames, so
 * BarrowCtrlBegin has to be called again until it returns 1, and BarrowCtrlEnd later undoes the
 * switch. An event battle is stored by RunKxEventBattle, read through the getters and ended by
 * InitKxEventBattle.
 */
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/partytalk.hpp"
#include "field/map/map.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/move_check_info.hpp"
#include "field/object/gimmick/bridge.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "save/user_param.hpp"

namespace kx::kx_ctrl_ext {
namespace {

constexpr std::string_view kBridgeParts = "hasi";
constexpr std::string_view kBarrowBundle = "chara/c005pc.stage3d";
constexpr std::string_view kBarrowPack = "chara/c005pc.chr";
constexpr int kBarrowId = 4;
constexpr float kPoisonStep = 120.0f;  // walked on poison floor between two hurts

struct EV_BTL_INFO {
    bool run_battle = false;
    bool bootflag = false;
    EV_BTL_INFO_SET btl_info;
};

struct State {
    float poison_dist = 0.0f;
    EV_BTL_INFO ev_btl_info;
    /// The king's bundle, held from the first request until he is built.
    Ref<AssetAccessor> barrow;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

void KxCtrlBridgeInit() {
    hanging_bridge::g_hb_bridgeFlag = false;
    kx_main::h_bridge().Reset();
    for (BRIDGEINFO& info : hanging_bridge::g_hb_bridgeInfo) info.on = info.swing = false;
}

// The flag goes up only once the bridge object has been set up, so IsBridgeExecuting stays false
// on a map without the bridge part.
void KxCtrlBridgeSetUp(kxCScene& scene) {
    const Ref<CMap> map = kx_fieldmap::SearchAreaMapParts(scene, kBridgeParts);
    if (!map) return;
    kx_main::h_bridge().SetUp(map.get(), kBridgeParts, &scene);
    hanging_bridge::g_hb_bridgeFlag = true;
}

void KxCtrlBridgeEnd() {
    hanging_bridge::g_hb_bridgeFlag = false;
    kx_main::h_bridge().Reset();
}

bool IsBridgeExecuting() { return hanging_bridge::g_hb_bridgeFlag; }

// Returns 0 while the bundle is still loading and 1 when the wait is over. A 1 also covers
// failure, so a caller that must know whether the switch took place has to ask IsBarrowCtrl.
int BarrowCtrlBegin(kxCScene& scene) {
    State& s = state();
    // One reference for the whole wait; a bundle that is missing, or cannot be read, ends it.
    if (!s.barrow) s.barrow = App::assetManager().LoadDataAsync(kBarrowBundle);
    if (!s.barrow) return 1;
    if (!s.barrow->isLoaded()) {
        if (!s.barrow->isDone()) return 0;
        s.barrow = nullptr;  // it could not be loaded
        return 1;
    }
    const int stackId = scene.GetChildStack("tor");
    const Link<mgCStack> stack = scene.GetStack(stackId);
    FileBytePtr pack;
    if (!stack || !file::LoadFile2(kBarrowPack, pack)) {
        s.barrow = nullptr;
        return 1;
    }
    partytalk::BarrowCharaBuild(scene, *stack, pack);
    // The character is built into the stack before the mode and the controlled character change
    // over to him.
    scene.SetCtrlCharaMode(kxCScene::KX_CTRL_BARROW);
    scene.ChangeChara(kBarrowId);
    if (const Ref<CCameraControl> camera = scene.GetCamera(CameraID::MAIN)) {
        camera->RetDefParam();
        CameraParam& param = camera->GetParam();
        param.grd_height = 18.0f;
        param.min_def_height = 18.0f;
        param.min_height = 0.0f;
    }
    s.barrow = nullptr;
    return 1;
}

void BarrowCtrlEnd(kxCScene& scene) {
    // The mode check makes a second call, or one after a failed begin, do nothing.
    if (scene.GetCtrlCharaMode() != kxCScene::KX_CTRL_BARROW) return;
    scene.SetCtrlCharaMode(kxCScene::KX_CTRL_MAIN);
    scene.ChangeChara(user_param::GetPartyLiveTop());
    // Deleted only after control has gone back to a party member, so the scene is not left
    // controlling a character that is gone.
    partytalk::BarrowCharaDelete(scene);
    if (const Ref<CCameraControl> camera = scene.GetCamera(CameraID::MAIN)) camera->RetDefParam();
}

bool IsBarrowCtrl(kxCScene& scene) { return scene.GetCtrlCharaMode() == kxCScene::KX_CTRL_BARROW; }

// Adds up distance across calls and reports poison once the sum exceeds 120. Steps of 50 give 50,
// 100, then 150, which hurts and restarts from 0, dropping the extra 30. Leaving the poison floor
// keeps the sum. A non-null info must carry a valid fpoly.
int StepKxMapTrap(kxCScene* /*scene*/, const MoveCheckInfo* info, float distance) {
    State& s = state();
    if (!info || info->fpoly->attr.atari != COLATR_CHARA_ATARI::POISON_TRAP) return KXMAP_TRAP_NONE;
    s.poison_dist += distance;
    if (s.poison_dist <= kPoisonStep) return KXMAP_TRAP_NONE;
    s.poison_dist = 0.0f;
    return KXMAP_TRAP_POISON;
}

void RunKxEventBattle(const EV_BTL_INFO_SET& battle) {
    EV_BTL_INFO& e = state().ev_btl_info;
    e.run_battle = e.bootflag = true;
    e.btl_info = battle;
}

// Reading clears the flag, so each start is reported to one caller only; IsRunEventBattle can be
// asked repeatedly.
bool IsRunEventBattleBoot() { return std::exchange(state().ev_btl_info.bootflag, false); }
bool IsRunEventBattle() { return state().ev_btl_info.run_battle; }
EV_BTL_INFO_SET& GetRunEventBtlInfo() { return state().ev_btl_info.btl_info; }
EV_BTL_INFO_SET* GetRunEventBtlInfoPtr() { return &state().ev_btl_info.btl_info; }
int GetEventBattleMonsterGroupID() { return state().ev_btl_info.btl_info.tile_no; }
int GetRunEventBattleMap() { return state().ev_btl_info.btl_info.map_no; }

void InitKxEventBattle() {
    EV_BTL_INFO& e = state().ev_btl_info;
    e.run_battle = e.bootflag = false;
    // Only the map number is reset; the other fields keep the last battle's values.
    e.btl_info.map_no = -1;
}

}  // namespace kx::kx_ctrl_ext
