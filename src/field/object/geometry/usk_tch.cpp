#include "field/object/geometry/usk_tch.hpp"

#include "field/object/geometry/usk_cal.hpp"
#include "field/object/geometry/usk_cut.hpp"

namespace kx::usk_tch {
namespace {

using namespace usk_vct;
using usk_mth::ZEROf;

bool Touches(const CCPoly& poly, COLATR_CHARA_PASS pass, const Ellipsoid& shape) {
    return !poly.attr.IsPassable(pass) && shape.Touches(poly.Vert0(), poly.Vert1(), poly.Vert2());
}

}  // namespace

bool IntersectTriangle(Vector& point, Vector l0, Vector l1, Vector t0, Vector t1, Vector t2, Vector normal) {
    if (DistVector2(normal) < ZEROf) return false;
    const float d0 = InnerProduct(l0, t0, normal);
    const float d1 = InnerProduct(l1, t0, normal);
    if (!usk_mth::IS_PROJECT_ZERO_E(d0, d1)) return false;
    const Vector crossing = InterVector1(l1, l0, usk_mth::PROJECT_ZERO(d0, d1));
    if (DetTriangle(crossing, t0, t1, normal) < 0.0f || DetTriangle(crossing, t1, t2, normal) < 0.0f ||
        DetTriangle(crossing, t2, t0, normal) < 0.0f) {
        return false;
    }
    point = crossing;
    return true;
}

bool IntersectTriangle(Vector& point, Vector l0, Vector l1, Vector t0, Vector t1, Vector t2) {
    return IntersectTriangle(point, l0, l1, t0, t1, t2, TriangleNormal(t0, t1, t2));
}

bool CheckTouchEllipsoidPoint(Vector p) { return usk_cal::DistPointPoint2(p) <= 1.0f; }

bool CheckTouchEllipsoidTriangle(Vector t0, Vector t1, Vector t2) {
    Vector max, min;
    MaxMinVector(max, min, t0, t1, t2);
    if (max.x < -1.0f || max.y < -1.0f || max.z < -1.0f || min.x > 1.0f || min.y > 1.0f || min.z > 1.0f) return false;
    return CheckTouchEllipsoidPoint(t0) || CheckTouchEllipsoidPoint(t1) || CheckTouchEllipsoidPoint(t2) ||
           CheckTouchEllipsoidPoint(usk_cal::NearPointTriangle(t0, t1, t2));
}

Ellipsoid::Ellipsoid(const Mat4& matrix) : m_matrix(matrix) {
    m_singular = std::abs(InversMatrix(m_inverse, matrix)) < ZEROf;
}

bool Ellipsoid::Touches(Vector t0, Vector t1, Vector t2) const {
    const auto local = [this](Vector p) { return LocalVector1(m_matrix, m_inverse, p); };
    return !m_singular && CheckTouchEllipsoidTriangle(local(t0), local(t1), local(t2));
}

int CheckTouchEllipsoidPolygons(std::span<int> list, std::span<const CCPoly> polys, COLATR_CHARA_PASS pass,
                                const Ellipsoid& shape) {
    if (list.empty()) return 0;
    int count = 0;
    for (int i = 0; i < engine::Count(polys); ++i) {
        if (Touches(polys[i], pass, shape)) engine::At(list, count++) = i;
    }
    return count;
}

bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> polys, COLATR_CHARA_PASS pass, const Ellipsoid& shape) {
    return std::ranges::any_of(polys, [&](const CCPoly& poly) { return Touches(poly, pass, shape); });
}

bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> polys, COLATR_CHARA_PASS pass, Vector cutPoint,
                                 Vector cutNormal, const Ellipsoid& shape) {
    std::array<Vector, usk_cut::kMaxPiecePoints> piece;
    for (const CCPoly& poly : polys) {
        if (poly.attr.IsPassable(pass)) continue;
        const int count = usk_cut::CutTriangle(piece, poly.Vert0(), poly.Vert1(), poly.Vert2(), cutPoint, cutNormal);
        for (int k = 1; k + 1 < count; ++k) {
            if (shape.Touches(piece[0], piece[k], piece[k + 1])) return true;
        }
    }
    return false;
}

}  // namespace kx::usk_tch
