#pragma once

#include "field/object/geometry/usk_vct.hpp"

/// Projections, nearest points and view boxes. A name with ZX measures in the horizontal plane.
namespace kx::usk_cal {

using usk_vct::Vector;

inline float DistPointPoint2(Vector p) { return usk_vct::DistVector2(p); }
inline float DistPointPoint2(Vector p0, Vector p1) { return usk_vct::DistVector2(p0, p1); }
inline float DistPointPointZX2(Vector p0, Vector p1) { return usk_vct::DistVectorZX2(p0, p1); }

/// The parameter of the foot of `q`, or of the origin, on the line from `q0` (0) to `q1` (1). 0 for a line that is
/// too short.
float ProjectLine(Vector q0, Vector q1);
float ProjectLine(Vector q, Vector q0, Vector q1);
float ProjectLineZX(Vector q0, Vector q1);
float ProjectLineZX(Vector q, Vector q0, Vector q1);

/// The point of the segment nearest to `p`, at the segment's height there.
Vector NearPointLineZX(Vector l0, Vector l1, Vector p);

/// The point of the triangle nearest to `p`, or to the origin. `normal` follows the vertices' right-hand turn.
Vector NearPointTriangle(Vector t0, Vector t1, Vector t2);
Vector NearPointTriangle(Vector t0, Vector t1, Vector t2, Vector normal, Vector p = {0.0f, 0.0f, 0.0f});
/// For a point outside a polygon's edge `l0`-`l1`: the nearest point on that edge or on one of its neighbours.
Vector NearPointOut(Vector before, Vector l0, Vector l1, Vector after, Vector p);

/// The box from the eye to the target, with half-extents as its axes. The letter names the row of the view axis.
Mat4 GetViewMatrixX(Vector eye, Vector target, float horz, float vert);
Mat4 GetViewMatrixY(Vector eye, Vector target, float horz, float vert);
Mat4 GetViewMatrixZ(Vector eye, Vector target, float horz, float vert);
inline constexpr auto& GetViewBox = GetViewMatrixZ;
inline constexpr auto& GetViewBoxX = GetViewMatrixX;
inline constexpr auto& GetViewBoxY = GetViewMatrixY;
inline constexpr auto& GetViewBoxZ = GetViewMatrixZ;

}  // namespace kx::usk_cal
