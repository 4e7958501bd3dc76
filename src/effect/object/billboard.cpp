/*
 * Turns objects to face a camera: by its position, parallel to its picture, or upright about the y
 * axis alone. The rotation is worked out afresh each time, and without a camera the object keeps
 * the one it had.
 */
#include "effect/object/billboard.hpp"

#include "app/scene/active_camera.hpp"
#include "engine/render/camera.hpp"

namespace kx {
namespace {

constexpr Vec3 kHalfTurn{0.0f, 180.0f, 0.0f};

// The camera's tilt is ignored: a heading of 30 degrees gives the object 210.
void FaceUpright(engine::Object& object, const engine::Camera* camera) {
    if (camera) object.set_euler(kHalfTurn + Vec3(0.0f, camera->object().euler().y, 0.0f));
}

}  // namespace

void Billboard::OnLateUpdate() {
    if (const auto camera = active_camera::StageCamera()) {
        object().set_rotation(engine::LookRotation(object().position() - camera->object().position()));
    }
}

void BillboardY::OnUpdate() { FaceUpright(object(), active_camera::StageCamera()); }

void Billboard_LookAt::OnUpdate() {
    if (const auto camera = engine::Camera::Main()) object().LookAt(camera->object().position());
}

void Billboard_Rotation::OnUpdate() {
    if (const auto camera = engine::Camera::Main())
        object().set_rotation(camera->object().rotation() * engine::FromEuler(kHalfTurn));
}

void Billboard_RotationY::OnUpdate() { FaceUpright(object(), engine::Camera::Main()); }

}  // namespace kx
