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

Vector NormalizeInPlane(Vector v, float a, float b) {
    const float length = std::sqrt(a * a + b * b);
    return ScaleVector(v, length > ZEROf ? 1.0f / length : 0.0f);
}

}  // namespace

Vector NormalizeX(Vector v) { return Vec3(Sign(v.x), 0.0f, 0.0f); }
Vector NormalizeY(Vector v) { return Vec3(0.0f, Sign(v.y), 0.0f); }
Vector NormalizeZ(Vector v) { return Vec3(0.0f, 0.0f, Sign(v.z)); }
Vector NormalizeXY(Vector v) { return NormalizeInPlane(v, v.x, v.y); }
Vector NormalizeYZ(Vector v) { return NormalizeInPlane(v, v.y, v.z); }
Vector NormalizeZX(Vector v) { return NormalizeInPlane(v, v.x, v.z); }

float InversVector(Mat4& inverse, Vector x, Vector y, Vector z, Vector position) {
    const Vector r = OuterProduct(y, z), u = OuterProduct(z, x), v = OuterProduct(x, y);
    const float determinant = InnerProduct(x, r);
    if (std::abs(determinant) < ZEROf) {
        inverse = Mat4(0.0f);
        return 0.0f;
    }
    for (int row = 0; row < 3; ++row) inverse[row] = DivVector0({r[row], u[row], v[row]}, determinant);
    const Vector moved = ApplyVector(inverse[0], inverse[1], inverse[2], position.x, position.y, position.z);
    inverse[3] = CopyVector1(ReverseVector(moved));
    return determinant;
}

Vector LocalVector1(const Mat4& m, const Mat4& inverse, Vector point) {
    Debug::Log("LocalVector1");
    const Vector d = SubVector(point, m[3]);
    return CopyVector1(ApplyVector(inverse[0], inverse[1], inverse[2], d.x, d.y, d.z));
}

void MaxMinVector(Vector& max, Vector& min, std::span<const Vector> vectors) {
    max = min = engine::At(vectors, 0);
    for (const Vector& each : vectors.subspan(1)) {
        max = MaxVector(max, each);
        min = MinVector(min, each);
    }
}

float AngleLimit(float angle) { return mg_calc::mgAngleLimit(angle); }

}  // namespace kx::usk_vct
