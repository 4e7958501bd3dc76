/*
 * Forwards projection changes to the active camera and swaps light sets, with the caller keeping
 * the previous set for the way back.
 */
#include "port/mg_draw_manager.hpp"

#include "app/scene/active_camera.hpp"
#include "port/const_def.hpp"
#include "port/mg_camera.hpp"

namespace kx {

int mgCDrawManager::GetScreenWidth() const { return static_cast<int>(ConstDef::GetScreenWidth()); }

int mgCDrawManager::GetScreenHeight() const { return static_cast<int>(ConstDef::GetScreenHeight()); }

void mgCDrawManager::SetProjectionMatrix(float fov_rad, float zNear, float zFar) {
    fovRad = fov_rad;
    // `GetFovDeg` converts the stored `fovRad`, so the assignment has to come first.
    active_camera::SetProjection(GetFovDeg(), zNear, zFar);
}

void mgCDrawManager::SetProjMatrixFov(float fov_rad) {
    fovRad = fov_rad;
    active_camera::SetProjection(GetFovDeg());
}

Vec3 mgCDrawManager::GetCameraPos() const {
    const Link<mgCCamera> camera = active_camera::GameCamera();
    return camera ? camera->GetPosition() : Vec3();
}

Ref<mgLightInfo> mgCDrawManager::PushLightInfo(Ref<mgLightInfo> lights, bool copy) {
    if (!lights) return nullptr;
    // The copy must precede the exchange, while `pLightInfo` still holds the old set.
    if (copy && pLightInfo) lights->CopyFrom(*pLightInfo);
    return std::exchange(pLightInfo, std::move(lights));
}

}  // namespace kx
