/*
 * Finds where a ray or a moving sphere first meets the front of one triangle. SweepSphere moves
 * the sphere until it touches the triangle's plane, and only if the triangle itself is not touched
 * there does it look for the first contact with an edge or corner; a radius of 0 goes to
 * IntersectRay instead. FacesFromOrigin repeats IntersectRay's arithmetic with parts of it stored,
 * so a change to one must be made in the other.
 */
#include "engine/physics/triangle_tests.hpp"

namespace engine {
namespace {

using glm::dvec3;

// A share of the triangle's size. It closes the cracks that rounding leaves between two colliders that abut.
constexpr double kEdgeTolerance = 1e-6;
// The cosine below which a triangle counts as parallel to a sweep: a turned wall is never exactly upright.
constexpr double kParallel = 1e-4;
// Infinity loses every `std::min` and exceeds any finite length, so no separate flag is needed for
// a miss.
constexpr double kNever = std::numeric_limits<double>::infinity();

double Squared(dvec3 v) { return glm::dot(v, v); }

std::array<std::pair<dvec3, dvec3>, 3> Edges(const Triangle& t) { return {{{t.a, t.b}, {t.b, t.c}, {t.c, t.a}}}; }

// The point's projection is the answer if it lies on the inner side of all three edges, otherwise
// the nearest point of any edge. The edges must have a length, as their squares are divisors;
// SweepSphere turns away triangles without area before it calls this.
dvec3 NearestPoint(const Triangle& triangle, dvec3 unitNormal, dvec3 point) {
    bool overFace = true;
    dvec3 nearest = triangle.a;
    for (const auto& [from, to] : Edges(triangle)) {
        const dvec3 edge = to - from;
        overFace = overFace && glm::dot(glm::cross(edge, point - from), unitNormal) >= 0.0;
        const dvec3 onEdge = from + edge * std::clamp(glm::dot(point - from, edge) / Squared(edge), 0.0, 1.0);
        if (Squared(onEdge - point) < Squared(nearest - point)) nearest = onEdge;
    }
    return overFace ? point - unitNormal * glm::dot(point - triangle.a, unitNormal) : nearest;
}

/// When a point that starts at `offset` and moves at `velocity` first comes within `radius` of the origin.
double TimeToApproach(dvec3 offset, dvec3 velocity, double radius) {
    // Solves |offset + velocity * t| = radius for the earlier root, in the form that avoids
    // subtracting two nearly equal numbers. From 5 away at speed 1 with a radius of 1: closing 5,
    // excess 24, discriminant 1, so t = 24 / (5 + 1) = 4. A point that is moving away or already
    // inside gets kNever.
    const double closing = -glm::dot(offset, velocity);
    const double excess = Squared(offset) - radius * radius;
    const double discriminant = closing * closing - Squared(velocity) * excess;
    if (closing <= 0.0 || excess < 0.0 || discriminant < 0.0) return kNever;
    return excess / (closing + std::sqrt(discriminant));
}

double TimeToRim(const Triangle& triangle, dvec3 centre, double radius, dvec3 direction) {
    double first = kNever;
    for (const auto& [from, to] : Edges(triangle)) {
        const dvec3 offset = centre - from;
        first = std::min(first, TimeToApproach(offset, direction, radius));

        const dvec3 edge = to - from;
        const auto along = [&](dvec3 v) { return glm::dot(v, edge) / Squared(edge); };
        // With the parts along the edge taken out, meeting the cylinder round the edge's line
        // becomes the same problem as meeting a corner.
        const double time = TimeToApproach(offset - edge * along(offset), direction - edge * along(direction), radius);
        if (time >= first) continue;
        // Outside 0 to 1 the contact is with the line beyond the edge's ends, where the corners,
        // tested above, decide.
        const double share = along(offset + direction * time);
        if (share >= 0.0 && share <= 1.0) first = time;
    }
    return first;
}

}  // namespace

std::optional<double> IntersectRay(const Triangle& triangle, dvec3 origin, dvec3 direction) {
    const dvec3 normal = triangle.normal();
    const double approach = glm::dot(normal, direction);
    // Drops back faces and parallel rays; the negation also drops a NaN.
    if (!(approach < 0.0)) return std::nullopt;
    const dvec3 a = triangle.a - origin, b = triangle.b - origin, c = triangle.c - origin;
    // The three products below add up to `approach`, so the slack is a fixed share of their sum
    // whatever the triangle's size or the direction's length.
    const double slack = -approach * kEdgeTolerance;
    if (glm::dot(glm::cross(a, b), direction) > slack || glm::dot(glm::cross(b, c), direction) > slack ||
        glm::dot(glm::cross(c, a), direction) > slack) {
        return std::nullopt;
    }
    const double distance = glm::dot(normal, a) / approach;
    return distance >= 0.0 ? std::optional(distance) : std::nullopt;
}

FacesFromOrigin::FacesFromOrigin(const Triangle& triangle, dvec3 origin) {
    const dvec3 a = triangle.a - origin, b = triangle.b - origin, c = triangle.c - origin;
    // The normals come from the original corners, not from a, b and c, because IntersectRay does
    // the same and the results must agree to the last bit.
    m_faces[0] = {a, b, c, Triangle{triangle.a, triangle.b, triangle.c}.normal()};
    m_faces[1] = {a, c, b, Triangle{triangle.a, triangle.c, triangle.b}.normal()};
}

std::optional<double> FacesFromOrigin::Face::Meet(dvec3 direction) {
    // The steps of IntersectRay, in its order.
    const double approach = glm::dot(normal, direction);
    if (!(approach < 0.0)) return std::nullopt;
    if (!edged) ab = glm::cross(a, b), bc = glm::cross(b, c), ca = glm::cross(c, a), edged = true;
    const double slack = -approach * kEdgeTolerance;
    if (glm::dot(ab, direction) > slack || glm::dot(bc, direction) > slack || glm::dot(ca, direction) > slack)
        return std::nullopt;
    const double distance = glm::dot(normal, a) / approach;
    return distance >= 0.0 ? std::optional(distance) : std::nullopt;
}

std::optional<Contact> SweepSphere(const Triangle& triangle, dvec3 centre, double radius, dvec3 direction,
                                   double length) {
    const dvec3 normal = glm::normalize(triangle.normal());
    if (radius == 0.0) {
        const std::optional<double> distance = IntersectRay(triangle, centre, direction);
        if (!distance || *distance > length) return std::nullopt;
        return Contact{*distance, centre + direction * *distance, normal};
    }
    const double approach = -glm::dot(normal, direction);
    const double height = glm::dot(centre - triangle.a, normal);
    if (!(approach > kParallel) || height < 0.0) return std::nullopt;  // a triangle without area leaves here too

    // Nothing is touched before the plane is. If the triangle is not touched then, only its rim is left.
    double distance = std::max(0.0, (height - radius) / approach);
    if (distance > length) return std::nullopt;
    dvec3 at = centre + direction * distance;
    dvec3 point = NearestPoint(triangle, normal, at);
    if (Squared(at - point) > radius * radius * (1.0 + 1e-9)) {
        // The rim's time counts from `at`, so it is added. When the rim is never met the sum is
        // infinite and the next line leaves.
        distance += TimeToRim(triangle, at, radius, direction);
        if (distance > length) return std::nullopt;
        at = centre + direction * distance;
        point = NearestPoint(triangle, normal, at);
    }
    const double gap = glm::length(at - point);
    // With the centre almost on the contact point, the difference is mostly rounding and gives no
    // usable direction, so the face's normal stands in.
    return Contact{distance, point, gap > radius * kEdgeTolerance ? (at - point) / gap : normal};
}

}  // namespace engine
