#pragma once

#include <span>

#include "field/object/geometry/usk_vct.hpp"

/// Cuts by a plane, given by a point `_pos` on it and a normal `_nrm` of any length. What is kept lies on the side the
/// normal points to, the plane included: where (x - `_pos`)·`_nrm` is 0 or more.
namespace kx::usk_cut {

using usk_vct::Vector;

/// Writes to `_cut_list` the piece of the triangle that is kept and returns how many points it has: 3 for a triangle
/// wholly kept (or a normal of no length), 4 with one vertex cut off, 3 with two, 0 with all, and 1 or 2 for one that
/// only touches the plane. The points keep the triangle's turn. 0 for an empty list; RangeError for one too short.
int CutTriangleP(std::span<Vector> _cut_list, Vector _t0, Vector _t1, Vector _t2, Vector _pos, Vector _nrm);
inline int CutTriangle(std::span<Vector> _cut_list, Vector _t0, Vector _t1, Vector _t2, Vector _pos, Vector _nrm) {
    return CutTriangleP(_cut_list, _t0, _t1, _t2, _pos, _nrm);
}

/// One edge's share of that, written from `num` on: its start if kept, then the crossing point if its ends' signed
/// values `_f0` and `_f1` have strictly opposite signs. The end is the next edge's start. Returns 0, 1 or 2.
int __CutLineP(std::span<Vector> _cut_list, int num, Vector _l0, Vector _l1, float _f0, float _f1);

}  // namespace kx::usk_cut

// The members that were never written.
#include "field/object/geometry/usk_cut_unfinished.hpp"
