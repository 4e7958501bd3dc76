#pragma once

#include <span>

#include "engine/core/numbers.hpp"
#include "port/debug.hpp"

/// Laying out a row of equal objects. Both throw RangeError if `pos` is too short.
namespace kx::Typography {

enum class Alignment { Left, Center, Right };

/// Writes the objects' left edges and returns the row's length; -1 for no objects.
inline float CalcPlacementCoordinate(std::span<float> pos, int posNum, float objectW, float betweenW,
                                     float origin = 0.0f) {
    Debug::AssertMsg(engine::Count(pos) >= posNum, "pos is not enough");
    if (posNum < 1) return -1.0f;
    for (int i = 0; i < posNum; ++i) engine::At(pos, i) = i * betweenW + (i * objectW + origin);
    return posNum * objectW + (posNum - 1) * betweenW;
}

/// Writes the left edge, the centre and the right edge of a run that is aligned at `origin`.
inline void CalcTypographicAlignment(std::span<float> pos, float length, Alignment type, float origin = 0.0f) {
    if (type < Alignment::Left || type > Alignment::Right) return;
    // The alignment's number is that of the mark which lies at the origin.
    for (int mark = 0; mark < 3; ++mark) engine::At(pos, mark) = origin + (mark - static_cast<int>(type)) * length / 2;
}

}  // namespace kx::Typography
