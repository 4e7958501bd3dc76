#pragma once

#include "port/types.hpp"

namespace kx {

/// How slippery ground carries the walking character on.
struct CCTRL_SLIP {
    int flag = 0;
    float slip_rate = 0.0f;  // the share of momentum carried into the next frame, 0 to 1
    Vec3 slip_vec;
    Vec3 old_vec;
    int prev_slip = 0;  // 1 while on slippery ground
};

}  // namespace kx
