#pragma once

#include "engine/core/routine.hpp"
#include "port/types.hpp"

namespace kx {

class AssetAccessor;

/// Finds out whether a map can be loaded, while the one that the player is on still stands. It holds on to the map's
/// bundle, so that the load that follows does not read it again.
class MapCheck {
public:
    MapCheck() = default;
    MapCheck(const MapCheck&) = delete;
    ~MapCheck();

    /// Takes a few frames, and reports what is wrong. A streamed world is no interior.
    engine::Routine Run(std::string mapName, bool asInterior);
    bool passed() const { return m_passed; }
    /// Whether the check that ended last found a fault.
    static bool LatestFailed() { return s_latestFailed; }

private:
    Ref<AssetAccessor> m_bundle;
    bool m_passed = false;
    static inline bool s_latestFailed = false;
};

}  // namespace kx
