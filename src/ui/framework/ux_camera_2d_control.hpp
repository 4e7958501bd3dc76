#pragma once

#include "port/types.hpp"

namespace kx {

/// The menu camera, and positions between the full screen and its viewport.
namespace UxCamera2DControl {

Vec3 AdjustPosForScreenRatio(Vec3 pos, bool adjust);

}  // namespace UxCamera2DControl

}  // namespace kx
