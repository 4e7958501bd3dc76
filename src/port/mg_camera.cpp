/*
 * Turns two points into a pose, and inverts that pose into a view matrix without a general matrix
 * inverse.
 */
#include "port/mg_camera.hpp"

namespace kx {
namespace {

/// The upright axes around a given z axis, as columns.
glm::mat3 AxesAround(Vec3 z) {
    const Vec3 x = engine::Normalized(glm::cross(Vec3(0.0f, 1.0f, 0.0f), z));
    return {x, engine::Normalized(glm::cross(z, x)), z};
}

}  // namespace

void mgCCamera::SetPose(Vec3 pos, Vec3 ref, float roll) {
    const Vec4 p = TransMatrix * Vec4(pos, 1.0f);
    const Vec4 r = TransMatrix * Vec4(ref, 1.0f);
    Pose = Mat4(AxesAround(engine::Normalized(p - r)));
    Pose[3] = p;
    stageRollAng = roll;
}

Mat4 mgCCamera::GetCameraMatrix() const {
    // For unit axes at right angles the transpose is the inverse rotation, so the position is
    // turned by it before being negated.
    const glm::mat3 toView = glm::transpose(AxesAround(GetCameraDir()));
    Mat4 m(toView);
    m[3] = Vec4(-(toView * GetPosition()), 1.0f);
    return m;
}

}  // namespace kx
