// Opening the command menu, talking, and the menu's run inside the field loop.
#include "app/field/kx_main_pass.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_main_state.hpp"
#include "app/input/game_pad.hpp"
#include "app/input/kx_cmdarg.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/mloop.hpp"
#include "app/mloop_sub.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/place_mons.hpp"
#include "chara/character2.hpp"
#include "debug/battle_debug.hpp"
#include "engine/core/trace.hpp"
#include "event/kx_evboot.hpp"
#include "event/scene_event_data.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "field/object/gimmick/throw_obj_manager.hpp"
#include "mapscreen/gui_map.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "port/debug.hpp"
#include "port/file_request.hpp"
#include "save/user_param.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"
#include "text/legacy/kx_mes.hpp"

namespace kx::kx_main {
namespace {

constexpr int SYS_SE_ID_DISABLE = 1;
constexpr int PROG_TIME_CHENGE = 600;
constexpr int PROG_RECALL = 400;
constexpr int PROG_TAMASHI = 420;
// The chosen character's index is added to this: index 0 gives event 51 and index 3 gives event
// 54.
constexpr int kPartyTalkEventBase = 51;
// TalkControl uses this as the partner number of the accompanied character, who has no slot in the
// talk window's list.
constexpr int kAccompaniedSlot = 64;
constexpr int kRideDismountBlock = 5;
constexpr int WHITLE = 257;  // the whistle, of the action list
constexpr int kBirdShortcut = 15;
constexpr float kStandingSpeed = 0.1f;
// The main loop counts the fall once a pass. At 119 a falling player still cannot open a menu;
// from 120 on the fall no longer stands in the way.
constexpr int kFallMenuFrames = 120;
constexpr int kLightForTalk = 12;

void Refuse() { kx_sound::SystemSePlay(SYS_SE_ID_DISABLE); }

// Tells whether a menu button counts at all: walking, under pad, bird or ship control, and not in
// the pass in which a menu has just ended. Events and the ride sequence are left out.
bool Allowed(bool menu_end) {
    const CM mode = GetMainCtrlMode();
    return IsWalkLoop() && (mode == CM::CM_PAD || mode == CM::CM_TAKA || mode == CM::CM_SHIP) && !menu_end;
}

bool Busy() {
    const MAIN_CTRL_INFO& control = kx_ctrl::main_ctrl_info();
    return partytalk::IsPartyTalkMode() || kx_ctrl::IsTaruHold() || kx_ctrl_ext::CheckLadderMode() ||
           kx_ctrl_ext::IsPushControl() || KxTrowObjMan().Check() > 0 || ship_ctrl2::IsShipLandingYesNo_2() ||
           ride_obj::IsRideObjAutoOff() || (control.now_falling && control.fall_counter < kFallMenuFrames);
}

// Adds to Busy the states that belong to the bird, the view mode at the start of the pass, and a
// message being drawn. Allowed decides whether input is heard; this decides whether a menu may
// open on it.
bool Blocked(bool old_view) {
    if (worldview_2::IsBirdDisableCommand() || worldview_2::IsBirdInOut()) return true;
    return old_view || Busy() || (kx_ctrl::main_ctrl_info().mes_draw_sys & MAIN_CTRL_INFO::MESDRAW_NOW) != 0;
}

float ControlledSpeed(const kxCScene& scene) {
    const Ref<CCharacter2> chara = scene.GetControlChara();
    // Without a controlled character the speed is 0, which counts as standing.
    return chara ? glm::length(chara->GetVelo()) : 0.0f;
}

// Returns whether the player wishes a menu, and sets `mode` to its call mode.
bool WishedMenu(kxCScene& scene, FieldGUIManager& ui, bool menu_end, bool old_view, KX_CMD& mode) {
    // The wishes below are tried in a fixed order: dismount, command menu, map, then the two pad
    // buttons. A branch that returns keeps the later ones from being tried in this pass.
    const bool allowed = Allowed(menu_end);
    const bool blocked = Blocked(old_view);
    CPadControl& pad = mloop::GetMainPadCtrl();
    // On a mount that stands still (speed below 0.1), the cancel button means getting off. This
    // starts the ride sequence and returns false, so the same press cannot also open a menu.
    if (allowed && ride_obj::IsRideMode() && mloop::GetMainGamePad().Down(KeyPadCancel) &&
        !kx_ctrl::KxIsOwnViewMode() && ControlledSpeed(scene) < kStandingSpeed && !ride_obj::IsRideObjAutoOff()) {
        ride_obj::InitRideSeqPlay(scene, 0);
        SetMainCtrlMode(CM::CM_RIDESEQ);
        SetProhibitCmdOpen(kRideDismountBlock);
        return false;
    }
    if (ui.TryOpenMenu && allowed && !partytalk::IsPartyTalkMode() && !blocked) {
        // A waiting recall shortcut is taken back before it is acted on, so that it does not fire
        // again the next time the menu opens.
        if (ui.IsRequestShortcutRecall()) {
            ui.RequestShortcutRecall(false);
            ui.AfterPressRecall();
            ui.InitShortcutRecall();
        }
        kx_ctrl::ClearNoInputTime();
        if (const Ref<CCharacter2> chara = scene.GetControlChara()) chara->SetMotion("立ち", MTN::NO_LOOP);
        mode = KX_CMD_FIELD;
        // The interface has the last word: if OpenMenu returns false there is no wish, although
        // mode is already set.
        return ui.OpenMenu();
    }
    if (allowed && ui.TryOpenMap) {
        // The main map: an interior opens the map of its town.
        const int main = kx_mapjump::GetMainMapNo();
        // A 1 opens the local map outright, and a 2 opens it only if CheckOpenNaviMap agrees. A 2
        // that is turned down does not fall back to the world map, because that branch wants a
        // value below 1.
        const int navi = guidmap::IsEnableOpenNaviMap(main);
        if (navi == 1 || (navi == 2 && guidmap::CheckOpenNaviMap(main))) {
            // The map opened here is not settled yet. CheckOpenCommand may still turn the wish
            // down, and then tells the interface so through EndMapRequest.
            ui.OpenMap(GUIMapMode::TownAndDungeon, GUIMapEntrance::Field);
            mode = KX_CMD_AREA_MAP;
            return true;
        }
        if (navi < 1 && guidmap::CheckOpenFieldMap(main)) {
            ui.OpenMap(GUIMapMode::World, GUIMapEntrance::Field);
            mode = KX_CMD_WORLD_MAP;
            return true;
        }
        mode = KX_CMD_FIELD;
        if (blocked) {
            ui.OpenMap(GUIMapMode::None, GUIMapEntrance::Field);
        } else {
            Refuse();
        }
        return false;
    }
    if (allowed && pad.Btn(pad_def::BTN_OPEN_SENREKI) && !menu_end) {
        mode = KX_CMD_SENREKI_BOOT;
        return mloop_sub::GetGameShowMode() == eTESTPLAY_MODE::TESTPLAY_NONE || mloop::DebugInfo().IsEnableDebug();
    }
    if (allowed && pad.Btn(pad_def::BTN_PARTYTALK_BOOT) && !menu_end) {
        mode = KX_CMD_PARTYTALK_BOOT;
        if (!kx_ctrl::IsNowSpAction()) return true;
        // During a special action the button is answered with the refusal sound, and the code
        // falls through to return false.
        Refuse();
    }
    return false;
}

// Lifts the pause that OpenRequestedMenu puts on field loading. MenuEnd calls this only when no
// end action has taken over, since a recall, for one, wants loading to stay paused.
void ResumeFieldLoading() {
    kx_fieldmap::PauseLoadFieldBlock(false);
    x05map::PauseAnkokuMajyo(false);
}

void ClearEndAction(KX_CMDARG& menu) { menu.endact = KX_CMDENDACT_NONE; }

// The event that the menu's choice books, with the scene's event data.
void BookRecallEvent(kxCScene& scene, int eventNo) {
    // The data is copied at once, so the calls that prepare the event must come before this one.
    QueueEventWithData(scene, eventNo);
    // The main loop clears this flag after its control step. Set here, later in the pass, it
    // therefore lasts through the next pass's control step.
    kx_ctrl::main_ctrl_info().OnCtrlCancel();
}

// Closes the menu and carries out what the player chose in it. The loop mode goes back to walking
// first, and some choices below then replace it. A choice that leads on to something else sets
// menu_end_event, which holds back WalkingStep in this pass and keeps field loading from resuming
// at the end.
void MenuEnd(kxCScene& scene, Pass pass) {
    KX_CMDARG& menu = *KxMenuInfoPtr();
    pass->menu_end = true;
    // Read before the mode is overwritten, because a menu opened from an event has to give control
    // back to that event.
    const LM was = MainLoopMode();
    const bool eventMenu = was == LM::LM_MENU_EVENT;
    SetMainLoopMode(LM::LM_WALK);
    if (eventMenu) SetMainCtrlMode(CM::CM_EVENT);
    kx_menu::KXCommandExit();
    if (!ship_ctrl2::IsShipCtrl_2()) {
        if (worldview_2::IsBird_2()) {
            // Undoes the bit that MenuRequest set for the bird. Left set, the character step would
            // stay off after the menu.
            GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, false);
        } else if (!kx_ctrl_ext::IsBarrowCtrl(scene)) {
            // The party may have changed in the menu, so the torch goes to its first living
            // member, unless a barrow is being pushed.
            kx_ctrl::ChangeActiveTorch(scene, user_param::GetPartyLiveTop());
            kx_ctrl::StepTorchFire(scene, 0);
        }
    }
    file::BreakReadBG();
    // A successful whistle turns the menu's end action into a battle, whatever it was before. The
    // success flag is cleared first so that a later menu does not start another battle.
    // Encounters, later in the same pass, finds the battle set up and starts it.
    if (normal_cmd::spell_action_id() == WHITLE && fldcmd_tactics::successACTION_WHITLE()) {
        fldcmd_tactics::successACTION_WHITLE() = false;
        menu.endact = KX_CMDENDACT_BATTLE;
        BattleDebug::ClearOrderParameter();
        btl_cmn::RandomEncount();
    }
    const int first = menu.endvol[0];
    switch (menu.endact) {
        case KX_CMDENDACT_RECALL:
        case KX_CMDENDACT_RECALL_DOKODEMO:
            pass->menu_end_event = true;
            kx_evboot::CheckRecallBoot(&scene, menu.endact, first);
            BookRecallEvent(scene, PROG_RECALL);
            kx_ctrl::KxCharaAutoRotOFF();
            // Field loading was already paused when the menu opened. It stays paused here, now
            // together with the x05map side, as the party is about to leave the place.
            kx_fieldmap::PauseLoadFieldBlock(true);
            x05map::PauseAnkokuMajyo(true);
            // With recall_type 0 the count of steps to the next encounter and the recorded
            // movement start afresh.
            if (scene.GetEventData().recall_type == 0) {
                kx_battle::EncountMonsters().initEncountStep();
                MoveRecorder().ResetRec();
            }
            ClearEndAction(menu);
            TimeStepDisableCount() = 1;
            break;
        case KX_CMDENDACT_EGRESS:
            pass->menu_end_event = true;
            // The ride ends before the event is prepared, so that the party does not leave still
            // mounted.
            ride_obj::SetRideMode(scene, false);
            kx_evboot::CheckEgressBoot(&scene, menu.endact, first);
            BookRecallEvent(scene, PROG_RECALL);
            kx_ctrl::KxCharaAutoRotOFF();
            ClearEndAction(menu);
            TimeStepDisableCount() = 1;
            break;
        case KX_CMDENDACT_VEXCAT:
            pass->menu_end_event = true;
            // Replaces the LM_WALK set above. The main loop then gives its passes to the ride
            // object until its sequence ends, and that end resumes loading and restores the
            // villagers.
            SetMainLoopMode(LM::LM_RIDEOBJ_LOOP);
            ride_obj::InitRideObjectStepSeq(scene, first);
            TimeStepDisableCount() = 1;
            break;
        case KX_CMDENDACT_TAMASHI: {
            kx_evboot::CheckRecallBoot(&scene, kBirdShortcut, -1);
            worldview_2::SetAutoToBirdMap(scene);
            int eventNo = PROG_TAMASHI;
            // The number goes in as 420 and is passed as a variable, so this call can put another
            // event in its place before it is booked.
            kx_evboot::CheckX05Tamashii(eventNo);
            BookRecallEvent(scene, eventNo);
            ClearEndAction(menu);
            pass->menu_end_event = true;
            TimeStepDisableCount() = 1;
            break;
        }
        // No event is booked here. The battle itself has been set up already, as in the whistle
        // branch above.
        case KX_CMDENDACT_BATTLE:
            ClearEndAction(menu);
            pass->menu_end_event = true;
            TimeStepDisableCount() = 1;
            break;
        case KX_CMDENDACT_GOTO_TITLE:
            ClearEndAction(menu);
            pass->menu_end_event = true;
            // The pass runs on to its end and the main loop then goes to the title. Returning here
            // skips the resuming of field loading, which the title has no use for.
            pass->exit_loop = true;
            if (!eventMenu) NPCVillager_RecoverStatus();
            return;
        default: break;
    }
    if (!pass->menu_end_event) {
        ResumeFieldLoading();
        // After an event's menu the villagers are left as they are, since the event is still in
        // charge.
        if (!eventMenu) NPCVillager_RecoverStatus();
    }
}

// Called in every pass spent in LM_MENU_OPENWAIT. It gives the request up, leaves it waiting, or
// opens the menu and moves on to the stored mode.
engine::Routine OpenRequestedMenu(kxCScene& scene) {
    KX_CMDARG& menu = *KxMenuInfoPtr();
    // The main loop clears this flag at the start of a pass, so one found here was raised during
    // this pass. It cancels the request and returns to walking.
    if (GetCmdOffFlag()) {
        SetMainLoopMode(LM::LM_WALK);
        SetCmdOffFlag(false);
        co_return;
    }
    // The mode is not changed here, so the next pass asks again.
    if (!kx_menu::IsEnableCmdOpen()) co_return;
    // A load in progress is dropped first, and then new ones are held off until the menu ends.
    kx_fieldmap::CancelLoadFieldBlock();
    kx_fieldmap::PauseLoadFieldBlock(true);
    if (NextMenuMode() != LM::LM_MENU_EVENT && npcload::IsNowVillagerLoadFunc()) NPCVillager_LoadWait();
    kx_mes::SysMessageOff(scene);
    SetMainLoopMode(NextMenuMode());
    kx_ctrl::InitCtrlRotAngle(scene);
    kx_mainchara::ResetVector(scene);
    if (menu.callmode != KX_CMD_PARTYTALK_BOOT) {
        co_yield kx_menu::KXCommandInit(menu.callmode);
        kx_mes::InitMessPlayerParam();
    } else if (kx_menu::IsCheckPartyTalkEnable()) {
        // No menu opens for a party talk. The partytalk flag is raised and the mode goes back to
        // walking, so PartyTalkWhileWalking finds the request later in this same pass.
        menu.endact = KX_CMDENDACT_TALK;
        menu.partytalk = true;
        menu.callmode = KX_CMD_OFF;
        SetMainLoopMode(LM::LM_WALK);
        kx_mes::InitMessPlayerParam();
    } else {
        menu.callmode = KX_CMD_OFF;
        // If nobody can talk now, a menu is opened all the same, in the mode for a talk that is
        // not available.
        co_yield kx_menu::KXCommandInit(KX_CMD_PARTYTALK_DISABLE);
        kx_mes::InitMessPlayerParam();
    }
}

}  // namespace

// Decides whether a menu opens in this pass, and stores its call mode if so. WishedMenu finds out
// what the player wants; the tests after it can still refuse.
bool CheckOpenCommand(kxCScene& scene, bool menu_end, bool old_view, float, float, float) {
    const Link<FieldGUIManager> ui = FieldGUIManager::Get();
    if (!ui) return false;
    State& s = state();
    if (s.battle_after_cmd_wait > 0) --s.battle_after_cmd_wait;
    // The counters go down before they are tested. A wait of 3 gives 2 and then 1, both refused,
    // and the third call reaches 0 and may open a menu.
    if (s.cmd_open_waitFrame > 0) --s.cmd_open_waitFrame;
    if (IsMenuMode(0) || s.battle_after_cmd_wait >= 1 || s.cmd_open_waitFrame >= 1) return false;

    // Noted before WishedMenu runs, so that the answer to the map request below does not depend on
    // what opening a map does to the flag.
    const bool map_asked = ui->TryOpenMap;
    KX_CMD mode = KX_CMD_OFF;
    bool wish = false;
    if (kx_ctrl::KxIsWalkMode() || kx_ctrl::MainViewMode == kx_ctrl::MAINVIEW_X04) {
        wish = WishedMenu(scene, *ui, menu_end, old_view, mode);
    }
    // Blocked is asked again for every wish, because in WishedMenu the map and the two pad buttons
    // get through without it.
    bool stands = wish && !Blocked(old_view);
    if (ship_ctrl2::IsShipMenuCancel_2() || kx_ctrl::IsHandObjAutoMode() || worldview_2::IsBirdJumpProg() ||
        EvBoot().CheckSameTask(MAINCHECK_BOOTTASK::TYPE_EVENT, PROG_TIME_CHENGE) || KxMenuInfoPtr()->partytalk) {
        stands = false;
    }
    // From a bird only the world map can be opened.
    if (worldview_2::IsBird_2() && mode != KX_CMD_WORLD_MAP) stands = false;
    // The field's buttons are back on the screen a few frames before the pass in which the menu ends, and a tap on
    // one of them then waits for the next pass rather than falling with the menu's end.
    if (menu_end && !stands) return false;
    if (stands) KxMenuInfoPtr()->callmode = mode;
    if (map_asked) ui->EndMapRequest(stands && (mode == KX_CMD_AREA_MAP || mode == KX_CMD_WORLD_MAP));
    // The taps are used up whether or not a menu opens, so a refused one does not come back in the
    // next pass.
    ui->ResetTryMenuCallFlag();
    return stands;
}

// Turns a talk request left in navi_talk into a running event. It finds the partner, writes the
// scene's event data, runs the event and hands control to it. Some early returns leave the request
// standing on purpose, so that a later pass can take it up.
void TalkControl(kxCScene& scene) {
    using Talk = cNaviWin::Talk;
    const Talk request = cNaviWin::navi_talk;
    if (request == Talk::None || kx_ctrl::IsNowSpAction()) return;

    int partner = -1;
    int counter = 0;
    int uniqueId = 0;
    switch (request) {
        case Talk::NPC: {
            cNaviWin::sNaviInfo info;
            cNaviWin::GetNaviInfo(info, cNaviWin::GetPressNum());
            // The pressed entry need not be a character. If it is something else, the request is
            // dropped and partner stays -1.
            if (info.kind == cNaviWin::eNaviKind::NPC) {
                partner = info.npc_id;
                counter = info.counter;
                uniqueId = npcload::GetVillagerUniqueID(partner);
            } else {
                cNaviWin::navi_talk = Talk::None;
            }
            break;
        }
        case Talk::AccompaniedNPC:
            partner = kAccompaniedSlot;
            if (const auto* villager = npcload::GetPartyNPCVillagerInfo(scene.GetPartyNPCID(0))) {
                uniqueId = villager->unique_id;
            } else {
                cNaviWin::navi_talk = Talk::None;
            }
            break;
        case Talk::PartyMember: Debug::Log("TalkControl なかま会話"); break;
        default: break;
    }

    const AccompaniedNPC* npc = AccompaniedNPC::Get().get();
    // An accompanied character in its exceptional talk mode can be spoken to with the menu open;
    // everyone else needs the walk loop.
    const bool npcTalkInMenu = MainLoopMode() == LM::LM_MENU && npc && npc->IsExceptionalTalkMode();
    const CM mode = GetMainCtrlMode();
    if ((!IsWalkLoop() && !npcTalkInMenu) || (mode != CM::CM_PAD && mode != CM::CM_SHIP)) return;

    ScriptFunc::SetNowPartyTalkID(-1);
    int eventNo = -1;
    if (ScriptFunc::IsPartyTalkMode()) {
        int dead = 0;
        const int chosen = ScriptFunc::PartyTalkSelectCharacter(scene, dead);
        cNaviWin::CloseNaviWindow(false);
        // A negative choice means that nobody was picked, and eventNo stays -1.
        eventNo = chosen >= 0 ? kPartyTalkEventBase + chosen : -1;
    }
    engine::trace::Line(engine::trace::Channel::Talk, "talk request {} from slot {}: partner {} (unique {})",
                        static_cast<int>(request), cNaviWin::GetPressNum(), partner, uniqueId);
    if (partner < 0) {
        cNaviWin::navi_talk = Talk::None;
    } else {
        // While a menu is being held back, no talk event is chosen and the request is not cleared
        // here, so it can be tried again once the counter reaches 0.
        if (state().cmd_open_waitFrame < 1) {
            LastTalkNPCID = static_cast<std::int16_t>(partner);
            CSceneEventData data;
            data.talk_chara_id = partner;
            data.talk_uniq_id = uniqueId;
            // For a talk this field carries the counter number taken from the talk window, not a
            // kind of recall.
            data.recall_type = counter;
            scene.SetEventData(data);
            scene.SetStatus(SCNID::CHARA, partner, SCN_ST::CHR_AMB_LMT);
            scene.SetMapCharaLighting(partner, kLightForTalk, true);
            eventNo = request == Talk::AccompaniedNPC ? KX_PARTYNPC_TALK_EVENT_NO : KX_NPCTALK_EVENT_NO;
        } else {
            engine::trace::Line(engine::trace::Channel::Talk, "no talk event: a menu opens in {} frames",
                                state().cmd_open_waitFrame);
        }
        // An end action left over from an earlier menu is wiped, so that it is not taken for a
        // choice made after this talk.
        KxMenuInfoPtr()->endact = KX_CMDENDACT_NONE;
        KxMenuInfoPtr()->endvol[0] = -1;
        // The talk's camera cuts to the speakers in this frame: a balloon left to fade would stand where it stood in
        // the last picture, over whatever the talk shows there, through the first page.
        cNaviWin::CloseNaviWindow(true);
        Debug::Log("Npc Talk start id=", partner);
        Debug::Log("Npc Talk event_no=", eventNo);
        cNaviWin::fst_move = false;
        cNaviWin::VillTalkId_jn = partner;
    }
    if (eventNo == -1) return;
    kx_mes::SysMessageOff(scene);
    const int run = ScriptFunc::RunEvent(eventNo, scene);
    engine::trace::Line(engine::trace::Channel::Talk, "talk event {} {}", eventNo,
                        run == 0 ? "ended in its first step" : "started");
    // A talk that ended in its first step had nothing to say, and it is over: it gives back what it took, as a talk's
    // end does, and the request with it. Left standing, the request ran it again in every frame for as long as the hero
    // stood there, the balloon closing and opening each time and every tap on it lost in the loop.
    if (run == 0) {
        RelightLastTalkPartner(scene);
        if (const Link<AccompaniedNPC> shown = AccompaniedNPC::Get(); shown && request == Talk::AccompaniedNPC) {
            shown->SetUIVisibility(false);
            shown->SetUIVisibility(true);
        }
        cNaviWin::navi_talk = Talk::None;
        return;
    }
    // The characters' own scripts stop for the length of the talk. For a party talk,
    // EndPartyTalkMain sets them going again.
    scene.PauseNPCScript();
    if (eventNo <= 99) partytalk::PartyCtrlGuildMesFlag(scene, 2);
    // From the next pass on, the main loop's event step drives the talk.
    SetMainCtrlMode(CM::CM_EVENT);
    partytalk::SetPartyCursorPos(Vec3{});
    if (const Link<AccompaniedNPC> shown = AccompaniedNPC::Get(); shown && request == Talk::AccompaniedNPC) {
        shown->SetUIVisibility(false);
    }
    cNaviWin::navi_talk = Talk::None;
}

// Undoes what was held back for a party talk: the villagers' scripts, monster placing and
// background loading. It does not touch the loop mode, which the caller sets afterwards.
void EndPartyTalkMain(kxCScene& scene) {
    ScriptFunc::EndPartyTalk(scene);
    if (CMenuPartsGroupManager* parts = menu_base::GetMenuPartsMan()) parts->Enable();
    npcload::SetVillScriptPause(false);
    scene.PlayNPCScript();
    partytalk::SetPartyCursorPos(Vec3{});
    place_mons::SeqPlaceMonsterOrder(1);
    npcload::PauseVillageLoad(false);
    x05map::PauseAnkokuMajyo(false);
}

engine::Routine CommandMenuStep(kxCScene& scene, Pass pass) {
    if (MainLoopMode() == LM::LM_MENU_OPENWAIT) {
        // The pass that opens the menu returns right after this, so the menu reads its first key
        // in the next pass.
        co_yield OpenRequestedMenu(scene);
        co_return;
    }
    if (!IsMenuMode(0)) co_return;
    const int result = kx_menu::KXCommandKey();
    if (result == KX_CMDLOOP_CONTINUE) {
        kx_menu::KXCommandDraw();
    } else if (result == KX_CMDLOOP_DEBUG_NEXTLOOP) {
        // The main loop stops the pass on this flag and leaves the loop. MenuEnd is not run on
        // this path, while any result other than these two ends the menu through it.
        pass->leave_now = true;
    } else {
        MenuEnd(scene, pass);
    }
}

}  // namespace kx::kx_main
