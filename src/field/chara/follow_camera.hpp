#pragma once

#include "field/chara/camera_control.hpp"

namespace kx {

/// The camera that follows a point, as in battle.
class CFollowCamera : public CCameraControl {};

}  // namespace kx
