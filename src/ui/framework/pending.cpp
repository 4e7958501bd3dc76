#include "engine/core/pending.hpp"
#include "ui/framework/ux_camera_2d_control.hpp"

namespace kx {

// clang-format off
Vec3 UxCamera2DControl::AdjustPosForScreenRatio(Vec3 pos, bool) { KX_PENDING(); return pos; }
// clang-format on

}  // namespace kx
