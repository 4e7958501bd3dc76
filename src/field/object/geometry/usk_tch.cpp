/*
 * Tests a segment against a triangle, and points, triangles and collision polygons against the
 * unit ball. An ellipsoid is handled by moving each triangle into the space where it becomes that
 * ball. The polygon forms end in List, which gathers every hit, or Any, which stops at the first.
 * Both walk the polygons through ForEachTouching, and Touches decides each one in a fixed order:
 * passable polygons drop out, the cut plane trims the triangle, then BallSpace maps what is left
 * and tests it.
 */
#include "field/object/geometry/usk_tch.hpp"

#include <optional>

#include "field/object/geometry/usk_cal.hpp"
#include "field/object/geometry/usk_cut.hpp"
#include "port/debug.hpp"

namespace kx::usk_tch {
namespace {

using namespace usk_vct;
using usk_mth::ZEROf;

/// Where the ball is the unit ball: the polygons' own space, or an ellipsoid's.
struct BallSpace {
    // Both pointers are null or both are set, as Local looks at `mc` alone before it uses the two.
    // They borrow the caller's matrices, so a BallSpace must not outlive the call it was made for.
    const Mat4* mc = nullptr;
    const Mat4* mi = nullptr;

    // With the centre at x = 10 and a semi-axis of 2 along x, a point at x = 12 becomes (12 - 10)
    // * 0.5 = 1, on the ball's border.
    Vector Local(Vector p) const { return mc ? LocalVector1(*mc, *mi, p) : p; }
    bool Touches(Vector t0, Vector t1, Vector t2) const {
        return CheckTouchEllipsoidTriangle(Local(t0), Local(t1), Local(t2));
    }
};

struct CutPlane {
    Vector pos, nrm;
};

bool Touches(const CCPoly& poly, COLATR_CHARA_PASS id, const BallSpace& space, const std::optional<CutPlane>& cut) {
    if (poly.attr.IsPassable(id)) return false;
    const Vector v0 = poly.Vert0(), v1 = poly.Vert1(), v2 = poly.Vert2();
    if (!cut) return space.Touches(v0, v1, v2);
    // Room for any piece of a triangle, and more.
    std::array<Vector, 6> piece;
    // The cut comes before Local because the plane is given in the polygons' space. Mapping the
    // corners first would leave the plane and the triangle in different spaces.
    const int n = usk_cut::CutTriangle(piece, v0, v1, v2, cut->pos, cut->nrm);
    // A fan round the first point, which works because a triangle cut by a plane stays convex.
    // Four points give the triangles 0-1-2 and 0-2-3; fewer than three give none, so the polygon
    // doesn't touch.
    for (int k = 1; k + 1 < n; ++k) {
        if (space.Touches(piece[0], piece[k], piece[k + 1])) return true;
    }
    return false;
}

/// The first `num` polygons: none for no list or a count below 1, RangeError for a count beyond the list.
std::span<const CCPoly> First(std::span<const CCPoly> polys, int num) {
    // Tested ahead of the count, so an empty list answers none even for a count of 5, where a list
    // of three would throw.
    if (polys.empty() || num < 1) return {};
    if (num > engine::Count(polys)) engine::ThrowOutOfRange(num, polys.size());
    return polys.first(static_cast<std::size_t>(num));
}

// Lets the forms that invert a matrix settle the list and the count first. A count beyond the list
// therefore throws whether or not the matrix is singular.
bool Refused(std::span<const CCPoly> polys, int num) { return First(polys, num).empty(); }

/// The indexes of the touching polygons, in order, each handed to `found` until it answers false.
void ForEachTouching(std::span<const CCPoly> polys, int num, COLATR_CHARA_PASS id, const BallSpace& space,
                     const std::optional<CutPlane>& cut, auto found) {
    const std::span<const CCPoly> looked = First(polys, num);
    for (int j = 0; j < engine::Count(looked); ++j) {
        if (Touches(looked[j], id, space, cut) && !found(j)) return;
    }
}

int List(std::span<int> list, std::span<const CCPoly> polys, int num, COLATR_CHARA_PASS id, const BallSpace& space) {
    // An empty `list` returns before the polygons are looked at, so even a count beyond them
    // answers 0 here.
    if (list.empty() || Refused(polys, num)) return 0;
    int count = 0;
    ForEachTouching(polys, num, id, space, std::nullopt, [&](int j) {
        engine::At(list, count++) = j;
        return true;
    });
    return count;
}

bool Any(std::span<const CCPoly> polys, int num, COLATR_CHARA_PASS id, const BallSpace& space,
         const std::optional<CutPlane>& cut) {
    if (Refused(polys, num)) return false;
    bool any = false;
    // The assignment yields true and its negation false, which tells ForEachTouching to stop.
    ForEachTouching(polys, num, id, space, cut, [&](int) { return !(any = true); });
    return any;
}

/// The inverse of an ellipsoid's matrix, or none when it is singular.
std::optional<Mat4> Inverse(const Mat4& mc) {
    Mat4 mi;
    // Callers turn this empty result into 0 or false without testing a polygon.
    if (std::abs(InversMatrix(mi, mc)) < ZEROf) return std::nullopt;
    return mi;
}

}  // namespace

bool __IntersectTriangle(Vector& _int, Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2, Vector _nrm) {
    const float d0 = InnerProduct(_l0, _t0, _nrm);
    const float d1 = InnerProduct(_l1, _t0, _nrm);
    // Also keeps the division below from a zero divisor.
    if (d0 == d1) return false;
    if (!(d0 * d1 <= 0.0f)) return false;  // both ends strictly on one side, or not a number
    // InterVector reaches its first operand at 1, so `_l1` comes first. With d0 = 3 and d1 = -1
    // the parameter is 3 / 4, three quarters of the way from `_l0`. The normal's length cancels
    // out in the ratio.
    const Vector p = InterVector1(_l1, _l0, d0 / (d0 - d1));
    // One test for each edge, taken in the order of the turn. A zero passes, which is what lets
    // the border count.
    if (DetTriangle(p, _t0, _t1, _nrm) < 0.0f || DetTriangle(p, _t1, _t2, _nrm) < 0.0f ||
        DetTriangle(p, _t2, _t0, _nrm) < 0.0f) {
        return false;
    }
    _int = p;
    return true;
}

bool IntersectTriangle(Vector& _int, Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2, Vector _nrm) {
    // The bound is on the square: a normal of length 0.003 gives 0.000009 and is refused.
    return DistVector2(_nrm) >= ZEROf && __IntersectTriangle(_int, _l0, _l1, _t0, _t1, _t2, _nrm);
}

bool IntersectTriangle(Vector& _int, Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2) {
    return IntersectTriangle(_int, _l0, _l1, _t0, _t1, _t2, TriangleNormal(_t0, _t1, _t2));
}

bool CheckTouchEllipsoidPoint(Vector _p) { return usk_cal::DistPointPoint2(_p) <= 1.0f; }

bool CheckTouchEllipsoidTriangle(Vector _t0, Vector _t1, Vector _t2) {
    Vector max, min;
    MaxMinVector(max, min, _t0, _t1, _t2);
    // Compares the triangle's bounding box with the ball's and can only rule contact out. A point
    // at (0.9, 0.9, 0.9) gets past it, though its squared distance is 2.43.
    if (max.x < -1.0f || max.y < -1.0f || max.z < -1.0f || min.x > 1.0f || min.y > 1.0f || min.z > 1.0f) return false;
    // The corners are tried first to spare the nearest-point search. That search is still needed
    // for a triangle that passes through the ball with all its corners outside.
    return CheckTouchEllipsoidPoint(_t0) || CheckTouchEllipsoidPoint(_t1) || CheckTouchEllipsoidPoint(_t2) ||
           CheckTouchEllipsoidPoint(usk_cal::NearPointTriangle(_t0, _t1, _t2));
}

int CheckTouchEllipsoidPolygons(std::span<int> _list, std::span<const CCPoly> _poly_list, int _poly_num,
                                COLATR_CHARA_PASS _id) {
    return List(_list, _poly_list, _poly_num, _id, {});
}

int CheckTouchEllipsoidPolygons(std::span<int> _list, std::span<const CCPoly> _poly_list, int _poly_num,
                                COLATR_CHARA_PASS _id, const Mat4& _mc) {
    Debug::Log("CheckTouchEllipsoidPolygons1");
    if (_list.empty() || Refused(_poly_list, _poly_num)) return 0;
    const std::optional<Mat4> mi = Inverse(_mc);
    return mi ? CheckTouchEllipsoidPolygons(_list, _poly_list, _poly_num, _id, _mc, *mi) : 0;
}

int CheckTouchEllipsoidPolygons(std::span<int> _list, std::span<const CCPoly> _poly_list, int _poly_num,
                                COLATR_CHARA_PASS _id, const Mat4& _mc, const Mat4& _mi) {
    Debug::Log("CheckTouchEllipsoidPolygons2");
    return List(_list, _poly_list, _poly_num, _id, {&_mc, &_mi});
}

bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id) {
    return Any(_poly_list, _poly_num, _id, {}, std::nullopt);
}

bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id,
                                 const Mat4& _mc) {
    if (Refused(_poly_list, _poly_num)) return false;
    const std::optional<Mat4> mi = Inverse(_mc);
    return mi && CheckTouchEllipsoidPolygons(_poly_list, _poly_num, _id, _mc, *mi);
}

bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id,
                                 const Mat4& _mc, const Mat4& _mi) {
    return Any(_poly_list, _poly_num, _id, {&_mc, &_mi}, std::nullopt);
}

bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id,
                                 Vector _cut_pos, Vector _cut_nrm) {
    return Any(_poly_list, _poly_num, _id, {}, CutPlane{_cut_pos, _cut_nrm});
}

bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id,
                                 Vector _cut_pos, Vector _cut_nrm, const Mat4& _mc) {
    if (Refused(_poly_list, _poly_num)) return false;
    const std::optional<Mat4> mi = Inverse(_mc);
    return mi && CheckTouchEllipsoidPolygons(_poly_list, _poly_num, _id, _cut_pos, _cut_nrm, _mc, *mi);
}

bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> _poly_list, int _poly_num, COLATR_CHARA_PASS _id,
                                 Vector _cut_pos, Vector _cut_nrm, const Mat4& _mc, const Mat4& _mi) {
    return Any(_poly_list, _poly_num, _id, {&_mc, &_mi}, CutPlane{_cut_pos, _cut_nrm});
}

}  // namespace kx::usk_tch
