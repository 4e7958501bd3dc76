#pragma once

#include <array>

#include "port/types.hpp"

namespace kx {

/// The wind that a scene keeps for its characters.
struct CCHARA_WINDPARAM {
    struct CCHARA_WINDPARAM_TEMP {
        float amp;
        Vec3 dir;
    };

    /// 0 is no wind.
    float amp = 1.0f;
    Vec3 dir{0.0f, 0.0f, 1.0f};
    std::array<CCHARA_WINDPARAM_TEMP, 4> easy_tbl{{
        {1.0f, {0.0f, 0.0f, 1.0f}},
        {1.5999999f, {0.3f, 0.0f, 0.7f}},
        {1.0f, {0.0f, 0.0f, 1.0f}},
        {0.0f, {0.0f, 0.0f, 1.0f}},
    }};

    void DefaultParam() { Memcpy({}); }
    void Set(float arg_amp, float x, float y, float z) {
        amp = arg_amp;
        dir = engine::Normalized({x, y, z});
    }
    /// Takes a preset as it is stored; other numbers change nothing.
    void Preset(int table_id) {
        if (!engine::HasIndex(easy_tbl, table_id)) return;
        amp = easy_tbl[table_id].amp;
        dir = easy_tbl[table_id].dir;
    }
    void None() { amp = 0.0f; }
    /// Leaves the presets.
    void Memcpy(const CCHARA_WINDPARAM& src) {
        amp = src.amp;
        dir = src.dir;
    }
};

}  // namespace kx
