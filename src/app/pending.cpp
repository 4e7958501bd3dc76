/*
 * These bodies only call KX_PENDING and, where a result is due, return a value-initialised one:
 * false or an empty link.
 */
#include "engine/core/pending.hpp"
#include "app/app_camera_manager.hpp"
#include "app/loading_icon.hpp"
#include "app/main_component.hpp"

namespace kx {

// clang-format off
bool LoadingIcon::IsRender() { KX_PENDING(); return {}; }
void AppCameraManager::SetViewportForBlackBelt(Camera&) { KX_PENDING(); }
Link<engine::Camera> AppCameraManager::GetStageCamera(CameraID) const { KX_PENDING(); return {}; }
void main_::Describe(engine::Class<main_>&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
