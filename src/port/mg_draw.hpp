#pragma once

#include "port/mg_calc.hpp"

/// Fields of view.
namespace kx::mg_draw {

inline constexpr int DRAW_ENV_STACK = 8, RENDER_INFO_STACK = 8, MG_MPG_NUM = 32, MG_MAX_PICKZBUFF = 4,
                     MG_CDRAW_LIST_SIZE = 3;

/// The field of view across a side that is `aspect` times as long.
inline float FovChangeRad(float angle, float aspect) { return 2.0f * std::atan(std::tan(angle * 0.5f) * aspect); }
inline float FovChangeDeg(float angle, float aspect) {
    return FovChangeRad(angle * mg_calc::kDegToRad, aspect) * mg_calc::kRadToDeg;
}

// Between the horizontal and the vertical one of a 4:3 screen.
inline float mgHFovToVFovRad(float angle) { return FovChangeRad(angle, 3.0f / 4.0f); }
inline float mgHFovToVFovDeg(float angle) { return FovChangeDeg(angle, 3.0f / 4.0f); }
inline float mgVFovToHFovRad(float angle) { return FovChangeRad(angle, 4.0f / 3.0f); }
inline float mgVFovToHFovDeg(float angle) { return FovChangeDeg(angle, 4.0f / 3.0f); }

}  // namespace kx::mg_draw
