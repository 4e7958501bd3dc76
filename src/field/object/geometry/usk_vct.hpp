#pragma once

#include <array>
#include <span>

#include "field/object/geometry/usk_mth.hpp"
#include "port/vu0_vector.hpp"

/// The vectors of the geometry library. A name that ends in 0 gives a direction (w = 0), one that ends in 1 a point
/// (w = 1), and any other carries w through the arithmetic. Products and distances never read w.
///
/// A matrix here has its three axes and its position in "rows" 0 to 3, which are `m[0]` to `m[3]`.
namespace kx::usk_vct {

using Vector = sceVu0FVECTOR;

inline Vector CopyVector(Vector _v1) { return _v1; }
inline Vector CopyVector0(Vector _v1) { return {_v1.x, _v1.y, _v1.z, 0.0f}; }
inline Vector CopyVector1(Vector _v1) { return {_v1.x, _v1.y, _v1.z, 1.0f}; }
/// An engine 3-vector copied whole is a point.
inline Vector CopyVector(Vec3 _v1) { return CopyVector1(_v1); }
inline Mat4 CopyMatrix(const std::array<Vector, 4>& _vt) { return {_vt[0], _vt[1], _vt[2], _vt[3]}; }
inline std::array<Vector, 4> CopyMatrix(const Mat4& _m0) { return {_m0[0], _m0[1], _m0[2], _m0[3]}; }

// Sums and differences of two, three or four vectors, from left to right.

template <class... More>
    requires(sizeof...(More) <= 2)
Vector AddVector(Vector _v1, Vector _v2, More... _more) {
    return ((Vec4(_v1) + Vec4(_v2)) + ... + Vec4(Vector(_more)));
}
template <class... More>
    requires(sizeof...(More) <= 2)
Vector SubVector(Vector _v1, Vector _v2, More... _more) {
    return ((Vec4(_v1) - Vec4(_v2)) - ... - Vec4(Vector(_more)));
}
Vector AddVector0(Vector _v1, Vector _v2, auto... _more) { return CopyVector0(AddVector(_v1, _v2, _more...)); }
Vector AddVector1(Vector _v1, Vector _v2, auto... _more) { return CopyVector1(AddVector(_v1, _v2, _more...)); }
Vector SubVector0(Vector _v1, Vector _v2, auto... _more) { return CopyVector0(SubVector(_v1, _v2, _more...)); }
Vector SubVector1(Vector _v1, Vector _v2, auto... _more) { return CopyVector1(SubVector(_v1, _v2, _more...)); }

inline Vector MulVector(Vector _v1, Vector _v2) { return Vec4(_v1) * Vec4(_v2); }
inline Vector MulVector0(Vector _v1, Vector _v2) { return CopyVector0(MulVector(_v1, _v2)); }
inline Vector MulVector1(Vector _v1, Vector _v2) { return CopyVector1(MulVector(_v1, _v2)); }
inline Vector ScaleVector(Vector _v1, float _t) { return Vec4(_v1) * _t; }
inline Vector ScaleVector0(Vector _v1, float _t) { return CopyVector0(ScaleVector(_v1, _t)); }
inline Vector ScaleVector1(Vector _v1, float _t) { return CopyVector1(ScaleVector(_v1, _t)); }
/// Multiplies by the reciprocal, formed once; `_t` must not be 0.
inline Vector DivVector(Vector _v1, float _t) { return ScaleVector(_v1, 1.0f / _t); }
inline Vector DivVector0(Vector _v1, float _t) { return CopyVector0(DivVector(_v1, _t)); }
inline Vector DivVector1(Vector _v1, float _t) { return CopyVector1(DivVector(_v1, _t)); }
inline Vector ReverseVector(Vector _v1) { return Vec4(0.0f) - Vec4(_v1); }

// Products. With three operands the first is `_v0` - `_v1`, and with four the second is `_v2` - `_v3`. The x and y
// terms are added first, then the z term.

inline float InnerProduct(Vector _v0, Vector _v1) { return _v0.x * _v1.x + _v0.y * _v1.y + _v0.z * _v1.z; }
/// The signed distance of `_v0` from the plane through `_v1` with normal `_v2`, times the normal's length.
inline float InnerProduct(Vector _v0, Vector _v1, Vector _v2) { return InnerProduct(SubVector(_v0, _v1), _v2); }
inline float InnerProduct(Vector _v0, Vector _v1, Vector _v2, Vector _v3) {
    return InnerProduct(_v0, _v1, SubVector(_v2, _v3));
}
inline float InnerProductZX(Vector _v0, Vector _v1) { return _v0.x * _v1.x + _v0.z * _v1.z; }
inline float InnerProductZX(Vector _v0, Vector _v1, Vector _v2) { return InnerProductZX(SubVector(_v0, _v1), _v2); }
inline float InnerProductZX(Vector _v0, Vector _v1, Vector _v2, Vector _v3) {
    return InnerProductZX(_v0, _v1, SubVector(_v2, _v3));
}
inline Vector OuterProduct(Vector _v1, Vector _v2) { return glm::cross(_v1.xyz(), _v2.xyz()); }
inline Vector OuterProduct(Vector _v1, Vector _v2, Vector _v3) { return OuterProduct(SubVector(_v1, _v2), _v3); }

/// Points along the right-hand turn of the vertices, twice as long as the triangle's area.
inline Vector TriangleNormal(Vector _v1, Vector _v2, Vector _v3) { return OuterProduct(_v2, _v1, SubVector(_v3, _v2)); }
/// The determinant of the 3x3 matrix with these rows.
inline float DetVector(Vector _x, Vector _y, Vector _z) { return InnerProduct(_x, OuterProduct(_y, _z)); }
/// The signed area: positive when the three points turn counter-clockwise about `_nrm`, 0 when they are collinear
/// seen along it.
inline float DetTriangle(Vector _t0, Vector _t1, Vector _t2, Vector _nrm) {
    return InnerProduct(_t1, _t0, OuterProduct(_t2, _t1, _nrm));
}

// Distances; a name that ends in 2 gives the square.

inline float DistVector2(Vector _p) { return InnerProduct(_p, _p); }
inline float DistVector2(Vector _p0, Vector _p1) { return DistVector2(SubVector(_p0, _p1)); }
inline float DistVectorZX2(Vector _p) { return InnerProductZX(_p, _p); }
inline float DistVectorZX2(Vector _p0, Vector _p1) { return DistVectorZX2(SubVector(_p0, _p1)); }
inline float DistVector(Vector _p) { return std::sqrt(DistVector2(_p)); }
inline float DistVectorZX(Vector _p) { return std::sqrt(DistVectorZX2(_p)); }

/// The engine's normalisation: zero for a vector no longer than 1e-5. As a 4-vector it has w = 0.
inline Vec3 Normalize(Vec3 _v1) { return engine::Normalized(_v1); }
/// These three need a vector that has a length: (x, y, z) times the reciprocal of the length, with w = 0 or 1, and
/// all four components rescaled to the length `_t`.
inline Vector Normalize0(Vector _v1) { return DivVector0(_v1, DistVector(_v1)); }
inline Vector Normalize1(Vector _v1) { return DivVector1(_v1, DistVector(_v1)); }
inline Vector LengthVector(Vector _v1, float _t) { return ScaleVector(DivVector(_v1, DistVector(_v1)), _t); }
/// That axis with the component's sign, or zero below 1e-5.
Vector NormalizeX(Vector _v1);
Vector NormalizeY(Vector _v1);
Vector NormalizeZ(Vector _v1);
/// All four components over the length in that plane, or zero at or below 1e-5.
Vector NormalizeXY(Vector _v1);
Vector NormalizeYZ(Vector _v1);
Vector NormalizeZX(Vector _v1);

// Interpolation: a factor of 0 gives `_v2`, the SECOND operand, and 1 gives `_v1`. There is one factor, or one for
// each component.

inline Vector InterVector(Vector _v1, Vector _v2, Vector _v3) {
    return AddVector(_v2, MulVector(SubVector(_v1, _v2), _v3));
}
inline Vector InterVector(Vector _v1, Vector _v2, float _t) { return InterVector(_v1, _v2, Vector(_t, _t, _t, _t)); }
/// The w factor matters only where w is kept; InterVector0 and InterVector1 take three.
inline Vector InterVector(Vector _v1, Vector _v2, float _t0, float _t1, float _t2, float _t3 = 0.0f) {
    return InterVector(_v1, _v2, Vector(_t0, _t1, _t2, _t3));
}
Vector InterVector0(Vector _v1, Vector _v2, auto... _t) { return CopyVector0(InterVector(_v1, _v2, _t...)); }
Vector InterVector1(Vector _v1, Vector _v2, auto... _t) { return CopyVector1(InterVector(_v1, _v2, _t...)); }

/// Weighted sums.
inline Vector ApplyVector(Vector _v0, Vector _v1, float _t0, float _t1) {
    return AddVector(ScaleVector(_v0, _t0), ScaleVector(_v1, _t1));
}
inline Vector ApplyVector(Vector _v0, Vector _v1, Vector _v2, float _t0, float _t1, float _t2) {
    return AddVector(ApplyVector(_v0, _v1, _t0, _t1), ScaleVector(_v2, _t2));
}

/// Writes to `_a` the inverse of the affine matrix with the axis rows `_x`, `_y`, `_z` and the position row `_w`, whose
/// w components are not read, and returns the determinant. A singular matrix (|determinant| < 1e-5) gives 0 and the
/// zero matrix.
float InversVector(Mat4& _a, Vector _x, Vector _y, Vector _z, Vector _w);
inline float InversMatrix(Mat4& _a, const Mat4& _b) { return InversVector(_a, _b[0], _b[1], _b[2], _b[3]); }
/// The world point `_v` in the frame `_m`, whose inverse is `_i`; w = 1. The position comes from `_m`.
Vector LocalVector1(const Mat4& _m, const Mat4& _i, Vector _v);

// Bounds of two, three or four vectors, folded from the first to the last. The maximum keeps the first operand's
// component only where it is greater, the minimum only where it is smaller.

template <class... More>
    requires(sizeof...(More) <= 2)
Vector MaxVector(Vector _a, Vector _b, More... _more) {
    for (const Vector other : {_b, Vector(_more)...}) _a = glm::mix(Vec4(other), Vec4(_a), glm::greaterThan(_a, other));
    return _a;
}
template <class... More>
    requires(sizeof...(More) <= 2)
Vector MinVector(Vector _a, Vector _b, More... _more) {
    for (const Vector other : {_b, Vector(_more)...}) _a = glm::mix(Vec4(other), Vec4(_a), glm::lessThan(_a, other));
    return _a;
}
/// Of engine 3-vectors, x, y and z.
inline Vec3 MaxVector(Vec3 _a, Vec3 _b) { return MaxVector(Vector(_a), Vector(_b)).xyz(); }
inline Vec3 MinVector(Vec3 _a, Vec3 _b) { return MinVector(Vector(_a), Vector(_b)).xyz(); }
void MaxMinVector(Vector& _max, Vector& _min, Vector _a, Vector _b, auto... _more) {
    _max = MaxVector(_a, _b, _more...);
    _min = MinVector(_a, _b, _more...);
}
/// Of the first `_n` vectors; RangeError unless 1 <= `_n` <= the array's length.
void MaxMinVector(Vector& _max, Vector& _min, std::span<const Vector> _v, int _n);

/// Wraps a finite angle in radians into -pi..pi, both ends kept.
float AngleLimit(float _angl);

}  // namespace kx::usk_vct

// The members that were never written.
#include "field/object/geometry/usk_vct_unfinished.hpp"
