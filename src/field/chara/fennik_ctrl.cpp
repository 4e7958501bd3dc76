/*
 * Drives the controlled creature and its camera from the pads, with one State shared by the
 * functions here. InitFennikCtrl resets it and sets up view, camera and menu; EndTopCtrl hands
 * view, pad and menu back. In between, FennikCtrl either toggles the first-person view or walks,
 * turning the stick into a velocity, a motion and a rotation. After the movement check,
 * FennikMoveCheck derives the lift from which the next ground searches start.
 * MoveCameraAssistFennik picks its limits by the ground attribute that walking stored.
 */
#include "field/chara/fennik_ctrl.hpp"

#include "app/game_delta_frame.hpp"
#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "debug/debug_info.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/object/collision/attributes.hpp"
#include "field/object/collision/move.hpp"
#include "field/object/collision/move_check_info.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/conversion.hpp"
#include "port/mg_calc.hpp"
#include "port/mglib.hpp"

namespace kx::fennik_ctrl {
namespace {

using HideRequest = FieldGUIManager::HideRequestPatturn;

constexpr float kTurnStep = 0.3f;
constexpr float kWalkBlend = 0.2f;
constexpr float kRunSpeed = 0.5f;
constexpr float kLevelNormalY = 0.98f;
constexpr float kStandTiltLimit = 0.2f;
constexpr float kSteepestTilt = 1.134464f;  // 65 degrees
constexpr float kTiltReach = 2.0f;
constexpr float kTiltProbe = 5.0f;
constexpr int kRollFrames = 8;
constexpr int kRollButtons[] = {16, 32};
constexpr int kCameraStick = 7;
constexpr int kWalkFootSe = 28, kRunFootSe = 29;

// Built on first use and kept until the program ends, so its values outlast a stretch of control
// until InitFennikCtrl resets them.
State& s() {
    static State state;
    return state;
}

float Wrap(float angle) { return mg_calc::mgAngleLimit(angle); }

void WithHub(auto action) {
    if (const auto gui = FieldGUIManager::Get()) action(*gui);
}

/// The fall of one frame at the draw manager's rate.
float Gravity() {
    // A rate factor of 1 gives -0.2 * 0.5 = -0.1, a factor of 2 gives -0.2. Walk adds this to the
    // fall so far, while EnterEyeView takes it as the whole vertical speed.
    const float f = static_cast<float>(mglib::mgGetDrawManager().GetFrameRate60());
    return -FENNIK_GRAVITY * 0.5f * f;
}

MoveCheckInfo CheckInfo() {
    MoveCheckInfo info;
    info.width = FENNIK_WIDTH;
    info.check_width = FENNIK_CHECK_WIDTH;
    info.half_tall = FENNIK_HALF_TALL;
    info.tall = FENNIK_TALL;
    return info;
}

/// Only finds the ground: the player's control moves the creature afterwards with the velocity.
MoveCheckInfo FindGround(Vec3 position, Vec3 velocity) {
    MoveCheckInfo info = CheckInfo();
    Vec3 end = position;
    // The search starts raised by the lift that FennikMoveCheck last worked out. `position` is
    // this function's own copy and `end` is dropped, so the character stays where it is.
    position.y += s().fennikSlopeY;
    move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, position, velocity, end, info,
                         COLATR_CHARA_PASS::CTRLCHRONLY);
    return info;
}

/// The pitch that lays the body along the ground under it and two units ahead.
float SlopeTilt(Vec3 position, float yaw) {
    // Yaw 0 faces +z, matching the atan2(vx, vz) in Walk. With sine and cosine swapped the second
    // probe would land beside the body's path.
    const Vec3 ahead(kTiltReach * std::sin(yaw), 0.0f, kTiltReach * std::cos(yaw));
    const Vec3 up(0.0f, kTiltProbe, 0.0f);
    // Both rays run from 5 above to 5 below this one height. Ground outside that span counts as
    // missing, and the body is then laid level.
    const float h = position.y + s().fennikSlopeY;
    const auto probe = [&](Vec3 p, float& height) {
        p.y = h;
        RaycastHit hit;
        if (!move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, p + up, p - up, hit, true,
                                 COLATR_CHARA_PASS::THROWOBJ)) {
            return false;
        }
        height = Conversion::ToKX3Pos(hit.point).y;
        return true;
    };
    float near = 0.0f, far = 0.0f;
    if (!probe(position, near) || !probe(position + ahead, far)) return 0.0f;
    // Ground 1 higher ahead gives atan2(-1, 2), about -0.46, so climbing pitches negative. A
    // height difference above roughly 4.3 over the reach of 2 passes 65 degrees and yields 0
    // rather than standing the body on end.
    const float tilt = Wrap(std::atan2(near - far, kTiltReach));
    return std::abs(tilt) > kSteepestTilt ? 0.0f : tilt;
}

bool RollPressed() {
    const CGamePad& pad = mloop::GetMainGamePad();
    return std::ranges::any_of(kRollButtons, [&](int button) { return pad.Down(button); });
}

void CountRollDown() { s().fennik_rolling = std::max(s().fennik_rolling - 1, 0); }

void EnterEyeView(kxCScene& scene, CCharacter2& chara, Vec3& velocity) {
    chara.SetMotion(kx_ctrl::GetStandMotion());
    s().fennik_subjective = 1;
    // The stick's share and the fall built up so far are both dropped. The value goes to the
    // character and, by reference, to the caller.
    velocity = Vec3(0.0f, Gravity(), 0.0f);
    chara.SetVelo(velocity);
    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) kx_ctrl::InitEyeCamera(scene, *camera, chara);
    WithHub([](FieldGUIManager& gui) {
        gui.HideRequest(HideRequest::FirstPersonView);
        gui.ForceSetFlickTab();
        gui.ChangeUpperCameraControl(FieldGUIManager::ViewMode::FirstPersonView);
    });
}

void LeaveEyeView() {
    s().fennik_subjective = 0;
    WithHub([](FieldGUIManager& gui) {
        // Takes back the hide request of EnterEyeView under the same key; the two have to stay
        // paired.
        gui.RestoreRequest(HideRequest::FirstPersonView);
        gui.ForceCloseFlickTab();
        gui.ChangeUpperCameraControl(FieldGUIManager::ViewMode::ThirdPersonView);
    });
}

void Walk(kxCScene& scene, CCharacter2& chara, Vec3& velocity, float stick_x, float stick_y) {
    State& st = s();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    const float theta = camera ? camera->GetAngleY() : 0.0f;
    const float m = std::hypot(stick_x, stick_y);
    // Below 0.1 the stick is at rest, which also keeps m = 0 out of the division. From there up to
    // 0.8 it is brought to length 0.5, and above that it counts as it is. (0.12, 0.16) has m =
    // 0.2, so scale 2.5 makes it (0.3, 0.4).
    const float scale = m >= 0.8f ? 1.0f : m < 0.1f ? 0.0f : 0.5f / m;
    const float rate = GameDeltaFrame::MOTSPEED_ADJUSTRATE();
    const float x = stick_x * scale, y = stick_y * scale;
    // Turns the stick by the camera's angle: at 0 this is vx = x, vz = y, at a quarter turn vx =
    // y, vz = -x. Without a camera the stick follows the world axes.
    float vz = (y * std::cos(theta) - x * std::sin(theta)) * rate;
    float vx = (x * std::cos(theta) + y * std::sin(theta)) * rate;
    // This is still the previous frame's ground; the present one is stored at the end of the
    // function.
    if (st.fennik_footattr == COLATR_CHARA_ATARI::FENNIK_BROOM) vx *= 0.6f, vz *= 0.6f;
    velocity = Vec3(vx, velocity.y + Gravity(), vz);

    const Vec3 position = chara.GetPosition();
    const Vec3 rotation = chara.GetRotation();
    float targetPitch = rotation.x;
    float yaw = rotation.y;
    MoveCheckInfo info;
    if (vx != 0.0f || vz != 0.0f) {
        chara.SetChangeStep(kWalkBlend);
        info = FindGround(position, velocity);
        const float wanted = std::atan2(vx, vz);
        yaw = mg_calc::mgAngleInterpolate(rotation.y, wanted, kTurnStep, 0);
        float slow = 0.8f;
        // Measured after this frame's turn step. While more than 1 radian remains, the speed drops
        // to 0.4 of the stick's instead of 0.8, which tightens the curve.
        if (std::abs(Wrap(wanted - yaw)) > 1.0f) slow *= 0.5f;
        velocity.x *= slow;
        velocity.z *= slow;
        if (st.fennik_rolling == 0) {
            // At rate 1 and with little fall, a full stick leaves 0.8 and runs, while the half
            // step leaves 0.4 and walks. During a roll no motion is set here, so the roll plays
            // on.
            chara.SetMotion(glm::length(velocity) >= kRunSpeed ? "走り" : "歩き");
            if (RollPressed()) {
                // The roll replaces the motion chosen just above. The count runs down over the
                // next 8 moving frames, and the frame after them chooses a motion again.
                st.fennik_rolling = kRollFrames;
                chara.SetMotion("でんぐり返し", MTN::PLAY | MTN::NO_INT);
            }
        } else {
            CountRollDown();
        }
        targetPitch = SlopeTilt(position, yaw);
    } else {
        st.fennik_rolling = 0;
        chara.SetMotion(kx_ctrl::GetStandMotion());
        info = FindGround(position, Vec3(0.0f, velocity.y, 0.0f));
        if (info.foot) {
            // A normal y of 0.98 is a slope of about 11.5 degrees; up to that the body levels out
            // without probing. With no ground the target remains the present pitch, and `fpoly` is
            // not read.
            targetPitch = std::abs(info.fpoly->normal().y) >= kLevelNormalY ? 0.0f : SlopeTilt(position, yaw);
        }
        // Tests the pitch that the frame began with and overrides the stand motion just set.
        if (std::abs(rotation.x) > kStandTiltLimit) chara.SetMotion("四足立ち");
        CountRollDown();
    }
    // In the air the last attribute stays, so stairs or a broom go on shaping speed and camera
    // through a fall.
    if (info.foot) st.fennik_footattr = info.fpoly->attr.atari;
    const float pitch = mg_calc::mgAngleInterpolate(rotation.x, targetPitch, 2.0f, 1);
    chara.SetRotation(pitch, yaw, 0.0f);
}

}  // namespace

State& state() { return s(); }

bool IsFennikSubjective() { return s().fennik_subjective == 1; }

void InitFennikCtrl(kxCScene& scene) {
    State& st = s();
    kx_ctrl::MainViewMode = kx_ctrl::MAINVIEW_FENNIK;
    st.fennikSpeed = st.fennikAcc = 0.0f;
    st.fennikSlopeY = st.fennikSlopeYold = 0.0f;
    st.fennik_rolling = st.fennik_subjective = 0;
    st.fennik_footattr = COLATR_CHARA_ATARI::NONE;
    st.fennikFlyCnt = 0;

    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) {
        const Vec3 p = camera->GetPos();
        st.fennik_cmr_user_pos = Vec4(p, 0.0f);
        CameraParam& param = camera->GetParam();
        param.min_dist = 40.0f;
        param.max_dist = 80.0f;
        param.grd_height = 10.0f;
        param.min_height = -25.0f;
        param.max_def_height = 20.0f;
        param.min_def_height = -15.0f;
        CCameraPadControlParam pad;
        pad.rotv_analog = 1.0f;
        camera->SetPadCtrlParam(&pad);
        camera->SetDistance(50.0f);
        camera->SetHeight(20.0f);
        camera->SetSpeed(4.0f, 4.0f);
        // Taken with the height of 20; the 50 is set after it, so the order of the two matters for
        // where the camera begins.
        camera->Step(1.0f);
        camera->SetHeight(50.0f);
    }
    st.fennikCamParam.max_dist = 25.0f;
    st.fennikCamParam.min_dist = 15.0f;
    st.fennikCamParam.max_height = 50.0f;
    st.fennikCamParam.min_height = -20.0f;
    st.fennikCamParam.grd_height = 2.5f;
    st.bFennikSlope = false;
    st.fennik_cmr_cnt = 0;

    if (const Ref<CCharacter2> chara = scene.GetControlChara()) {
        chara->SetFadeFlag(true);
        chara->SetDistClipFlag(true);
        chara->SetNearDist(5.0f);
        chara->SetFootSeNo(FootSeNo(*chara));
    }
    WithHub([](FieldGUIManager& gui) { gui.SetControlType(FieldControllerType::Fennik); });
}

// Undoes the view mode, pad and menu settings of InitFennikCtrl. State keeps its last values until
// the next start.
void EndTopCtrl(kxCScene& scene) {
    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) camera->SetPadCtrlParam(nullptr);
    kx_ctrl::MainViewMode = kx_ctrl::MAINVIEW_WALK;
    WithHub([](FieldGUIManager& gui) { gui.SetControlType(FieldControllerType::Default); });
}

void FennikCtrl(kxCScene& scene, Vec3& velocity, float stick_x, float stick_y) {
    const Ref<CCharacter2> chara = scene.GetControlChara();
    if (!chara) return;
    const bool request = camctrl::stageControlEye;
    if (s().fennik_subjective != 0) {
        // While the view is on, walking is skipped and `velocity` stays as the caller passed it.
        if (!request) return;
        LeaveEyeView();
        camctrl::stageControlEye = false;
        return;
    }
    if (request) {
        EnterEyeView(scene, *chara, velocity);
        // Cleared once acted on, or the next frame would toggle the view straight back.
        camctrl::stageControlEye = false;
        return;
    }
    Walk(scene, *chara, velocity, stick_x, stick_y);
}

void FennikMoveCheck(kxCScene& /*scene*/, MoveCheckInfo& info) {
    State& st = s();
    float lift = 0.0f;
    if (info.foot) {
        st.fennikFlyCnt = 0;
        // Level ground gives 0 and a normal y of 0.8 gives 0.6. The floor of 0.5 caps the lift at
        // 1.5 for slopes of 60 degrees and steeper.
        lift = (1.0f - std::max(info.fpoly->normal().y, 0.5f)) * 3.0f;
    } else {
        ++st.fennikFlyCnt;
    }
    // Goes half the remaining way per call: from 0 towards 0.6 it passes 0.3, 0.45 and 0.525. Off
    // the ground the target is 0, so the lift fades instead of dropping at once.
    st.fennikSlopeY += (lift - st.fennikSlopeY) * 0.5f;
}

float GetFennikSlopeY() { return s().fennikSlopeY; }

// Compares with the name that Walk sets for running; the two strings have to change together.
int FootSeNo(const CCharacter2& chara) { return chara.GetNowMotionName() == "走り" ? kRunFootSe : kWalkFootSe; }

int GetFennikFootSeNo() {
    const Ref<CCharacter2> chara = mloop::GetMainScene().GetControlChara();
    return chara ? FootSeNo(*chara) : kWalkFootSe;
}

void MoveCameraAssistFennik(kxCScene& scene) {
    State& st = s();
    const Ref<CCharacter2> chara = scene.GetControlChara();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (!chara || !camera) return;
    CPadControl& pad = mloop::GetMainPadCtrl();
    camera->sample_flag = false;
    camera->SetPadCtrlParam_roth_analog(0.022f);
    // Returns before the limits below are touched, so the third-person settings wait unchanged.
    if (st.fennik_subjective != 0) {
        kx_ctrl::EyeCamera(scene, *camera, *chara, 0);
        return;
    }
    CameraParam& param = camera->GetParam();
    // On these grounds the camera keeps 35 to 45 away instead of 18 to 25, and higher. The choice
    // is made anew per call, so a change of ground tells in the same frame.
    if (st.fennik_footattr == COLATR_CHARA_ATARI::FENNIK_STAIRS ||
        st.fennik_footattr == COLATR_CHARA_ATARI::FENNIK_BROOM) {
        param.min_dist = 35.0f;
        param.max_dist = 45.0f;
        param.max_height = 35.0f;
        param.min_height = 25.0f;
        param.grd_height = 6.0f;
    } else {
        param.max_height = 0.0f;
        param.min_height = -6.0f;
        param.grd_height = 2.0f;
        param.min_dist = 18.0f;
        param.max_dist = 25.0f;
        param.mndst_h = param.mxdst_h = 2.5f;
    }

    const Vec3 position = chara->GetPosition();
    const float look = position.y + 2.5f;
    if (pad.Analog(kCameraStick) != 0.0f) {
        const Vec3 p = camera->GetPos();
        // The height is kept relative to the look point: camera y 12 and creature y 4 give look
        // 6.5 and a stored 5.5.
        st.fennik_cmr_user_pos = Vec4(p.x, p.y - look, p.z, 0.0f);
    }
    const float relative = camera->GetPos().y - look;
    // The usual band returns once the camera lies inside the one in force; while it is outside,
    // that one stays.
    if (relative < param.max_def_height && relative > param.min_def_height) {
        param.max_def_height = 20.0f;
        param.min_def_height = -15.0f;
    }

    camera->SetFollow(position, 5.0f);
    RaycastHit hit;
    const Vec3 lookAt(position.x, look, position.z);
    if (move::StageCheckHitSphere(COL_SELECT::CAMERA, STAGE_COL_FLAG::Map, camera->GetPos(), lookAt, 2.0f, hit,
                                  COLATR_CHARA_PASS::CTRLCHRONLY)) {
        // Runs down from 30 and starts over once used up, so the first blocked frame leaves 29.
        // The height offset meanwhile rises by 1 per blocked frame until it has reached 10.
        if (st.fennik_cmr_cnt < 1) st.fennik_cmr_cnt = 30;
        if (param.height_offset < 10.0f) param.height_offset += 1.0f;
        --st.fennik_cmr_cnt;
    }

    // Comes last, after the limits, follow point and offset for this frame are set. With camera
    // debugging on, the move is given no collision group.
    if (mloop::DebugInfo().CameraDebug != 0) {
        camera->MoveCamera(&pad, chara->GetRotation(), COL_SELECT::NONE, STAGE_COL_FLAG::Map);
    } else {
        camera->MoveCameraStep(&pad, chara->GetRotation(), COL_SELECT::CAMERA, STAGE_COL_FLAG::Map);
    }
}

}  // namespace kx::fennik_ctrl
