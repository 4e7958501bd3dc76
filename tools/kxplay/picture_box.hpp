#pragma once

#include <optional>
#include <utility>

#include "engine/core/math.hpp"

namespace engine {
class Camera;
}
namespace kx {
class CMapParts;
}

namespace kxplay {

/// The box round what a map part draws in a camera's picture, as its lowest and highest corner in screen pixels (y
/// up); nothing when the part draws nothing, or a corner of what it draws lies behind the camera.
std::optional<std::pair<engine::Vec2, engine::Vec2>> PictureBoxOf(const engine::Camera& camera,
                                                                  const kx::CMapParts& part);

}  // namespace kxplay
