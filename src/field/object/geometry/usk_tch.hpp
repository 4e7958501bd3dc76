#pragma once

#include <optional>
#include <span>

#include "field/object/collision/poly.hpp"
#include "field/object/geometry/usk_vct.hpp"

/// Whether shapes touch. A triangle's `normal` follows the right-hand turn of its vertices and may have any length.
namespace kx::usk_tch {

using usk_vct::Vector;

/// Sets `point` to where the segment crosses the triangle, border included. A triangle with next to no area is missed.
bool IntersectTriangle(Vector& point, Vector l0, Vector l1, Vector t0, Vector t1, Vector t2, Vector normal);
bool IntersectTriangle(Vector& point, Vector l0, Vector l1, Vector t0, Vector t1, Vector t2);
bool CheckTouchTriangleLine(Vector l0, Vector l1, Vector t0, Vector t1, Vector t2, auto... normal) {
    Vector point;
    return IntersectTriangle(point, l0, l1, t0, t1, t2, normal...);
}

/// Against the closed unit ball round the origin.
bool CheckTouchEllipsoidPoint(Vector p);
bool CheckTouchEllipsoidTriangle(Vector t0, Vector t1, Vector t2);

/// The unit ball, or its image under a matrix whose rows are the semi-axes and the centre.
class Ellipsoid {
public:
    Ellipsoid() = default;
    Ellipsoid(const Mat4& matrix);
    Ellipsoid(const Mat4& matrix, const Mat4& inverse) : m_matrix(matrix), m_inverse(inverse) {}

    /// Never, if the matrix was singular.
    bool Touches(Vector t0, Vector t1, Vector t2) const;

private:
    Mat4 m_matrix;
    Mat4 m_inverse;
    bool m_singular = false;
};

// Polygons that the pass class goes through are left out.

/// Writes the indexes of the touching polygons to `list` and returns how many there are.
int CheckTouchEllipsoidPolygons(std::span<int> list, std::span<const CCPoly> polys, COLATR_CHARA_PASS pass,
                                const Ellipsoid& shape = {});
bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> polys, COLATR_CHARA_PASS pass, const Ellipsoid& shape = {});
/// Only what lies on the normal's side of a plane in world space counts.
bool CheckTouchEllipsoidPolygons(std::span<const CCPoly> polys, COLATR_CHARA_PASS pass, Vector cutPoint,
                                 Vector cutNormal, const Ellipsoid& shape = {});
inline bool CheckTouchBallPolygons(std::span<const CCPoly> polys, COLATR_CHARA_PASS pass, const Mat4& matrix) {
    return CheckTouchEllipsoidPolygons(polys, pass, matrix);
}

}  // namespace kx::usk_tch
