#pragma once

#include <cstdint>

#include "port/types.hpp"

namespace kx {

/// One particle of a status effect.
struct STATUS_EFFECT_PARAM {
    Vec3 m_pos;
    float m_amplitude = 0.0f;
    /// From 0 to 128.
    int m_alpha = 0, m_sub_alpha = 0;
    float m_angle = 0.0f, m_scale = 0.0f, m_rotate = 0.0f;
    std::int16_t m_life_count = 0;
};

}  // namespace kx
