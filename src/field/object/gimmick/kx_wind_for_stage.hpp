#pragma once

#include <array>

#include "port/types.hpp"

/// The rope bridge's geometry.
namespace kx::kx_wind_forStage {

using Triangle = std::array<Vec3, 3>;
using Square = std::array<Vec3, 4>;

/// The foot of `p` on the line through `a` and `b`, and its distance from that line.
Vec3 tkPerpendicularFoot(Vec3 a, Vec3 b, Vec3 p);
float tkPerpendicularLength(Vec3 a, Vec3 b, Vec3 p);

/// About its centroid.
Triangle tkTriangleScale(const Triangle& triangle, float scale);
/// A strip of this width along a segment, level from side to side.
Square tkCreateSquareFromSegment(Vec3 start, Vec3 end, float width);

/// Whether `p` lies in the triangle, border included, as seen along `normal` or from above.
bool tkInTriangle(Vec3 p, const Triangle& triangle, Vec3 normal);
inline bool tkInTriangleY(Vec3 p, const Triangle& triangle) { return tkInTriangle(p, triangle, {0.0f, 1.0f, 0.0f}); }

}  // namespace kx::kx_wind_forStage
