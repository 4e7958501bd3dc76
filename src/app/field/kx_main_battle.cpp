// Leaving the field for a battle, and coming back.
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main_pass.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_main_state.hpp"
#include "app/resource_unloader.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_encounter.hpp"
#include "battle/core/place_mons.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_script2.hpp"
#include "chara/character2.hpp"
#include "effect/scrn_effect.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "field/object/gimmick/bridge.hpp"
#include "field/object/gimmick/taru.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/file_request.hpp"
#include "save/save_common_process.hpp"
#include "save/save_def.hpp"
#include "save/user_param.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/stream/stream_codes.hpp"
#include "sound/stream/strm_obj.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"
#include "ui/message/message_window_control.hpp"

namespace kx::kx_main {
namespace {

// Takes the field loop into a battle and back, in three routines that hand over through the loop
// mode. BattleStart picks the encounter and the map, halts the field, changes the music and leaves
// the mode at LM_KX_PRE_BATTLE. BattlePrepare ends early until the map has loaded, then enters it
// and sets LM_KX_BATTLE. BattleFrame runs one step of the battle and, once that reports an end,
// rebuilds the field and sets LM_WALK. The battle() record carries the kind of battle and its map
// from the first routine to the others, so they need that order.
constexpr uint32_t kBattleDrawOff = 1;  // the bit by which the battle hides a character
constexpr int EV_BTL_BOSS_FATS = 9012, EV_BTL_BOSS_KAIRYU = 9013, EV_BTL_BTLLOAD_VS_MYTEAM = 9124;
// The treasure groups 9200 to 9202 lie inside the wider range 9200 to 9299. The narrow range
// decides which area code is recorded, the wide one which battles use the map of the spot where
// the party stands.
constexpr int EV_BTL_TRESURE_00 = 9200, EV_BTL_TRESURE_02 = 9202, kFieldBattleMapsEnd = 9299;
constexpr int kKairyuTile = 2902, kKairyuFallbackTile = 2910;
constexpr int PROG_DEAD_ALL = 410;
constexpr int BTL_ROUND_RESULT_LOSE = 1;
constexpr int kShipSlot = 32;
constexpr int kMostMaps = 28;
constexpr int kCrossFadeFrames = 20;

// What the start of a battle leaves for its return.
struct BattleState {
    bool eventBattle = false;
    int now_battle_time = 0;
    int battleMap = -1;
};
BattleState& battle() { return engine::Immortal<BattleState>(); }

void Log(std::string_view marker) { kx_battle::iOSMemoryLog(marker); }

void CollectNow() {
    ResourceUnloader::CallDirect();
    GarbageCollectManager::CollectDirect();
}

// Returns at once, with the field's music left as it is, when there is no battle music info or its
// load is cancelled.
engine::Routine SwitchToBattleMusic(kxCScene& scene) {
    const auto* info = scene.GetActiveBtlBgmInfo();
    if (!info || scene.IsBtlBgmLoadCancel()) co_return;
    if (CStrmObj* field = scene.GetActiveBGMStream()) {
        field->SetFadeVol(0.0f, 0.3f);
        field->Stop();
    }
    // The fade takes several frames, and the encounter effect is stepped and drawn here so that it
    // keeps moving during the wait.
    while (scene.IsFadeFieldBGM()) {
        kx_draw::enc_screen_info().Step();
        kx_draw::enc_screen_info().Draw();
        co_yield engine::nextFrame;
    }
    const EV_BTL_INFO_SET& battleInfo = kx_ctrl_ext::GetRunEventBtlInfo();
    if (scene.GetActiveBtlBgmNo() >= 0 && battleInfo.tile_no != EV_BTL_BOSS_FATS)
        scene.CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_IDLE, true);
    scene.SetActiveBGM(1);
    // With a stream number of 0 or more the battle's stream is opened; a negative one means no
    // stream, and tune 0 is played instead.
    if (scene.GetActiveBtlBgmNo() >= 0) {
        scene.CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT, false);
        scene.OpenStreamBGM(info->bgm_no, true);
    } else {
        scene.PlayBGM(0, -1);
    }
}

void ApplyMapPartsFlags(kxCScene& scene) {
    std::array<Ref<CMap>, kMostMaps> maps;
    const int count = scene.GetActiveMap(maps);
    for (int i = 0; i < count; ++i) field_sub::CheckMapPartsFlgCtrl(*maps[i]);
}

// Runs only after a battle that no event started; an event battle goes back to the event's control
// without these steps.
void RestoreField(kxCScene& scene, int result) {
    kx_draw::ResetCharaMapColLight(scene, 0);
    if (kx_fieldmap::IsFieldLoadBG()) {
        kx_fieldmap::ResetDisplayFieldMap(scene);
        kx_fieldmap::PauseLoadFieldBlock(false);
        const int mapNo = kx_mapjump::GetNowMapNo();
        scene.AutoChangeBGMVol(kx_sound::CheckBGMVolTimeFade(mapNo));
        scene.AutoChangeBGMVol_Min(kx_sound::CheckBGMVolTimeFadeMin(mapNo));
        // Brings back the slot that BattlePrepare took out of the active characters.
        scene.SetActive(SCNID::CHARA, kShipSlot);
    }
    place_mons::SeqPlaceMonsterOrder(1);
    scene.PlayNPCScript();
    ApplyMapPartsFlags(scene);
    x05map::PauseAnkokuMajyo(false);
    kx_main_mapjump::ChangeTimeStep(scene, kx_mapjump::GetNowMapNo());
    if (const Ref<CCharacter2> chara = scene.GetControlChara()) {
        chara->SetMotion(kx_ctrl::GetWalkMotion());
        chara->Step(10.0f);
        chara->SetMotion(kx_ctrl::GetStandMotion());
        kx_mainchara::ResetMainCharaDAPosition(scene, scene.GetControlCharaID());
    }
    ride_obj::RecoverRideEnv(scene);
    kx_mainchara::ResetVector(scene);
    place_mons::EndPlaceMonsterBattle(scene, result);
    NPCVillager_RecoverStatus();
}

// Sends a lost battle into the defeat event. The old event queue and anything held are cleared
// first, and the result is handed to the scene before the event is started.
void DefeatEvent(kxCScene& scene) {
    scene.InitBGM();
    EvBoot().Initialize();
    scene.CancelBtlBgmLoadCancel();
    if (const Link<CTaru> taru = g_taru_obj()) taru->Init();
    kx_ctrl::ResetTaruHold();
    const int returnMap = SaveData().GetShortFlag(save_def::SVSHT_FLG_HUKKI_ID);
    // The ship is moved to the place that belongs to the return map. A map without such a place
    // leaves the ship's block as it was.
    if (std::optional<std::string> block = kx_mapinfo::GetRecallShipPlaceBlock(returnMap)) {
        SaveData().UserData.set_ShipBlock(std::move(block));
    }
    field_sub::CheckRecallPoint();
    CSceneEventData data;
    data.battle_result = BTL_ROUND_RESULT_LOSE;
    scene.SetEventData(data);
    // Control passes to the event only if it really started; on zero or less the control mode and
    // the message buffer stay untouched.
    if (ScriptFunc::RunEvent(PROG_DEAD_ALL, scene) > 0) {
        SetMainCtrlMode(CM::CM_EVENT);
        kx_ctrl::BrokenObjCameraOff();
        if (const Ref<CMessage> message = scene.GetMessage(0)) message->SetMesFileBuff(BytePtr::Null, 0);
    }
}

// Steps the save once a frame until it reports that it is done, and only then closes it. A caller
// that yields this routine goes on after the save.
engine::Routine AutoSave() {
    SaveCommonProcess::StartSave(eSaveCommonProcess::AutoSlot, eAutoSaveType::None, -1, 0, 0, -1, std::nullopt);
    while (SaveCommonProcess::UpdateSave()) co_yield engine::nextFrame;
    SaveCommonProcess::EndSave();
}

}  // namespace

// These three give out references into the shared state, so callers write through them as well as
// read.
bool& BattleEndCrossFade() { return state().bBattleEndCrossFade; }
int& AfterBattleWait() { return state().afterBattleWait; }
std::int16_t& TimeStepDisableCount() { return state().TimeStepDisableCount; }

engine::Routine BattleStart(kxCScene& scene) {
    Log("Start-1");
    // The record keeps its last group after the event battle is over, so only a running one counts.
    const bool eventBattle = kx_ctrl_ext::IsRunEventBattle();
    const int group = kx_ctrl_ext::GetEventBattleMonsterGroupID();
    MAIN_CTRL_INFO& control = kx_ctrl::main_ctrl_info();
    int tile = btl_cmn::GetEncountTileNo();
    if (tile == kKairyuTile && !kx_encounter::CheckKairyuEncount()) tile = kKairyuFallbackTile;
    // The area code that gets recorded: a field battle uses its tile, treasure group 9201 the tile
    // under the controlled character, and another event group, such as 9013, its own number.
    int chk_tile_no = tile;
    if (eventBattle) {
        chk_tile_no = group >= EV_BTL_TRESURE_00 && group <= EV_BTL_TRESURE_02 ? control.GetEncountTileNo() : group;
    }
    SaveData().EncountAreaCode(chk_tile_no, true);
    kx_battle::EncountMonsters().initEncountStep();
    int battleMap = kx_mapinfo::GetBattleMapNo(kx_mapjump::GetNowMapNo(), &control.enc_poly);
    if (eventBattle) {
        // Group 9250 is fought on the map of the current spot, while 9012 lies below the range and
        // takes the map that the event named.
        battleMap = group >= EV_BTL_TRESURE_00 && group <= kFieldBattleMapsEnd
                        ? kx_mapinfo::GetBattleMapNo(kx_mapjump::GetNowMapNo(), &control.enc_poly)
                        : kx_ctrl_ext::GetRunEventBattleMap();
        if (group == EV_BTL_BOSS_KAIRYU) ship_ctrl2::KairyuBattleFlag(scene, false);
    }

    Log("Start-2");
    battle().now_battle_time = engine::ToInt<int>(scene.GetTime());
    battle().eventBattle = eventBattle;
    CScrnEffect& effect = kx_draw::enc_screen_info();
    effect.Begin(0);
    // A reference into the running event's record, so a tile number changed here is also what
    // SwitchToBattleMusic compares later.
    EV_BTL_INFO_SET& info = kx_ctrl_ext::GetRunEventBtlInfo();
    if (eventBattle) {
        // A bout against the party's own team is fought as that bout, whatever the rank that booked it.
        if (info.btl_type == EVBTL_BTLLOAD_MYTEAM) info.tile_no = EV_BTL_BTLLOAD_VS_MYTEAM;
        kx_battle::SetEncountInfo(info.tile_no, battle().now_battle_time);
    } else if (btl_cmn::GetEncountType() == btl_cmn::ENCOUNT_TYPE::SCOUT) {
        kx_battle::SetEncountInfo(0, battle().now_battle_time);
        effect.Begin(1);
    } else {
        kx_battle::SetEncountInfo(tile, battle().now_battle_time);
    }

    Log("Start-3");
    // Background loading, NPC scripts and system messages are halted before the first co_yield,
    // because frames pass from there on.
    PauseMainFunc(scene);
    scene.PauseNPCScript();
    kx_mes::SysMessageOff(scene);
    kx_mes::InitMessPlayerParam();
    App::LoadGUIScene(App::GUIScene::Battle);
    gChangeStrmTiming(0.7f);
    ChangeReadStreamingTiming(scene, KX_STRM_TIMING_BTLINOUT);
    scene.InitBGMThread();
    co_yield SwitchToBattleMusic(scene);

    Log("Start-4");
    file::StartReadBG();
    kx_mapjump::SetSubMapInfo(kx_subinfo());
    // The field's state is kept before the battle map is loaded; ExitInterior in BattleFrame is
    // the counterpart.
    kx_mapjump::SaveBeforeInterior(scene);
    CollectNow();

    Log("Start-5 loadmap start");
    co_yield kx_mapjump::LoadBattleMap(&scene, battleMap, true);

    Log("Start-6 loadmap end");
    // Characters are not stepped from here until BattlePrepare has entered the battle map, which
    // clears the bit again.
    GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, true);
    // Only a field battle stops the clock here, and only RestoreField, which event battles skip,
    // sets the time step again.
    if (!eventBattle) scene.TimeStepEnable(false);
    scene.ChangeCharaBuildMode(1);
    SetMainLoopMode(LM::LM_KX_PRE_BATTLE);
    // Paired with the PopGroup in BattleFrame; each start needs exactly one such end.
    App::assetManager().PushGroup(AssetGroup::Battle);
    Log("Start-7 changeGUI start");
    Log("Start-8 changeGUI end");
    kx_battle::InitBattleLoop1();
    Log("Start-9");
    battle().battleMap = battleMap;
}

engine::Routine BattlePrepare(kxCScene& scene) {
    scene.AutoChangeBGMVol(false);
    // Any result but 1 means that the map is not ready. The mode then stays as it is, and the
    // routine has to be run again.
    if (scene.LoadMapkxBGStep(SCN_LOADMAP_INFO2{}) != 1) co_return;
    Log("Prepare-1");
    CBtlMessage::AllocWork();
    scene.PlayBGM(0, 127);
    kx_draw::ResetCharaMapColLight(scene, 0);
    npcload::MainCharaFadeDist(scene, 0);
    // Captured before GotoBtlMap, so the picture to fade from still shows the field.
    scene.CaptureCFadeScreen();
    kx_mapjump::GotoBtlMap(scene, battle().battleMap, false);
    GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, false);
    SetMainLoopMode(LM::LM_KX_BATTLE);
    scene.ChangeActiveCamera(CameraID::BATTLE);
    scene.AutoChangeBGMVol(false);
    scene.ResetActive(SCNID::CHARA, kShipSlot);
    Log("Prepare-2");
    co_yield kx_battle::InitBattleLoop2();
    // ChangeProjection works on the active camera, so the battle camera has to be made active
    // earlier. The view angle for the battle scripts is read after it, once the projection is set.
    ChangeProjection(scene);
    ChangeWindParam(scene);
    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) btl_script2::SetBtlProjection(camera->GetFov());
    Log("Prepare-3");
}

// The encounter effect, while it runs, is drawn in place of the battle, but the battle itself is
// stepped in either case. Zero from the step means that it goes on.
engine::Routine BattleFrame(kxCScene& scene) {
    const int ended = kx_battle::BattleLoopMain();
    CScrnEffect& effect = kx_draw::enc_screen_info();
    if (effect.IsExe()) {
        effect.Step();
        effect.Draw();
    } else {
        kx_battle::BattleLoopDraw();
    }
    if (ended == 0) co_return;

    Log("End Start");
    // Taken before the wait for background reads and before the battle is torn down, so the state
    // is the one at the battle's end.
    const Link<CTaru> taru = kx_ctrl::pGetActiveTaru();
    const int taruState = taru ? static_cast<int>(taru->GetStatus()) : 0;
    while (file::ReadBGSync()) co_yield engine::nextFrame;
    // The build comes first in the condition, so it runs whatever the state is. A null taru gives
    // state 0 and never enters the branch.
    if (kx_battle::BuildMainCharaExtData(scene) && taruState == 1) {
        kx_ctrl::ResetTaruHold();
        taru->JoroOff();
        taru->Init();
    }
    if (ship_ctrl2::IsShipCtrl_2()) scene.SetControlCharaID(kShipSlot);

    kx_battle::BattleLoopExit();
    Log("BattleLoopExit");
    kx_mapjump::ExitInterior(scene, false);
    SetMainLoopMode(LM::LM_WALK);
    if (GetMainCtrlMode() == CM::CM_SHIP) AfterBattleWait() = 1;
    DarkWolfenFlag = false;
    const int result = btl_ext_func::GetBattleResult();
    App::assetManager().PopGroup();
    file::ClearReadBG();
    // Collecting after the battle's asset group is popped lets what only that group held be
    // released.
    CollectNow();
    Log("End");
    scene.SetSceneDrawSubFunc(kx_draw::main_sub_drawchara);

    const bool eventBattle = battle().eventBattle;
    if (eventBattle) {
        SetMainCtrlMode(CM::CM_EVENT);
    } else {
        RestoreField(scene, result);
    }
    // The type has to be read before InitKxEventBattle below resets the event battle; later steps
    // use the local copies.
    const EVBTL type = kx_ctrl_ext::GetRunEventBtlInfo().btl_type;
    // Whether a loss counts as a defeat. Result 1 in an event battle of type EVBTL_BTLLOAD_MYTEAM
    // gives false, so the event simply goes on; the same result in a field battle gives true and
    // leads to DefeatEvent.
    const bool loose_end = !(eventBattle && (type == EVBTL_BTLLOAD_MYTEAM || type == EVBTL_BTLLOAD_ENEMY));
    for (int slot = 0; slot < 5; ++slot) {
        const Ref<CCharacter2> chara = scene.GetCharacter(slot);
        if (slot != scene.GetControlCharaID()) scene.ResetActive(SCNID::CHARA, slot);
        kx_mainchara::ResetMainCharaDAPosition(scene, slot);
        if (chara) {
            chara->SetSoundNearDist(160.0f);
            chara->SetSoundFarDist(1'200.0f);
            chara->SetSoundDistVolMinMax(0.0f, 2.0f);
            // In a bout of the ring the party is out of the battle's slots while its team fights, and its records
            // do not come back before the battle ends: the winning pose, which shows each member by its record,
            // hides a member that has none. The field shows them again itself.
            if (!loose_end) chara->ResetDrawOffFlag(kBattleDrawOff);
        }
    }
    // Cleared first, so that only a field battle that was not lost sets it again; a defeat and an
    // event battle leave it false, which also decides below how the interface returns.
    BattleEndCrossFade() = false;
    const bool lost = result == BTL_ROUND_RESULT_LOSE && loose_end;
    if (lost) {
        DefeatEvent(scene);
    } else if (!eventBattle) {
        scene.SetFadeAlphaDirect(128.0f);
        scene.CrossFade(kCrossFadeFrames, 1.0f);
        BattleEndCrossFade() = true;
    }

    battle_cmd::KXCmdBattleMan().Initialize();
    kx_ctrl_ext::InitKxEventBattle();
    // The field's camera must be active again before the projection is changed, or the battle
    // camera would receive it.
    scene.ChangeActiveCamera(scene.GetBeforeCameraID());
    // The party stands still after a battle: the slope it ran down or up into the encounter no longer tilts the view,
    // which would otherwise look down at the grass, or skim it, until the leader walks again.
    if (const Ref<CCameraControl> main = scene.GetCamera(CameraID::MAIN)) main->ForgetSlope();
    ChangeProjection(scene);
    ChangeWindParam(scene);
    scene.ChangeActiveBtlBgm(0);
    SetProhibitCmdOpen(BATTLE_AFTER_WAITCMD_FRM);
    if (hanging_bridge::g_hb_bridgeFlag) kx_ctrl_ext::KxCtrlBridgeSetUp(scene);
    // Undoes the build mode 1 that BattleStart set.
    scene.ChangeCharaBuildMode(0);

    if (ship_ctrl2::IsShipCtrl_2()) {
        for (const int slot : {32, 33, 34}) scene.SetActive(SCNID::CHARA, slot);
        scene.SetControlCharaID(kShipSlot);
        ship_ctrl2::SetShipCtrlCamParam_2(scene);
    } else {
        // On foot the first living member of the party takes over, since the one who led before
        // may have fallen. The torch follows the same member.
        scene.ChangeChara(user_param::GetPartyLiveTop());
        kx_ctrl::ChangeActiveTorch(scene, user_param::GetPartyLiveTop());
        kx_ctrl::StepTorchFire(scene, 0);
    }
    MessageWindowControl::ForceExit();

    // A save needs a field battle that was not lost, and either a place that allows it or
    // CompulsionBattleSave. With that flag set, a won field battle is saved even where the place
    // forbids it.
    const bool noSave =
        (!SaveCommonProcess::IsThisPlaceCanSuspendSave() && !kx_mapjump::CompulsionBattleSave) || eventBattle || lost;
    if (!noSave) co_yield AutoSave();
    // The interface comes back only after the save has finished.
    co_yield BringBackFieldInterface(BattleEndCrossFade() ? FieldReturn::ByCrossFade : FieldReturn::ByEvent);
    file::ClearReadBG();
    CollectNow();
    Log("Exit Battle");
}

}  // namespace kx::kx_main
