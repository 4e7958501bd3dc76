/*
 * Places the field camera for the current frame and switches between the walking view and the
 * first-person view. kxMainCtrlCamera gives the frame to the first claimant in a fixed order:
 * party talk, a ladder or the automatic mode of held objects, a fall, the first-person view, the
 * small creature's view, and last the follow camera of MoveCameraAssist. The first-person view
 * runs through InitEyeCamera, then EyeCamera frame by frame, then ExitEyeCamera, which share
 * OwnViewInfo in the module's state. The menu's camera and the shaking keep their progress in that
 * state too.
 */
#include "app/field/kx_main.hpp"
#include "app/game_delta_frame.hpp"
#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/fennik_ctrl.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/navigator.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/object/gimmick/bridge.hpp"
#include "field/object/gimmick/throw_obj_manager.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menuutil.hpp"
#include "script/script_func.hpp"

namespace kx::kx_ctrl {
namespace {

using HideRequest = FieldGUIManager::HideRequestPatturn;

constexpr float kPi = std::numbers::pi_v<float>;
// Runs of kxMainCtrlCamera after entering the first-person view during which it cannot be left.
constexpr std::int8_t kEyeGuardFrames = 15;
constexpr int kOwnViewEndFrames = 10;
// Radians turned for one unit of touch movement in one run.
constexpr float kEyeTurn = 0.04f;
// Pitch bounds in radians. A positive pitch lowers the point looked at: 10 units ahead, 0.65 puts
// it about 6 units below the eye, and -1.0 about 8.4 units above it.
constexpr float kEyeUp = 0.65f, kEyeDown = -1.0f;
constexpr float kEyeRefDepth = 10.0f;
constexpr float kEyeNear = 0.1f;
constexpr float kEyeHeight = 34.0f;
constexpr float kRiderEyeLift = 5.0f;
constexpr float kFollowSpeed = 30.0f;
constexpr float kFennikFollowSpeed = 10.0f;

float Wrap(float angle) { return mg_calc::mgAngleLimit(angle); }

// These loop modes bar entry to the first-person view, yet let kxMainCtrlCamera go on to the
// follow camera although the loop is not in its walking mode.
bool MenuOpen() {
    const LM mode = kx_main::MainLoopMode();
    return mode == LM::LM_MENU || mode == LM::LM_MENU_EVENT || mode == LM::LM_MENU_OPENWAIT;
}

/// The easing divisor: a sixth of the way in each game frame.
float Ease() { return 6.0f * GameDeltaFrame::TSPEED_ADJUSTRATE_F(1.0f); }

// Pitch about x comes first, then yaw about y; the other order would tilt sideways once the yaw is
// not 0. Yaw 0 looks along +z, which matches the atan2(x, z) angles used for the view.
Vec3 RotateXY(Vec3 v, float pitch, float yaw) {
    const Vec3 x(v.x, v.y * std::cos(pitch) - v.z * std::sin(pitch), v.y * std::sin(pitch) + v.z * std::cos(pitch));
    return {x.x * std::cos(yaw) + x.z * std::sin(yaw), x.y, -x.x * std::sin(yaw) + x.z * std::cos(yaw)};
}

// Without a GUI manager the action is skipped and the view still changes, so nothing but interface
// changes belongs in it.
void WithHub(auto action) {
    if (const auto gui = FieldGUIManager::Get()) action(*gui);
}

}  // namespace

void kxMainCtrlCamera(kxCScene& scene, CPadControl& pad) {
    State& s = state();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    const Ref<CCharacter2> chara = scene.GetControlChara();
    if (!camera || !chara) return;
    if (partytalk::IsPartyTalkMode()) {
        partytalk::GetPartyTalkCameraPos(scene);
        return;
    }
    // This returns before the eye button is read, so a press made in these states stays pending.
    if (kx_ctrl_ext::CheckLadderMode() || s.handobj_automode) return;
    if (kx_ctrl_ext::IsNowFall() && kx_ctrl_ext::IsUsedFallCamera()) {
        kx_ctrl_ext::CharaFallCamera(scene, *camera);
        return;
    }
    if (MainViewMode == MAINVIEW_EYE) {
        bool stay = false;
        // Counts down the guard that InitEyeCamera loaded. The run that takes it from 1 to 0 still
        // refuses to leave, so the view can end on the next run at the earliest.
        if (EyeViewRecoverWait >= 1) {
            --EyeViewRecoverWait;
            stay = true;
        }
        // A press of the eye button while the view may not yet be left is kept, and ends it once it may: the
        // button shows from the view's first frame, and a tap on it is never lost.
        const bool request = !stay && std::exchange(camctrl::stageControlEye, false);
        if (!request) {
            // Once the character has faded out completely it is taken out of the active set as
            // well; ExitEyeCamera puts it back.
            if (chara->GetCharaAlpha() <= 0.0f) scene.ResetActive(SCNID::CHARA, scene.GetControlCharaID());
            EyeCamera(scene, *camera, *chara, 0);
        } else {
            ExitEyeCamera(scene, *camera, *chara);
            WithHub([](FieldGUIManager& gui) {
                gui.RestoreRequest(HideRequest::FirstPersonView);
                gui.ForceCloseFlickTab();
                gui.ChangeUpperCameraControl(FieldGUIManager::ViewMode::ThirdPersonView);
            });
        }
        return;
    }
    if (MainViewMode == MAINVIEW_WALK && !MenuOpen()) {
        // The exchange stands first so that a press is used up even when the view is refused.
        // Tested the other way round, a refused press would open the view later, when the obstacle
        // had gone.
        if (std::exchange(camctrl::stageControlEye, false) && !IsEnableOwnView()) {
            MainViewMode = MAINVIEW_EYE;
            camera->SetSpeed(6.0f, 2.0f);
            // EyeCamera starts with the next run: for the rest of this one the new mode makes
            // allowed false, so the follow camera does not move what has just been recorded.
            InitEyeCamera(scene, *camera, *chara);
            WithHub([](FieldGUIManager& gui) {
                gui.HideRequest(HideRequest::FirstPersonView);
                gui.ForceSetFlickTab();
                gui.ChangeUpperCameraControl(FieldGUIManager::ViewMode::FirstPersonView);
            });
            cNaviWin::CloseNaviWindow(false);
        }
    }
    // While an automatic turn has a target, the angle between character and camera stays as it was
    // when the turn was requested.
    if (!s.CharaAngleTargetFlag) s.CharaCameraAngleSub = Wrap(chara->GetRotation().y - camera->GetAngleY());
    if (kx_main::MainLoopMode() != LM::LM_WALK && !MenuOpen()) return;

    bool allowed = MainViewMode != MAINVIEW_EYE && MainViewMode != MAINVIEW_TOWN && MainViewMode != MAINVIEW_FIELD_DBG;
    if (MenuOpen()) {
        if (kx_menu::IsMenuCameraRotProhibit()) allowed = false;
        // In this menu state the menu's own staged camera replaces the follow camera, which must
        // not run a second time below.
        if (kx_menu::IsMenuCameraRotSp()) {
            MoveCameraAssistColCheckNone(scene);
            allowed = false;
        }
    }
    if (MainViewMode == MAINVIEW_FENNIK) {
        if (EyeViewRecoverWait > 0) --EyeViewRecoverWait;
        fennik_ctrl::MoveCameraAssistFennik(scene);
        return;
    }
    if (allowed) MoveCameraAssist(scene, pad);
}

bool IsEnableOwnView() {
    // One true condition is enough to keep the view closed. kxMainCtrlCamera enters it on false,
    // so a new state that cannot bear the view is added here with another "or".
    return IsTaruHold() || kx_ctrl_ext::CheckLadderMode() || kx_ctrl_ext::IsNowFall() || ship_ctrl2::IsShipCtrl_2() ||
           ship_ctrl2::IsShipLandingYesNo_2() || kx_ctrl_ext::IsPushControl() ||
           kx_main::MainLoopMode() != LM::LM_WALK || ride_obj::IsRideObjAutoOff() || kx_main::EvBoot().CountTask() > 0;
}

void InitEyeCamera(kxCScene& /*scene*/, CCameraControl& camera, CCharacter2& chara) {
    State& s = state();
    OWNVIEW_INFO& v = s.OwnViewInfo;
    s.InitEyeViewFlag = true;
    EyeViewRecoverWait = kEyeGuardFrames;
    v.viewAngleV = 0.0f;
    // ResetViewMode puts the camera back here when the view is cut short.
    v.ViewMode_Pos = Vec4(camera.GetPos(), 1.0f);
    v.EyeCamRef_Offset = {};
    v.EyeCamPos = Vec4(camera.GetNextPos(), 1.0f);
    const Vec3 to = camera.GetFollow() - Vec3(v.EyeCamPos);
    const Vec3 d = engine::Normalized(to);
    // The view starts along the line from the camera to the point it follows, so that the picture
    // does not swing round on entry.
    v.viewAngleH = std::atan2(d.x, d.z);
    // The distance starts at its present length and EyeCamera shrinks it, which moves the camera
    // into the head by degrees instead of in one jump.
    v.EyeDistance = v.EyeDistance_Hokan = glm::length(to);
    chara.SetMotion(GetStandMotion());
}

void EyeCamera(kxCScene& /*scene*/, CCameraControl& camera, CCharacter2& chara, int flags) {
    OWNVIEW_INFO& v = state().OwnViewInfo;
    CCameraControl::Control& touch = camctrl::stageControl;
    const float roth = (flags & 1) != 0 ? 0.0f : touch.roth;
    const float rotv = touch.rotv;
    // The movement is cleared once read, or the same drag would turn the view again in the next
    // run.
    touch.Clear();
    v.viewAngleH = Wrap(v.viewAngleH + roth * kEyeTurn);
    // The bound is tested before the step, so the last step may pass it a little: from 0.64 a rotv
    // of 1 gives 0.68, and after that only a negative rotv has an effect.
    if ((rotv > 0.0f && v.viewAngleV < kEyeUp) || (rotv < 0.0f && v.viewAngleV > kEyeDown)) {
        v.viewAngleV += rotv * kEyeTurn;
    }
    const float D = Ease();
    v.EyeCamRef_Offset.z += (kEyeRefDepth - v.EyeCamRef_Offset.z) / D;
    // With a divisor of 6, a distance of 10 becomes 10 + (0.1 - 10) / 6 = 8.35 in one run. The max
    // keeps it from falling below 0.1, so the camera and its reference stay apart.
    v.EyeDistance_Hokan = std::max(v.EyeDistance_Hokan + (kEyeNear - v.EyeDistance_Hokan) / D, kEyeNear);
    // A character whose height is 1 or less gets the fixed eye height instead of 1.8 times its
    // own.
    float eyeHeight = chara.GetHeight() > 1.0f ? 1.8f * chara.GetHeight() : kEyeHeight;
    if (ride_obj::IsRideMode()) eyeHeight += kRiderEyeLift;
    const Vec3 eye = chara.GetPosition() + Vec3(0.0f, eyeHeight, 0.0f);
    const Vec3 reference = eye + RotateXY({0.0f, 0.0f, v.EyeCamRef_Offset.z}, v.viewAngleV, v.viewAngleH);
    // The yaw is turned by half a circle, so the camera stands behind the eye while the reference
    // lies in front of it.
    const Vec3 point = eye + RotateXY({0.0f, 0.0f, v.EyeDistance_Hokan}, v.viewAngleV, Wrap(v.viewAngleH + kPi));
    // Only y is written back. x and z must keep the place where the view began, because
    // ExitEyeCamera measures its distance from them.
    v.EyeCamPos.y += (point.y - v.EyeCamPos.y) / D;
    camera.SetPos({point.x, v.EyeCamPos.y, point.z});
    camera.SetRef(reference);
    camera.Step(1.0f);
    chara.SetRotation(0.0f, v.viewAngleH, 0.0f);
}

void ExitEyeCamera(kxCScene& scene, CCameraControl& camera, CCharacter2& chara) {
    MainViewMode = MAINVIEW_WALK;
    scene.SetActive(SCNID::CHARA, scene.GetControlCharaID());
    chara.SetRotation(0.0f, state().OwnViewInfo.viewAngleH, 0.0f);
    // Must follow SetRotation, as it reads the yaw just set. Without it, NormalCharaIF would turn
    // the standing character back to its direction from before the view.
    InitCtrlRotAngle(scene);
    main_ctrl_info().SetOwnViewCnt(kOwnViewEndFrames);
    const Vec3 pos = camera.GetPos(), ref = camera.GetRef();
    // Steps back level by the horizontal line of sight. Looking along +z with the camera at -0.1
    // and the reference at 10, the camera goes to -0.1 - 10.1 = -10.2.
    camera.SetPos(pos - Vec3(ref.x - pos.x, 0.0f, ref.z - pos.z));
    camera.GetParam().height_offset = 0.0f;
    // A camera let to stand closer than its least distance would be held where the view put it, at the hero's head:
    // it goes back out to the distance it stood at before (where the view began, whose height alone was eased).
    if (const int bypass = camera.GetMindistBypass(); bypass >= 0) {
        const Vec3 before = Vec3(state().OwnViewInfo.EyeCamPos) - camera.GetFollow();
        // Height is left out and the fraction is cut: an offset of 30 and 40 gives 50. The max
        // means that the limit in force is never lowered.
        camera.SetMindistBypass(std::max(bypass, static_cast<int>(std::hypot(before.x, before.z))));
    }
}

void ResetViewMode(kxCScene& scene) {
    State& s = state();
    MainViewMode = MAINVIEW_WALK;
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    // The recorded position counts only if InitEyeCamera has filled it in; otherwise the camera
    // stays where it is.
    if (s.InitEyeViewFlag && camera) camera->SetPos(Vec3(s.OwnViewInfo.ViewMode_Pos));
    s.InitEyeViewFlag = false;
    if (camera) camera->Step(1.0f);
    scene.ResetStatus(SCNID::CHARA, scene.GetControlCharaID(), SCN_ST::DRAW_OFF);
}

void MoveCameraAssist(kxCScene& scene, CPadControl& pad) {
    State& s = state();
    const Ref<CCharacter2> chara = scene.GetControlChara();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (!chara || !camera) return;
    if (ship_ctrl2::IsShipCtrl_2()) {
        ship_ctrl2::ShipCameraCtrl(scene);
        return;
    }
    const Vec3 p = chara->GetPosition();
    if (MainViewMode == MAINVIEW_FENNIK) camera->SetFollow(p, kFennikFollowSpeed);
    if (MainViewMode == MAINVIEW_WALK) {
        Vec3 thrown;
        if (s.chrsts_throw_obj_cameramode && kx_main::KxTrowObjMan().GetActiveThrowObjPos(thrown)) {
            // Watches a point a third of the way to the thrown object, at the character's height:
            // with the character at x = 0 and the object at x = 30, it is x = 10.
            const Vec3 watch(p.x + (thrown.x - p.x) / 3.0f, p.y, p.z + (thrown.z - p.z) / 3.0f);
            camera->SetSpeed(4.0f, 1.0f);
            const Vec3 ref = camera->GetRef();
            // The reference goes only part of the way to that point in each run, and the result is
            // stored relative to the character, since the follow point set below is the
            // character's position.
            Vec3 offset = ref + (watch - ref) * CCamera::EaseFor(0.25f, CCameraControl::FrameShare()) - p;
            offset.y = 0.0f;
            camera->SetOffsetOfs(offset);
        } else if (kx_ctrl_ext::IsBridgeExecuting() && hanging_bridge::g_hb_bridgeInfo[0].on) {
            camera->SetSpeed(6.0f, 4.0f);
        } else {
            camera->SetSpeed(4.0f, 1.0f);
        }
        camera->SetFollow(p, kFollowSpeed);
    }
    if (MainViewMode == MAINVIEW_X04) ScriptFunc::RscenarioX04CameraCtrl(scene);
    if (MainViewMode == MAINVIEW_WALK) MoveCameraAssistColCheck(scene, pad);
    // Comes last because it shifts the follow point; the SetFollow above would overwrite an
    // earlier jolt.
    ShakeCamera(scene, *camera);
}

void MoveCameraAssistColCheck(kxCScene& scene, CPadControl& pad) {
    const Ref<CCharacter2> chara = scene.GetControlChara();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (!chara || !camera) return;
    camera->MoveCamera(&pad, chara->GetRotation(), CCameraControl::kSelect, CCameraControl::kFlag);
}

void MoveCameraAssistColCheckNone(kxCScene& scene) {
    State& s = state();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    const Ref<CCharacter2> chara = scene.GetControlChara();
    if (!camera) return;
    // Stage 0 holds the camera, stage 1 waits for the right stick to leave its centre, and from
    // stage 2 on the follow camera runs. InitMoveameraAssistColCheckNone starts the sequence
    // again.
    switch (s._menu_cam_prog) {
        case 0:
            camera->SetStepCancel(true);
            camera->Step(1.0f);
            s._menu_cam_prog = 1;
            break;
        case 1: {
            const CGamePad& pad = mloop::GetMainGamePad();
            if (std::abs(pad.GetRXf()) > 0.1f || std::abs(pad.GetRYf()) > 0.1f) {
                s._menu_cam_prog = 2;
                // Keeps the present reference as an offset from a point 25 units above the
                // character, taken before the script calls below change the camera.
                if (chara) camera->SetOffsetOfs(camera->GetRef() - chara->GetPosition() - Vec3(0.0f, 25.0f, 0.0f));
                ScriptFunc::_RESET_CAMERA(0);
                ScriptFunc::_CAMERA_MINDIST_BYPASS(true);
            }
            break;
        }
        default:
            camera->SetStepCancel(true);
            camera->Step(1.0f);
            MoveCameraAssist(scene, mloop::GetMainPadCtrl());
            break;
    }
}

void InitMoveameraAssistColCheckNone() { state()._menu_cam_prog = 0; }
bool IsBrokenObjCamera() { return state().chrsts_throw_obj_cameramode; }
void BrokenObjCameraOff() { state().chrsts_throw_obj_cameramode = false; }

void ShakeCamera(kxCScene& scene, CCameraControl& camera) {
    if (scene.GetCameraCtrlMode() != kxCScene::CAM_MODE::SHAKE) return;
    State& s = state();
    Vec3& a = s.shake_frame_vec;
    const auto r = [] { return menuutil::fRand(0.0f, 1.0f); };
    // a.y is both the vertical strength and the clock of a shake: at 0 or less the camera rests
    // and the wait counts down.
    if (a.y <= 0.0f) {
        if (--s.shake_frame_wait <= 0) {
            s.shake_move_impact_flag = true;
            a = {9.0f + 3.0f * r(), 6.0f + 2.4f * r(), 9.0f + 3.0f * r()};
        }
        return;
    }
    const Vec3 jolt(a.x * (r() - 0.5f), a.y * (r() - 0.5f), a.z * (r() - 0.5f));
    camera.SetFollow(camera.GetFollow() + jolt, 0.0f);
    a.x *= 0.94f;
    a.z *= 0.94f;
    a.y = std::max(a.y - 0.1f, 0.0f);
    // Only the first jolt has full strength. A start of 6 falls to 5.9, is halved to 2.95 and then
    // reaches 0 in 30 more runs.
    if (std::exchange(s.shake_move_impact_flag, false)) a *= 0.5f;
    if (a.y <= 0.0f) s.shake_frame_wait = static_cast<std::int16_t>(engine::ToInt(150.0f + 60.0f * r()));
}

void InitShakeCamera() {
    // With no shake in progress, the 60th run sets the strength and the run after it gives the
    // first jolt.
    state().shake_frame_wait = 60;
    state().shake_move_impact_flag = false;
}

}  // namespace kx::kx_ctrl
