/*
 * Holds the field loop's shared state in one State object and hands it to the rest of the program
 * through small getters and setters, so a mode or flag set by one module is seen by the others at
 * once. Start-up resets that object and several modules' globals, then a separate routine readies
 * saves, pad, file cache, base data and sound in order. The remaining functions pause background
 * loading, advance the mixing pot, begin a ride, run the map-jump auto-save as a per-frame routine
 * and set up a test party. Many getters give null or false while no scene is active, so callers
 * test the result.
 */
#include "app/field/kx_main.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/field/kx_main_state.hpp"
#include "app/field/kx_main_weather.hpp"
#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "battle/core/place_mons.hpp"
#include "event/kx_evboot.hpp"
#include "facility/kx_church.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/villager/npc_party_task.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file_cache.hpp"
#include "port/file_request.hpp"
#include "save/party_def.hpp"
#include "save/save_common_process.hpp"
#include "save/savedata.hpp"
#include "save/skill_utility.hpp"
#include "save/user_param.hpp"
#include "sound/front/kx_sound.hpp"

namespace kx::kx_main {

State& state() { return engine::Immortal<State>(); }

namespace {

// 3 * 1024 * 1024 bytes, that is 3 MiB.
constexpr int kFileCacheBytes = 3'145'728;
constexpr int kMenuEventBlockCount = 1;

}  // namespace

// Assigns a fresh State over the existing one in place, so a reference taken earlier from state()
// still names the live object, now with its default values.
void StaticInitAll() {
    state() = State{};
    ResetSaveData();
    dbg_field_jump_oldmapno = -1;
    LastTalkNPCID = 0;
    ExitKXMainLoop = false;
    DarkWolfenFlag = false;
    test_stream_timing = 0.25f;
    NpcTask() = {};
    RainEffect() = {};
    SnowEffect() = {};
    kx_mainchara::StaticInit();
    kx_church::StaticInit();
    kx_menu::StaticInit();
    kx_evboot::StaticInit();
}

void init_kx_main() {
    SelectMainSaveData();
    SaveDataChange(0, false);
    InitPadTable();
    SystemSaveData().Load();
    mgCMemory& mainStack = mloop::GetMainStack();
    // Emptied before the base data is loaded with it, so anything placed on this stack earlier is
    // lost here.
    mainStack.stClear();
    const BytePtr buffer = BytePtr::New(kFileCacheBytes);
    file::InitFileCache(buffer, buffer + kFileCacheBytes);
    // The loader receives the start of the same buffer that the file cache was just given, so both
    // work in the same bytes.
    LoadBaseDataFile2(mloop::GetMainScene(), buffer, mainStack, BASEDATA::INIT);
    kx_sound::InitSoundTranslateThread();
    SaveData().Initialize();
    kx_sound::InitAllSound();
    mloop::GetMainScene().InitSnd(0);
    guidmap::StartGameRun();
    savedata::SaveDataCtrl(FixSaveData(), SVCTRL_PRESET::BEGIN);
    mloop::DebugInfo().CtrlAlwaysFlag(eDBG_VIEW_AL::DBGFLG, false);
}

void InitPadTable() { mloop::GetMainPadCtrl().Initialize(); }

Link<kxCScene> GetActiveScene() { return state().ActiveScene; }
Link<CEffectScriptMan> GetKxFootEffect() { return state().effect_script; }

// Null until the stacks are made, and for an id outside the table, so an unchecked id never
// reaches past its end.
mgCStack* GetKxMainStack(int id) {
    return state().stacksMade && engine::HasIndex(state().KxMainStackTbl, id) ? &state().KxMainStackTbl[id] : nullptr;
}

// With t equal to 1 the stack comes back emptied, which ends the use of whatever was placed on it
// before; any other t leaves its contents alone.
mgCStack* GetSndTempStack(int t) {
    mgCStack* stack = GetKxMainStack(KXMAIN_STK_SNDTEMP);
    if (stack && t == 1) stack->stClear();
    return stack;
}

LM MainLoopMode() { return state().m_mainLoopMode; }
void SetMainLoopMode(LM mode) { state().m_mainLoopMode = mode; }
LM NextMenuMode() { return state().NextMenuMode; }
bool IsWalkLoop() { return MainLoopMode() == LM::LM_WALK; }

// With 0, only an open menu or a menu event counts; with 1, the wait for the menu to open counts
// too. Any other argument gives false, even with a menu open.
bool IsMenuMode(int arg) {
    const LM mode = MainLoopMode();
    const bool open = mode == LM::LM_MENU || mode == LM::LM_MENU_EVENT;
    if (arg == 0) return open;
    if (arg == 1) return open || mode == LM::LM_MENU_OPENWAIT;
    return false;
}

bool IsCheckMenuMode() { return !IsWalkLoop() || partytalk::IsPartyTalkMode() || GetMainCtrlMode() == CM::CM_EVENT; }

bool IsBattleMode(bool preInclude) {
    const LM mode = MainLoopMode();
    return mode == LM::LM_KX_BATTLE || (preInclude && mode == LM::LM_KX_PRE_BATTLE);
}

CM GetMainCtrlMode() { return state().MainCtrlMode; }
// Returns the mode that was set before, so a caller can keep it and put it back later.
CM SetMainCtrlMode(CM mode) { return std::exchange(state().MainCtrlMode, mode); }

void SetCmdOffFlag(bool flag) { state()._ev_cmd_off_flag = flag; }
bool GetCmdOffFlag() { return state()._ev_cmd_off_flag; }
void SetBootChkOffFlag(bool flag) { state()._ev_boot_flag = flag; }
bool GetBootChkOffFlag() { return state()._ev_boot_flag; }

// Passes a pending exit request on once and clears it. When the caller is already leaving, the
// request is not consumed and stays set for a later call.
void SetExitLoopFromOutsideKXMain(bool& exitFlg) {
    if (!exitFlg && ExitKXMainLoop) {
        exitFlg = true;
        ExitKXMainLoop = false;
    }
}

CEvBoot& EvBoot() { return state().EvBoot; }
Link<CTaru> g_taru_obj() { return state().g_taru_obj.get(); }
CThrowObjManager& KxTrowObjMan() { return state().KxTrowObjMan; }
CBridge& h_bridge() { return state().h_bridge; }
CameraParam& DefaultCamParam() { return state().default_cam_param; }
MAIN_DRAW_INFO& GetMainDrawInfo() { return state().MainDrawInfo; }
MoveCheckInfo& GetCtrlMoveInfo() { return kx_ctrl::main_ctrl_info().g_MoveInfo; }
CWindowManager* GetMainMesWindowMan() { return state().ActiveScene ? &state().ScnMesWinManager : nullptr; }
KX_CMDARG* KxMenuInfoPtr() { return state().KxMenuInfoPtr; }
CMoveRecorder& MoveRecorder() { return state().MoveRecorder; }
MapJumpMapInfo& kx_subinfo() { return state().kx_subinfo; }

// Clamped because the counter is stored in 16 bits: 40000 becomes 32767, where a bare cast would
// turn it into -25536. Negative values become 0.
void SetProhibitCmdOpen(int frames) {
    state().battle_after_cmd_wait = static_cast<std::int16_t>(std::clamp(frames, 0, 32'767));
}
void SetProhibitCmdFrame(int frames) {
    state().cmd_open_waitFrame = static_cast<std::int16_t>(std::clamp(frames, 0, 32'767));
}
int IsGetProhibitCmdFrame() { return state().cmd_open_waitFrame; }

void LoadForLoadThreadData(mgCMemory* /*stack*/, BytePtr /*buff*/) {
    state().LoadingDisplayCancelFlg = false;
    state()._loading_thread_data = {};
    state()._loading_thread_buff = {};
}

void CancelLoadThreadDisplay() { state().LoadingDisplayCancelFlg = true; }
bool IsLoadingDisplayCancel() { return state().LoadingDisplayCancelFlg; }

// Marks with 1 that villager loading was running and has been paused here, and with -1 that there
// is nothing to resume. Each call starts again from -1, so the mark tells only of the latest one.
void NPCVillager_LoadWait() {
    state().villager_npc_recover_status = -1;
    if (npcload::IsNowVillagerLoadFunc()) {
        npcload::PauseVillageLoad(true);
        state().villager_npc_recover_status = 1;
    }
}

// Resumes loading only when the mark says it was paused, then clears the mark, so a second call
// does nothing.
void NPCVillager_RecoverStatus() {
    if (state().villager_npc_recover_status < 0) return;
    npcload::PauseVillageLoad(false);
    state().villager_npc_recover_status = -1;
}

void PauseMainFunc(kxCScene& /*scene*/) {
    file::BreakReadBG();
    kx_fieldmap::CancelLoadFieldBlock();
    kx_fieldmap::PauseLoadFieldBlock(true);
    x05map::PauseAnkokuMajyo(true);
    NPCVillager_LoadWait();
    place_mons::CancelLoadPlaceMonster();
}

// True only on the step that brings the pot to MAKED: the state is read before and after Step, so
// a pot that was already done gives false. While the completion message flag is set, it returns
// before Step and the distance walked does not reach the pot.
bool CheckRenkinEvent(float walk_dist) {
    using ST = CRenkinData::RENKIN_MIX_ST;
    if (state()._renkin_complete_mes) return false;
    CRenkinData& pot = SaveData().RenkinData;
    const ST before = pot.CheckRenkinState();
    const ST after = pot.Step(walk_dist);
    return after == ST::MAKED && after != before;
}

void SetRenkinCompleteMes(bool flag) { state()._renkin_complete_mes = flag; }

// The loop mode changes even without an active scene; only the ride's step sequence needs one.
void scRideObjInit() {
    SetMainLoopMode(LM::LM_RIDEOBJ_LOOP);
    if (const Link<kxCScene> scene = GetActiveScene()) {
        ride_obj::InitRideObjectStepSeq(*scene, ride_obj::IsCallRideObject(*scene));
    }
}

bool DevTest_DoRide() {
    if (!GetActiveScene()) return false;
    scRideObjInit();
    state().TimeStepDisableCount = kMenuEventBlockCount;
    return true;
}

bool DevTest_DoBird() {
    constexpr int kBirdShortcut = 15;
    constexpr int PROG_TAMASHI = 420;
    const Link<kxCScene> scene = GetActiveScene();
    if (!scene) return false;
    kx_evboot::CheckRecallBoot(scene.get(), kBirdShortcut, -1);
    worldview_2::SetAutoToBirdMap(*scene);
    MAINCHECK_BOOTTASK task;
    task.type = MAINCHECK_BOOTTASK::TYPE_EVENT;
    task.not_del = true;
    int eventNo = PROG_TAMASHI;
    kx_evboot::CheckX05Tamashii(eventNo);
    // Read after the check above, so that a number it puts in eventNo is the one booted.
    task.main_val = eventNo;
    task.use_eventdata = true;
    task.evdata.CopyFrom(scene->GetEventData());
    EvBoot().SetBootTask(task);
    kx_ctrl::main_ctrl_info().OnCtrlCancel();
    state().TimeStepDisableCount = kMenuEventBlockCount;
    // A full queue refuses the flight's event.
    return EvBoot().CheckSameTask(task);
}

engine::Routine MapjumpAutoSave(eAutoSaveType type, int next_event, std::optional<std::string> mapName) {
    constexpr int START_EVENT = 100;
    // The skip request lasts for one call: it is cleared here even when a later test would have
    // prevented the save anyway.
    if (std::exchange(SaveCommonProcess::SkipMapJumpAutoSave, false)) co_return;
    if (SaveCommonProcess::DisableMapJumpAutoSave) co_return;
    // A jump from the ship saves whatever event follows; any other type saves only when next_event
    // is 100. So event 7 is saved after a ship jump and passed over otherwise.
    if (type != eAutoSaveType::MapJumpFromShip && next_event != START_EVENT) co_return;
    SaveCommonProcess::StartSave(eSaveCommonProcess::AutoSlot, type, -1, false, false, next_event, mapName);
    while (SaveCommonProcess::UpdateSave()) co_yield engine::nextFrame;
    // Reached only once UpdateSave, called once a frame, reports that no work is left.
    SaveCommonProcess::EndSave();
}

void PlayerSettingForPresentation() {
    constexpr int kLevel = 12;
    constexpr std::array kSkillPoints = {120, 136, 130, 100};
    struct Spent {
        int member;
        SKILL_INDEX_ID skill;
        int points;
    };
    constexpr std::array kSpent = {Spent{0, SKILL_ID_SPEAR, 20}, Spent{1, SKILL_ID_KIDNESS, 36},
                                   Spent{2, SKILL_ID_WHIP, 23}, Spent{3, SKILL_ID_CHARISMA, 0}};
    constexpr std::array kStoryFlags = {175, 176, 177, 178, 179, 180, 181, 185};
    constexpr int kSpell = 512;

    CUserData& party = SaveData().UserData;
    party.JoinPartyChara(2);
    party.JoinPartyChara(3);
    for (int member = 0; member < 4; ++member) {
        user_param::PlayerLevelUp(member, kLevel);
        // Set after levelling, so this fixed total replaces the points left by it.
        party.SetRemainSkillPoint(member, kSkillPoints[member]);
    }
    for (const Spent& spent : kSpent) {
        const int line = SkillUtility::GetSkillSystemIndex(spent.member, spent.skill);
        // A skill without a line for this member is passed over, and its points stay unspent.
        if (line < 0) continue;
        SkillUtility::SetSkillKindCurrentPoint(spent.member, line, spent.points);
        // Takes the spent points off the total set above: member 0 keeps 120 - 20 = 100, member 2
        // keeps 130 - 23 = 107.
        party.SetRemainSkillPoint(spent.member, party.GetRemainSkillPoint(spent.member) - spent.points);
    }
    user_param::DebugGetItem(party.PartyItemData, 1);
    for (const int flag : kStoryFlags) SaveData().Scenario.SetBitFlag(flag, true);
    party.LearnSpell(0, kSpell);
}

}  // namespace kx::kx_main
