/*
 * Finds where a pipe or a sphere meets a triangle. The vertical pipe is the base case: candidates
 * are found in the horizontal plane and then lifted onto the triangle's plane. A pipe in another
 * direction is turned upright together with the triangle, handed to that case, and the points are
 * turned back. The sphere test stands alone and tries the face, then the vertices, then the edges.
 */
#include "field/object/collision/calc.hpp"

#include "port/mg_calc.hpp"

namespace kx::calc {
namespace {

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// mgCheckPointPoly3_XZ alone accepts the whole line of the first edge, so a second edge gets to be the first too.
bool IsOverTriangle(Vec3 p, const Triangle& t) {
    return mg_calc::mgCheckPointPoly3_XZ(p, t[0], t[1], t[2]) && mg_calc::mgCheckPointPoly3_XZ(p, t[1], t[2], t[0]);
}

}  // namespace

int IntersectionPipeYPoly3(Vec4 pipe, const Triangle& triangle, Vec3 normal, PipePoints& points) {
    if (normal.y == 0.0f) return 0;
    const Vec3 centre(pipe);
    const float radius = pipe.w;
    const Vec3 steepest = glm::cross(normal, glm::cross(normal, Vec3(0.0f, normal.y, 0.0f)));
    const Vec3 reach = engine::Normalized(steepest) * radius;

    // At most 2 points on the slope line, 3 vertices and 2 crossings on each of 3 edges are
    // written: 2 + 3 + 6 = 11, the size of PipePoints.
    int count = 0;
    for (const Vec3 point : {centre + reach, centre - reach}) {
        if (IsOverTriangle(point, triangle)) points[count++] = point;
    }
    for (const Vec3 vertex : triangle) {
        if (mg_calc::mgDistVectorXZ2(vertex, centre) <= radius * radius) points[count++] = vertex;
    }
    // With centre and edges flattened to y = 0, the sphere test becomes a circle test in the xz
    // plane. The crossings have no real height until the last loop.
    for (int i = 0; i < 3; ++i) {
        count += mg_calc::mgIntersectionSphereLine(points, count, Vec4(Flat(centre), radius), Flat(triangle[i]),
                                                   Flat(triangle[(i + 1) % 3]));
    }

    const float plane = glm::dot(normal, triangle[0]);
    // Solves the plane equation for y, which is why a zero normal.y is turned away first. For the
    // normal (0.6, 0.8, 0) and a plane through the origin, x = 4 gives y = -3.
    for (Vec3& point : std::span(points).first(count)) {
        point.y = (plane - normal.x * point.x - normal.z * point.z) / normal.y;
    }
    return count;
}

int IntersectionPipePoly3(Vec4 pipe, Vec3 direction, const Triangle& triangle, PipePoints& points) {
    constexpr float kNearlyVertical = 0.9f;
    const Vec3 y = engine::Normalized(direction);
    // The helper axis changes for a steep pipe, because the cross product of two nearly parallel
    // vectors is too short to normalise well.
    const Vec3 x = engine::Normalized(glm::cross(y, std::abs(y.y) < kNearlyVertical ? Vec3(0, 1, 0) : Vec3(0, 0, 1)));
    const glm::mat3 toWorld(x, y, glm::cross(x, y));
    // The axes are perpendicular unit vectors, so the transpose is the inverse.
    const glm::mat3 toPipe = glm::transpose(toWorld);

    const Triangle turned = {toPipe * triangle[0], toPipe * triangle[1], toPipe * triangle[2]};
    const Vec3 normal = engine::Normalized(glm::cross(turned[1] - turned[0], turned[2] - turned[0]));
    // Turning leaves rounding noise in a triangle that is parallel to the pipe, and its plane heights would be noise.
    constexpr float kParallel = 1e-5f;
    if (std::abs(normal.y) < kParallel) return 0;

    const int count = IntersectionPipeYPoly3(Vec4(toPipe * Vec3(pipe), pipe.w), turned, normal, points);
    for (Vec3& point : std::span(points).first(count)) point = toWorld * point;
    return count;
}

SphereContact IntersectionSpherePoly3(Vec4 sphere, const Triangle& triangle, Vec3 unitNormal, Vec4& push) {
    const Vec3 centre(sphere);
    const float height = glm::dot(unitNormal, centre - triangle[0]);
    if (std::abs(height) > sphere.w) return SphereContact::None;
    // Signed by the side the centre is on: a height of -2 gives the normal times -2, with 2 in w.
    // It is written even if the result is None in the end.
    push = Vec4(unitNormal * height, std::abs(height));

    if (mg_calc::mgCheckPointPoly3_XYZ(centre - Vec3(push), triangle[0], triangle[1], triangle[2], unitNormal)) {
        return SphereContact::Face;
    }
    for (const Vec3 vertex : triangle) {
        if (mg_calc::mgDistVector2(vertex, centre) <= sphere.w * sphere.w) return SphereContact::Vertex;
    }
    std::array<Vec3, 2> crossings;
    for (int i = 0; i < 3; ++i) {
        if (mg_calc::mgIntersectionSphereLine(crossings, 0, sphere, triangle[i], triangle[(i + 1) % 3]) > 0) {
            return SphereContact::Edge;
        }
    }
    return SphereContact::None;
}

}  // namespace kx::calc
