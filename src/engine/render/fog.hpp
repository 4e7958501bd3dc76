#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// Fog by depth from the camera, for the shaders that take it.
struct Fog {
    /// The one that all cameras draw with.
    static Fog& Global() { return Immortal<Fog>(); }

    bool enabled = false;
    FogMode mode = FogMode::Linear;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    float startDistance = 0.0f;  // may be negative
    float endDistance = 300.0f;
    float density = 0.01f;  // of the exponential modes
};

}  // namespace engine
