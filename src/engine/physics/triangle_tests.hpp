#pragma once

#include <optional>

#include "engine/core/math.hpp"

// The exact tests. They work in double precision, because a map's coordinates are large against the gaps that matter.
namespace engine {

/// Its front is the side that (b - a) x (c - a) points to.
struct Triangle {
    glm::dvec3 a, b, c;

    glm::dvec3 normal() const { return glm::cross(b - a, c - a); }
};

struct Contact {
    double distance;
    glm::dvec3 point;   // on the triangle
    glm::dvec3 normal;  // of length 1, towards the sphere's centre
};

/// How many times `direction` leads from `origin` to the triangle's front. Edges count as inside.
std::optional<double> IntersectRay(const Triangle& triangle, glm::dvec3 origin, glm::dvec3 direction);

/// The first contact of a sphere that moves at most `length` along the unit vector `direction`.
/// A triangle that is parallel to the move, faces away from it or has the centre behind it is never met.
/// Any other that the sphere overlaps from the start is met at distance 0, at its nearest point.
std::optional<Contact> SweepSphere(const Triangle& triangle, glm::dvec3 centre, double radius, glm::dvec3 direction,
                                   double length);

}  // namespace engine
