#pragma once

#include <array>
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

/// Both faces of a triangle made ready for many rays from one origin: `Front` answers as IntersectRay does for the
/// triangle, `Back` as it does for the triangle turned over (a, c, b), to the last bit. What does not depend on the
/// ray's direction is worked out once, the edges of a face only when a ray first comes at it.
class FacesFromOrigin {
public:
    FacesFromOrigin(const Triangle& triangle, glm::dvec3 origin);

    std::optional<double> Front(glm::dvec3 direction) { return m_faces[0].Meet(direction); }
    std::optional<double> Back(glm::dvec3 direction) { return m_faces[1].Meet(direction); }

private:
    struct Face {
        glm::dvec3 a, b, c;  // from the origin
        glm::dvec3 normal;
        bool edged = false;
        glm::dvec3 ab{}, bc{}, ca{};

        std::optional<double> Meet(glm::dvec3 direction);
    };
    std::array<Face, 2> m_faces;
};

/// The first contact of a sphere that moves at most `length` along the unit vector `direction`.
/// A triangle that is parallel to the move, faces away from it or has the centre behind it is never met.
/// Any other that the sphere overlaps from the start is met at distance 0, at its nearest point.
std::optional<Contact> SweepSphere(const Triangle& triangle, glm::dvec3 centre, double radius, glm::dvec3 direction,
                                   double length);

}  // namespace engine
