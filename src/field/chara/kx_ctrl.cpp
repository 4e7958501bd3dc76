/*
 * Runs the player character's control for a frame: kxMainCtrl turns the stick into a
 * camera-relative velocity, moves the character against the stage collision, then lets the
 * navigator's answer start talks, events, ladders or throws. Special modes such as the ladder,
 * pushing and throwing are served first and end the frame early, so the ordinary walk runs when
 * none of them is active. One State, reached through state(), carries collision results, timers
 * and flags from frame to frame. kxMainControlInit puts it back to plain walking, and
 * kxMainCtrlSub applies the rope bridge's motion to hero and follower. The other functions answer
 * queries about the mode or probe the collision.
 */
#include "field/chara/kx_ctrl.hpp"

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/game_delta_frame.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/fennik_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/move_recorder.hpp"
#include "field/chara/navigator.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/map.hpp"
#include "field/map/map_obj_anime_manager.hpp"
#include "field/map/world/field_ship.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/kx_move.hpp"
#include "field/object/collision/move.hpp"
#include "field/object/gimmick/bridge.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "field/object/gimmick/throw_obj_manager.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "port/mglib.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/system_se_call.hpp"
#include "text/legacy/kx_mes.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"

namespace kx::kx_ctrl {
namespace {

using HideRequest = FieldGUIManager::HideRequestPatturn;

// The kinds of obstacle that the hero's walk is checked against. WalkStep uses the same set, so a
// step tried there meets what the pad's walk would meet; kxMoveCheck2 checks fewer.
constexpr auto kAllFlags = STAGE_COL_FLAG::Map | STAGE_COL_FLAG::SceneCharaAll | STAGE_COL_FLAG::PartyTalk |
                           STAGE_COL_FLAG::Tree | STAGE_COL_FLAG::PlaceShip | STAGE_COL_FLAG::Treasure;
constexpr float kStickSpeed = 5.0f;  // of the input velocity that the navigator is given
constexpr float kGravity = -0.6f;
constexpr float kFloorHeight = -2000.0f;  // below it the character has fallen through the map
// The character is put back at this height with x and z unchanged, and gravity brings him down
// again from there.
constexpr float kRescueHeight = 1400.0f;
// Scaled by the frame's rate before use. At rate 1 gravity adds -1.2 a frame, so a fall from rest
// meets this limit in its ninth frame (-10.8), if nothing else alters the velocity.
constexpr float kMaxFallSpeed = -10.0f;
constexpr float kGroundProbe = 34.0f;
constexpr float kThrowCameraDrop = 4.0f;
// Compared with a squared level distance: a frame's move of more than about 0.32 units counts as
// walking.
constexpr float kMovingSqr = 0.1f;
constexpr float kSteepPush = 0.4f;
// Auto-run that has carried the hero less than this share of the way it asked for, over this long, is held by
// whatever stands before him (a wall, a fence, a corner) and ends: a run on the spot would wait for ever.
constexpr float kAutoRunProgressShare = 0.25f;
constexpr float kAutoRunHeldSeconds = 2.0f;

// The movement record of the small creature.
constexpr float kFennikWidth = 2.0f, kFennikCheckWidth = 1.0f, kFennikHalfTall = 5.0f, kFennikTall = 17.0f,
                kFennikGroundGap = 0.5f;

float Wrap(float angle) { return mg_calc::mgAngleLimit(angle); }

/// Ticks of 60 a second in each game frame: 2.
int FrameRateFactor() { return static_cast<int>(App::FrameRate60); }

// Counts the wait for the menu's opening and the menu's events as open too, so the stick already
// stops steering during that wait.
bool MenuOpen() {
    const LM mode = kx_main::MainLoopMode();
    return mode == LM::LM_MENU || mode == LM::LM_MENU_EVENT || mode == LM::LM_MENU_OPENWAIT;
}

// Hiding and restoring go out under the same request, so the restore at a throw undoes the hide
// made when an action began. Without a GUI manager neither is sent.
void HideOnHold(bool hide) {
    if (const auto gui = FieldGUIManager::Get()) {
        if (hide)
            gui->HideRequest(HideRequest::PadTouchOnHold);
        else
            gui->RestoreRequest(HideRequest::PadTouchOnHold);
    }
}

/// 101 to 199 become 201 to 299: the object in hand is to be thrown.
void AskToThrow(const char* log) {
    // The caller must have checked the range first: 103 becomes 203, but a second call would make
    // it 303, outside the range of a throw.
    cNaviWin::navi_use += 100;
    if (cNaviWin::navi_use == 203) {
        HideOnHold(false);
        Debug::Log(log);
    }
}

bool IsLadderEvent(const CSceneEventData& event) {
    return HasAny(event.param.type, EventTypeFlag::EV_LADDER_B | EventTypeFlag::EV_LADDER_T);
}

/// The event path's refusal of a ladder.
bool LadderRefused() { return partytalk::IsPartyTalkMode() || IsTaruHold() || KxIsOwnViewMode(); }

void StartLadder(kxCScene& scene, const CSceneEventData& event) {
    const int mode =
        HasAny(event.param.type, EventTypeFlag::EV_LADDER_B) ? kx_ctrl_ext::LADDER_UP : kx_ctrl_ext::LADDER_DOWN;
    kx_ctrl_ext::InitLadder(mode, scene, event);
}

// A negative entry ends the table early; whatever stands after it is not looked at.
bool RideOkEvent(int number) {
    for (const std::int16_t ok : ride_ok_event_no) {
        if (ok < 0) break;
        if (ok == number) return true;
    }
    return false;
}

/// Queues an event of a map, or dismounts first. `close` also closes the navigator.
void BootMapEvent(const CSceneEventData& event, bool close) {
    const int number = event.param.no();
    if (number == 804) SwitchTaimatsu(0, 0);
    if (number >= 801 && number <= 804) kx_mainchara::MainCharaDrawAttrSet(2, 0);
    const bool riding = ride_obj::IsRideMode();
    // An event that may not run on a mount is not queued: the rider is only sent to dismount, and
    // the event has to be asked for again. Number 0 does neither.
    if (number != 0 && (RideOkEvent(number) || !riding)) {
        if (close) cNaviWin::CloseNaviWindow(true);
        cNaviWin::auto_event = 0;
        MAINCHECK_BOOTTASK task;
        task.type = MAINCHECK_BOOTTASK::TYPE_EVENT;
        task.use_eventdata = true;
        task.main_val = number;
        task.evdata.CopyFrom(event);
        kx_main::EvBoot().SetBootTask(task);
        Debug::Log("event no=", number, " :", event.GetFuncName().value_or(""), " :", event.param.funceventstr);
        KxCharaAutoRotOFF();
    } else if (number != 0 && riding) {
        ride_obj::RideObjAutoOffInit(kx_main::GetActiveScene().get(), true);
    }
}

/// What a press, or the bumping into a door, asks for. False ends the run.
bool EventPath(kxCScene& scene, const cNaviWin::sNaviInfo& info, bool moving) {
    // The refusals come before anything is started, and their order matters: a refused ladder also
    // closes the navigator and clears auto_event, which the later refusals leave as they are.
    const bool mapEvent = info.obj_type == cNaviWin::eNaviObj::MAPEVENT && info.edata;
    State& s = state();
    if (mapEvent && IsLadderEvent(*info.edata) && LadderRefused()) {
        Debug::Log("はしごは今は使えない");
        cNaviWin::CloseNaviWindow(true);
        cNaviWin::auto_event = 0;
        return false;
    }
    if (partytalk::IsPartyTalkMode()) return Debug::Log("パーティ会話中は無理"), false;
    // With an object in hand the event does not start. Raising handobj_automode instead holds the
    // hero still in the walking modes until kxMainCtrl finds that nothing is held and the throw
    // manager's Check gives 0.
    if (s.chrsts_mos != HAND_OBJMODE_NONE || s.chrsts_hold) {
        s.handobj_automode = true;
        Debug::Log("たる持ち中は無理");
        return false;
    }
    // Starting the dismount here lets the IsRideObjAutoOff test further down turn the event away
    // in this same call.
    if (ride_obj::IsRideMode() && mapEvent && info.edata->param.no() >= 900) ride_obj::RideObjAutoOffInit(&scene, true);
    if (s.handobj_automode) return Debug::Log("自動モードが起動中は無理"), false;
    if (ride_obj::IsRideObjAutoOff()) return Debug::Log("自動木ベクス卸は無理"), false;
    if (mapEvent && IsLadderEvent(*info.edata)) {
        StartLadder(scene, *info.edata);
        cNaviWin::CloseNaviWindow(true);
        cNaviWin::auto_event = 0;
        return false;
    }
    // Only map events become boot tasks. A villager's talk is asked for through navi_talk, and
    // only while the hero stands; other kinds just close the navigator.
    if (!mapEvent) {
        if (info.kind == cNaviWin::eNaviKind::NPC) {
            if (!moving) cNaviWin::navi_talk = cNaviWin::Talk::NPC;
        } else {
            cNaviWin::CloseNaviWindow(true);
        }
        return false;
    }
    BootMapEvent(*info.edata, true);
    return true;
}

// Acts on the pressed balloon by its kind. Kinds that open something raise `event` and go on to
// EventPath, whose result is not needed here, while carrying, throwing and pushing leave their
// progress in navi_use for later frames.
void HandlePress(kxCScene& scene, int press, bool moving) {
    State& s = state();
    cNaviWin::sNaviInfo info;
    cNaviWin::GetNaviInfo(info, cNaviWin::GetPressNum());
    using K = cNaviWin::eNaviKind;
    bool event = false;
    switch (info.kind) {
        case K::TARU:
        case K::TSUBO:
        case K::JYORO:
            // A navi_use other than 0 means that an action is already under way, so no second
            // object is taken up. It changes only when InitThrowCtrl answers 1; otherwise it stays
            // 0 and the end of this function closes just the pressed window.
            if (cNaviWin::navi_use == 0 && kx_ctrl_ext::InitThrowCtrl(&scene, info.mparts) == 1) {
                cNaviWin::navi_use = static_cast<int>(info.kind);
                cNaviWin::BalloonReset(0);
                if (info.kind == K::JYORO) {
                    Debug::Log("I wiil get JYORO");
                    s.naviInfo_buf = info;
                }
            }
            break;
        case K::TAKARA:
            cNaviWin::BalloonReset(0);
            event = true;
            break;
        case K::NPC:
            // A press by the player sets fst_move himself, which lifts the bar on talks that
            // kxMainCtrl sets after a notice.
            if (press == cNaviWin::NAVI_BALLOON_PRESS || press == cNaviWin::NAVI_OK_PRESS) {
                cNaviWin::fst_move = 1;
                cNaviWin::VillTalkId_jn = -1;
                // A balloon tapped under auto-run is the player's own tap, not a step of a walk that he steers: the
                // run ended as the tap landed, and the talk opens now, as a thing's does, rather than at a stop.
                if (std::exchange(s.runEndedForTalk, false)) moving = false;
            }
            // A talk needs a standing hero. Only one that opens by itself plays the OK sound here.
            if (cNaviWin::fst_move != 0 && !moving) {
                if (press == cNaviWin::NAVI_AUTO_TALK) kx_sound::SystemSePlay(SystemSeCall::SY_OK);
                event = true;
            }
            break;
        case K::JNAGE:
            // 101 to 199 means that an object is in hand; the press moves it to the throwing
            // range, for example 103 to 203.
            if (cNaviWin::navi_use > 100 && cNaviWin::navi_use < 200) {
                AskToThrow("I throw JYORO_2");
                cNaviWin::BalloonReset(0);
                Debug::Log("eNaviKind.JNAGE:cNaviWin.navi_use=", cNaviWin::navi_use);
            }
            break;
        case K::PUSH:
            if (cNaviWin::navi_use == 0) {
                // Lies outside 101 to 199, so the throwing code passes over a push.
                cNaviWin::navi_use = 1001;
                cNaviWin::BalloonReset(0);
            }
            break;
        case K::FENNIKEXTRA: event = true; break;
        default:
            cNaviWin::BalloonReset(1);
            event = true;
            break;
    }
    if (event) {
        cNaviWin::GetNaviInfo(info, cNaviWin::GetPressNum());
        EventPath(scene, info, moving);
    }
    // An action that has begun closes the whole navigator and hides the hold controls until
    // AskToThrow restores them; otherwise the close is limited to the pressed number.
    if (cNaviWin::navi_use != 0) {
        cNaviWin::CloseNaviWindow(true);
        HideOnHold(true);
    } else {
        cNaviWin::CloseNaviWindow(cNaviWin::GetPressNum(), true);
    }
}

/// No press this frame, and nothing to walk into: perhaps a landing of the ship.
void NoEventShipLanding(kxCScene& scene) {
    State& s = state();
    Ref<CFuncPoint> point;
    std::optional<std::string> mapName;
    if (!field_sub::CheckShipEvent_2(scene, point, mapName)) return;
    // An object in hand has to go first: raising handobj_automode here also keeps the landing
    // question from opening in this frame.
    if (IsTaruHold()) s.handobj_automode = true;
    if (!s.handobj_automode) ship_ctrl2::InitShipLandingYesNo_2(scene, point, mapName);
}

/// An event point that the player has walked into. False ends the run.
bool PendingAutoEvent(kxCScene& scene) {
    State& s = state();
    if (ride_obj::IsRideMode()) {
        // auto_event is left set while the rider dismounts, so that a later frame can still take
        // the event up. The throwing branch below does the same.
        if (!ride_obj::IsRideObjAutoOff()) ride_obj::RideObjAutoOffInit(&scene, true);
        return false;
    }
    if (cNaviWin::navi_use > 100 && cNaviWin::navi_use < 200) {
        AskToThrow("I throw JYORO_3");
        s.handobj_automode = true;
        Debug::Log("auto_event wait1");
        return false;
    }
    const CSceneEventData& event = cNaviWin::state().mAutoEventData;
    if (IsLadderEvent(event)) {
        if (LadderRefused())
            Debug::Log("はしごは今は使えない");
        else
            StartLadder(scene, event);
        cNaviWin::CloseNaviWindow(true);
        cNaviWin::auto_event = 0;
        return false;
    }
    cNaviWin::auto_event = 0;
    // `event` refers to the navigator's own state, so BootMapEvent is given a copy that changes
    // there cannot reach.
    const CSceneEventData copy = event;
    BootMapEvent(copy, false);
    KxCharaAutoRotOFF();
    return true;
}

/// The walker's footprint as the pad's walk checks it.
void WalkerFootprint(MoveCheckInfo& info) {
    // The slope limit is cos 60 = 0.5: ground whose normal has a y of 0.5 or more can be stood on,
    // and steeper faces count as walls. MoveCharacter and WalkStep share these sizes so that both
    // judge a place alike.
    info.width = 10.0f;
    info.wall_slope = std::cos(60.0f * mg_calc::kDegToRad);
    info.width_chk_height = 4.0f;
}

/// The rope bridge's part of the movement, and the slide stop against walls.
struct Move {
    // `end` is where the last substep finished. `displacement` adds up each substep's velocity as
    // it stands after the check, so it need not equal end - start.
    Vec3 start, end, displacement;
    bool hit = false;
};

// Leaves out y, so that gravity and slopes do not pass for progress.
float LevelLength(Vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

/// Ends auto-run once the hero has stood against what holds him for a while. `asked` is the level distance that the
/// run asked of this frame's move, 0 while it steers nowhere (the camera still turning back behind him).
void EndHeldAutoRun(float asked, Vec3 now) {
    State& s = state();
    const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad();
    if (!pad || !pad->isAutorun || asked <= 0.0f) {
        s.autorunWatched = false;
        return;
    }
    // The first frame of a run only notes the place; measuring starts with the next one.
    if (!std::exchange(s.autorunWatched, true)) {
        s.autorunFrom = now;
        s.autorunAsked = s.autorunSeconds = 0.0f;
        return;
    }
    s.autorunAsked += asked;
    s.autorunSeconds += GameDeltaFrame::GetDeltaTime();
    // Measures the straight line from the window's start, so jittering against a wall gains
    // nothing. With 10 asked a frame, 60 has been asked after six frames: a hero 15 away opens a
    // new window, while one only 8 away stays in the old one, and its time runs on toward the
    // limit.
    if (LevelLength(now - s.autorunFrom) >= s.autorunAsked * kAutoRunProgressShare) {
        s.autorunFrom = now;
        s.autorunAsked = s.autorunSeconds = 0.0f;
    } else if (s.autorunSeconds >= kAutoRunHeldSeconds) {
        pad->ResetAutoButton();
        s.autorunWatched = false;
    }
}

// Moves a copy of the position through the collision in one or more substeps and returns the
// outcome. The character itself is not moved: kxMainCtrl still corrects the result before it sets
// the position. The ground and wall findings stay in the shared g_MoveInfo.
Move MoveCharacter(CCharacter2& chara, Vec3& velocity, COL_SELECT select, bool on_tarap) {
    State& s = state();
    MoveCheckInfo& info = s.main_ctrl_info.g_MoveInfo;
    const bool bridge = kx_ctrl_ext::IsBridgeExecuting();
    const bool riding = ride_obj::IsRideMode();
    const bool fast = App::FixedFrameRate >= 30;
    int steps = 1;
    float share = 1.0f;
    // On foot the substeps add up to the whole velocity: one full step, or two halves below 30
    // frames a second, which shortens each check. A mount covers more: a velocity of 10 gives 2 x
    // 10 = 20 at 30 frames or above, and 4 x 4.3 = 17.2 below.
    if (bridge || !riding) {
        if (!fast) steps = 2, share = 0.5f;
    } else {
        steps = fast ? 2 : 4;
        share = fast ? 1.0f : 0.43f;
    }
    // On the bridge the sizes stay as the caller's Initialize left them.
    if (!bridge) {
        WalkerFootprint(info);
        if (MainViewMode == MAINVIEW_FENNIK) {
            info.width = kFennikWidth;
            info.check_width = kFennikCheckWidth;
            info.half_tall = kFennikHalfTall;
            info.tall = kFennikTall;
            // cos 70 is about 0.34, so the creature can stand on steeper ground than the hero,
            // whose limit is 0.5.
            info.wall_slope = std::cos(70.0f * mg_calc::kDegToRad);
            info.ground_gap = kFennikGroundGap;
        }
    }
    Move move{chara.GetPosition(), chara.GetPosition(), {}};
    for (int step = 0; step < steps; ++step) {
        // Each substep starts where the last one ended but takes its velocity afresh, so a change
        // to v in one check does not carry into the next. `hit` stays true once any substep has
        // touched something.
        Vec3 v = velocity * share;
        move.hit |= move::StageMoveCheck(select, kAllFlags, move.end, v, move.end, info, COLATR_CHARA_PASS::CTRLCHR,
                                         on_tarap, true);
        move.displacement += v;
    }
    return move;
}

}  // namespace

State& state() { return engine::Immortal<State>(); }

engine::Routine kxMainCtrl(kxCScene* scene_ptr, CPadControl* pad_ptr) {
    State& s = state();
    // The count of pushing against a door lives only through an unbroken run of frames: if the
    // last frame did not raise colhit_continue, it starts again from 0.
    if (s.colhit_continue == 0) s.colhit_count = 0;
    s.colhit_continue = 0;
    if (!scene_ptr || !pad_ptr) co_return;
    kxCScene& scene = *scene_ptr;
    CPadControl& pad = *pad_ptr;
    const Ref<CCharacter2> chara = scene.GetControlChara();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (!chara || !camera || s.main_ctrl_info.CheckCtrlCancel()) co_return;
    Vec3 inputVelocity;

    if (kx_ctrl_ext::CheckLadderMode()) {
        kx_ctrl_ext::LadderControl(scene, pad);
        co_return;
    }
    if (kx_ctrl_ext::IsPushControl()) {
        kx_ctrl_ext::PushCtrlLoop(scene, pad);
        co_return;
    }
    if (kx_ctrl_ext::IsThrowControl()) {
        kx_ctrl_ext::ThrowCtrlLoop(scene, pad);
        co_return;
    }
    if (ship_ctrl2::IsShipLandingYesNo_2()) {
        // Waits for the question's own loop; a result other than 0 means that it is finished and
        // can be closed.
        co_yield ship_ctrl2::LoopShipLandingYesNo_2(scene_ptr);
        if (ship_ctrl2::LoopShipLandingYesNo_2_ret != 0) ship_ctrl2::ExitShipLandingYesNo_2();
        co_return;
    }
    if (partytalk::IsPartyTalkMode()) {
        chara->SetMotion("立ち");
        if (cNaviWin::UpdatePartyTalk(scene, chara->GetPosition(), inputVelocity, {}, 0, 0) != 0) {
            cNaviWin::CloseNaviWindow(true);
        }
        co_return;
    }
    if (!ride_obj::RideObjAutoOffLoop(scene)) co_return;
    if (ride_obj::IsRideMode() && pad.Btn(pad_def::BTN_BIRD_LANDING)) {
        ride_obj::RideObjAutoOffInit(&scene, true);
        co_return;
    }

    Vec3 start = chara->GetPosition();
    const float startYaw = chara->GetRotation().y;
    const float factor = static_cast<float>(FrameRateFactor());
    const float rate = GameDeltaFrame::MOTSPEED_ADJUSTRATE();
    const float cameraYaw = camera->GetAngleY();

    float sx = 0.0f, sy = 0.0f;
    kx_ctrl_ext::GetCtrlInputVolume(sx, sy);
    const bool stickMoved = sx != 0.0f || sy != 0.0f;
    if (stickMoved) {
        InputVolumeRestriction(sx, sy);
        // The cap is SHIFT_MOVE_FRAME frames expressed in seconds. The max keeps a frame rate of 0
        // from dividing by zero.
        const float cap = static_cast<float>(SHIFT_MOVE_FRAME) / static_cast<float>(std::max(App::FixedFrameRate, 1));
        s.move_time = std::min(s.move_time + GameDeltaFrame::GetDeltaTime(), cap);
        camera->SetUserStop(false);
        camera->StepOffsetOfs(0.04f, 0.875f);
    } else {
        s.move_time = 0.0f;
    }

    if (s.chrsts_throw_obj_cameramode) {
        Vec3 thrown;
        kx_main::KxTrowObjMan().GetActiveThrowObjPos(thrown);
        // The camera leaves the thrown object as soon as the player steers, or once the object is
        // more than 4 units below the hero.
        if (stickMoved || thrown.y < start.y - kThrowCameraDrop) s.chrsts_throw_obj_cameramode = false;
    }
    if (partytalk::IsPartyTalkMode()) sx = sy = 0.0f, s.no_input_time = 0;
    if (HaveTorch() || ride_obj::IsRideMode()) s.no_input_time = 0;

    const float inputScale = kStickSpeed * factor * rate;
    if (!MenuOpen()) {
        // Turns the stick by the camera's yaw. At yaw 0 and rate 1 a full sx gives (10, 0); at a
        // yaw of 90 degrees a full sy gives x = 10 and z = 0. With the menu open the input
        // velocity stays zero.
        inputVelocity.x = (sx * std::cos(cameraYaw) + sy * std::sin(cameraYaw)) * inputScale;
        inputVelocity.z = (sy * std::cos(cameraYaw) - sx * std::sin(cameraYaw)) * inputScale;
    }
    // Only the vertical part is carried over from the last frame; the level part comes from the
    // stick anew. The rate enters squared because the velocity is a distance per frame, and so an
    // acceleration grows with the square of the frame's length.
    Vec3 velocity(inputVelocity.x, chara->GetVelo().y + factor * kGravity * rate * rate, inputVelocity.z);
    if (MainViewMode != MAINVIEW_WALK) velocity.x = velocity.z = 0.0f;
    s.slip_check_density = 0.0f;

    if (MainViewMode == MAINVIEW_WALK || MainViewMode == MAINVIEW_X04) {
        NormalCharaIF(scene, velocity, sx, sy);
        // Clears the vertical part as well, so gravity does not pull either while the object in
        // hand is being dealt with.
        if (s.handobj_automode) velocity = {};
        // Still the last frame's finding: it is cleared further down, just before this frame's
        // move. A walk that a slippery face stopped thus shows the standing motion.
        if (s.slip_flag) {
            chara->ExchgStep(1.0f, motion::MTN_STEP_DEF);
            chara->SetMotion(s.chrsts_mos == HAND_OBJMODE_HAVING ? "持ち上げ立ち" : GetStandMotion());
        }
        if (velocity.x != 0.0f || velocity.z != 0.0f) {
            KxCharaAutoRotOFF();
        } else if (s.CharaAngleTargetFlag && !kx_ctrl_ext::IsNowFall()) {
            // Each frame closes a quarter of the remaining turn: from 0 toward 1.0 the yaw becomes
            // 0.25, then 0.4375. The turn ends when the yaw from before the step is within 0.01 of
            // the target, and any walking cancels it.
            const float yaw = Wrap(startYaw + Wrap(s.CharaAngleTarget - startYaw) / 4.0f);
            chara->SetRotation(0.0f, yaw, 0.0f);
            s.CtrlRotnext_angle = yaw;
            if (std::abs(Wrap(startYaw - s.CharaAngleTarget)) > 0.01f) {
                if (!IsTaruThrowing()) chara->SetMotion(GetSteppingMotion());
                ride_obj::SetRideObjectMotion(scene, GetSteppingMotion());
            } else {
                KxCharaAutoRotOFF();
            }
        }
    } else if (MainViewMode == MAINVIEW_FENNIK) {
        fennik_ctrl::FennikCtrl(scene, velocity, sx, sy);
        // The creature's slope offset is in force only for the collision check; it is taken off
        // move.end again after FennikMoveCheck.
        start.y += fennik_ctrl::GetFennikSlopeY();
        chara->SetPosition(start);
    }

    MAIN_CTRL_INFO& control = s.main_ctrl_info;
    // g_MoveInfo still holds the last frame's check here. It has to be read and copied to
    // g_MoveInfo_his before Initialize readies it for this frame, since the slip control and the
    // onTarap test work from that copy.
    if (control.g_MoveInfo.foot) {
        control.fall_counter = 0;
        control.now_falling = false;
    } else {
        control.now_falling = true;
    }
    control.g_MoveInfo_his.CopyFrom(control.g_MoveInfo);
    control.g_MoveInfo.Initialize();
    if (partytalk::IsPartyTalkMode()) co_return;

    const bool collisionOff = kx_main::GetMainDrawInfo().CheckBit(MAIN_CHECKCOLOFF);
    const COL_SELECT select = collisionOff ? COL_SELECT::NONE : COL_SELECT::CHARA;
    const bool onTarap = control.g_MoveInfo_his.IsOnTarap();
    if (!collisionOff && !ride_obj::IsRideMode()) {
        const std::optional<std::string> motion = chara->GetNowMotionName();
        const int kind = motion == GetWalkMotion() && s.slip_check_density < 0.6f ? kx_ctrl_ext::SLIP_MOT_WALK
                                                                                  : kx_ctrl_ext::SLIP_MOT_RUN;
        const int attribute = static_cast<int>(control.g_MoveInfo_his.fpoly->attr.atari);
        // Two passes below 30 frames a second match the two substeps that a walk takes at that
        // rate.
        for (int pass = App::FixedFrameRate < 30 ? 2 : 1; pass > 0; --pass) {
            kx_ctrl_ext::kxSlipCtrl(attribute, control.m_SlipInfo, velocity, kind);
        }
    }

    auto& bridgeInfo = hanging_bridge::g_hb_bridgeInfo;
    bridgeInfo[0].swing = false;
    bridgeInfo[0].swing_amp = 0.0f;
    s.slip_flag = false;

    // Taken before the move, so it tells what was wanted, not what the walls allowed;
    // EndHeldAutoRun compares the two.
    const float asked = LevelLength(velocity);
    Move move = MoveCharacter(*chara, velocity, select, onTarap);
    MoveCheckInfo& info = control.g_MoveInfo;
    // Cancels only the level part of the move, so the hero still settles onto the ground at the
    // ladder's foot.
    if (kx_ctrl_ext::HoldsAtLadderFoot(move.start, inputVelocity)) {
        move.end.x = move.start.x;
        move.end.z = move.start.z;
        move.displacement.x = move.displacement.z = 0.0f;
    }
    if (kx_ctrl_ext::IsBridgeExecuting()) {
        if (chara->CheckFootEffect() >= 0) {
            const bool swing = glm::length(move.displacement) > 3.0f;
            bridgeInfo[0].swing = swing;
            bridgeInfo[0].swing_amp = swing ? 0.5f : 0.2f;
        }
        // Two things end the bridge's control: the hero must stand on ground that is not the
        // bridge, and the bridge must have gone back to BRG_NULL. In the air it goes on.
        if (info.foot && info.fpoly->attr.atari != COLATR_CHARA_ATARI::SHAKE_BRIDGE &&
            kx_main::h_bridge().GetStatus() == CBridge::BRG_NULL) {
            kx_ctrl_ext::KxCtrlBridgeEnd();
        }
    } else {
        if (MainViewMode == MAINVIEW_FENNIK) {
            fennik_ctrl::FennikMoveCheck(scene, info);
            move.end.y -= fennik_ctrl::GetFennikSlopeY();
        }
        // slip_flag is kept for the next frame's choice of motion, while the velocity is stopped
        // at once so that it is not stored with the character.
        if (kx_move::StageMoveCheckSlipHitPoly(select, kAllFlags, move.end, move.start, velocity, info.width,
                                               onTarap) == kx_move::SlipHit::Stopped) {
            s.slip_flag = true;
            velocity.x = velocity.z = 0.0f;
        }
        // The follower may step onto the bridge before the hero does; either of them sets it up.
        const MoveCheckInfo& follower = npcload::npcMoveInfo();
        if ((info.foot && info.fpoly->attr.atari == COLATR_CHARA_ATARI::SHAKE_BRIDGE) ||
            (follower.foot && follower.fpoly->attr.atari == COLATR_CHARA_ATARI::SHAKE_BRIDGE)) {
            kx_ctrl_ext::KxCtrlBridgeSetUp(scene);
        }
    }

    // Has to follow the corrections above, because the ground is looked up under the corrected
    // move.end.
    kx_move::Stage_kxGetCPolyAttr(select, kAllFlags, info, move.end, kGroundProbe);
    if (info.IsOnTarap() || onTarap) info.water = false;

    if (info.foot) {
        // The stored velocity comes back through GetVelo in the next frame. Without this, gravity
        // would pile up while he stands, and he would leave a ledge already falling fast.
        if (velocity.y < 0.0f) velocity.y = 0.0f;
        CheckSlope(info.fpoly.get(), move.start, move.end, velocity);
        if (kx_ctrl_ext::IsNowFallType() == 1) {
            // In fall type 1, ground flat enough to stand on moves the fall to type 2. On a
            // steeper face he is pushed 0.4 units a frame along his yaw, so that he does not hang
            // there.
            if (info.fpoly->normal().y >= info.wall_slope) {
                kx_ctrl_ext::SetFallType(2);
                chara->SetMotion("落ち", MTN::NO_LOOP | MTN::NO_INT);
            } else {
                move.end += GetRotVector(chara->GetRotation().y, kSteepPush);
            }
        }
        const int foot = kx_main::GetMainCtrlMode() == CM::CM_FENNIK
                             ? fennik_ctrl::GetFennikFootSeNo()
                             : static_cast<int>(kx_move::GetFootSoundID(scene.GetMainMap().get(), info.fpoly.get()));
        chara->SetFootSeNo(foot);
        ride_obj::SetFootEffectRideObject(scene, foot);
    } else if (!kx_ctrl_ext::IsNowFall() && MainViewMode == MAINVIEW_WALK && !s.handobj_automode &&
               !ride_obj::IsRideMode()) {
        if (kx_ctrl_ext::CheckFallCharacter(&scene, chara.get(), move.start, move.end)) {
            if (IsTaruHold()) {
                // A hero with an object in hand does not fall: he is set back by twice the
                // displacement. An unhindered step from x = 10 to 13 ends at 7, one step behind
                // its start, and the object is then dealt with first.
                move.end -= move.displacement * 2.0f;
                s.handobj_automode = true;
            } else {
                kx_ctrl_ext::BootFallAction(scene, *chara);
            }
        }
    }

    velocity.y = std::max(velocity.y, kMaxFallSpeed * rate);
    if (move.end.y < kFloorHeight) move.end.y = kRescueHeight;
    chara->SetPosition(move.end);
    chara->SetVelo(velocity);
    EndHeldAutoRun(asked, move.end);

    if (move.hit) s.colhit_continue = 1;
    // Only places with ground underfoot are recorded, so the record holds no point from the middle
    // of a fall.
    if (info.foot) kx_main::MoveRecorder().SetStackPos(move.end.x, move.end.y, move.end.z);
    control.CheckEncTile(scene, move.end.x, move.end.y, move.end.z);

    const std::optional<std::string> fov = kx_main::GetDefaultFovName(scene);
    if ((!fov || *fov == "normal" || *fov == "normal_h") && info.foot) {
        camera->ActiveDistControl(HasAny(info.fpoly->attr.pass, COLATR_CHARA_PASS::SP_CAMERA));
    }
    kx_ctrl_ext::kxMoveEffect(&scene, chara.get(), &info);
    const int passBits = static_cast<int>(info.fpoly->attr.pass);
    // Bit 4 switches the weather off, except when all eight bits are set: 4 gives false, while 3
    // and 255 give true.
    scene.SetWeatherFlag(passBits == 255 || (passBits & 4) == 0);

    // The one place in the frame where the automatic handling ends: nothing thrown may be left, no
    // message showing and nothing in hand.
    if (s.handobj_automode && kx_main::KxTrowObjMan().Check() == 0 &&
        (control.mes_draw_sys & MAIN_CTRL_INFO::MESDRAW_NOW) == 0 && !IsTaruHold()) {
        s.handobj_automode = false;
    }
    ride_obj::RideObjectCam(scene.GetActiveCamera().get(), move.displacement);

    // The navigator.
    if (cNaviWin::navi_action != 1) {
        cNaviWin::navi_talk = cNaviWin::Talk::None;
        co_return;
    }
    // These two go on to 201 and 202 without a press. Other values of the range wait for a JNAGE
    // press or for an event that needs the hands free.
    if (cNaviWin::navi_use == 101 || cNaviWin::navi_use == 102) {
        cNaviWin::navi_use += 100;
        co_return;
    }
    if (cNaviWin::auto_event != 0) {
        if (s.handobj_automode) co_return;
        // The object goes first. auto_event stays set, so the event can still be taken up in a
        // later frame.
        if (cNaviWin::navi_use > 100 && cNaviWin::navi_use < 200) {
            AskToThrow("I throw JYORO_1");
            s.handobj_automode = true;
            Debug::Log("auto_event wait0");
            co_return;
        }
    }
    const bool systemMessage = kx_mes::IsSysMessageActive(scene);
    const Link<VirtualPadDir8> guiPad = FieldGUIManager::GUIPad();
    if (cNaviWin::naviwinActStat > 0) {
        cNaviWin::CloseNaviWindow(false);
        if (!systemMessage) co_return;
        // 2000 is a passing mark for the Update call below, which sees it in place of 0; it is set
        // back to 0 right after.
        if (cNaviWin::navi_use == 0) cNaviWin::navi_use = 2000;
        // A hero who stands while a notice is read (what a throw found, say) has not stopped beside whoever's balloon
        // comes back as it closes: nobody starts a talk by himself until the hero has walked on and stopped again.
        if (!guiPad || !guiPad->isOperating) cNaviWin::fst_move = 0;
    }
    // The run ends as a villager's balloon is tapped, so that it does not carry the hero out of his reach in the
    // moment before the press is answered.
    if (const Link<TalkBalloonControl> balloons = FieldGUIManager::GUIBalloon(); balloons && guiPad) {
        const int slot = balloons->pressIndex;
        // The index is tested before use, because the balloons' pressIndex need not name an entry
        // of NaviWinInfo.
        const bool villager = engine::HasIndex(cNaviWin::state().NaviWinInfo, slot) &&
                              cNaviWin::state().NaviWinInfo[slot].info.kind == cNaviWin::eNaviKind::NPC;
        if (guiPad->isAutorun && balloons->IsPressPending() && villager) {
            guiPad->ResetAutoButton();
            s.runEndedForTalk = true;
        }
    }
    bool moving = false;
    if (DebugDefs::UI_FIELDUx_SCENE_OFF)
        moving = false;
    else if (guiPad && guiPad->isOperating)
        moving = true;
    else  // level only: gravity pulls at a standing player's feet every frame, and that is no move
        moving = move.displacement.x * move.displacement.x + move.displacement.z * move.displacement.z > kMovingSqr;

    const int press =
        cNaviWin::Update(scene, move.end, inputVelocity, s.m_EventData, moving ? 1 : 0, cNaviWin::navi_use);
    if (cNaviWin::navi_use == 2000) cNaviWin::navi_use = 0;
    // Pushing counts only while mDoorExist is 2; any other value throws away what has been
    // counted, so the count cannot carry over from a plain wall to a door.
    if (cNaviWin::state().mDoorExist != 2) s.colhit_count = s.colhit_continue = 0;
    if (AccompaniedNPC* companion = AccompaniedNPC::Get(); companion && companion->IsRequestTalkNPC()) {
        cNaviWin::navi_talk = cNaviWin::Talk::AccompaniedNPC;
        // Cleared at once, so one request opens one talk.
        companion->ClearRequest();
    }

    bool eventTaken = false;
    // The mark outlives the frames in which the tap is still pending, and is dropped once no press
    // came of it; otherwise it would let a later, unrelated press open a talk on the move.
    if (const Link<TalkBalloonControl> balloons = FieldGUIManager::GUIBalloon();
        press == cNaviWin::NAVI_NONE && !(balloons && balloons->IsPressPending()))
        s.runEndedForTalk = false;
    if (press != cNaviWin::NAVI_NONE) {
        HandlePress(scene, press, moving);
        s.runEndedForTalk = false;
        eventTaken = true;
    } else if (const std::optional<CSceneEventData> foot = cNaviWin::PushedLadderFoot()) {
        // Held into a ladder's foot, the player climbs it as its balloon's press would take him: the walls' push-out
        // may carry one who pushes into the wall behind it past it before a finger reaches the balloon.
        cNaviWin::sNaviInfo ladder;
        ladder.kind = cNaviWin::eNaviKind::LADDER_B;
        ladder.obj_type = cNaviWin::eNaviObj::MAPEVENT;
        ladder.edata = MakeRef<CSceneEventData>(*foot);
        ladder.pos = foot->matPos();
        EventPath(scene, ladder, moving);
        co_return;
    } else if (cNaviWin::state().mDoorExist == 2 && s.colhit_count > colhit_evcount) {
        // Makes the next frame start its count from 0, so if EventPath refuses the door, the
        // player must push for the full time again.
        s.colhit_continue = 0;
        kx_sound::SystemSePlay(SystemSeCall::SY_OK);
        cNaviWin::sNaviInfo door;
        door.kind = cNaviWin::eNaviKind::DOOR;
        door.obj_type = cNaviWin::eNaviObj::MAPEVENT;
        door.edata = MakeRef<CSceneEventData>(cNaviWin::state().mDoorEventData);
        door.pos = door.edata->pos;
        eventTaken = EventPath(scene, door, moving);
        if (!eventTaken) co_return;
    } else if (cNaviWin::auto_event == 0) {
        NoEventShipLanding(scene);
    } else if (!PendingAutoEvent(scene)) {
        co_return;
    }

    // Counts only frames in which the hero both moves and touches something; standing still breaks
    // the run. The sum grows by the frame's delta, so the time needed at a door does not hang on
    // the frame rate.
    if (!moving)
        s.colhit_continue = 0;
    else if (s.colhit_continue == 1)
        s.colhit_count += GameDeltaFrame::GetDeltaFrame();
}

// Besides its own flags this ends the ladder, the push and the ship landing question, since
// kxMainCtrl serves those before the walk and one left on would keep the hero from walking.
void kxMainControlInit(kxCScene& scene) {
    State& s = state();
    s.colhit_count = s.colhit_continue = 0;
    s.move_time = 0.0f;
    MainViewMode = MAINVIEW_WALK;
    s.OwnViewInfo.viewAngleH = s.OwnViewInfo.viewAngleV = 0.0f;
    s.move_chara = false;
    BrokenObjCameraOff();
    kx_ctrl_ext::InitFallControl();
    s.handobj_automode = false;
    kx_ctrl_ext::ClearSlipDown();
    scene.ResetStatus(SCNID::CHARA, scene.GetControlCharaID(), SCN_ST::DRAW_OFF);
    KxCharaAutoRotOFF();
    s.CharaAngleTarget = 0.0f;
    s.CharaCameraAngleSub = 0.0f;
    kx_ctrl_ext::EndLadder(scene);
    ResetCharaIF();
    kx_ctrl_ext::InitPushCtrl(nullptr, {}, nullptr);
    ride_obj::RideObjAutoOffInit(&scene, false);
    ship_ctrl2::ExitShipLandingYesNo_2();
}

// Only forgets the object in hand: it is neither thrown nor put down here, and the pointer is
// merely dropped.
void ResetCharaIF() {
    State& s = state();
    s.chrsts_hold = false;
    s.chrsts_mos = HAND_OBJMODE_NONE;
    s.chrsts_hand_ptr = nullptr;
    s.chrsts_hand_obj = false;
    s.fast_input = false;
    s.no_input_time = 0;
}

// Leaves the view mode and the object in hand alone, unlike kxMainControlInit.
void KxCtrlMapjumpReset() {
    State& s = state();
    s.move_chara = false;
    s.horse_sound_dist = 0.0f;
    s.horse_sound_cnt = 20;
}

void kxMainCtrlSub(kxCScene& scene, CPadControl& /*pad*/) {
    const LM mode = kx_main::MainLoopMode();
    // The bridge keeps moving behind an open menu as well as during the walk.
    if ((mode != LM::LM_WALK && !MenuOpen()) || !kx_ctrl_ext::IsBridgeExecuting()) return;
    CBridge& bridge = kx_main::h_bridge();
    bridge.Update();
    auto& info = hanging_bridge::g_hb_bridgeInfo;
    const Ref<CCharacter2> chara = scene.GetControlChara();
    Ref<CCharacter2> follower;
    if (scene.GetPartyNPCNum() > 0) follower = scene.GetCharacter(npcload::GetSceneCharacterNo(scene.GetPartyNPCID(0)));
    // Slot 0 is the hero and slot 1 the first party NPC. Positions and velocities are copied in,
    // changed by OnChara and copied back, so whatever else moves the two must do so before or
    // after this block. A missing character's slot is neither filled nor written back.
    if (chara) info[0].pos = chara->GetPosition(), info[0].velo = chara->GetVelo();
    if (follower) info[1].pos = follower->GetPosition(), info[1].velo = follower->GetVelo();
    bridge.OnChara(info, &scene);
    if (chara) chara->SetPosition(info[0].pos), chara->SetVelo(info[0].velo);
    if (follower) follower->SetPosition(info[1].pos), follower->SetVelo(info[1].velo);
    if (MenuOpen() && info[0].on) info[0].swing = false;
}

bool KxIsWalkMode() { return MainViewMode == MAINVIEW_WALK; }
bool KxIsViewMode() { return MainViewMode == MAINVIEW_EYE; }
// The own view can be on in two ways, through the view mode or through the control info, and
// callers such as the ladder's refusal must respect both.
bool KxIsOwnViewMode() { return KxIsViewMode() || state().main_ctrl_info.IsOwnView(); }
void KxSetViewMode(int mode) { MainViewMode = mode; }
int KxGetViewMode() { return MainViewMode; }

bool IsNowSpAction() {
    return state().chrsts_mos > HAND_OBJMODE_NONE || kx_ctrl_ext::CheckLadderMode() || kx_ctrl_ext::IsPushControl() ||
           ship_ctrl2::IsShipLandingYesNo_2() || kx_ctrl_ext::IsNowFall() || ride_obj::IsRideObjAutoOff();
}

// Unlike IsNowSpAction this lets ladders, pushing and a merely held object pass, but it also waits
// until the throw manager's Check gives 0.
bool IsCheckEnableTimeStep() {
    return !kx_ctrl_ext::IsNowFall() && !IsTaruThrowing() && !ride_obj::IsRideObjAutoOff() &&
           kx_main::KxTrowObjMan().Check() == 0;
}

void PauseObjectAnimeManager(int pause) { ScriptFunc::GetMapObjAnimeManager().SetPause(pause); }

bool IsEnableHeadCtrl() { return !kx_ctrl_ext::CheckLadderMode(); }

int pause_npc_replace_event(kxCScene& scene) {
    // On a ladder the climbing motion must stay, and during a field background load the character
    // is left alone. The result is 0 on each path.
    if (kx_ctrl_ext::CheckLadderMode() || kx_fieldmap::IsFieldLoadBG()) return 0;
    if (const Ref<CCharacter2> chara = scene.GetControlChara()) chara->SetMotion(GetStandMotion());
    return 0;
}

bool CheckCancelDistEvent(int event_no) {
    switch (event_no) {
        case 200:
        case 250:
        case 251:
        case 252:
        case 700:
        case 800:
        case 801:
        case 802:
        case 803:
        case 804:
        case 805:
        case 900: return true;
        default: return false;
    }
}

int cmpEventFuncSortData(const CSceneEventData& a, const CSceneEventData& b) { return a.CompareTo(b); }

// Answers only whether something lies between the two points; where it was hit is discarded.
bool CheckConflictObject(int col_select, int col_flag, Vec3 p0, Vec3 p1) {
    RaycastHit hit;
    return move::StageCheckHit(static_cast<COL_SELECT>(col_select), static_cast<STAGE_COL_FLAG>(col_flag), p0, p1, hit,
                               true, COLATR_CHARA_PASS::CTRLCHR);
}

// Tries one level step without moving the character: the caller has to set the returned position.
// The check fills a local MoveCheckInfo, so the findings that kxMainCtrl keeps between frames stay
// untouched. step.y is ignored, and an empty result means that the walker should stay where he is.
std::optional<Vec3> WalkStep(const CCharacter2& chara, Vec3 step) {
    const MAIN_CTRL_INFO& control = state().main_ctrl_info;
    const bool collisionOff = kx_main::GetMainDrawInfo().CheckBit(MAIN_CHECKCOLOFF);
    const Vec3 start = chara.GetPosition();
    // With collision switched off nothing stands in the way and there is no ground to follow: the step is taken at the
    // height the walker has.
    if (collisionOff) return start + Vec3(step.x, 0.0f, step.z);
    const COL_SELECT select = COL_SELECT::CHARA;
    const bool onTarap = control.g_MoveInfo_his.IsOnTarap();
    MoveCheckInfo info;
    WalkerFootprint(info);
    Vec3 velocity(step.x, 0.0f, step.z), end = start;
    move::StageMoveCheck(select, kAllFlags, start, velocity, end, info, COLATR_CHARA_PASS::CTRLCHR, onTarap, true);
    // Without ground under the step, or where a slippery face stops the walk, the walker goes no further.
    if (!info.foot) return std::nullopt;
    if (kx_move::StageMoveCheckSlipHitPoly(select, kAllFlags, end, start, velocity, info.width, onTarap) ==
        kx_move::SlipHit::Stopped)
        return std::nullopt;
    return end;
}

void kxMoveCheck2(kxCScene* scene, Vec3 start, Vec3& end, Vec3 velocity, float /*ignored*/, float width, int pass) {
    // Set before the check, so a null scene reports no movement instead of leaving `end` as it
    // was. `start` is taken by value, so a caller may pass the same variable for both.
    end = start;
    if (!scene) return;
    MoveCheckInfo info;
    info.width = width;
    move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG::Map | STAGE_COL_FLAG::PlaceShip, start, velocity, end, info,
                         static_cast<COLATR_CHARA_PASS>(pass));
}

}  // namespace kx::kx_ctrl
