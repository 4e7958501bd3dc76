#include "field/chara/camera_control.hpp"

#include "app/app.hpp"
#include "engine/core/clock.hpp"
#include "port/mglib.hpp"

namespace kx {
namespace {

constexpr float kRotBackTurn = 1.0f;    // radians a step
constexpr float kRotBackDone = 0.1f;    // radians from the target
constexpr float kHeightReturn = 0.1f;   // of the way back to the control height, a step
constexpr float kVerticalDrag = 0.03f;  // height per unit of distance and of drag
constexpr float kDistControlShare = 0.7f;
constexpr float kDistControlStep = 1.0f / 16.0f;
constexpr float kSlopeHeight = 10.0f * 20.0f;  // for a followed point that climbs straight up
constexpr float kNearTurn = 60.0f;             // a camera nearer than this turns as if it stood here
constexpr float kWholeFrame = 0.999f;          // of the fixed frame

float Limit(float value, float low, float high) { return std::min(std::max(value, low), high); }

float HorizontalLength(Vec3 v) { return glm::length(glm::vec2(v.x, v.z)); }

Vec3 Turned(float angle, Vec3 v) { return mg_calc::mgApplyMatrixW0(mg_calc::mgRotMatrixY(angle), v); }

}  // namespace

bool CameraSampler::Sampling(Vec3 point) {
    if (sampleNum == 0) {
        oldSample = point;
        sampleNum = 1;
        return true;
    }
    const Vec3 move = oldSample - point;
    if (glm::dot(move, move) < kMinMove * kMinMove) return false;
    oldSample = point;
    diffTotal += move - sampleBuffer[sampleIndex];
    sampleBuffer[sampleIndex] = move;
    sampleIndex = (sampleIndex + 1) % SAMPLE_BUFFER_NUM;
    sampleNum = std::min(sampleNum + 1, SAMPLE_BUFFER_NUM);
    return true;
}

CCameraControl::CCameraControl() {
    ControlFlag = false;
    Param = CameraParam();
    use_check_ref = false;
    InitStatus();
    FixParam();
}

void CCameraControl::InitStatus() {
    CameraRotFlag = 0;
    RotBackFlag = false;
    RotBackAngle = 0.0f;
    RotBackAfterFrame = 0;
    RotBackDistance = 0.0f;
    DoorPass = DoorPassCount = 0;
    DoorPassDist = 0.0f;
    old_avoid_param = false;
    StepCanselFlag = false;
    OffsetOfs = Vec3(0.0f);
    min_dist_bypass = -1.0f;
    PadCtrlParam.DefaultParam();
    sampler.Clear();
    sample_height = 0.0f;
    sample_flag = true;
    userStop = false;
    turned_by_player = false;
}

void CCameraControl::SetUserStop(bool stop) {
    userStop = stop;
    if (stop) SetFov(mglib::mgGetDrawManager().GetFovDeg());
}

void CCameraControl::SaveSuspendData(CSuspendData::CameraInfo& info) const {
    info.posX = NowPos.x, info.posY = NowPos.y, info.posZ = NowPos.z;
    info.refX = NowRef.x, info.refY = NowRef.y, info.refZ = NowRef.z;
    info.hOfs = Param.height_offset;
}

void CCameraControl::LoadSuspendData(const CSuspendData::CameraInfo& info) {
    SetPos(Vec3(info.posX, info.posY, info.posZ));
    SetRef(Vec3(info.refX, info.refY, info.refZ));
    Param.height_offset = control_height = info.hOfs;
}

void CCameraControl::PlaceKeepingHeight(Vec3 position, Vec3 target) {
    SetPos(position);
    SetRef(target);
    // The control step puts the camera at the height of its horizontal distance plus these two.
    const float offset =
        position.y - target.y - sample_height - Param.CalcDistHeight(HorizontalLength(target - position));
    Param.height_offset = control_height = offset;
}

int CCameraControl::MoveCamera(const CPadControl* pad, Vec3 rotation, COL_SELECT select, STAGE_COL_FLAG flag) {
    Control control;
    if (pad) {
        const Control& touch = camctrl::stageControl;
        control.roth = (CameraRotFlag & NOT_ROT_ALG) ? 0.0f : touch.roth * PadCtrlParam.roth_analog;
        control.rotv = -(touch.rotv * PadCtrlParam.rotv_analog);
        control.rot_back = touch.rot_back;
    }
    camctrl::stageControl.Clear();
    return MoveCamera(control, rotation, select, flag);
}

void CCameraControl::MoveCameraStep(const CPadControl* pad, Vec3 rotation, COL_SELECT select, STAGE_COL_FLAG flag) {
    MoveCamera(pad, rotation, select, flag);
    Step(select, flag, 1.0f);
    StepCanselFlag = true;
}

int CCameraControl::MoveCamera(const Control& control, Vec3 rotation, COL_SELECT select, STAGE_COL_FLAG flag) {
    if (!ControlFlag) return -1;
    const Vec3 follow = GetFollow();
    NextRef = follow + OffsetOfs;
    const bool still = HorizontalLength(follow - last_follow) <= kStillMove * FrameShare();
    last_follow = follow;

    // A camera that follows a climbing point drops a little, and one that follows a descending point rises.
    if (sample_flag && sampler.Sampling(follow)) {
        const Vec3 way = engine::Normalized(sampler.GetSamplingVec());
        sample_height += (way.y * kSlopeHeight - sample_height) / static_cast<float>(std::max(App::FixedFrameRate, 1));
    }

    float horizontal = HorizontalLength(NextRef - NextPos);
    if (horizontal <= 0.0f) horizontal = 1.0f;

    if (const float near = std::min(horizontal, Param.min_dist); control.roth != 0.0f && near > 0.0f) {
        Rotate(std::max(near, kNearTurn) * control.roth / Param.min_dist);
    }
    // The view the player turned to in a corner or beside a wall stays his until the hero walks on.
    if (control.roth != 0.0f) {
        turned_by_player = true;
        turned_at = follow;
        turned_way = control.roth > 0.0f ? 1.0f : -1.0f;
    } else if (turned_by_player && HorizontalLength(follow - turned_at) > kTurnHeldMove) {
        turned_by_player = false;
    }

    if (control.rotv != 0.0f) {
        // The drag counts twice, as it always has.
        const float drag = horizontal * control.rotv * kVerticalDrag;
        const float once = Param.height_offset + drag;
        Param.height_offset = control_height = Limit(once + drag, Param.min_height, Param.max_height);
    } else if (!userStop) {
        const float eased =
            Param.height_offset + (control_height - Param.height_offset) * EaseFor(kHeightReturn, FrameShare());
        Param.height_offset = Limit(eased, Param.min_height, Param.max_height);
    }

    Vec3 toRef = NextRef - NextPos;
    toRef.y = 0.0f;
    float dist = glm::length(toRef);
    Vec3 unit = dist > 0.0f ? toRef / dist : Vec3(0.0f);
    if (!(dist > 0.0f)) dist = 1.0f, unit.z = 1.0f;
    Vec3 push(0.0f);
    if (dist < Param.min_dist) {
        if (min_dist_bypass < 0.0f) {
            push = unit * (dist - Param.min_dist);
        } else {
            min_dist_bypass = std::max(min_dist_bypass, dist);
            push = unit * (dist - min_dist_bypass);
        }
    } else {
        min_dist_bypass = -1.0f;
    }
    if (dist > Param.max_dist) push = unit * (dist - Param.max_dist);
    NextPos.y = Param.CalcDistHeight(dist) + NextRef.y + Param.height_offset + sample_height;
    NextPos += push;

    if (control.rot_back && !(CameraRotFlag & NOT_ROT_BACK)) {
        RotBack(rotation.y - mg_calc::PI);
        RotBackAngle = TurnBackYaw(RotBackAngle, select, flag);
        control_height = DefParam.height_offset;
    }
    if (RotBackAfterFrame > 0) --RotBackAfterFrame;
    if (RotBackFlag) {
        const float yaw = mg_calc::mgAngleInterpolate(GetAngleY(), RotBackAngle, kRotBackTurn * FrameShare(), 0);
        if (RotBackDistance > 0.0f) {
            SetRotateDist(yaw, RotBackDistance);
        } else {
            SetRotate(yaw);
        }
        if (std::abs(mg_calc::mgAngleLimit(yaw - RotBackAngle)) <= kRotBackDone) {
            RotBackFlag = false;
            RotBackAfterFrame = kRotBackAfterSteps;
        }
    }

    const bool turnsByItself = control.roth == 0.0f && !(CameraRotFlag & NOT_AUTO_ROT);
    if (turnsByItself) AutoMove(select, flag);
    CheckCollision(select, flag);
    CheckGround(select, flag);
    // Where the player turns it, or has turned it, into what stands close beside the hero, it goes on round his way,
    // also while his finger still drags: it never waits on top of the hero's head for the finger to lift.
    // Once a turn back has reached its yaw, where there is no room behind the hero the camera goes round at once: the
    // steps after the turn would otherwise hold it risen over his head.
    const bool mayTurn = !(CameraRotFlag & NOT_AUTO_ROT) && !RotBackFlag;
    KeepNearest(select, flag, turnsByItself && !RotBackFlag, turned_by_player && mayTurn ? turned_way : 0.0f, still);
    return -1;
}

void CCameraControl::RotBack(float angle) {
    RotBackFlag = true;
    RotBackAngle = mg_calc::mgAngleLimit(angle);
    RotBackAfterFrame = 0;
    RotBackDistance = 0.0f;
}

void CCameraControl::SetRotateDist(float angle, float dist) {
    NextPos = NextRef + Turned(mg_calc::mgAngleLimit(angle), Vec3(0.0f, NextPos.y - NextRef.y, dist));
}

float CCameraControl::GetDistance() const { return glm::distance(NextRef, NextPos); }

void CCameraControl::SetDistance(float dist) {
    const float yaw = GetAngleY();
    NextPos = Vec3(NextRef.x + std::sin(yaw) * dist, NextPos.y, NextRef.z + std::cos(yaw) * dist);
}

void CCameraControl::ActiveDistControl(bool special) {
    const float share = EaseFor(kDistControlStep, FrameShare());
    const auto approach = [share](float& value, float target) { value += (target - value) * share; };
    if (special) {
        const float target = kDistControlShare * DefParam.min_dist;
        if (Param.max_dist > target) approach(Param.max_dist, target);
        if (Param.min_dist > target) approach(Param.min_dist, target);
        return;
    }
    if (Param.min_dist < DefParam.min_dist) approach(Param.min_dist, DefParam.min_dist);
    if (Param.max_dist < DefParam.max_dist) approach(Param.max_dist, DefParam.max_dist);
}

void CCameraControl::StepOffsetOfs(float radius2, float ratio) {
    const float frames = FrameShare();
    const float shrink = frames >= 1.0f ? ratio : std::pow(ratio, frames);
    OffsetOfs = glm::dot(OffsetOfs, OffsetOfs) > radius2 ? OffsetOfs * shrink : Vec3(0.0f);
}

void CCameraControl::SetPadCtrlParam(const CCameraPadControlParam* param) {
    if (param) {
        PadCtrlParam.Memcpy(*param);
    } else {
        PadCtrlParam.DefaultParam();
    }
}

void CCameraControl::Step(float step) {
    if (StepCanselFlag) {
        StepCanselFlag = false;
        return;
    }
    if (ControlFlag && step < 0.0f && RotBackFlag) SetRotate(RotBackAngle);
    StepFor(FrameShare());
}

void CCameraControl::Step(COL_SELECT /*select*/, STAGE_COL_FLAG /*flag*/, float step) {
    if (ControlFlag && step < 0.0f && RotBackFlag) SetRotate(RotBackAngle);
    StepFor(FrameShare());
}

float CCameraControl::FrameShare() {
    const int rate = engine::clock::TargetFrameRate();
    const float share = engine::clock::DeltaTime() * static_cast<float>(rate);
    // A frame within rounding of the fixed one is a whole one; without a fixed rate or a time, each frame is.
    if (rate <= 0 || !(share > 0.0f) || share > kWholeFrame) return 1.0f;
    return share;
}

}  // namespace kx
