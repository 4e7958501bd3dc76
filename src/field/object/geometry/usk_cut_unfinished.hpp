#pragma once

#include <span>

#include "field/object/geometry/usk_cut.hpp"

/// The cutting members that were never written. Each does nothing: a bool answers false, a number 0, and its lists
/// and vectors are left as they were. N would keep the side the normal points away from; a box matrix holds the
/// box's half-extents as its axes and its centre as its position.
namespace kx::usk_cut::__mada__ {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// A line or circle against a plane, a triangle or a polygon, with the crossing point and its normal.

inline bool CutPlaneLine(Vector& _int, Vector _l0, Vector _l1, Vector _pos, Vector _nrm) { return false; }
inline bool CutCircleLine(Vector& _int, Vector _l0, Vector _l1, Vector _cnt, Vector _nrm, float _r) { return false; }
inline bool __CutTriangleLine(Vector& _int, Vector& _int_nrm, Vector _l0, Vector _l1, Vector _t0, Vector _t1,
                              Vector _t2, Vector _nrm) {
    return false;
}
inline bool CutTriangleLine(Vector& _int, Vector& _int_nrm, Vector _l0, Vector _l1, Vector _t0, Vector _t1,
                            Vector _t2) {
    return false;
}
inline bool __CutTriangleLineY(Vector& _l0, Vector& _l1, Vector _t0, Vector _t1, Vector _t2, Vector _nrm, float _y) {
    return false;
}
inline bool CutTriangleLineY(Vector& _l0, Vector& _l1, Vector _t0, Vector _t1, Vector _t2, float _y) { return false; }
inline bool CutPolygonLine(Vector& _int, Vector& _int_nrm, Vector _l0, Vector _l1, std::span<const Vector> _pnt_list,
                           int _pnt_num) {
    return false;
}

/// The radius of the circle in which a sphere meets a plane.
inline float CutSphereCircle(Vector& _cnt, Vector _sph, float _r, Vector _pos, Vector _nrm) { return 0.0f; }

// Segment clipping: list forms return the number of points written, two-point forms whether anything is left.

inline int __CutLineP(std::span<Vector> _cut_list, Vector _l0, Vector _l1, float _f0, float _f1) { return 0; }
inline int __CutLineN(std::span<Vector> _cut_list, int num, Vector _l0, Vector _l1, float _f0, float _f1) { return 0; }
inline int CutLineP(std::span<Vector> _cut_list, Vector _l0, Vector _l1, Vector _pos, Vector _nrm) { return 0; }
inline bool CutLineP(Vector& _l0, Vector& _l1, Vector _pos, Vector _nrm) { return false; }
inline int CutLineN(std::span<Vector> _cut_list, Vector _l0, Vector _l1, Vector _pos, Vector _nrm) { return 0; }
inline bool CutLineN(Vector& _l0, Vector& _l1, Vector _pos, Vector _nrm) { return false; }

// Polygon clipping by a plane.

inline int CutTriangleN(std::span<Vector> _cut_list, Vector _t0, Vector _t1, Vector _t2, Vector _pos, Vector _nrm) {
    return 0;
}
inline int CutSquareP(std::span<Vector> _cut_list, Vector _s0, Vector _s1, Vector _s2, Vector _s3, Vector _pos,
                      Vector _nrm) {
    return 0;
}
inline int CutSquareN(std::span<Vector> _cut_list, Vector _s0, Vector _s1, Vector _s2, Vector _s3, Vector _pos,
                      Vector _nrm) {
    return 0;
}
inline int CutPolygonP(std::span<Vector> _cut_list, std::span<const Vector> _pnt_list, int _pnt_num, Vector _pos,
                       Vector _nrm) {
    return 0;
}
inline int CutPolygonN(std::span<Vector> _cut_list, std::span<const Vector> _pnt_list, int _pnt_num, Vector _pos,
                       Vector _nrm) {
    return 0;
}

// Polygon clipping by a box matrix; Orth for a box along the axes.

inline int CutPolygonOrthBox(std::span<Vector> _cut_list, std::span<const Vector> _pnt_list, int _pnt_num,
                             const Mat4& _box) {
    return 0;
}
inline int CutPolygonOrthBoxP(std::span<Vector> _cut_list, std::span<const Vector> _pnt_list, int _pnt_num,
                              const Mat4& _box) {
    return 0;
}
inline int CutPolygonOrthBoxN(std::span<Vector> _cut_list, std::span<const Vector> _pnt_list, int _pnt_num,
                              const Mat4& _box) {
    return 0;
}
inline int CutPolygonBox(std::span<Vector> _cut_list, std::span<const Vector> _pnt_list, int _pnt_num,
                         const Mat4& _box) {
    return 0;
}
inline int CutPolygonBoxP(std::span<Vector> _cut_list, std::span<const Vector> _pnt_list, int _pnt_num,
                          const Mat4& _box) {
    return 0;
}
inline int CutPolygonBoxN(std::span<Vector> _cut_list, std::span<const Vector> _pnt_list, int _pnt_num,
                          const Mat4& _box) {
    return 0;
}

/// How far a box reaches over a plane.
inline float CutBox(const Mat4& _box, Vector _pos, Vector _nrm) { return 0.0f; }

// A ball against a triangle, a plane, its centre or the unit volume.

inline bool CutBall(Vector& _cnt, float& _r, Vector _t0, Vector _t1, Vector _t2) { return false; }
inline bool CutBall(Vector& _cnt, float& _r, Vector _t0, Vector _t1, Vector _t2, Vector _nrm) { return false; }
inline bool CutBallPlane(Vector& _cnt, float& _r, Vector _pos, Vector _nrm) { return false; }
inline bool CutBallPlane(Vector& _cnt, float& _r, const Mat4& _mtx, Vector _pos, Vector _nrm) { return false; }
inline bool CutBallCenter(Vector& _cnt, Vector _t0, Vector _t1, Vector _t2) { return false; }
inline bool CutBallCenter(Vector& _cnt, const Mat4& _mtx, Vector _t0, Vector _t1, Vector _t2) { return false; }
inline bool CutBallUnit(Vector _t0, Vector _t1, Vector _t2) { return false; }
inline bool CutBallUnit(const Mat4& _mtx, Vector _t0, Vector _t1, Vector _t2) { return false; }

// The part of a line or a triangle between two bounds along a normal.

inline bool BetweenLine(Vector& _l0, Vector& _l1, Vector _pos0, Vector _pos1, Vector _nrm) { return false; }
inline int BetweenLine(std::span<Vector> _cut_list, Vector _l0, Vector _l1, Vector _pos0, Vector _pos1, Vector _nrm) {
    return 0;
}
inline int __BetweenLine(std::span<Vector> _cut_list, int num, Vector _l0, Vector _l1, float _f0, float _f1) {
    return 0;
}
inline int BetweenTriangle(std::span<Vector> _cut_list, Vector _t0, Vector _t1, Vector _t2, Vector _pos0, Vector _pos1,
                           Vector _nrm) {
    return 0;
}

#pragma GCC diagnostic pop

}  // namespace kx::usk_cut::__mada__
