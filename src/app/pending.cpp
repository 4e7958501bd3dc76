#include "engine/core/pending.hpp"
#include "app/app_camera_manager.hpp"
#include "app/loading_icon.hpp"

namespace kx {

// clang-format off
bool LoadingIcon::IsRender() { KX_PENDING(); return {}; }
void AppCameraManager::SetViewportForBlackBelt(Camera&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
