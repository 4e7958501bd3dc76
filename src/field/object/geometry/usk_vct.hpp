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

inline Vector CopyVector(Vector v) { return v; }
inline Vector CopyVector0(Vector v) { return {v.x, v.y, v.z, 0.0f}; }
inline Vector CopyVector1(Vector v) { return {v.x, v.y, v.z, 1.0f}; }
inline Vector CopyVector(Vec3 v) { return CopyVector1(v); }
inline Mat4 CopyMatrix(const std::array<Vector, 4>& rows) { return {rows[0], rows[1], rows[2], rows[3]}; }
inline std::array<Vector, 4> CopyMatrix(const Mat4& m) { return {m[0], m[1], m[2], m[3]}; }

// Sums and differences of two or more vectors, from left to right.

Vector AddVector(Vector first, auto... others) { return (Vec4(first) + ... + Vec4(Vector(others))); }
Vector AddVector0(Vector first, auto... others) { return CopyVector0(AddVector(first, others...)); }
Vector AddVector1(Vector first, auto... others) { return CopyVector1(AddVector(first, others...)); }
Vector SubVector(Vector first, auto... others) { return (Vec4(first) - ... - Vec4(Vector(others))); }
Vector SubVector0(Vector first, auto... others) { return CopyVector0(SubVector(first, others...)); }
Vector SubVector1(Vector first, auto... others) { return CopyVector1(SubVector(first, others...)); }

inline Vector MulVector(Vector a, Vector b) { return Vec4(a) * Vec4(b); }
inline Vector MulVector0(Vector a, Vector b) { return CopyVector0(MulVector(a, b)); }
inline Vector MulVector1(Vector a, Vector b) { return CopyVector1(MulVector(a, b)); }
inline Vector ScaleVector(Vector v, float t) { return Vec4(v) * t; }
inline Vector ScaleVector0(Vector v, float t) { return CopyVector0(ScaleVector(v, t)); }
inline Vector ScaleVector1(Vector v, float t) { return CopyVector1(ScaleVector(v, t)); }
inline Vector DivVector(Vector v, float t) { return ScaleVector(v, 1.0f / t); }
inline Vector DivVector0(Vector v, float t) { return CopyVector0(DivVector(v, t)); }
inline Vector DivVector1(Vector v, float t) { return CopyVector1(DivVector(v, t)); }
inline Vector ReverseVector(Vector v) { return Vec4(0.0f) - Vec4(v); }

// Products. With three operands the first is a - b, and with four the second is c - d.

inline float InnerProduct(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float InnerProduct(Vector a, Vector b, Vector c) { return InnerProduct(SubVector(a, b), c); }
inline float InnerProduct(Vector a, Vector b, Vector c, Vector d) { return InnerProduct(a, b, SubVector(c, d)); }
inline float InnerProductZX(Vector a, Vector b) { return a.x * b.x + a.z * b.z; }
inline float InnerProductZX(Vector a, Vector b, Vector c) { return InnerProductZX(SubVector(a, b), c); }
inline float InnerProductZX(Vector a, Vector b, Vector c, Vector d) { return InnerProductZX(a, b, SubVector(c, d)); }
inline Vector OuterProduct(Vector a, Vector b) { return glm::cross(a.xyz(), b.xyz()); }
inline Vector OuterProduct(Vector a, Vector b, Vector c) { return OuterProduct(SubVector(a, b), c); }

/// Twice as long as the triangle's area.
inline Vector TriangleNormal(Vector t0, Vector t1, Vector t2) { return OuterProduct(t1, t0, SubVector(t2, t1)); }
inline float DetVector(Vector x, Vector y, Vector z) { return InnerProduct(x, OuterProduct(y, z)); }
/// The signed area: positive when the three points turn counter-clockwise about the normal.
inline float DetTriangle(Vector t0, Vector t1, Vector t2, Vector normal) {
    return InnerProduct(t1, t0, OuterProduct(t2, t1, normal));
}

// Distances; a name that ends in 2 gives the square.

inline float DistVector2(Vector p) { return InnerProduct(p, p); }
inline float DistVector2(Vector p0, Vector p1) { return DistVector2(SubVector(p0, p1)); }
inline float DistVectorZX2(Vector p) { return InnerProductZX(p, p); }
inline float DistVectorZX2(Vector p0, Vector p1) { return DistVectorZX2(SubVector(p0, p1)); }
inline float DistVector(Vector p) { return std::sqrt(DistVector2(p)); }
inline float DistVectorZX(Vector p) { return std::sqrt(DistVectorZX2(p)); }

/// Zero for a vector that is too short.
inline Vec3 Normalize(Vec3 v) { return engine::Normalized(v); }
/// These three need a vector that has a length.
inline Vector Normalize0(Vector v) { return DivVector0(v, DistVector(v)); }
inline Vector Normalize1(Vector v) { return DivVector1(v, DistVector(v)); }
inline Vector LengthVector(Vector v, float length) { return ScaleVector(DivVector(v, DistVector(v)), length); }
/// That axis with the component's sign, or zero.
Vector NormalizeX(Vector v);
Vector NormalizeY(Vector v);
Vector NormalizeZ(Vector v);
/// All four components over the length in that plane, or zero.
Vector NormalizeXY(Vector v);
Vector NormalizeYZ(Vector v);
Vector NormalizeZX(Vector v);

// Interpolation: a factor of 0 gives `from`, the SECOND operand. There is one factor, or one for each component.

inline Vector InterVector(Vector to, Vector from, Vector t) {
    return AddVector(from, MulVector(SubVector(to, from), t));
}
inline Vector InterVector(Vector to, Vector from, float t) { return InterVector(to, from, Vector(t, t, t, t)); }
inline Vector InterVector(Vector to, Vector from, float tx, float ty, float tz, float tw = 0.0f) {
    return InterVector(to, from, Vector(tx, ty, tz, tw));
}
Vector InterVector0(Vector to, Vector from, auto... t) { return CopyVector0(InterVector(to, from, t...)); }
Vector InterVector1(Vector to, Vector from, auto... t) { return CopyVector1(InterVector(to, from, t...)); }

/// Weighted sums.
inline Vector ApplyVector(Vector v0, Vector v1, float t0, float t1) {
    return AddVector(ScaleVector(v0, t0), ScaleVector(v1, t1));
}
inline Vector ApplyVector(Vector v0, Vector v1, Vector v2, float t0, float t1, float t2) {
    return AddVector(ApplyVector(v0, v1, t0, t1), ScaleVector(v2, t2));
}

/// The inverse of the affine matrix with these rows. Returns the determinant; 0, with a zero matrix, if singular.
float InversVector(Mat4& inverse, Vector x, Vector y, Vector z, Vector position);
inline float InversMatrix(Mat4& inverse, const Mat4& m) { return InversVector(inverse, m[0], m[1], m[2], m[3]); }
/// A world point in the frame `m`.
Vector LocalVector1(const Mat4& m, const Mat4& inverse, Vector point);

// Bounds of two or more vectors.

Vector MaxVector(Vector first, auto... others) {
    ((first = glm::mix(Vec4(Vector(others)), Vec4(first), glm::greaterThan(Vec4(first), Vec4(Vector(others))))), ...);
    return first;
}
Vector MinVector(Vector first, auto... others) {
    ((first = glm::mix(Vec4(Vector(others)), Vec4(first), glm::lessThan(Vec4(first), Vec4(Vector(others))))), ...);
    return first;
}
void MaxMinVector(Vector& max, Vector& min, Vector first, Vector second, auto... others) {
    max = MaxVector(first, second, others...);
    min = MinVector(first, second, others...);
}
/// Throws RangeError for no vectors.
void MaxMinVector(Vector& max, Vector& min, std::span<const Vector> vectors);

/// Wraps into -pi..pi, both included.
float AngleLimit(float angle);

}  // namespace kx::usk_vct
