#pragma once

#include "port/enum_flags.hpp"

namespace kx {

/// How a motion is played.
enum class MTN : int {
    PLAY = 0,
    STOP = 1,
    NO_LOOP = 2,
    NO_INT = 4,  // without blending from the last motion
    CONT = 8,    // from the point that the last motion had reached
    REVERSE = 4096,
};
KX_ENUM_FLAGS(MTN)

}  // namespace kx
