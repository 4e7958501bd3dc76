/*
 * Joins two sources anew on each call: the main scene, which knows the active camera and its id,
 * and the application's camera manager, which gives the stage camera and takes the projection. No
 * camera is kept here between calls.
 */
#include "app/scene/active_camera.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/chara/camera_control.hpp"

namespace kx::active_camera {

Link<mgCCamera> GameCamera() { return mloop::GetMainScene().GetActiveCamera(); }

Link<engine::Camera> StageCamera() { return App::cameraManager ? App::cameraManager->GetActiveStageCamera() : nullptr; }

void SetProjection(float fov, float zNear, float zFar) {
    if (App::cameraManager)
        App::cameraManager->SetProjection(mloop::GetMainScene().GetActiveCameraID(), fov, zNear, zFar);
}

void SetProjection(float fov) {
    if (App::cameraManager) App::cameraManager->SetProjection(mloop::GetMainScene().GetActiveCameraID(), fov);
}

}  // namespace kx::active_camera
