#include "engine/core/pending.hpp"
#include "app/app_camera_manager.hpp"

namespace kx {

// clang-format off
void AppCameraManager::SetViewportForBlackBelt(Camera&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
