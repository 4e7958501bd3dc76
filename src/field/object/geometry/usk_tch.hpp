#pragma once

#include <span>

#include "field/object/collision/poly.hpp"
#include "field/object/geometry/usk_vct.hpp"

/// Whether shapes touch: a segment against a triangle, and points, triangles and collision polygons against the closed
/// unit ball round the origin or against an ellipsoid. A triangle's `_nrm` follows the right-hand turn of its
/// vertices and may have any length.
///
/// An ellipsoid is the matrix `_mc` whose axis rows are its semi-axes and whose position row is its centre, with `_mi`
/// its inverse (usk_vct::InversMatrix). Forms that take `_mc` alone work the inverse out and answer 0 or false for a
/// singular one; forms that take `_mi` too trust it.
namespace kx::usk_tch {

using usk_vct::Vector;

/// Sets `_int` (w = 1) to where the segment `_l0`-`_l1` crosses the triangle, border included, and answers true; on
/// false `_int` keeps its value. A segment parallel to the plane, or lying in it, never crosses. An end in the plane
/// counts. With a normal against the turn only points on the border pass.
bool __IntersectTriangle(Vector& _int, Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2, Vector _nrm);
/// The same, false for a normal whose squared length is below 1e-5 (a triangle with next to no area).
bool IntersectTriangle(Vector& _int, Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2, Vector _nrm);
bool IntersectTriangle(Vector& _int, Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2);
inline bool CheckTouchTriangleLine(Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2) {
    Vector crossing;
    return IntersectTriangle(crossing, _l0, _l1, _t0, _t1, _t2);
}
inline bool CheckTouchTriangleLine(Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2, Vector _nrm) {
    Vector crossing;
    return IntersectTriangle(crossing, _l0, _l1, _t0, _t1, _t2, _nrm);
}

/// Against the closed unit ball.
bool CheckTouchEllipsoidPoint(Vector _p);
bool CheckTouchEllipsoidTriangle(Vector _t0, Vector _t1, Vector _t2);

// The first `_poly_num` polygons of `_poly_list` against the unit ball or an ellipsoid; a polygon whose `pass`
// attribute shares a bit with `_id` is left out. An empty list or a count below 1 answers 0 or false; a count beyond
// the list is a RangeError.

/// Writes the indexes of the touching polygons to `_list`, in order, and returns how many there are. 0 for an empty
/// `_list`; RangeError when it fills up.
int CheckTouchEllipsoidPolygons(std::span<int> _list, std::span<const CCPoly> _poly_list, int _poly_num,
                                COLATR_CHARA_PASS _id);
int CheckTouchEllipsoidPolygons(std::span<int> _list, std::span<const CCPoly> _poly_list, int _poly_num,
                                COLATR_CHARA_PASS _id, const Mat4& _mc);
int CheckTouchEllipsoidPolygons(std::span<int> _list, std::span<const CCPoly> _poly_list, int _poly_num,
                                COLATR_CHARA_PASS _id, const Mat4& _mc, const Mat4& _mi);
/// Whether any polygon touches.
bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id);
bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id,
                                 const Mat4& _mc);
bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id,
                                 const Mat4& _mc, const Mat4& _mi);
/// Whether any polygon touches with what lies on the normal's side of the plane through `_cut_pos`, a plane in the
/// polygons' own space.
bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id,
                                 Vector _cut_pos, Vector _cut_nrm);
bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id,
                                 Vector _cut_pos, Vector _cut_nrm, const Mat4& _mc);
bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id,
                                 Vector _cut_pos, Vector _cut_nrm, const Mat4& _mc, const Mat4& _mi);
inline bool CheckTouchBallPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id,
                                   const Mat4& _mc) {
    return CheckTouchEllipsoidPolygons(_poly_list, _poly_num, _id, _mc);
}

}  // namespace kx::usk_tch

// The members that were never written.
#include "field/object/geometry/usk_tch_unfinished.hpp"
