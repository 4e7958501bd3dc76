#pragma once

#include "port/types.hpp"

namespace kx::EventETC {

/// The upward speed that leads from height `h0` to `h1` in `time` frames. `gravity` is negative for a jump.
float ParabolicInitialVectorY(float h0, float h1, float gravity, float time);

/// The point of a jump from `p0` to `p1` at frame `now` of `total`; `p1` when `total` is 0.
/// The height advances by whole frames and is aimed one frame past the end.
Vec3 CalcPosParabolicJump(Vec3 p0, Vec3 p1, float gravity, float total, float now);

}  // namespace kx::EventETC
