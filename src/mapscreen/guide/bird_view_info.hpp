#pragma once

#include "effect/kira.hpp"
#include "port/types.hpp"

namespace kx {

/// The state of the flight over the bird's-eye world. The flight sets the starting values; a new record only has its
/// sparkle.
struct KX_BIRDVIEWINFO {
    /// The speed factor, 1 when cruising.
    float spd = 0.0f;
    /// The sideways stick, smoothed: the bird's roll.
    float slp = 0.0f;
    CKira kira;
    /// The camera's focus.
    Vec3 cpos{0.0f};
    float cdis = 0.0f;
    float cmr_delay = 0.0f, cmr_delay2 = 0.0f, cmr_delay_old = 0.0f;
    int circle_cnt = 0;
    /// The strength of the motion blur, which falls off by itself.
    int blur = 0;
    /// 1 while the roll plays.
    std::int8_t spin_stat = 0;
};

}  // namespace kx
