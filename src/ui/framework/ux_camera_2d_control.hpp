#pragma once

#include "engine/render/camera.hpp"
#include "engine/ui/ui_camera.hpp"
#include "port/types.hpp"

/// The menu camera, and positions between the full screen and its viewport on a letterboxed screen. `adjust` goes into
/// the viewport, and false out of it. Without a camera, sizes are 0 and positions stay as they are.
namespace kx::UxCamera2DControl {

Link<engine::Camera> GetCamera();
void SetCameraActive(bool active);
Link<engine::UICamera> GetUICamera();

// In pixels of the fixed screen.
float GetUseWidth();
float GetUseHeight();
/// The height that the viewport leaves unused.
float GetDiffHeight();

float AdjustXForViewport(float x, bool adjust);
float AdjustYForViewport(float y, bool adjust);
inline float AdjustPosXForScreenRatio(float x, bool adjust) { return AdjustXForViewport(x, adjust); }
float AdjustPosYForScreenRatio(float y, bool adjust);
Vec3 AdjustPosForScreenRatio(Vec3 pos, bool adjust);

}  // namespace kx::UxCamera2DControl
