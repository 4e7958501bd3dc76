#pragma once

#include "field/map/kx_mapinfo.hpp"

namespace kx {

/// The effect scripts of a map, or of "field_" and an area's number.
struct MAP_BASE_EFFECT {
    std::string map_name;
    std::vector<std::string> effect_name;
};

namespace kx_mapinfo {

/// What the loaders fill and the queries read.
struct Tables {
    std::vector<MAP_NAME> map_name;
    /// How many of its lines were read.
    int now_no = 0;
    std::vector<BTL_MAPINFO> btl_mapinfo;
    std::optional<std::vector<MAP_BASE_EFFECT>> pMapEffectTable;
};

inline Tables& tables() { return engine::Immortal<Tables>(); }

}  // namespace kx_mapinfo
}  // namespace kx
