#pragma once

#include "field/object/geometry/usk_vct.hpp"

/// The vector library's members that were never written. Each does nothing: a bool answers false, a number 0, and an
/// output is left as it was. They are kept apart so that no caller takes one for the real thing.
namespace kx::usk_vct::__mada__ {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// Validity.

inline bool IsGoodFloat(float _f) { return false; }
// False carries no verdict on the argument: a finite vector gets the same answer as one that holds
// a NaN. An assertion on it fails for every input.
inline bool IsGoodVector(Vector _v1) { return false; }
// `_m0` is not read, so the identity matrix gives false as well.
inline bool IsGoodMatrix(const Mat4& _m0) { return false; }

// Angles, in radians.

inline void sincosf(float& _s, float& _c, float _angl) {}
// The AngleLimit that computes takes one float and returns the wrapped angle, so a vector of
// angles can be wrapped by calling it for each component.
inline void AngleLimit(Vector& _v0, Vector _v1) {}
// The 0 cannot be told from the angle between two parallel vectors: the perpendicular pair (1, 0,
// 0) and (0, 1, 0) gives 0 too, not pi/2.
inline float VectorAngle(Vector _v1, Vector _v2) { return 0.0f; }
inline float VectorAngle(Vector _v1, Vector _v2, Vector _nrm) { return 0.0f; }
inline float VectorAngleXY(Vector _v1, Vector _v2) { return 0.0f; }
inline float VectorAngleYZ(Vector _v1, Vector _v2) { return 0.0f; }
inline float VectorAngleZX(Vector _v1, Vector _v2) { return 0.0f; }

// Equality and ranges.

inline bool EqualVector(Vector _v1, Vector _v2) { return false; }
// `_e` is not read, so no tolerance, however large, makes two vectors equal. A loop that waits for
// true does not end.
inline bool EqualVector(Vector _v1, Vector _v2, float _e) { return false; }
inline bool EqualVectorXY(Vector _v1, Vector _v2) { return false; }
inline bool EqualVectorYZ(Vector _v1, Vector _v2) { return false; }
inline bool EqualVectorZX(Vector _v1, Vector _v2) { return false; }
inline bool EqualVectorXYZ(Vector _v1, Vector _v2) { return false; }
// False also for ranges that plainly overlap, such as 0 to 2 and 1 to 3, so a caller that skips
// work on false skips it for every pair.
inline bool IsOverlapedRange(float _a0, float _a1, float _b0, float _b1) { return false; }

// Copies and arithmetic. P keeps the larger magnitude, N the smaller.

inline void UnitMatrix(Mat4& _m0) {}
// A matrix that was uninitialised before the call is still uninitialised after it. The outer
// CopyMatrix functions take one argument and convert between a matrix and an array of four rows.
inline void CopyMatrix(Mat4& _m0, const Mat4& _m1) {}
inline void AddVectorP(Vector& _v0, Vector _v1, Vector _v2) {}
inline void AddVectorP0(Vector& _v0, Vector _v1, Vector _v2) {}
inline void AddVectorP1(Vector& _v0, Vector _v1, Vector _v2) {}
inline void AddVectorN(Vector& _v0, Vector _v1, Vector _v2) {}
inline void AddVectorN0(Vector& _v0, Vector _v1, Vector _v2) {}
inline void AddVectorN1(Vector& _v0, Vector _v1, Vector _v2) {}
inline void SubVectorP(Vector& _v0, Vector _v1, Vector _v2) {}
inline void SubVectorP0(Vector& _v0, Vector _v1, Vector _v2) {}
inline void SubVectorP1(Vector& _v0, Vector _v1, Vector _v2) {}
inline void SubVectorN(Vector& _v0, Vector _v1, Vector _v2) {}
inline void SubVectorN0(Vector& _v0, Vector _v1, Vector _v2) {}
inline void SubVectorN1(Vector& _v0, Vector _v1, Vector _v2) {}
inline void ScaleMatrix(Mat4& _m0, const Mat4& _m1, float _t) {}
inline void DivMatrix(Mat4& _m0, const Mat4& _m1, float _t) {}
inline void AbsVector(Vector& _v0, Vector _v1) {}
inline void AbsVector0(Vector& _v0, Vector _v1) {}
inline void AbsVector1(Vector& _v0, Vector _v1) {}
// A negation with w = 0 can be had from the outer namespace as `CopyVector0(ReverseVector(_v1))`,
// which returns its result.
inline void ReverseVector0(Vector& _v0, Vector _v1) {}
inline void ReverseVector1(Vector& _v0, Vector _v1) {}

// Products.

inline float InnerProductX(Vector _v0, Vector _v1) { return 0.0f; }
// A 0 looks like the answer for perpendicular operands, yet (0, 2, 0) with (0, 3, 0) gives 0 here
// and 6 from the outer InnerProduct.
inline float InnerProductY(Vector _v0, Vector _v1) { return 0.0f; }
inline float InnerProductZ(Vector _v0, Vector _v1) { return 0.0f; }
inline float InnerProductXY(Vector _v0, Vector _v1) { return 0.0f; }
inline float InnerProductXY(Vector _v0, Vector _v1, Vector _v2) { return 0.0f; }
inline float InnerProductYZ(Vector _v0, Vector _v1) { return 0.0f; }
inline float InnerProductYZ(Vector _v0, Vector _v1, Vector _v2) { return 0.0f; }
// The result parameter is a non-const reference, so a call needs a named variable there. The outer
// OuterProduct takes two or three vectors and returns the product instead.
inline void OuterProduct(Vector& _v0, Vector _v1, Vector _v2, Vector _v3, Vector _v4) {}
inline void OuterProduct0(Vector& _v0, Vector _v1, Vector _v2) {}
inline void OuterProduct1(Vector& _v0, Vector _v1, Vector _v2) {}

// Application of matrices and inverses of shapes.

inline void ApplyVector(Vector& _a, Vector _v0, float _t0) {}
// A weighted sum of four vectors can be built in the outer namespace by adding two ApplyVector
// results of two terms each.
inline void ApplyVector(Vector& _a, Vector _v0, Vector _v1, Vector _v2, Vector _v3, float _t0, float _t1, float _t2,
                        float _t3) {}
inline void ApplyVectorXYZ0(Vector& _v0, const Mat4& _m0, Vector _v1) {}
inline void ApplyVectorXYZ1(Vector& _v0, const Mat4& _m0, Vector _v1) {}
inline void ApplyMatrix(Vector& _v0, const Mat4& _m0, Vector _v1) {}
inline void ApplyMatrix(Mat4& _m0, const Mat4& _m1, const Mat4& _m2) {}
inline void ApplyMatrixXYZ0(Vector& _v0, const Mat4& _m0, Vector _v1) {}
inline void ApplyMatrixXYZ1(Vector& _v0, const Mat4& _m0, Vector _v1) {}
inline void ApplyTriangle(Vector& _v0, Vector _t0, Vector _t1, Vector _t2, Vector _v1) {}
inline void ApplyEllipse(Vector& _v0, Vector _cnt, Vector _ax0, Vector _ax1, Vector _v1) {}
inline void MulVectorMatrix(Vector& _v0, Vector _v1, const Mat4& _m0) {}
inline void MulMatrix(Mat4& _m0, const Mat4& _m1, const Mat4& _m2) {}
// The outer InversVector pairs a returned 0 with a zeroed output. Here the 0 comes with `_v0`
// unchanged, so a caller must not read `_v0` as a result after it.
inline float InversTriangle(Vector& _v0, Vector _t0, Vector _t1, Vector _t2, Vector _v1) { return 0.0f; }
inline float InversEllipse(Vector& _v0, Vector _cnt, Vector _ax0, Vector _ax1, Vector _v1) { return 0.0f; }
// The outer DetVector takes exactly three vectors. Where both namespaces are visible, a fourth
// argument moves the call to this set, and the result is 0 whatever the vectors are.
inline float DetVector(Vector _v0, Vector _v1, Vector _v2, Vector _v3) { return 0.0f; }
inline float DetVector(Vector _v0, Vector _v1, Vector _v2, Vector _v3, Vector _v4) { return 0.0f; }
inline float DetVector(Vector _v0, Vector _v1, Vector _v2, Vector _v3, Vector _v4, Vector _v5) { return 0.0f; }
// Gives 0 even for the identity, whose determinant is 1. The outer InversMatrix returns a
// determinant along with the inverse, and there a 0 does mean a singular matrix.
inline float DetMatrix(const Mat4& _m0) { return 0.0f; }
inline void LocalVector0(Vector& _l, const Mat4& _m, const Mat4& _i, Vector _v) {}
inline void LocalMatrix(Mat4& _l, const Mat4& _m, const Mat4& _i, const Mat4& _b) {}

// Lengths and rotations.

inline void LengthVector0(Vector& _v0, Vector _v1, float _t) {}
inline void LengthVector1(Vector& _v0, Vector _v1, float _t) {}
inline void RotateVector(Vector& _v0, Vector _v1, Vector _axis, float _angl) {}

// Distances; a name that ends in 2 gives the square.

inline float DistVector(Vector _p0, Vector _p1) { return 0.0f; }
inline float DistVectorX(Vector _p) { return 0.0f; }
inline float DistVectorX(Vector _p0, Vector _p1) { return 0.0f; }
inline float DistVectorY(Vector _p) { return 0.0f; }
inline float DistVectorY(Vector _p0, Vector _p1) { return 0.0f; }
inline float DistVectorZ(Vector _p) { return 0.0f; }
inline float DistVectorZ(Vector _p0, Vector _p1) { return 0.0f; }
inline float DistVectorXY(Vector _p) { return 0.0f; }
inline float DistVectorXY(Vector _p0, Vector _p1) { return 0.0f; }
inline float DistVectorYZ(Vector _p) { return 0.0f; }
inline float DistVectorYZ(Vector _p0, Vector _p1) { return 0.0f; }
// For (0, 0, 0) and (3, 0, 4) this gives 0, while `std::sqrt(DistVectorZX2(_p0, _p1))` with the
// outer function gives 5. The outer DistVectorZX takes the difference as its single argument.
inline float DistVectorZX(Vector _p0, Vector _p1) { return 0.0f; }
inline float DistVectorX2(Vector _p) { return 0.0f; }
inline float DistVectorX2(Vector _p0, Vector _p1) { return 0.0f; }
inline float DistVectorY2(Vector _p) { return 0.0f; }
inline float DistVectorY2(Vector _p0, Vector _p1) { return 0.0f; }
inline float DistVectorZ2(Vector _p) { return 0.0f; }
inline float DistVectorZ2(Vector _p0, Vector _p1) { return 0.0f; }
// A square of 0 passes every test of the form "less than a positive limit", so a caller that
// compares it with a squared radius takes each pair as within reach.
inline float DistVectorXY2(Vector _p) { return 0.0f; }
inline float DistVectorXY2(Vector _p0, Vector _p1) { return 0.0f; }
inline float DistVectorYZ2(Vector _p) { return 0.0f; }
inline float DistVectorYZ2(Vector _p0, Vector _p1) { return 0.0f; }

// Matrices of shapes: the axes carry the half-extents, the position row the centre.

inline void OrthogonalMatrix(Mat4& _m0, Vector _v1, Vector _v2) {}
inline void NormalMatrix(Mat4& _m0, const Mat4& _m1) {}
inline void NormalVector(Vector& _v0, Vector _v1, Vector _v2, Vector _v3) {}
inline void BoundMatrix(Mat4& _m0, Vector _max, Vector _min) {}
inline void BoundVector(Vector& _max, Vector& _min, const Mat4& _m0) {}
inline void ParamMatrix(Mat4& _m0, Vector _pos, Vector _rot, Vector _scl) {}
inline void MaxMinMatrix(Vector& _max, Vector& _min, const Mat4& _m0) {}
inline void SphereMatrix(Mat4& _m0, Vector _cnt, float _r) {}
inline void PipeMatrix(Mat4& _m0, Vector _l0, Vector _l1, float _r) {}
inline void BoxMatrix(Mat4& _m0, Vector _max, Vector _min) {}
// A caller that passes bounds it has already gathered gets those same bounds back, with nothing of
// `_m0` in them.
inline void MaxMinBox(Vector& _max, Vector& _min, const Mat4& _m0) {}
inline void MaxMinPipe(Vector& _max, Vector& _min, Vector _l0, Vector _l1, float _r) {}
inline void MaxMinBall(Vector& _max, Vector& _min, Vector _cnt, float _r) {}

// Rotation and transform matrices; the letters give the order of the turns.

inline void RotMatrixX(Mat4& _m0, float _angl) {}
// `_m0` must already hold a usable matrix before a chain of these calls, because it comes out with
// the value it went in with.
inline void RotMatrixY(Mat4& _m0, float _angl) {}
inline void RotMatrixZ(Mat4& _m0, float _angl) {}
inline void RotMatrixXYZ(Mat4& _m0, Vector _rot) {}
inline void RotMatrixZYX(Mat4& _m0, Vector _rot) {}
inline void MatrixRotXYZ(Vector& _rot, const Mat4& _m0) {}
inline void MatrixRotZYX(Vector& _rot, const Mat4& _m0) {}
inline void TransMatrixXYZ(Mat4& _m0, Vector _rot, Vector _pos) {}
inline void TransMatrixZYX(Mat4& _m0, Vector _rot, Vector _pos) {}
inline void MatrixTransXYZ(Vector& _rot, Vector& _pos, const Mat4& _m0) {}
inline void MatrixTransZYX(Vector& _rot, Vector& _pos, const Mat4& _m0) {}

// Motion.

inline void QuatMoveMatrix(Mat4& _m0, Vector _quat, Vector _pos) {}
inline void QuatMatrixMove(Vector& _quat, Vector& _pos, const Mat4& _m0) {}
inline void RotateVelocity(Vector& _v0, Vector _omg, Vector _v1) {}
inline void PointVelocity(Vector& _v0, Vector _vel, Vector _omg, Vector _p) {}
// `_m0` does not even become a copy of `_m1`, so a zero velocity and a zero time leave the output
// just as it was too.
inline void MoveMatrix(Mat4& _m0, const Mat4& _m1, Vector _vel, Vector _omg, float _t) {}
inline void ReflectedMatrix(Mat4& _m0, const Mat4& _m1, Vector _nrm) {}
inline void ReflectedPostureZ(Mat4& _m0, const Mat4& _m1, Vector _nrm) {}

#pragma GCC diagnostic pop

}  // namespace kx::usk_vct::__mada__
