// One pass of the field loop.
#include "app/app.hpp"
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main_pass.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_main_state.hpp"
#include "app/field/kx_step.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/mloop.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/place_mons.hpp"
#include "casino/casino.hpp"
#include "chara/character2.hpp"
#include "effect/scrn_effect.hpp"
#include "event/event_boot_ctrl.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/navigator.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/debug.hpp"
#include "port/file_request.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/stream/strm_manager.hpp"
#include "text/legacy/kx_mes.hpp"

namespace kx::kx_main {
namespace {

constexpr int kPartyTalkOutlineEvent = 57;
constexpr int kPartyTalkEvent = 50;
// The cap keeps the counter from overflowing while nothing resets it: at 99,999 the next pass
// computes 100,000 and std::min brings it back to 99,999.
constexpr int kFallCounterLimit = 99'999;
constexpr int SYS_SE_ID_DISABLE = 1;

using HRP = FieldGUIManager::HideRequestPatturn;

void Refuse() { kx_sound::SystemSePlay(SYS_SE_ID_DISABLE); }

// While the background read is still going, the routine returns with the loop mode untouched, so
// the next pass comes back here. Once the read is done, LM_WALK is set before the first yield, and
// the rest of that pass runs as an ordinary walking pass.
engine::Routine StartPartyTalkWhenRead(kxCScene& scene) {
    if (file::ReadBGSync()) co_return;
    SetMainLoopMode(LM::LM_WALK);
    co_yield partytalk::StartPartyTalk(&scene);
    // A result of 1 adds the outline event to the boot tasks. The talk is marked ready below
    // whatever the result was.
    if (partytalk::StartPartyTalk_ret() == 1) {
        QueueEvent(kPartyTalkOutlineEvent);
        Debug::Log("event no=", kPartyTalkOutlineEvent);
    }
    partytalk::ReadyPartyTalk() = 1;
    Debug::Log("partytalk.StartPartyTalk() complete.");
}

// A nonzero result from the game loop means that the casino goes on. On zero the control mode
// becomes CM_EVENT, so the following passes run the event step, and the loading thread ends once
// the field interface has been brought back under cover.
engine::Routine CasinoStep() {
    if (casino::CasinoGameLoop() != 0) co_return;
    BeginLoadingThread(0);
    casino::ExitCasinoGame();
    SetMainCtrlMode(CM::CM_EVENT);
    SetMainLoopMode(LM::LM_WALK);
    co_yield BringBackFieldInterface(FieldReturn::Covered);
    EndLoadingThread();
}

engine::Routine PadControlStep(kxCScene& scene, Pass pass) {
    if (IsWalkLoop()) {
        co_yield kx_ctrl::kxMainCtrl(&scene, pass->pad);
        kx_mes::OpenSystemMessInfo(scene);
    } else if (const Link<AccompaniedNPC> npc = AccompaniedNPC::Get()) {
        // Outside the walk loop the player is not steered, but an accompanied character can still
        // ask to talk. The request is handed on as navi_talk, which TalkControl takes up, and is
        // cleared here so that it is passed on once.
        if (npc->IsExceptionalTalkMode() && npc->IsRequestTalkNPC()) {
            cNaviWin::navi_talk = cNaviWin::Talk::AccompaniedNPC;
            npc->ClearRequest();
        }
    }
    // With a menu open or about to open, the mount is put into its standing motion, since
    // kxMainCtrl does not run outside the walk loop.
    if (MainLoopMode() == LM::LM_MENU_OPENWAIT || MainLoopMode() == LM::LM_MENU)
        ride_obj::SetRideObjectMotion(scene, kx_ctrl::GetStandMotion());
    kx_ctrl::kxMainCtrlSub(scene, *pass->pad);
    kx_ctrl::kxMainCtrlCamera(scene, *pass->pad);
    ride_obj::kxRideObjectCheck(scene);
}

engine::Routine BirdStep(kxCScene& scene) {
    if (IsMenuMode(0)) co_return;
    // Any result but 1 means that the flight goes on over this map. On 1 the jump to the other map
    // runs between the start and the end of the loading thread.
    if (worldview_2::BirdControl_2(scene, 0) != 1) co_return;
    BeginLoadingThread(0);
    co_yield kx_main_mapjump::MapJumpBirdToOtherMap(&scene);
    EndLoadingThread();
}

engine::Routine ShipStep(kxCScene& scene, Pass pass) {
    // This is a reference, so the decrement below changes the shared counter. With a wait of 2 the
    // ship is not steered for two passes (2 to 1, 1 to 0), and the third pass may steer it again
    // if the walk loop runs.
    int& wait = AfterBattleWait();
    if (!IsWalkLoop() || wait > 0) {
        ship_ctrl2::HamonFadeStep();
    } else {
        const int result = ship_ctrl2::ShipCtrl_2(scene, *pass->pad);
        if (partytalk::IsPartyTalkMode()) ship_ctrl2::FadeHamon(0, 15);
        if (result == 2) co_yield kx_main_mapjump::MapJumpSeaToSubMap_2(&scene);
        if (result == 1) co_yield kx_main_mapjump::MapJumpSeaToField_2(&scene);
        ship_ctrl2::FadeHamon(0, 15);
    }
    if (wait > 0) --wait;
    kx_ctrl::kxMainCtrlCamera(scene, *pass->pad);
}

void RideSequenceStep(kxCScene& scene, Pass pass) {
    const int result = ride_obj::RideSeqPlay(scene);
    kx_ctrl::kxMainCtrlCamera(scene, *pass->pad);
    // A result below 1 means that the sequence still plays and the control mode stays CM_RIDESEQ.
    // From 1 on, monster placing and field loading are set going again and the pad takes over.
    if (result < 1) return;
    SetProhibitCmdOpen(3);
    place_mons::SeqPlaceMonsterOrder(1);
    kx_ctrl::InitCtrlRotAngle(scene);
    kx_fieldmap::PauseLoadFieldBlock(false);
    x05map::PauseAnkokuMajyo(false);
    SetMainCtrlMode(CM::CM_PAD);
}

engine::Routine ControlModeStep(kxCScene& scene, Pass pass) {
    switch (GetMainCtrlMode()) {
        case CM::CM_PAD:
        case CM::CM_FENNIK: co_yield PadControlStep(scene, pass); break;
        case CM::CM_EVENT: co_yield EventStep(scene, pass); break;
        // The switch is not run again after this change, so the event step first runs in the next
        // pass.
        case CM::CM_EDEBUG: SetMainCtrlMode(CM::CM_EVENT); break;
        case CM::CM_TAKA: co_yield BirdStep(scene); break;
        case CM::CM_SHIP: co_yield ShipStep(scene, pass); break;
        case CM::CM_RIDESEQ: RideSequenceStep(scene, pass); break;
        default: break;
    }
    cNaviWin::TraceUnoffered(scene);
}

// A ride event that waits for the dismount is queued once the player is off.
void QueueWaitingRideEvent() {
    // While the automatic dismount is still running, the stored event stays where it is and is
    // looked at again in a later pass. The value -1 stands for no stored event, and it is written
    // back after queueing so that the event is queued once.
    if (ride_obj::IsRideObjAutoOff()) return;
    const int waiting = ride_obj::CheckRideObjAutoEvent();
    if (waiting < 0) return;
    QueueEvent(waiting);
    ride_obj::EntryRideObjAutoEvent(-1);
}

// Looks for an event to start and decides whether it can start now. Say event 12 is found while
// the player rides: the dismount begins, 12 is stored and boot_ev_no stays -1. In a later pass,
// when the dismount is over and the check finds nothing, QueueWaitingRideEvent queues 12.
void BootCheck(kxCScene& scene, Pass pass) {
    pass->ev_boot_flag = false;
    pass->boot_ev_no = -1;
    if (!IsWalkLoop() || partytalk::IsPartyTalkMode() || GetBootChkOffFlag()) {
        QueueWaitingRideEvent();
    } else if (int eventNo = ScriptFunc::EventBootCtrl().Check(scene); eventNo >= 0) {
        // An event found during the dismount is dropped for this pass, so that it does not replace
        // the one already stored.
        if (ride_obj::IsRideObjAutoOff()) {
            eventNo = -1;
        } else if (ride_obj::IsRideMode()) {
            ride_obj::RideObjAutoOffInit(&scene, true);
            ride_obj::EntryRideObjAutoEvent(eventNo);
            eventNo = -1;
        } else {
            QueueEvent(eventNo);
            // An event queued directly also discards a stored one, or both would be booked.
            ride_obj::EntryRideObjAutoEvent(-1);
        }
        pass->boot_ev_no = eventNo;
    } else {
        QueueWaitingRideEvent();
    }
    // This comes last so that a task queued above is already in place when the boot tasks are
    // checked.
    pass->ev_boot_flag = EvBoot().CheckBoot(scene);
}

bool CameraModeIs(std::initializer_list<int> modes) {
    const int mode = static_cast<int>(ScriptFunc::Runner().cmr_ctrl_mode());
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// Asks the interface to hide or restore its parts, then sends all the requests together with
// FlushRequest. Any hiding also sets naviwinActStat to 1, which TalkAndFieldUI has put back to 0
// just before the call.
void SendHideRequests(kxCScene& scene, FieldGUIManager& ui) {
    const bool event = GetMainCtrlMode() == CM::CM_EVENT;
    const bool sysMessage = kx_mes::IsSysMessageActive(scene);
    auto request = [&](HRP pattern, bool hide) {
        if (hide) {
            ui.HideRequest(pattern);
            cNaviWin::naviwinActStat = 1;
        } else {
            ui.RestoreRequest(pattern);
        }
    };
    // During an event the script's camera mode decides what is hidden: modes 3 and 7 hide PadOnly,
    // mode 6 hides Talk. Outside events, an active system message hides both.
    request(HRP::PadOnly, event ? CameraModeIs({3, 7}) : sysMessage);
    request(HRP::Talk, event ? CameraModeIs({6}) : sysMessage);
    if (event) {
        const Link<AccompaniedNPC> npc = AccompaniedNPC::Get();
        if (npc && npc->IsVisibleNPCTalkButton() && !npc->IsVisibleUI()) request(HRP::TalkNPC, true);
    }
    switch (GetMainCtrlMode()) {
        case CM::CM_TAKA: request(HRP::HideTopPanel, worldview_2::IsBirdInOut() || cNaviWin::IsNaviWinActStop()); break;
        case CM::CM_PAD:
        case CM::CM_FENNIK:
        case CM::CM_SHIP: request(HRP::HideTopPanel, cNaviWin::IsNaviWinActStop()); break;
        // Modes without a case of their own, events and the ride sequence among them, keep the top
        // panel hidden.
        default: request(HRP::HideTopPanel, true); break;
    }
    ui.FlushRequest();
}

void TalkAndFieldUI(kxCScene& scene, Pass pass) {
    // Talking is held back in a pass where an event is booting or running, or where an event or a
    // menu has just ended, so that one press does not end one thing and start a talk as well.
    const bool busy = pass->ev_boot_flag || GetMainCtrlMode() == CM::CM_EVENT || pass->boot_ev_no != -1 ||
                      pass->event_end || pass->menu_end;
    if (busy) {
        cNaviWin::navi_action = 0;
    } else {
        cNaviWin::navi_action = 1;
        TalkControl(scene);
    }
    if (const Link<FieldGUIManager> ui = FieldGUIManager::Get(); ui && ui->IsControl()) {
        cNaviWin::naviwinActStat = 0;
        SendHideRequests(scene, *ui);
    }
    ScriptFunc::DrawPartyCtrlGuidMes();
    // In draw mode 0 the main message is drawn here, before the fade. In mode 1 FadeAndBackground
    // draws it after the fade, so the fade does not cover it.
    if (kx_draw::IsMainMessageDrawMode() == 0) kx_draw::kxMainDrawMainMessage(scene);
}

void MenuOpening(kxCScene& scene, Pass pass) {
    // A pass in which an event ended opens no menu.
    if (pass->event_end) return;
    const Vec3 old = pass->old_position_menu;
    if (CheckOpenCommand(scene, pass->menu_end, pass->old_viewmode, old.x, old.y, old.z)) {
        pass->next_lm = LM::LM_MENU;
        // This only notes the wish. MenuRequest acts on it later in the pass, after the fade and
        // the background loading have had their turn.
        pass->goto_menu = true;
    } else if (pass->pad->Btn(pad_def::BTN_PARTYTALK_BOOT) && !pass->menu_end) {
        if (kx_ctrl::IsNowSpAction()) {
            Refuse();
        } else {
            KxMenuInfoPtr()->callmode = KX_CMD_PARTYTALK_BOOT;
            pass->next_lm = LM::LM_MENU;
            pass->goto_menu = true;
        }
    }
}

// Does one of two things: with a party talk running it listens for the cancel button, otherwise it
// starts the talk that OpenRequestedMenu asked for through menu->partytalk.
void PartyTalkWhileWalking(kxCScene& scene, Pass pass) {
    const CM mode = GetMainCtrlMode();
    if (!kx_ctrl::KxIsWalkMode() || !IsWalkLoop() || (mode != CM::CM_PAD && mode != CM::CM_SHIP)) return;
    if (partytalk::IsPartyTalkMode()) {
        if (pass->pad->Btn(pad_def::BTN_PTALK_CANCEL)) {
            EndPartyTalkMain(scene);
            SetMainLoopMode(LM::LM_MENU);
        }
        return;
    }
    KX_CMDARG* menu = KxMenuInfoPtr();
    if (!menu || !menu->partytalk) return;
    // The flag is cleared before the checks, so a request that is turned down sounds once and is
    // not tried again. CheckOpenCommand also refuses every menu for as long as the flag is up.
    menu->partytalk = false;
    if (partytalk::CheckPartyTalk(scene) && partytalk::GetPartyTalkEnable() && !kx_ctrl::IsNowSpAction()) {
        PauseMainFunc(scene);
        npcload::SetVillScriptPause(true);
        // The loop mode sends the following passes to StartPartyTalkWhenRead, which waits for the
        // background read and then sets the mode back to walking.
        SetMainLoopMode(LM::LM_PRE_LOAD_PARTYTALK);
        partytalk::PreLoadPartyTalk(scene);
        ScriptFunc::RunEvent(kPartyTalkEvent, scene);
        kx_ctrl::BrokenObjCameraOff();
    } else {
        Refuse();
    }
}

void FadeAndBackground(kxCScene& scene) {
    scene.FadeDraw();
    if (kx_draw::IsMainMessageDrawMode() == 1) kx_draw::kxMainDrawMainMessage(scene);
    kx_fieldmap::LoadFieldBlockBGStep(scene);
    x05map::StepMapAnkokuMajyo(scene);
    const LM mode = MainLoopMode();
    // Field monsters are placed only in a bird area, under pad control, with no party talk, and
    // while walking or waiting for a menu to open.
    if (kx_mapinfo::IsBirdArea(kx_mapjump::GetNowMapNo()) && !partytalk::IsPartyTalkMode() &&
        GetMainCtrlMode() == CM::CM_PAD && (mode == LM::LM_WALK || mode == LM::LM_MENU_OPENWAIT)) {
        place_mons::StepPlaceMonster(scene);
        place_mons::LoadingPlaceMonster(scene, kx_mapjump::GetNowMapNo());
    }
}

void MenuRequest(kxCScene& scene, Pass pass) {
    if (!pass->goto_menu) return;
    // A ship keeps its control mode under the menu. A bird keeps its own too, but the character
    // step is switched off by a bit that MenuEnd clears again. Otherwise the mode falls back to
    // CM_PAD.
    if (!ship_ctrl2::IsShipCtrl_2()) {
        if (worldview_2::IsBird_2()) {
            GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, true);
        } else {
            SetMainCtrlMode(CM::CM_PAD);
        }
    }
    kx_ctrl::BrokenObjCameraOff();
    scene.CmdStsBoot();
    // The wanted mode is stored before the switch to LM_MENU_OPENWAIT, because OpenRequestedMenu
    // reads it when the menu can really open.
    state().NextMenuMode = pass->next_lm;
    SetMainLoopMode(LM::LM_MENU_OPENWAIT);
    kx_menu::MenuDefaultMotion(scene);
}

// Tries the sources of a battle in turn. An event encounter comes first and sets menu_end_event,
// which keeps WalkingStep from running in the same pass. Contact with a placed monster is tested
// only if no battle has been set up yet, and whichever source succeeded, BattleStart is reached
// once.
engine::Routine Encounters(kxCScene& scene, Pass pass) {
    btl_cmn::SetEncountTileNo(kx_ctrl::main_ctrl_info().GetEncountTileNo());
    btl_cmn::DebugEncount();
    if (btl_cmn::EventEncount()) {
        SetMainCtrlMode(CM::CM_PAD);
        pass->menu_end_event = true;
    }
    if (IsWalkLoop() && !pass->menu_end_event) WalkingStep(scene);
    if (kx_battle::EncountMonsters().isEncount()) btl_cmn::RandomEncount();
    ENCOUNT_MONSTER_LIST contact;
    if (!btl_cmn::IsRunBattle() && IsWalkLoop() && GetMainCtrlMode() == CM::CM_PAD && !partytalk::IsPartyTalkMode() &&
        place_mons::CheckPlaceMonsterBattle(scene, contact)) {
        btl_cmn::ScoutEncount(contact);
    }
    if (btl_cmn::IsRunBattle()) co_yield BattleStart(scene);
}

void StreamsAndExit(kxCScene& scene, Pass pass) {
    const LM mode = MainLoopMode();
    if (mode == LM::LM_KX_PRE_BATTLE || mode == LM::LM_MENU) {
        kx_draw::enc_screen_info().Step();
        kx_draw::enc_screen_info().Draw();
    }
    mloop::GetStrmManager().Step();
    scene.StepStreamBGM();
    pass->key_soft_reset_flag = false;
    SetExitLoopFromOutsideKXMain(pass->exit_loop);
}

Vec3 ControlledPosition(const kxCScene& scene) {
    const Ref<CCharacter2> chara = scene.GetControlChara();
    // Without a controlled character the position is the zero vector, so callers need no null
    // check.
    return chara ? chara->GetPosition() : Vec3{};
}

}  // namespace

// Loads the field interface and waits until it is loaded or has failed; this wait has no limit.
// ByCrossFade returns right after it, since kxMainLoop starts control itself as the fade ends.
// ByEvent returns once control has started, and Covered also waits for the mini map. The two later
// waits take up to 120 frames apiece, 240 together.
engine::Routine BringBackFieldInterface(FieldReturn how) {
    constexpr int kSetUpFrames = 120;  // at most, so that an interface that never finishes is not waited for
    App::LoadGUIScene(App::GUIScene::Field);
    while (!App::isLoadedGUI() && !App::isFailedGUI()) co_yield engine::nextFrame;
    if (how == FieldReturn::ByCrossFade) co_return;
    // The interface blocks and hides its pad once while it sets itself up, so control starts after that, or the pad
    // would stay away until the player happened to touch where it should be.
    Link<FieldGUIManager> ui = FieldGUIManager::Get();
    for (int frame = 0; ui && !ui->IsInitControl() && frame < kSetUpFrames; ++frame) {
        co_yield engine::nextFrame;
        // The link is fetched again after every yield, because the interface may have gone or been
        // replaced while the routine was suspended. If the limit runs out, control is started all
        // the same.
        ui = FieldGUIManager::Get();
    }
    if (ui) ui->StartControl();
    if (how == FieldReturn::ByEvent) co_return;
    // The mini map was made again with the interface and starts from nothing: it takes up the map and loads its
    // picture while the field is still covered, or the map button under it would show for a few frames once the
    // field shows.
    for (int frame = 0; ui && !ui->PrepareMiniMap() && frame < kSetUpFrames; ++frame) {
        co_yield engine::nextFrame;
        ui = FieldGUIManager::Get();
    }
}

void QueueEvent(int eventNo) {
    MAINCHECK_BOOTTASK task;
    task.type = MAINCHECK_BOOTTASK::TYPE_EVENT;
    task.not_del = true;
    task.main_val = eventNo;
    EvBoot().SetBootTask(task);
}

// The scene's event data is copied into the task at the time of the call, so whatever the event
// needs must be in the scene beforehand.
void QueueEventWithData(kxCScene& scene, int eventNo) {
    MAINCHECK_BOOTTASK task;
    task.type = MAINCHECK_BOOTTASK::TYPE_EVENT;
    task.not_del = true;
    task.main_val = eventNo;
    task.use_eventdata = true;
    task.evdata.CopyFrom(scene.GetEventData());
    EvBoot().SetBootTask(task);
}

// Runs one pass of the field. The steps share one PassLocals object, so a flag set by one step
// steers the later ones, and their order matters. The pass yields 0 when the loop is to go on and
// 1 when it is being left.
engine::Routine kxMainLoop() {
    const Link<kxCScene> active = GetActiveScene();
    if (!active) co_return;
    kxCScene& scene = *active;
    const Pass pass = MakeRef<PassLocals>();
    pass->pad = &mloop::GetMainPadCtrl();
    pass->pad->Update(mloop::GetMainGamePad());
    if (FieldGUIManager::Get()) pass->virtualPad = FieldGUIManager::GUIPad();
    btl_cmn::PreCheckSymbolEncount();
    SetCmdOffFlag(false);
    kx_mes::StepMessageClip();
    AutoCheckReadStreamingTiming(scene);

    if (MainLoopMode() != LM::LM_PRE_LOAD_PARTYTALK) {
        CheckTimeStep(scene);
    } else {
        co_yield StartPartyTalkWhenRead(scene);
    }

    // The mode is read anew for the next test, so a preparation that switches to LM_KX_BATTLE is
    // followed by the first battle frame in the same pass.
    if (MainLoopMode() == LM::LM_KX_PRE_BATTLE) co_yield BattlePrepare(scene);
    if (MainLoopMode() == LM::LM_KX_BATTLE) {
        co_yield BattleFrame(scene);
        co_yield 0;
        co_return;
    }

    if (BattleEndCrossFade()) {
        if (const Link<FieldGUIManager> ui = FieldGUIManager::Get()) {
            // The mini map gets ready while the field fades in, so that it shows with the rest once control starts.
            ui->PrepareMiniMap();
            if (scene.FadeCheck()) {
                ui->StartControl();
                BattleEndCrossFade() = false;
            }
        }
    }
    pass->exit_loop = false;

    // These modes take the whole pass for themselves and return before control, drawing and menus
    // are reached.
    switch (MainLoopMode()) {
        case LM::LM_RIDEOBJ_LOOP:
            if (ride_obj::RideObjectSeqLoop(scene, *pass->pad)) {
                kx_fieldmap::PauseLoadFieldBlock(false);
                x05map::PauseAnkokuMajyo(false);
                NPCVillager_RecoverStatus();
                place_mons::SeqPlaceMonsterOrder(1);
                SetMainLoopMode(LM::LM_WALK);
            }
            co_yield 0;
            co_return;
        case LM::LM_KX_CASINO:
            co_yield CasinoStep();
            co_yield 0;
            co_return;
        default: break;
    }

    pass->goto_menu = false;
    // The view mode is noted before the control step can change it, because the menu check asks
    // how the pass began.
    pass->old_viewmode = kx_ctrl::KxIsViewMode();
    pass->event_end = false;
    pass->next_lm = MainLoopMode();
    pass->old_position_menu = ControlledPosition(scene);
    scene.StepPartyNPCVillager(0);
    MAIN_CTRL_INFO& control = kx_ctrl::main_ctrl_info();
    control.fall_counter = std::min(control.fall_counter + 1, kFallCounterLimit);
    co_yield ControlModeStep(scene, pass);

    BootCheck(scene, pass);

    control.OffCtrlCancel();
    // Cleared before the step and the draw, so a MESDRAW_NOW bit that blocks the menu later in
    // this pass was set in this pass.
    control.mes_draw_sys = 0;
    kx_step::kxMainStep(scene);
    kx_fieldmap::FieldMapAutoOnOff(scene);
    // Reset before CommandMenuStep, where MenuEnd may set it for Encounters to read.
    pass->menu_end_event = false;
    kx_draw::kxMainDraw(scene);
    pass->menu_end = false;

    co_yield CommandMenuStep(scene, pass);
    if (pass->leave_now) {
        co_yield 1;
        co_return;
    }

    TalkAndFieldUI(scene, pass);
    MenuOpening(scene, pass);
    PartyTalkWhileWalking(scene, pass);
    FadeAndBackground(scene);
    // Comes before Encounters: the loop mode has left LM_WALK by then, so no walking step or
    // monster contact counts in the pass that asks for a menu.
    MenuRequest(scene, pass);
    co_yield Encounters(scene, pass);
    StreamsAndExit(scene, pass);

    // MenuEnd sets this when the player chose to return to the title. The rest of the pass still
    // runs first, and then the scene is closed and the title loop is set as the next one.
    if (pass->exit_loop) {
        InitLoopArg arg;
        arg.Initialize();
        SaveData().UserData.InitPartyNPC();
        _kx_main_exit(scene);
        mloop::NextLoop(KXLOOP::TITLE, arg);
        co_yield 1;
        co_return;
    }
    co_yield 0;
}

}  // namespace kx::kx_main
