#pragma once

#include <string>

#include "port/types.hpp"

/// Changes of map, and where the player is.
namespace kx::kx_mapjump {

struct State {
    int MainMapNo = -1;
    int SubMapNo = -1;
    std::string NowMapName;  // of the main map
    bool InteriorFlag = false;
    std::string NowInterior, PrevInterior;
    // The player and the camera as they were before the interior.
    Vec3 OldPos, OldRot, OldCamPos, OldCamRef;
};

inline State& state() { return engine::Immortal<State>(); }

inline int GetMainMapNo() { return state().MainMapNo; }
inline void SetMainMapNo(int no) { state().MainMapNo = no; }
inline const std::string& NowMapName() { return state().NowMapName; }
inline void set_NowMapName(std::string name) { state().NowMapName = std::move(name); }
/// Those of the sub map while one is entered, else of the main map.
inline int GetNowMapNo() { return state().SubMapNo > 0 ? state().SubMapNo : state().MainMapNo; }
inline const std::string& GetNowMapName() { return state().SubMapNo > 0 ? state().NowInterior : state().NowMapName; }

inline bool InInterior() { return state().InteriorFlag; }
inline const std::string& NowInterior() { return state().NowInterior; }
inline const std::string& PrevInterior() { return state().PrevInterior; }
inline Vec3 OldPos() { return state().OldPos; }
inline Vec3 OldRot() { return state().OldRot; }
inline Vec3 OldCamPos() { return state().OldCamPos; }
inline Vec3 OldCamRef() { return state().OldCamRef; }

}  // namespace kx::kx_mapjump
