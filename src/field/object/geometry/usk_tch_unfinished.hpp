#pragma once

#include <span>

#include "field/object/geometry/usk_tch.hpp"

// The contact tests that were never written. Each answers false, and a list form 0.
//
// They complete the grid of shapes against points, segments, triangles and polygon lists. Each shape's point, segment
// and triangle test exists plain, with the shape's matrix `_mc`, and with `_mc` and its inverse `_mi`; each polygon
// test takes the nine forms of CheckTouchEllipsoidPolygons with a plain integer `_id`.

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace kx::usk_tch::__mada__ {

// The variadic part carries a whole parameter list, commas included, and must not be empty because
// a comma follows it. With `Vector _p` it gives (Vector, Mat4) and (Vector, Mat4, Mat4).
#define KX_USK_MATRIX_FORMS(name, ...)                               \
    inline bool name(__VA_ARGS__, const Mat4& _mc) { return false; } \
    inline bool name(__VA_ARGS__, const Mat4& _mc, const Mat4& _mi) { return false; }
// Adds the plain form to the two matrix forms, so one use defines three overloads.
#define KX_USK_FORMS(name, ...)                     \
    inline bool name(__VA_ARGS__) { return false; } \
    KX_USK_MATRIX_FORMS(name, __VA_ARGS__)

// Three list forms are written out here, and the two uses of KX_USK_FORMS add three each, without
// and with a cut plane: nine in all. The leading `std::span<int>` tells a list form from a bool
// one, since overloads can't differ by return type alone.
#define KX_USK_POLYGONS(name)                                                                                          \
    inline int name(std::span<int> _list, std::span<const CCPoly> _poly_list, int _poly_num, int _id) { return 0; }    \
    inline int name(std::span<int> _list, std::span<const CCPoly> _poly_list, int _poly_num, int _id,                  \
                    const Mat4& _mc) {                                                                                 \
        return 0;                                                                                                      \
    }                                                                                                                  \
    inline int name(std::span<int> _list, std::span<const CCPoly> _poly_list, int _poly_num, int _id, const Mat4& _mc, \
                    const Mat4& _mi) {                                                                                 \
        return 0;                                                                                                      \
    }                                                                                                                  \
    KX_USK_FORMS(name, std::span<const CCPoly> _poly_list, int _poly_num, int _id)                                     \
    KX_USK_FORMS(name, std::span<const CCPoly> _poly_list, int _poly_num, int _id, Vector _cut_pos, Vector _cut_nrm)

// The ellipsoid's own plain point and triangle tests are the real ones.
KX_USK_MATRIX_FORMS(CheckTouchEllipsoidPoint, Vector _p)
KX_USK_FORMS(CheckTouchEllipsoidLine, Vector _l0, Vector _l1)
KX_USK_MATRIX_FORMS(CheckTouchEllipsoidTriangle, Vector _t0, Vector _t1, Vector _t2)
inline bool __CheckTouchEllipsoidLine(Vector _l0, Vector _l1) { return false; }

// The four lines of a shape make 3 + 3 + 3 + 9 = 18 overloads. This shape has no segment form with
// leading underscores, unlike the others.
KX_USK_FORMS(CheckTouchNonePoint, Vector _p)
KX_USK_FORMS(CheckTouchNoneLine, Vector _l0, Vector _l1)
KX_USK_FORMS(CheckTouchNoneTriangle, Vector _t0, Vector _t1, Vector _t2)
KX_USK_POLYGONS(CheckTouchNonePolygons)

KX_USK_FORMS(CheckTouchConePoint, Vector _p)
KX_USK_FORMS(CheckTouchConeLine, Vector _l0, Vector _l1)
inline bool __CheckTouchConeLine(Vector _l0, Vector _l1) { return false; }
// The result is the same for every triangle, so false here says nothing about whether the shapes
// meet.
KX_USK_FORMS(CheckTouchConeTriangle, Vector _t0, Vector _t1, Vector _t2)
KX_USK_POLYGONS(CheckTouchConePolygons)

KX_USK_FORMS(CheckTouchCylinderPoint, Vector _p)
KX_USK_FORMS(CheckTouchCylinderLine, Vector _l0, Vector _l1)
inline bool __CheckTouchCylinderLine(Vector _l0, Vector _l1) { return false; }
KX_USK_FORMS(CheckTouchCylinderTriangle, Vector _t0, Vector _t1, Vector _t2)
KX_USK_POLYGONS(CheckTouchCylinderPolygons)

KX_USK_FORMS(CheckTouch3angPyramidPoint, Vector _p)
KX_USK_FORMS(CheckTouch3angPyramidLine, Vector _l0, Vector _l1)
inline bool __CheckTouch3angPyramidLine(Vector _l0, Vector _l1) { return false; }
KX_USK_FORMS(CheckTouch3angPyramidTriangle, Vector _t0, Vector _t1, Vector _t2)
KX_USK_POLYGONS(CheckTouch3angPyramidPolygons)

KX_USK_FORMS(CheckTouch3angPrismPoint, Vector _p)
KX_USK_FORMS(CheckTouch3angPrismLine, Vector _l0, Vector _l1)
inline bool __CheckTouch3angPrismLine(Vector _l0, Vector _l1) { return false; }
KX_USK_FORMS(CheckTouch3angPrismTriangle, Vector _t0, Vector _t1, Vector _t2)
KX_USK_POLYGONS(CheckTouch3angPrismPolygons)

KX_USK_FORMS(CheckTouch4angPyramidPoint, Vector _p)
KX_USK_FORMS(CheckTouch4angPyramidLine, Vector _l0, Vector _l1)
inline bool __CheckTouch4angPyramidLine(Vector _l0, Vector _l1) { return false; }
KX_USK_FORMS(CheckTouch4angPyramidTriangle, Vector _t0, Vector _t1, Vector _t2)
KX_USK_POLYGONS(CheckTouch4angPyramidPolygons)

KX_USK_FORMS(CheckTouch4angPrismPoint, Vector _p)
KX_USK_FORMS(CheckTouch4angPrismLine, Vector _l0, Vector _l1)
inline bool __CheckTouch4angPrismLine(Vector _l0, Vector _l1) { return false; }
// The macros end just below, so a new shape has to be added above that point.
KX_USK_FORMS(CheckTouch4angPrismTriangle, Vector _t0, Vector _t1, Vector _t2)
KX_USK_POLYGONS(CheckTouch4angPrismPolygons)

#undef KX_USK_POLYGONS
#undef KX_USK_FORMS
#undef KX_USK_MATRIX_FORMS

// The triangle's own row.

inline bool CheckTouchTrianglePoint(Vector _p, Vector _t0, Vector _t1, Vector _t2) { return false; }
// Told from the form above only by its number of vectors, five against four.
inline bool CheckTouchTrianglePoint(Vector _p, Vector _t0, Vector _t1, Vector _t2, Vector _nrm) { return false; }
inline bool __CheckTouchTrianglePoint(Vector _p, Vector _t0, Vector _t1, Vector _t2) { return false; }
inline bool __CheckTouchTrianglePoint(Vector _p, Vector _t0, Vector _t1, Vector _t2, Vector _nrm) { return false; }
// The forms without the underscores are real and stand in usk_tch.hpp, so only this pair is
// defined here.
inline bool __CheckTouchTriangleLine(Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2) { return false; }
inline bool __CheckTouchTriangleLine(Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2, Vector _nrm) {
    return false;
}
inline bool CheckTouchTriangleTriangle(Vector _s0, Vector _s1, Vector _s2, Vector _t0, Vector _t1, Vector _t2) {
    return false;
}
// Each normal follows the three corners of its own triangle, as the fourth and the eighth
// argument. All eight share one type, so the compiler can't notice a wrong order.
inline bool CheckTouchTriangleTriangle(Vector _s0, Vector _s1, Vector _s2, Vector _sn, Vector _t0, Vector _t1,
                                       Vector _t2, Vector _tn) {
    return false;
}
inline bool __CheckTouchTriangleTriangle(Vector _s0, Vector _s1, Vector _s2, Vector _t0, Vector _t1, Vector _t2) {
    return false;
}
inline bool __CheckTouchTriangleTriangle(Vector _s0, Vector _s1, Vector _s2, Vector _sn, Vector _t0, Vector _t1,
                                         Vector _t2, Vector _tn) {
    return false;
}
// Leaves `_int` as it was. Inside this namespace the name hides the outer function that takes a
// normal, so a call to that one from here should be qualified with `usk_tch::`.
inline bool __IntersectTriangle(Vector& _int, Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2) {
    return false;
}

}  // namespace kx::usk_tch::__mada__

#pragma GCC diagnostic pop
