#pragma once

#include "port/types.hpp"

namespace engine {
class Camera;
}

namespace kx {

class mgCCamera;

/// What the graphics library asks about the main scene's active camera. While there is no such camera, or no camera
/// manager, the getters give null and the setters do nothing.
namespace active_camera {

/// The main scene's `GetActiveCamera`.
Link<mgCCamera> GameCamera();
/// The camera manager's `GetActiveStageCamera`.
Link<engine::Camera> StageCamera();
/// The camera manager's `SetProjection` for the active camera id: degrees and game units.
void SetProjection(float fov, float zNear, float zFar);
void SetProjection(float fov);

}  // namespace active_camera
}  // namespace kx
