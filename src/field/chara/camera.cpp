#include "field/chara/camera.hpp"

namespace kx {
namespace {

// A speed below 1 would overshoot, and 0 would divide by zero: scripts can pass either.
float Smoothing(float speed) { return speed == 0.0f ? 1.0f : speed; }

float HorizontalDistance(Vec3 a, Vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// Limits that a script has crossed give the upper one rather than nothing defined.
float Limit(float value, float low, float high) { return std::min(std::max(value, low), high); }

}  // namespace

float CameraParam::CalcDistHeight(float dist) const {
    if (!(min_dist < max_dist)) return mndst_h;
    return mndst_h + (dist - min_dist) / (max_dist - min_dist) * (mxdst_h - mndst_h);
}

CCamera::CCamera() {
    InitCamera();
    Param = CameraParam();
    FollowPos = NextRef = NowRef = Vec3(0.0f);
    NextPos = NowPos = Vec3(0.0f, 0.0f, 1.0f);
    RollAng = 0.0f;
    FixParam();
}

void CCamera::SetFollow(Vec3 point, float y_offset) {
    FollowPos = point + Vec3(0.0f, y_offset, 0.0f);
    NextRef = point;
}

void CCamera::Step(float /*step*/) { StepFor(1.0f); }

float CCamera::EaseFor(float fraction, float frames) {
    // A jump stays a jump, and a speed below 1 that overshoots keeps its way a frame.
    if (frames >= 1.0f || fraction >= 1.0f) return fraction;
    // What is left after a frame is left again after the next, so a part of a frame leaves that power of it.
    return 1.0f - std::pow(1.0f - fraction, std::max(frames, 0.0f));
}

void CCamera::StepFor(float frames) {
    if (frames >= 1.0f) {
        NowPos += (NextPos - NowPos) / Smoothing(PosSpeed);
        NowRef += (NextRef - NowRef) / Smoothing(RefSpeed);
    } else {
        NowPos += (NextPos - NowPos) * EaseFor(1.0f / Smoothing(PosSpeed), frames);
        NowRef += (NextRef - NowRef) * EaseFor(1.0f / Smoothing(RefSpeed), frames);
    }
    if (!ControlFlag) return;
    CreatePose();
    // The pose has set the roll already; a rolled camera gets it once more.
    if (RollAng != 0.0f) Roll(RollAng);
}

void CCamera::Rotate(float angle) {
    NextPos =
        NextRef + mg_calc::mgApplyMatrixW0(mg_calc::mgRotMatrixY(mg_calc::mgAngleLimit(angle)), NextPos - NextRef);
}

void CCamera::SetRotate(float angle) {
    const Vec3 offset(0.0f, NextPos.y - NextRef.y, HorizontalDistance(NextPos, NextRef));
    NextPos = NextRef + mg_calc::mgApplyMatrixW0(mg_calc::mgRotMatrixY(mg_calc::mgAngleLimit(angle)), offset);
}

float CCamera::GetAngleY() const {
    const Vec3 z = GetCameraDir();
    return std::atan2(z.x, z.z);
}

void CCamera::ControlOn() {
    if (!ControlFlag) {
        Stay();
        Param.height_offset = Limit(NowPos.y - NowRef.y, Param.min_height, Param.max_height);
    }
    ControlFlag = true;
}

void CCamera::ControlOff() {
    if (ControlFlag) CreatePose();
    ControlFlag = false;
}

void CCamera::SetSpeed(float position, float reference) {
    PosSpeed = position;
    RefSpeed = reference < 0.0f ? position : reference;
}

}  // namespace kx
