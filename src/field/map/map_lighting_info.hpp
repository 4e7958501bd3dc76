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

    /// Resets only the fog switch and the environment colour.
    void Initialize() { fog_flag = false, env_col.r = -1.0f; }
    void CopyFrom(const CMapLightingInfo& source) { *this = source; }
};

/// Sixteen light sets under a name. Copies share the sets.
struct CMapLightGroup {
    using Table = std::array<CMapLightingInfo, 16>;

    std::string name;
    /// Null until the group is created.
    Ref<Table> info;

    /// Null outside the table.
    Ref<CMapLightingInfo> GetLightingInfo(int id) const {
        return info && engine::HasIndex(*info, id) ? Ref<CMapLightingInfo>(info, (*info)[id]) : nullptr;
    }
};

}  // namespace kx
