#pragma once

#include "engine/core/link.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

// The engine's value types and references under their short names.
namespace kx {

using engine::Bounds;
using engine::Color;
using engine::Link;
using engine::MakeRef;
using engine::Mat4;
using engine::Quat;
using engine::Rect;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

/// Full intensity in the game's colour scale; in the engine's it is 1.
inline constexpr float kFullIntensity = 128.0f;

}  // namespace kx
