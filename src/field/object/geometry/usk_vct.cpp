/*
 * Normalises vectors along an axis or in a plane, inverts matrices, moves points into a matrix's
 * space, finds bounds and wraps angles. Lengths and determinants too close to zero give a zero
 * result instead of a huge quotient. InversVector makes the kind of inverse that LocalVector1
 * expects beside the matrix itself.
 */
#include "field/object/geometry/usk_vct.hpp"

#include "port/debug.hpp"
#include "port/mg_calc.hpp"

namespace kx::usk_vct {
namespace {

using usk_mth::ZEROf;

float Sign(float value) {
    if (std::abs(value) < ZEROf) return 0.0f;
    return value < 0.0f ? -1.0f : 1.0f;
}

// The length comes from two components but scales the third as well: (3, 5, 4) in ZX has length 5
// and becomes (0.6, 1, 0.8).
Vector NormalizeInPlane(Vector v, float a, float b) {
    const float length = std::sqrt(a * a + b * b);
    return ScaleVector(v, length > ZEROf ? 1.0f / length : 0.0f);
}

}  // namespace

Vector NormalizeX(Vector _v1) { return Vec3(Sign(_v1.x), 0.0f, 0.0f); }
Vector NormalizeY(Vector _v1) { return Vec3(0.0f, Sign(_v1.y), 0.0f); }
Vector NormalizeZ(Vector _v1) { return Vec3(0.0f, 0.0f, Sign(_v1.z)); }
Vector NormalizeXY(Vector _v1) { return NormalizeInPlane(_v1, _v1.x, _v1.y); }
Vector NormalizeYZ(Vector _v1) { return NormalizeInPlane(_v1, _v1.y, _v1.z); }
Vector NormalizeZX(Vector _v1) { return NormalizeInPlane(_v1, _v1.x, _v1.z); }

float InversVector(Mat4& _a, Vector _x, Vector _y, Vector _z, Vector _w) {
    const Vector r = OuterProduct(_y, _z), u = OuterProduct(_z, _x), v = OuterProduct(_x, _y);
    const float det = InnerProduct(_x, r);
    // Three perpendicular axes of length 0.02 give 0.000008, which already counts as singular.
    if (std::abs(det) < ZEROf) {
        _a = Mat4(0.0f);
        return 0.0f;
    }
    const float g = 1.0f / det;
    for (int row = 0; row < 3; ++row) _a[row] = ScaleVector0({r[row], u[row], v[row]}, g);
    // Sends the old position to the origin.
    _a[3] = CopyVector1(ReverseVector(ApplyVector(_a[0], _a[1], _a[2], _w.x, _w.y, _w.z)));
    return det;
}

Vector LocalVector1(const Mat4& _m, const Mat4& _i, Vector _v) {
    Debug::Log("LocalVector1");
    const Vector d = SubVector(_v, _m[3]);
    // The position is already subtracted, so the inverse's own position row must stay out.
    return CopyVector1(ApplyVector(_i[0], _i[1], _i[2], d.x, d.y, d.z));
}

void MaxMinVector(Vector& _max, Vector& _min, std::span<const Vector> _v, int _n) {
    // Reads the first element whatever `_n` is.
    _max = _min = engine::At(_v, 0);
    for (int i = 1; i < _n; ++i) {
        _max = MaxVector(_max, engine::At(_v, i));
        _min = MinVector(_min, engine::At(_v, i));
    }
}

float AngleLimit(float _angl) {
    // Far beyond a few turns the steps below would lose the angle or never end; an infinity becomes NaN.
    constexpr float kFewTurns = 64.0f * mg_calc::PI2;
    // Negated so that NaN takes this branch too.
    if (!(std::abs(_angl) < kFewTurns)) _angl = std::fmod(_angl, mg_calc::PI2);
    while (_angl > mg_calc::PI) _angl -= mg_calc::PI2;
    while (_angl < -mg_calc::PI) _angl += mg_calc::PI2;
    return _angl;
}

}  // namespace kx::usk_vct
