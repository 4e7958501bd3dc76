#pragma once

#include <span>

#include "field/object/geometry/usk_vct.hpp"

namespace kx::usk_cut {

using usk_vct::Vector;

/// The most points that a cut triangle has.
inline constexpr int kMaxPiecePoints = 4;

/// Writes the piece of the triangle on the side of the plane that `normal` points to, the plane included, and returns
/// how many points it has. 0 for an empty list; RangeError for one that is too short.
int CutTriangleP(std::span<Vector> piece, Vector t0, Vector t1, Vector t2, Vector planePoint, Vector normal);
inline constexpr auto& CutTriangle = CutTriangleP;

/// One edge's share of that, from index `at` on. `f0` and `f1` are the signed distances of its ends.
int CutLineP(std::span<Vector> piece, int at, Vector l0, Vector l1, float f0, float f1);

}  // namespace kx::usk_cut
