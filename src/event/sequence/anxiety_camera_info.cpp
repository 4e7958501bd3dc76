/*
 * Adds sine-wave sway to a camera's target and roll, one frame per call, then moves the phases on.
 * The camera's position stays as it is.
 */
#include "event/sequence/anxiety_camera_info.hpp"

#include "field/chara/camera.hpp"

namespace kx {
namespace {

void AdvancePhases(Vec4& phases, Vec4 step) {
    for (int i = 0; i < phases.length(); ++i) phases[i] = mg_calc::mgAngleLimit(phases[i] + step[i]);
}

}  // namespace

void CAnxietyCameraInfo::Step(CCamera* camera) {
    if (!camera) return;
    if (count <= 0) {
        count = 0;
        return;
    }
    --count;

    const Vec3 pos = camera->GetPos(), ref = camera->GetRef();
    const Vec3 forward = ref - pos;
    const Vec3 side = engine::Normalized(glm::cross(Vec3(0.0f, 1.0f, 0.0f), forward));
    const Vec3 up = engine::Normalized(glm::cross(forward, side));
    const Vec4 shake = glm::sin(shake_value) * shake_length;
    camera->SetPos(pos);
    // Scaling by the view distance keeps the angle of sway alike at any range: a shake of 0.01 at
    // distance 200 shifts the target by 2.
    camera->SetRef(ref + (side * (shake.x + shake.y) + up * (shake.z + shake.w)) * glm::length(forward));

    const Vec4 roll = glm::sin(roll_value);
    camera->SetRoll(std::sin(roll_length * std::sin((roll.x + roll.y + roll.z + roll.w) * 0.25f)));

    // Advanced after use, so the first frame after Reset has no offset.
    AdvancePhases(shake_value, shake_step);
    AdvancePhases(roll_value, roll_step);
}

}  // namespace kx
