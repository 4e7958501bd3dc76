#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <type_traits>

#include "engine/core/numbers.hpp"
#include "port/vu0_vector.hpp"

/// The game's vector, box, angle and matrix math. Angles are radians. Outputs come first and may be an input too.
/// Where the output is a template it may be a `Vec3`, a `Vec4` or an `sceVu0FVECTOR`; a `Vec3` input takes any of them.
/// Plain sums and products are better written with the types' own operators.
namespace kx::mg_calc {

inline constexpr float PI = 3.1415927f;
inline constexpr float PI2 = 6.2831855f;
inline constexpr float PI_2 = 1.5707964f;
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

template <glm::length_t N>
using Out = glm::vec<N, float>;
template <glm::length_t N>
using In = std::conditional_t<N == 3, Vec3, sceVu0FVECTOR>;

// Scalars

template <class T>
constexpr T mg_max2(T a, T b) {
    return std::max(a, b);
}
template <class T>
constexpr T mg_max3(T a, T b, T c) {
    return std::max({a, b, c});
}
template <class T>
constexpr T mg_max4(T a, T b, T c, T d) {
    return std::max({a, b, c, d});
}
template <class T>
constexpr T mg_min2(T a, T b) {
    return std::min(a, b);
}
template <class T>
constexpr T mg_min3(T a, T b, T c) {
    return std::min({a, b, c});
}
template <class T>
constexpr T mg_min4(T a, T b, T c, T d) {
    return std::min({a, b, c, d});
}
inline float mgAbs(float value) { return std::fabs(value); }

// Setting vectors; a `Vec3` drops the w.

inline void mgSET_VECTOR3(Vec3& v, float x, float y, float z) { v = {x, y, z}; }
template <glm::length_t N>
void mgSET_VECTOR4(Out<N>& v, float x, float y, float z, float w) {
    v = Out<N>(Vec4(x, y, z, w));
}
void mgZeroVector(auto& v) { mgSET_VECTOR4(v, 0.0f, 0.0f, 0.0f, 0.0f); }
void mgZeroVectorW(auto& v) { mgSET_VECTOR4(v, 0.0f, 0.0f, 0.0f, 1.0f); }
void mgUnitVector(auto& v) { mgSET_VECTOR4(v, 1.0f, 1.0f, 1.0f, 0.0f); }
void mgUnitVectorW(auto& v) { mgSET_VECTOR4(v, 1.0f, 1.0f, 1.0f, 1.0f); }

// Arithmetic, component by component

template <glm::length_t N>
void mgVu0AddVector(Out<N>& out, In<N> a, In<N> b) {
    out = a + b;
}
template <glm::length_t N>
void mgVu0SubVector(Out<N>& out, In<N> a, In<N> b) {
    out = a - b;
}
template <glm::length_t N>
void mgVu0ScaleVector(Out<N>& out, In<N> a, float t) {
    out = a * t;
}
template <glm::length_t N>
void mgAddVector(Out<N>& out, In<N> a) {
    out = out + a;
}
template <glm::length_t N>
void mgSubVector(Out<N>& out, In<N> a) {
    out = out - a;
}
template <glm::length_t N>
void mgAddVector(Out<N>& out, In<N> a, In<N> b) {
    out = a + b;
}
template <glm::length_t N>
void mgSubVector(Out<N>& out, In<N> a, In<N> b) {
    out = a - b;
}
template <glm::length_t N>
void mgAddScaleVector(Out<N>& out, In<N> a, float s) {
    out = out + a * s;
}
template <glm::length_t N>
void mgMulVector(Out<N>& out, In<N> a, In<N> b) {
    out = a * b;
}

/// The extremes of two or more vectors.
template <glm::length_t N>
void mgVectorMax(Out<N>& max, In<N> a, auto... others) {
    max = a;
    ((max = glm::max(max, Out<N>(In<N>(others)))), ...);
}
template <glm::length_t N>
void mgVectorMin(Out<N>& min, In<N> a, auto... others) {
    min = a;
    ((min = glm::min(min, Out<N>(In<N>(others)))), ...);
}
template <glm::length_t N>
void mgVectorMaxMin(Out<N>& max, Out<N>& min, auto... vectors) {
    mgVectorMax(max, vectors...);
    mgVectorMin(min, vectors...);
}
/// The extremes of the first `n` elements; zero for none.
template <glm::length_t N>
void mgVectorMinMaxN(Out<N>& max, Out<N>& min, const auto& v, int n) {
    Out<N> high, low;
    if (n > 0 && !std::empty(v)) {
        high = low = In<N>(engine::At(v, 0));
        for (int i = 1; i < n; ++i) mgVectorMaxMin(high, low, high, low, engine::At(v, i));
    }
    max = high;
    min = low;
}

// Length, direction and distance; w never takes part.

/// The zero vector for a length of 0.00001 or less; w becomes 0.
template <glm::length_t N>
void mgVu0Normalize(Out<N>& out, Vec3 a) {
    out = In<N>(engine::Normalized(a));
}
template <glm::length_t N>
void mgNormalizeVector(Out<N>& out, Vec3 a, float dist) {
    out = In<N>(engine::Normalized(a) * dist);
}
inline float mgDotProduct(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline float mgVu0InnerProduct(Vec3 a, Vec3 b) { return mgDotProduct(a, b); }
/// A name that ends in 2 gives the square.
inline float mgDistVector2(Vec3 v) { return glm::dot(v, v); }
inline float mgDistVector(Vec3 v) { return std::sqrt(mgDistVector2(v)); }
inline float mgDistVectorXZ2(Vec3 v) { return v.x * v.x + v.z * v.z; }
inline float mgDistVectorXZ(Vec3 v) { return std::sqrt(mgDistVectorXZ2(v)); }
inline float mgDistVector2(Vec3 p0, Vec3 p1) { return mgDistVector2(p0 - p1); }
inline float mgDistVector(Vec3 p0, Vec3 p1) { return mgDistVector(p0 - p1); }
inline float mgDistVectorXZ2(Vec3 p0, Vec3 p1) { return mgDistVectorXZ2(p0 - p1); }
inline float mgDistVectorXZ(Vec3 p0, Vec3 p1) { return mgDistVectorXZ(p0 - p1); }

// Boxes; their boundaries belong to them.

/// Bits 0, 1 and 2 of a corner's index choose the maximum in x, y and z.
std::array<Vec3, 8> mgCreateBox8(Vec3 max, Vec3 min);
/// Grows `box0` to enclose `box1`.
void mgBoxMaxMin(mgVu0FBOX& box0, const mgVu0FBOX& box1);
/// The boxes overlap or touch.
bool mgClipBox(Vec3 max, Vec3 min, Vec3 cmax, Vec3 cmin);
/// The first box lies wholly in the second.
bool mgClipInBox(Vec3 max, Vec3 min, Vec3 cmax, Vec3 cmin);
inline bool mgClipBoxVertex(Vec3 vertex, Vec3 cmax, Vec3 cmin) { return mgClipInBox(vertex, vertex, cmax, cmin); }

// Geometry

/// Not normalised.
template <glm::length_t N>
void mgPlaneNormal(Out<N>& normal, Vec3 q0, Vec3 q1, Vec3 q2) {
    normal = In<N>(glm::cross(q1 - q0, q2 - q0));
}
/// Sets `h` to the point of the segment that is nearest to `p`, and returns their distance.
float mgDistLinePoint(Vec3& h, Vec3 p, Vec3 l1, Vec3 l2);
/// Mirrors `p0 - pos` in the plane with the normal `vn`; returns twice the result's length along `vn`.
float mgReflectionPlane(Vec3& reflect, Vec3 vn, Vec3 p0, Vec3 pos);
/// `p0` lies in the triangle, edges included, as seen along `n`.
bool mgCheckPointPoly3_XYZ(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 n);
/// The same from above, for either winding. Any point in line with `p1` and `p2` counts as inside.
bool mgCheckPointPoly3_XZ(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
/// Stores the 0, 1 or 2 points where the segment crosses the sphere (radius in w) and returns their number.
int mgIntersectionSphereLine(std::span<Vec3> is, int startIndex, Vec4 sphere, Vec3 p0, Vec3 p1);

// Angles and interpolation

/// Wraps into -PI..PI, both included.
float mgAngleLimit(float a);
/// 0 when the directions are within `epsilon`; otherwise 1 or -1 by the order of the UNWRAPPED arguments.
int mgAngleCmp(float a1, float a2, float epsilon);
/// Turns `a1` toward `a2` the short way: by `param` for type 0, otherwise by their unwrapped difference over `param`.
float mgAngleInterpolate(float a1, float a2, float param, int type);
/// Moves from `a` toward `b` by the distance `param`, without passing it.
template <glm::length_t N>
void mgVectorInterpolate(Out<N>& out, In<N> a, In<N> b, float param, int /*type*/ = 0) {
    const float dist = mgDistVector(a, b);
    out = param >= dist ? Out<N>(b) : a + (b - a) * engine::Clamp01(param / dist);
}

/// From 0 to 1, both included.
float mgRnd();
/// A standard normal deviate.
float mgNRnd();

// Matrices act on column vectors: A * B applies B first, and the translation is column 3. `m[3]` is that column;
// the element in a row and a column is `m[column][row]`.

inline void mgUnitMatrix(Mat4& m) { m = Mat4(1.0f); }
inline void mgZeroMatrix(Mat4& m) { m = Mat4(0.0f); }
inline void mgMulMatrix(Mat4& m0, const Mat4& m1, const Mat4& m2) { m0 = m1 * m2; }
inline void mgMulMatrix(Mat4& m0, const Mat4& m1, const Mat4& m2, const Mat4& m3, const Mat4& m4) {
    m0 = m1 * m2 * m3 * m4;
}
/// All zero for a singular matrix.
Mat4 mgInverseMatrix(const Mat4& m);
Mat4 mgRotMatrixX(float rx);
/// A positive angle turns +z toward +x.
Mat4 mgRotMatrixY(float ry);
Mat4 mgRotMatrixZ(float rz);
/// Turns about x first, then y, then z.
Mat4 mgRotMatrixXYZ(Vec3 rot);
/// Scales, then turns as `mgRotMatrixXYZ`, then moves.
Mat4 mgvu0CreateMatrixSRT(Vec3 s, Vec3 r, Vec3 t);

inline void mgInverseMatrix(Mat4& m0, const Mat4& m1) { m0 = mgInverseMatrix(m1); }
inline void mgRotMatrixX(Mat4& m, float rx) { m = mgRotMatrixX(rx); }
inline void mgRotMatrixY(Mat4& m, float ry) { m = mgRotMatrixY(ry); }
inline void mgRotMatrixZ(Mat4& m, float rz) { m = mgRotMatrixZ(rz); }
inline void mgRotMatrixXYZ(Mat4& m, Vec3 rot) { m = mgRotMatrixXYZ(rot); }
inline void mgvu0CreateMatrixSRT(Mat4& m, Vec3 s, Vec3 r, Vec3 t) { m = mgvu0CreateMatrixSRT(s, r, t); }

/// A point (w = 1) and a direction (w = 0); the matrix's last row is ignored.
inline Vec3 mgApplyMatrixW1(const Mat4& m, Vec3 v) { return engine::TransformPoint(m, v); }
inline Vec3 mgApplyMatrixW0(const Mat4& m, Vec3 v) { return glm::mat3(m) * v; }
template <glm::length_t N>
void mgApplyMatrixW1(Out<N>& out, const Mat4& m, Vec3 v) {
    out = Out<N>(Vec4(mgApplyMatrixW1(m, v), 1.0f));
}
template <glm::length_t N>
void mgApplyMatrixW0(Out<N>& out, const Mat4& m, Vec3 v) {
    out = In<N>(mgApplyMatrixW0(m, v));
}
inline void mgApplyMatrix(Vec4& out, const Mat4& m, Vec4 v) { out = m * v; }

/// The first `n` elements of `in`, into the same places of `out`.
void mgApplyMatrixN_W1(std::span<Vec3> out, const Mat4& m, std::span<const Vec3> in, int n);
void mgApplyMatrixN_W0(std::span<Vec3> out, const Mat4& m, std::span<const Vec3> in, int n);
void mgApplyMatrixN(std::span<Vec4> out, const Mat4& m, std::span<const Vec4> in, int n);

/// The bounds of a transformed box.
void mgApplyMatrix(Vec3& max0, Vec3& min0, const Mat4& m, Vec3 max1, Vec3 min1);
inline void mgApplyMatrix(mgVu0FBOX& box0, const Mat4& m, const mgVu0FBOX& box1) {
    mgApplyMatrix(box0.max, box0.min, m, box1.max, box1.min);
}

}  // namespace kx::mg_calc
