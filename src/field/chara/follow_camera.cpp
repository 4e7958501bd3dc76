/*
 * Moves a camera either directly, through SetPos and SetRef, or by Step's easing toward a followed
 * point, with follow_flag choosing between the two.
 */
#include "field/chara/follow_camera.hpp"

namespace kx {

CFollowCamera::CFollowCamera() { CCamera::SetSpeed(8.0f, -1.0f); }

void CFollowCamera::SetPos(Vec3 position) {
    SetNextPos(position);
    if (!follow_flag) SetNowPos(position);
}

void CFollowCamera::SetRef(Vec3 target) {
    SetNextRef(target);
    if (!follow_flag) SetNowRef(target);
}

void CFollowCamera::Step(float step) {
    if (follow_flag) {
        const Vec3 goal = FollowBase + Offset;
        const Vec3 ref = NowRef + (goal - NowRef) / 6.0f;
        const float a = mg_calc::mgAngleLimit(Angle);
        // With the defaults (Angle 0, Distance 40, Height 30) the goal is ref + (0, 30, 40).
        const Vec3 place = ref + Vec3(std::sin(a) * Distance, Height, std::cos(a) * Distance);
        const Vec3 pos = NowPos + (place - NowPos) / 6.0f;
        CCamera::SetPos(pos);
        CCamera::SetRef(ref);
    }
    BaseStep(step);
}

}  // namespace kx
