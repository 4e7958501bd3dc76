#pragma once

#include "port/mg_light.hpp"

namespace kx {

/// One light set of a map.
struct CMapLightingInfo {
    /// The background at the zenith and at the horizon.
    Color bg_color = engine::kClear, bg_color2 = engine::kClear;
    DirLights dirlight;
    Color ambient = engine::kClear;
    /// A red of -1 says that the set has none.
    Color env_col{-1.0f, 0.0f, 0.0f, 0.0f};
    bool fog_flag = false;
    mgFogParam fog_param;
};

}  // namespace kx
