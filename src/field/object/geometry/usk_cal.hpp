#pragma once

#include "field/object/geometry/usk_vct.hpp"

/// Projections, nearest points, squared distances and view boxes. A name with ZX measures in the horizontal plane.
/// Results are points (w = 1) or plain numbers; no member reports a failure.
namespace kx::usk_cal {

using usk_vct::Vector;

inline float DistPointPoint2(Vector _p) { return usk_vct::DistVector2(_p); }
inline float DistPointPoint2(Vector _p0, Vector _p1) { return usk_vct::DistVector2(_p0, _p1); }
inline float DistPointPointZX2(Vector _p0, Vector _p1) { return usk_vct::DistVectorZX2(_p0, _p1); }

/// The parameter of the foot of `_q`, or of the origin, on the line from `_q0` (0) to `_q1` (1). 0 for a line whose
/// squared length is below 1e-5; in the ZX forms a vertical line is such a line.
float ProjectLine(Vector _q0, Vector _q1);
float ProjectLine(Vector _q, Vector _q0, Vector _q1);
float ProjectLineZX(Vector _q0, Vector _q1);
float ProjectLineZX(Vector _q, Vector _q0, Vector _q1);

/// The point of the segment `_l0`-`_l1` nearest to `_p` in the ZX plane, at the segment's height there; `_l0` for a
/// vertical or degenerate segment.
Vector NearPointLineZX(Vector _l0, Vector _l1, Vector _p);

/// The point of the triangle nearest to the origin.
Vector NearPointTriangle(Vector _t0, Vector _t1, Vector _t2);
/// The point of the triangle nearest to `_p`, or to the origin. `_nrm` follows the vertices' right-hand turn and may
/// have any length; a triangle without one (collinear vertices) has no inside, only its edges.
Vector __NearPointTriangle(Vector _t0, Vector _t1, Vector _t2, Vector _nrm);
Vector __NearPointTriangle(Vector _t0, Vector _t1, Vector _t2, Vector _nrm, Vector _p);
/// For a point `_p` outside a polygon's edge `_l0`-`_l1`, whose neighbours run from `_o0` to `_l0` and from `_l1` to
/// `_o1`: the nearest point on that edge or on a neighbour. On a neighbour only the shared end stops the point.
Vector __NearPointOut(Vector _o0, Vector _l0, Vector _l1, Vector _o1, Vector _p);

/// The box from the eye `_pos` to the target `_trg`: centred between them, its axes half-extents, reaching to both
/// along the view axis, `_vert` up and down and `_horz` to each side. The letter names the row of the view axis
/// (X: view, side, up; Y: up, view, side; Z: side, up, view). Eye and target at one point give three equal axes.
Mat4 GetViewMatrixX(Vector _pos, Vector _trg, float _horz, float _vert);
Mat4 GetViewMatrixY(Vector _pos, Vector _trg, float _horz, float _vert);
Mat4 GetViewMatrixZ(Vector _pos, Vector _trg, float _horz, float _vert);
inline Mat4 GetViewBox(Vector _pos, Vector _trg, float _horz, float _vert) {
    return GetViewMatrixZ(_pos, _trg, _horz, _vert);
}
inline Mat4 GetViewBoxX(Vector _pos, Vector _trg, float _horz, float _vert) {
    return GetViewMatrixX(_pos, _trg, _horz, _vert);
}
inline Mat4 GetViewBoxY(Vector _pos, Vector _trg, float _horz, float _vert) {
    return GetViewMatrixY(_pos, _trg, _horz, _vert);
}
inline Mat4 GetViewBoxZ(Vector _pos, Vector _trg, float _horz, float _vert) {
    return GetViewMatrixZ(_pos, _trg, _horz, _vert);
}

}  // namespace kx::usk_cal

// The members that were never written.
#include "field/object/geometry/usk_cal_unfinished.hpp"
