#pragma once

#include <cstdint>

namespace kx {

/// The camera slots of a scene. Slots 4 and 5 have no name.
enum class CameraID : int32_t { None = -1, MAIN, EVENT, FIX, PARTY, MENU = 6, BATTLE, EFFECT };

}  // namespace kx
