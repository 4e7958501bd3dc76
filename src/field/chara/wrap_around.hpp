#pragma once

#include "field/chara/camera_control.hpp"
#include "port/types.hpp"

namespace kx {

/// Keeps an endless world endless: a position past half a period in x or z jumps one period back, and the camera
/// jumps with it so that the view does not move.
inline void WrapAround(Vec3& position, CCameraControl* camera, float half_x, float half_z) {
    Vec3 shift(0.0f);
    if (position.x > half_x) shift.x = -2.0f * half_x;
    if (position.x < -half_x) shift.x = 2.0f * half_x;
    if (position.z > half_z) shift.z = -2.0f * half_z;
    if (position.z < -half_z) shift.z = 2.0f * half_z;
    if (shift == Vec3(0.0f)) return;
    position += shift;
    if (!camera) return;
    camera->SetNowPos(camera->GetNowPos() + shift);
    camera->SetNowRef(camera->GetNowRef() + shift);
    camera->SetNextPos(camera->GetNextPos() + shift);
    camera->SetNextRef(camera->GetNextRef() + shift);
}

}  // namespace kx
