/*
 * Turns the stick into the walking character's velocity, yaw and motion for one frame.
 * NormalCharaIF shapes the stick, rotates it by the camera's yaw and then takes the first case
 * that applies: a hold, a fall, a slide, or ordinary walking and riding. Once character and camera
 * are found, each case ends in StepHandObject. The velocity goes back to the caller, while
 * rotation and motion are set on the character directly. The small functions below choose motion
 * names from the torch, riding and carrying states, and CheckSlope corrects a step that has ended
 * on steep ground.
 */
#include "app/app.hpp"
#include "app/game_delta_frame.hpp"
#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/navigator.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map_parts.hpp"
#include "field/object/collision/kx_move.hpp"
#include "port/mglib.hpp"

namespace kx::kx_ctrl {
namespace {

constexpr float kBaseSpeed = 3.8f;  // game units a game frame, on foot in a town
// Radians per run while moving, about 17 degrees.
constexpr float kTurnStep = 0.3f;
// A standing character ignores a remaining turn of up to about 5.6 degrees, and otherwise turns by
// up to 22.5 degrees a run.
constexpr float kStandTurnMin = std::numbers::pi_v<float> / 32.0f;
constexpr float kStandTurnStep = std::numbers::pi_v<float> / 8.0f;
constexpr float kWalkBlend = 0.2f;
constexpr float kSlideBlend = 0.1f;
constexpr float kFullStick = 0.8f, kDeadStick = 0.1f, kHalfStick = 0.5f;

float Wrap(float angle) { return mg_calc::mgAngleLimit(angle); }

/// Turns `from` toward `to` by at most `step`, the shorter way.
float TurnToward(float from, float to, float step) {
    // Wrapping the difference picks the shorter way across the seam: from 3.0 to -3.0 it is 0.28
    // and not -6, so a step of 0.3 arrives at once.
    const float d = Wrap(to - from);
    return Wrap(from + std::clamp(d, -step, step));
}

// True only while the object is carried, not while it is being lifted or thrown.
bool Holding() { return state().chrsts_mos == HAND_OBJMODE_HAVING; }

}  // namespace

void InputVolumeRestriction(float& x, float& y) {
    // The frame counts become seconds through this rate; the max avoids a division by 0.
    const float F = static_cast<float>(std::max(App::FixedFrameRate, 1));
    const float t = state().move_time;
    const float late = static_cast<float>(SHIFT_MOVE_FRAME) / F;
    if (t > late) return;
    if (t <= static_cast<float>(LIMIT_TALK_FRAME) / F) {
        x = y = 0.0f;
        return;
    }
    const float early = static_cast<float>(LIMIT_MOVE_FRAME) / F;
    // The limit rises in a straight line from 0.6 to 1. At 30 frames a second it starts to rise at
    // 4/30 s, is 0.8 at 8/30 s, and stops applying after 12/30 s.
    const float limit = t <= early
                            ? WALK_MAX_VOLUME
                            : WALK_MAX_VOLUME + (RUN_MAX_VOLUME - WALK_MAX_VOLUME) * (t - early) / (late - early);
    const float length = std::hypot(x, y);
    // Both axes shrink by the same factor, which keeps the direction: under a limit of 0.6, (0.8,
    // 0.6) becomes (0.48, 0.36).
    if (length > limit) {
        x *= limit / length;
        y *= limit / length;
    }
}

void NormalCharaIF(kxCScene& scene, Vec3& velocity, float stick_x, float stick_y) {
    State& s = state();
    const Ref<CCharacter2> chara = scene.GetControlChara();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (!chara || !camera) return;
    // Starts from the character's own velocity so that its vertical speed carries over from frame
    // to frame; x and z are replaced below unless a hold returns first.
    velocity = chara->GetVelo();
    const float a = camera->GetAngleY();

    float sx = stick_x, sy = stick_y;
    const float length = std::hypot(sx, sy);
    // Below 0.1 the stick counts as released, and below 0.8 its length becomes exactly 0.5: (0.12,
    // 0.16) turns into (0.3, 0.4). Longer sticks pass unchanged.
    if (length < kDeadStick)
        sx = sy = 0.0f;
    else if (length < kFullStick)
        sx *= kHalfStick / length, sy *= kHalfStick / length;
    // Comes after the snapping. A snapped stick of 0.5 is under the lowest limit of 0.6, so after
    // the first moments only a long stick is shortened.
    InputVolumeRestriction(sx, sy);
    const float n = std::hypot(sx, sy);

    const float rate = GameDeltaFrame::MOTSPEED_ADJUSTRATE();
    const float h = static_cast<float>(App::FrameRate60) * 0.5f;
    const float speed = h * kBaseSpeed * kx_move::kxCtrlMapMoveRate(kx_mapjump::GetNowMapNo()) * rate;
    // wanted.y is the world's z. A stick of (0, 1) gives (sin a, cos a) times the speed, which is
    // the direction of yaw a.
    Vec2 wanted((sx * std::cos(a) + sy * std::sin(a)) * speed, (sy * std::cos(a) - sx * std::sin(a)) * speed);
    if (mloop::GetMainGamePad().GetPadDown() != 0) s.no_input_time = 0;
    if (s.handobj_automode) wanted = {};

    // Called on the ordinary path alone, so a push cannot start during a hold, a fall or a slide.
    const auto afterwards = [&] {
        // Starting a push that the navigator chose.
        if (!partytalk::IsPartyTalkMode() && s.chrsts_mos == HAND_OBJMODE_NONE && !s.chrsts_hold &&
            !KxIsOwnViewMode() && cNaviWin::navi_use == 1001) {
            cNaviWin::sNaviInfo info;
            cNaviWin::GetNaviInfo(info, cNaviWin::GetPressNum());
            if (const Ref<CMapParts> parts = info.mparts) {
                kx_ctrl_ext::InitPushCtrl(&scene, chara->GetPosition(), parts);
                // The request is replaced whether or not the push started, so it is not tried
                // again in the next frame.
                cNaviWin::navi_use = kx_ctrl_ext::IsPushControl() ? 1002 : 0;
            } else {
                cNaviWin::navi_use = 0;
            }
        }
    };
    if (s.chrsts_hold) {
        StepHandObject(scene, *chara);
        return;
    }

    velocity.x = wanted.x;
    velocity.z = wanted.y;
    // Gravity is added before the fall and slide cases so that they keep dropping while their
    // horizontal speed is set. The rate comes in twice here and once in the horizontal speed.
    velocity.y += h * -0.6f * rate * rate;

    if (const int fall = kx_ctrl_ext::IsNowFallType(); fall > 0) {
        if (fall == 1) {
            velocity.x = velocity.z = 0.0f;
        } else if (fall == 2) {
            velocity.x = velocity.z = 0.0f;
            // Reads the raw stick, so even a touch inside the dead zone can cut the motion short
            // from 40 percent on.
            const bool touched = stick_x != 0.0f || stick_y != 0.0f;
            // A character without this motion counts as finished at once and does not stay stuck
            // in the fall state.
            if (MotionEnded(*chara, "落ち") || (chara->GetNowMotionRate() >= 0.4f && touched)) {
                kx_ctrl_ext::SetFallType(0);
            }
        } else if (chara->CheckMotionEnd() || chara->CheckMotionNot()) {
            kx_ctrl_ext::SetFallType(0);
        }
        StepHandObject(scene, *chara);
        return;
    }
    if (const int slide = kx_ctrl_ext::GetSlipDown(); slide >= 1) {
        if (slide == 1) {
            const Vec3 push = kx_ctrl_ext::GetSlipDownVector();
            velocity.x = push.x;
            velocity.z = push.z;
        } else {
            // The later stage of a slide holds the character still until its motion has ended or
            // none is playing.
            velocity = {};
            if (chara->CheckMotionEnd() || chara->CheckMotionNot()) kx_ctrl_ext::ClearSlipDown();
        }
        StepHandObject(scene, *chara);
        return;
    }

    const float a1 = chara->GetRotation().y;
    const bool moving = wanted.x != 0.0f || wanted.y != 0.0f;
    // At rest the target is the present yaw; atan2(0, 0) would turn the character toward yaw 0.
    const float a2 = moving ? std::atan2(wanted.x, wanted.y) : a1;
    const float r = TurnToward(a1, a2, kTurnStep);
    // Speed depends on how far the character already faces its goal: 1 when aligned, 0.5 at a
    // right angle, 0 when opposite. A reversal therefore turns nearly on the spot first.
    const float k = std::max(0.0f, 1.0f - std::abs(Wrap(a2 - a1)) / std::numbers::pi_v<float>);
    float factor = k;
    if (s.chrsts_hand_obj) factor *= 0.5f;
    velocity.x *= factor;
    velocity.z *= factor;

    const bool riding = ride_obj::IsRideMode();
    const bool slid = kx_ctrl::main_ctrl_info().m_SlipInfo.prev_slip != 0;
    if (moving) {
        s.no_input_time = 0;
        cNaviWin::fst_move = 1;
        if (!riding) chara->SetChangeStep(kWalkBlend);
        chara->SetRotation(0.0f, r, 0.0f);
        // The standing branch finishes the turn to this angle after the stick is released. When
        // riding or slipping it is the yaw just reached, which leaves nothing to finish.
        s.CtrlRotnext_angle = riding || slid ? r : a2;
        // The motion follows the stick and the alignment together: a full stick at a right angle
        // gives 0.5, so a character on foot walks until it has turned far enough.
        const float drive = k * n;
        if (riding) {
            const std::string motion = drive < 0.5f ? GetWalkMotion() : GetRunMotion();
            chara->SetMotion(motion);
            ride_obj::SetRideObjectMotion(scene, motion);
            ride_obj::RideObjectMoveVelo(velocity.x, velocity.y, velocity.z);
        } else {
            s.slip_check_density = drive;
            if (drive < KX_MOTCHNG_SPEED || s.chrsts_hand_obj) {
                chara->SetMotion(Holding() ? "持ち上げ歩き" : GetWalkMotion());
                // The walk's pace grows with the stick: a length of 0.5 gives 0.5 / 0.8 + 0.1 =
                // 0.725 times h.
                chara->SetStep(h * (n / KX_MOTCHNG_SPEED + 0.1f));
                if (slid) chara->SetChangeStep(kSlideBlend);
            } else {
                chara->SetMotion(GetRunMotion());
            }
        }
    } else {
        if (!Holding()) {
            if (riding) {
                chara->SetMotion(GetStandMotion());
                ride_obj::SetRideObjectMotion(scene, GetStandMotion());
            } else if (s.no_input_time < NOINPUT_TIME_CHECK) {
                chara->SetMotion(GetStandMotion());
                // Equality holds in a single frame, so the idle motion is chosen once; later
                // frames step it until it reports 1 and the count starts again.
                if (++s.no_input_time == NOINPUT_TIME_CHECK)
                    partytalk::SetIdleMotion(chara.get(), scene.GetControlCharaID());
            } else if (partytalk::StepIdleMotion(scene, scene.GetControlCharaID()) == 1) {
                s.no_input_time = 0;
            }
        } else {
            chara->SetMotion("持ち上げ立ち");
        }
        // Finishes a turn that was cut off by releasing the stick. With 1.2 radians left it takes
        // three runs, and the last 0.02 is ignored. The walking motion replaces the standing one
        // set above.
        if (!partytalk::IsPartyTalkMode() && std::abs(Wrap(a1 - s.CtrlRotnext_angle)) > kStandTurnMin) {
            if (!riding) chara->SetRotation(0.0f, TurnToward(a1, s.CtrlRotnext_angle, kStandTurnStep), 0.0f);
            chara->SetMotion(Holding() ? "持ち上げ立ち" : GetWalkMotion());
            ride_obj::SetRideObjectMotion(scene, GetWalkMotion());
        }
    }
    afterwards();
    StepHandObject(scene, *chara);
}

std::string GetStandMotion() {
    // The order is a priority: a torch wins over riding, and riding over carrying.
    if (HaveTorch()) return "たいまつ立ち";
    if (ride_obj::IsRideMode()) return "乗立ち";
    if (Holding()) return "持ち上げ立ち";
    return "立ち";
}

std::string GetWalkMotion() {
    if (HaveTorch()) return "たいまつ歩き";
    if (ride_obj::IsRideMode()) return "乗歩き";
    if (Holding()) return "持ち上げ歩き";
    return "歩き";
}

std::string GetRunMotion() {
    // There is no carrying variant; on foot NormalCharaIF asks for a run only while
    // chrsts_hand_obj is unset.
    if (HaveTorch()) return "たいまつ走り";
    if (ride_obj::IsRideMode()) return "乗走り";
    return "走り";
}

std::string GetSteppingMotion() {
    if (HaveTorch()) return "たいまつ足踏み";
    // Unlike the other choices, any state of the hands except none counts here, and it comes
    // before riding.
    if (state().chrsts_mos != HAND_OBJMODE_NONE) return "持ち上げ足踏み";
    if (ride_obj::IsRideMode()) return "乗歩き";
    return "足踏み";
}

std::string GetTexAnimeInfo(int index) {
    static constexpr std::array<const char*, 1> kTable{"デフォルト目パチ"};
    // Any index but 0 gives an empty string.
    return engine::HasIndex(kTable, index) ? engine::At(kTable, index) : "";
}

void InitCtrlRotAngle(kxCScene& scene) {
    if (const Ref<CCharacter2> chara = scene.GetControlChara()) state().CtrlRotnext_angle = chara->GetRotation().y;
}

void KxCharaAutoRot(float angle) {
    // Only stores the target; the flag also makes kxMainCtrlCamera leave CharaCameraAngleSub alone
    // until KxCharaAutoRotOFF.
    state().CharaAngleTarget = Wrap(angle);
    state().CharaAngleTargetFlag = true;
}

void KxCharaAutoRotOFF() { state().CharaAngleTargetFlag = false; }
bool IsKxCharaAutoRot() { return state().CharaAngleTargetFlag; }
void ClearNoInputTime() { state().no_input_time = 0; }

bool HasMotion(const CCharacter& chara, std::string_view name) {
    // Looks in the top part's motions alone; a character without that part has no motion by this
    // test.
    const Ref<CMotionControl> top = chara.GetMotionManager().SearchMotionCtrl(motion::MOTION_PARTS_TOP);
    int data = 0;
    return top && top->SearchMotionName(name, data) >= 0;
}

bool MotionEnded(const CCharacter& chara, std::string_view name) {
    // The first two tests look at whatever is playing, so the caller must have started the named
    // motion beforehand.
    return chara.CheckMotionEnd() || chara.CheckMotionNot() || !HasMotion(chara, name);
}

bool CheckSlope(const CCPoly* poly, Vec3 old_pos, Vec3& new_pos, Vec3& velocity) {
    constexpr float kLimit = 0.5f;  // cos 60°
    if (!poly) return false;
    const Vec3 normal = poly->normal();
    // normal.y is the cosine of the slope: 60 degrees gives 0.5 and still passes, 70 degrees gives
    // 0.34 and does not. Surfaces marked as climbable are exempt at any angle.
    if (std::abs(normal.y) >= kLimit || HasAny(poly->attr.touch_attr, COLATR_CHARA_TOUCH_ATTR::CLIMB_SLOPE)) {
        return false;
    }
    const Vec3 direction = engine::Normalized(velocity);
    // The horizontal part of the normal pushes away from the slope, more strongly the steeper it
    // is, while the old height undoes any climb made in this step.
    new_pos.x += direction.x + normal.x;
    new_pos.z += direction.z + normal.z;
    new_pos.y = old_pos.y;
    velocity.y = -4.0f;
    return true;
}

}  // namespace kx::kx_ctrl
