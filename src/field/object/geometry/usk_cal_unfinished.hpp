#pragma once

#include <span>

#include "field/object/geometry/usk_cal.hpp"

// The measuring members that were never written. Each answers 0, 0.0 or false. Their vectors and matrices are taken by
// value, so nothing reaches the caller.
//
// The shape measures exist for eleven solids, named by pasting the solid's name to the measure: GetCapacityCone,
// GetTensorMatrix3angPrism. A solid's matrix `_mtx` (or `_b`) holds its half-extents as axes and its centre as its
// position; `_cnt` is a centre, `_mass` a mass.
// clang-format off
#define KX_USK_SOLIDS(X) \
    X(None) X(Ellipsoid) X(Cone) X(Cylinder) X(3angPyramid) X(3angPrism) X(4angPyramid) X(4angPrism) \
    X(Octa) X(Dodeca) X(Icosa)
// clang-format on

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace kx::usk_cal {

// Only the two-point form is here. The one-point form is in `__mada__`, where its declaration
// hides this one from unqualified calls.
inline float DistPointPointYZ(Vector _p0, Vector _p1) { return 0.0f; }
/// Would split the polygon `_pnt_list` into a fan of triangles, their corners' indexes in `_list`.
inline int TriangleFan(std::span<int> _list, std::span<const Vector> _pnt_list, int _pnt_num, Vector _nrm) { return 0; }
/// Would write the `_index`th face of the solid to `_list`.
#define KX_USK_SURFACE(solid) \
    inline int GetSurfacePolygon##solid(std::span<Vector> _list, Mat4 _mtx, int _index) { return 0; }
// Makes eleven functions, from `GetSurfacePolygonNone` to `GetSurfacePolygonIcosa`. `3angPrism` is
// not an identifier by itself, but it is a single preprocessing token, so pasting it after a name
// gives a valid one. A solid added to the list gains a function here and the measures further
// down.
KX_USK_SOLIDS(KX_USK_SURFACE)
#undef KX_USK_SURFACE

}  // namespace kx::usk_cal

namespace kx::usk_cal::__mada__ {

/// The time at which a throw from `_pos` with velocity `_vel` under gravity `_g` reaches the height `_y`.
inline float ParabolaTime(Vector _pos, Vector _vel, float _g, float _y) { return 0.0f; }

// View and orthogonal boxes, pipes and balls, as GetViewMatrixX and its kin.

#define KX_USK_VIEW(name) \
    inline void name(Mat4 _box, Vector _pos, Vector _trg, float _horz, float _vert) {}
// Every name in this run gets the same signature and returns nothing. `GetViewMatrixX` and its kin
// return their matrix instead, so a call cannot be switched from one family to the other by
// changing the name alone.
KX_USK_VIEW(GetViewPipe)
KX_USK_VIEW(GetViewPipeX)
KX_USK_VIEW(GetViewPipeY)
KX_USK_VIEW(GetViewPipeZ)
KX_USK_VIEW(GetViewBall)
KX_USK_VIEW(GetViewBallX)
KX_USK_VIEW(GetViewBallY)
KX_USK_VIEW(GetViewBallZ)
KX_USK_VIEW(GetOrthogonalMatrixX)
KX_USK_VIEW(GetOrthogonalMatrixY)
KX_USK_VIEW(GetOrthogonalMatrixZ)
KX_USK_VIEW(GetOrthogonalBox)
KX_USK_VIEW(GetOrthogonalBoxX)
KX_USK_VIEW(GetOrthogonalBoxY)
KX_USK_VIEW(GetOrthogonalBoxZ)
KX_USK_VIEW(GetOrthogonalPipe)
KX_USK_VIEW(GetOrthogonalPipeX)
KX_USK_VIEW(GetOrthogonalPipeY)
KX_USK_VIEW(GetOrthogonalPipeZ)
KX_USK_VIEW(GetOrthogonalBall)
KX_USK_VIEW(GetOrthogonalBallX)
KX_USK_VIEW(GetOrthogonalBallY)
KX_USK_VIEW(GetOrthogonalBallZ)
#undef KX_USK_VIEW

inline void CrossEllipse(Vector _p0, Vector _p1, Mat4 _mtx0, Mat4 _mtx1) {}

// On and inside tests.

inline bool IsOnLine(Vector _p, Vector _l0, Vector _l1) { return false; }
inline bool IsOnTriangle(Vector _p, Vector _t0, Vector _t1, Vector _t2) { return false; }
// Differs from the form above by one more `Vector`: a fifth vector is always taken as the normal.
inline bool IsOnTriangle(Vector _p, Vector _t0, Vector _t1, Vector _t2, Vector _nrm) { return false; }
inline bool IsOnSphere(Vector _p, Vector _cnt, float _r) { return false; }
// The type of the second argument picks the form: a `Vector` centre needs a radius after it, a
// `Mat4` stands alone.
inline bool IsOnSphere(Vector _p, Mat4 _mtx) { return false; }
inline bool IsOnPipe(Vector _p, Vector _l0, Vector _l1, float _r) { return false; }
inline bool IsOnBox(Vector _p, Mat4 _box) { return false; }
inline bool IsInsideLine(Vector _p, Vector _l0, Vector _l1) { return false; }
// The trailing radius is all that separates this from the form above; leaving it out still
// compiles.
inline bool IsInsideLine(Vector _p, Vector _l0, Vector _l1, float _r) { return false; }
inline bool IsInsideTriangle(Vector _p, Vector _t0, Vector _t1, Vector _t2) { return false; }
inline bool IsInsideTriangle(Vector _p, Vector _t0, Vector _t1, Vector _t2, Vector _nrm) { return false; }
inline bool IsInsideSphere(Vector _p, Vector _cnt, float _r) { return false; }
inline bool IsInsideSphere(Vector _p, Mat4 _mtx) { return false; }
inline bool IsInsidePipe(Vector _p, Vector _l0, Vector _l1, float _r) { return false; }
inline bool IsInsideBox(Vector _p, Mat4 _box) { return false; }

// Projections: the line forms give the parameter along the line, the others write the projected point.

inline float ProjectValue(float _q, float _q0, float _q1) { return 0.0f; }
// Four overloads for each name. Two or three vectors give a float; four vectors, or three and a
// float, return nothing and have the position in front. The first vector therefore changes its
// role with the argument list.
#define KX_USK_PROJECT_LINE(name)                                         \
    inline float name(Vector _q, Vector _q0, Vector _q1) { return 0.0f; } \
    inline float name(Vector _q0, Vector _q1) { return 0.0f; }            \
    inline void name(Vector _pos, Vector _q, Vector _q0, Vector _q1) {}   \
    inline void name(Vector _pos, Vector _q0, Vector _q1, float _t) {}
// `ProjectLine` and `ProjectLineZX` are left out of this run because their two- and three-vector
// forms are in `usk_cal`; only the forms with a position in front are declared for them below.
KX_USK_PROJECT_LINE(ProjectLineX)
KX_USK_PROJECT_LINE(ProjectLineY)
KX_USK_PROJECT_LINE(ProjectLineZ)
KX_USK_PROJECT_LINE(ProjectLineXY)
KX_USK_PROJECT_LINE(ProjectLineYZ)
#undef KX_USK_PROJECT_LINE
inline void ProjectLine(Vector _pos, Vector _q, Vector _q0, Vector _q1) {}
// Inside `__mada__` these two hide the computing `ProjectLine`, so code here must write
// `usk_cal::ProjectLine` to reach it. The same holds for the ZX pair.
inline void ProjectLine(Vector _pos, Vector _q0, Vector _q1, float _t) {}
inline void ProjectLineZX(Vector _pos, Vector _q, Vector _q0, Vector _q1) {}
inline void ProjectLineZX(Vector _pos, Vector _q0, Vector _q1, float _t) {}
inline void ProjectTriangle(Vector _pos, Vector _q, Vector _t0, Vector _t1, Vector _t2) {}
inline void ProjectTriangle(Vector _pos, Vector _t0, Vector _t1, Vector _t2) {}
// Two of these four take three arguments; the type of the second, `Vector` or `Mat4`, tells them
// apart. `ProjectBall` repeats the same four signatures.
inline void ProjectSpace(Vector _pos, Vector _q, Mat4 _mtx) {}
inline void ProjectSpace(Vector _pos, Mat4 _mtx) {}
inline void ProjectSpace(Vector _pos, Vector _q, Mat4 _mtx, Mat4 _inv) {}
inline void ProjectSpace(Vector _pos, Mat4 _mtx, Mat4 _inv) {}
inline void ProjectBall(Vector _pos, Vector _q, Mat4 _mtx) {}
inline void ProjectBall(Vector _pos, Mat4 _mtx) {}
inline void ProjectBall(Vector _pos, Vector _q, Mat4 _mtx, Mat4 _inv) {}
inline void ProjectBall(Vector _pos, Mat4 _mtx, Mat4 _inv) {}

// Nearest points, of a shape to `_p` or to the origin.

#define KX_USK_NEAR_LINE(name)                                          \
    inline void name(Vector _pos, Vector _l0, Vector _l1, Vector _p) {} \
    inline void name(Vector _pos, Vector _l0, Vector _l1) {}
// ZX is missing from this run. `usk_cal` has a `NearPointLineZX` of three vectors that returns its
// point, and the one declared after the run has the same parameter types but returns nothing, so
// the namespace alone decides which of them a qualified call reaches.
KX_USK_NEAR_LINE(NearPointLine)
KX_USK_NEAR_LINE(NearPointLineX)
KX_USK_NEAR_LINE(NearPointLineY)
KX_USK_NEAR_LINE(NearPointLineZ)
KX_USK_NEAR_LINE(NearPointLineXY)
KX_USK_NEAR_LINE(NearPointLineYZ)
#undef KX_USK_NEAR_LINE
inline void NearPointLineZX(Vector _pos, Vector _l0, Vector _l1) {}
// `usk_cal::__NearPointTriangle` also takes five vectors, but in another order: vertices first,
// then the normal, then the point.
inline void NearPointTriangle(Vector _pos, Vector _t0, Vector _t1, Vector _t2, Vector _p) {}
// The forms with leading underscores take the normal from the caller and return nothing. Those
// without take no normal and return a bool.
inline void __NearPointPolygon(Vector _pos, std::span<const Vector> _pnt_list, int _pnt_num, Vector _nrm) {}
inline void __NearPointPolygon(Vector _pos, std::span<const Vector> _pnt_list, int _pnt_num, Vector _nrm, Vector _p) {}
inline bool NearPointPolygon(Vector _pos, std::span<const Vector> _pnt_list, int _pnt_num) { return false; }
inline bool NearPointPolygon(Vector _pos, std::span<const Vector> _pnt_list, int _pnt_num, Vector _p) { return false; }
inline void NearPointSphere(Vector _pos, Vector _cnt, float _r) {}
inline void NearPointSphere(Vector _pos, Vector _cnt, float _r, Vector _p) {}
inline void NearPointBall(Vector _pos, Mat4 _mtx) {}
inline void NearPointBall(Vector _pos, Mat4 _mtx, Vector _p) {}
// With three arguments the last one's type decides: a `Mat4` selects this form, a `Vector` the one
// above that takes a point.
inline void NearPointBall(Vector _pos, Mat4 _mtx, Mat4 _inv) {}
inline void NearPointBall(Vector _pos, Mat4 _mtx, Mat4 _inv, Vector _p) {}
inline void NearLineLine(Vector _pos0, Vector _pos1, Vector _l0, Vector _l1, Vector _m0, Vector _m1) {}
// All the arguments are vectors, so only their number separates this from the form with a normal.
// Dropping one from an eight-vector call still compiles and shifts the meaning of those after it.
inline void NearLineTriangle(Vector _pos0, Vector _pos1, Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2) {}
inline void NearLineTriangle(Vector _pos0, Vector _pos1, Vector _l0, Vector _l1, Vector _t0, Vector _t1, Vector _t2,
                             Vector _nrm) {}
inline void NearLineSphere(Vector _pos0, Vector _pos1, Vector _l0, Vector _l1, Vector _cnt, float _r) {}
inline void NearTriangleSphere(Vector _pos0, Vector _pos1, Vector _t0, Vector _t1, Vector _t2, Vector _cnt, float _r) {}
inline void NearSphereSphere(Vector _pos0, Vector _pos1, Vector _cnt0, float _r0, Vector _cnt1, float _r1) {}

// Farthest points.

inline float FarPointLine(Vector _pos, Vector _l0, Vector _l1) { return 0.0f; }
// Return types vary within this group: float for a line, nothing for a triangle or ball, bool for
// a polygon.
inline float FarPointLine(Vector _pos, Vector _l0, Vector _l1, Vector _p) { return 0.0f; }
inline void FarPointTriangle(Vector _pos, Vector _t0, Vector _t1, Vector _t2) {}
inline void FarPointTriangle(Vector _pos, Vector _t0, Vector _t1, Vector _t2, Vector _p) {}
inline bool FarPointPolygon(Vector _pos, std::span<const Vector> _pnt_list, int _pnt_num) { return false; }
inline bool FarPointPolygon(Vector _pos, std::span<const Vector> _pnt_list, int _pnt_num, Vector _p) { return false; }
inline void FarPointBall(Vector _pos, Mat4 _mtx) {}
inline void FarPointBall(Vector _pos, Mat4 _mtx, Vector _p) {}
inline void FarPointBall(Vector _pos, Mat4 _mtx, Mat4 _inv) {}
inline void FarPointBall(Vector _pos, Mat4 _mtx, Mat4 _inv, Vector _p) {}

// Distances; a name that ends in 2 gives the square, and a one-point form measures from the origin.

#define KX_USK_DIST_POINT(name)                   \
    inline float name(Vector _p) { return 0.0f; } \
    inline float name(Vector _p0, Vector _p1) { return 0.0f; }
// Three names are missing from this run. `DistPointPoint2` is computed in `usk_cal` in both forms;
// `DistPointPointYZ` and `DistPointPointZX2` have their two-point forms there, so only the
// one-point forms follow here. A zero from this run says nothing about whether two points
// coincide.
KX_USK_DIST_POINT(DistPointPoint)
KX_USK_DIST_POINT(DistPointPointX)
KX_USK_DIST_POINT(DistPointPointY)
KX_USK_DIST_POINT(DistPointPointZ)
KX_USK_DIST_POINT(DistPointPointXY)
KX_USK_DIST_POINT(DistPointPointZX)
KX_USK_DIST_POINT(DistPointPointX2)
KX_USK_DIST_POINT(DistPointPointY2)
KX_USK_DIST_POINT(DistPointPointZ2)
KX_USK_DIST_POINT(DistPointPointXY2)
KX_USK_DIST_POINT(DistPointPointYZ2)
#undef KX_USK_DIST_POINT
inline float DistPointPointYZ(Vector _p) { return 0.0f; }
// Hides the two-point `usk_cal::DistPointPointZX2` from unqualified calls in this namespace.
inline float DistPointPointZX2(Vector _p) { return 0.0f; }
inline float DistPointLine(Vector _l0, Vector _l1) { return 0.0f; }
inline float DistPointLine(Vector _p, Vector _l0, Vector _l1) { return 0.0f; }
inline float DistPointLine2(Vector _l0, Vector _l1) { return 0.0f; }
inline float DistPointLine2(Vector _p, Vector _l0, Vector _l1) { return 0.0f; }
inline float DistPointTriangle(Vector _t0, Vector _t1, Vector _t2) { return 0.0f; }
inline float DistPointTriangle(Vector _p, Vector _t0, Vector _t1, Vector _t2) { return 0.0f; }
inline float DistPointTriangle2(Vector _t0, Vector _t1, Vector _t2) { return 0.0f; }
inline float DistPointTriangle2(Vector _p, Vector _t0, Vector _t1, Vector _t2) { return 0.0f; }
// Four overloads: a leading `Vector` adds the point, and a second `Mat4` adds `_inv`. The
// two-argument forms differ only in the type of the first argument.
#define KX_USK_DIST_BALL(name)                               \
    inline float name(Mat4 _mtx) { return 0.0f; }            \
    inline float name(Vector _p, Mat4 _mtx) { return 0.0f; } \
    inline float name(Mat4 _mtx, Mat4 _inv) { return 0.0f; } \
    inline float name(Vector _p, Mat4 _mtx, Mat4 _inv) { return 0.0f; }
KX_USK_DIST_BALL(DistPointBall)
KX_USK_DIST_BALL(DistPointBall2)
#undef KX_USK_DIST_BALL
inline float DistLineLine(Vector _l0, Vector _l1, Vector _m0, Vector _m1) { return 0.0f; }
inline float DistLineLine2(Vector _l0, Vector _l1, Vector _m0, Vector _m1) { return 0.0f; }

// Polygons and solids: areas and volumes.

inline float PolygonInfo(Vector _cnt, Vector _nrm, std::span<const Vector> _pnt_list, int _pnt_num) { return 0.0f; }
inline float SolidTriangle(Vector _t0, Vector _t1, Vector _t2) { return 0.0f; }
inline float SolidTriangleStrip(std::span<const Vector> _pnt_list, int _pnt_num) { return 0.0f; }
// Has the same signature as the strip form, so the compiler cannot tell a list meant for one from
// a list meant for the other.
inline float SolidTriangleFan(std::span<const Vector> _pnt_list, int _pnt_num) { return 0.0f; }

// Shape measures.

#define KX_USK_MEASURES(solid)                                               \
    inline float GetMinLength##solid(Mat4 _mtx) { return 0.0f; }             \
    inline float GetCapacity##solid() { return 0.0f; }                       \
    inline void GetCenter##solid(Vector _cnt) {}                             \
    inline void GetCenter##solid(Vector _cnt, Mat4 _mtx) {}                  \
    inline void GetMaxMinVector##solid(Vector _max, Vector _min, Mat4 _b) {} \
    inline void GetTensorMatrix##solid(Mat4 _t, Mat4 _b, Vector _cnt, float _mass) {}
// Second use of the list: six functions for each of eleven solids, 66 in all. `GetCapacity` takes
// no matrix, and `GetCenter` comes with and without one.
KX_USK_SOLIDS(KX_USK_MEASURES)
#undef KX_USK_MEASURES
/// The inertia tensor from its moments.
inline void GetTensorMatrix(Mat4 _t, Mat4 _m, float _xx, float _yy, float _zz, float _ww, float _xy = 0.0f,
                            float _yz = 0.0f, float _zx = 0.0f, float _x = 0.0f, float _y = 0.0f, float _z = 0.0f) {}
// The list has `Ellipsoid` but no `Sphere`, so these handwritten names do not clash with the
// generated ones. Radius and mass are neighbouring floats, radius first; swapping them compiles.
inline void GetTensorMatrixSphere(Mat4 _t, float _r, float _mass) {}
inline void GetTensorMatrixSphere(Mat4 _t, Vector _cnt, float _r, float _mass) {}
// Has the parameter list of the generated `GetTensorMatrix` functions, so it can be called in the
// same way.
inline void GetTensorMatrixSphere(Mat4 _t, Mat4 _b, Vector _cnt, float _mass) {}

}  // namespace kx::usk_cal::__mada__

#pragma GCC diagnostic pop

#undef KX_USK_SOLIDS
