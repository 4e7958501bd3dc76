/*
 * Works out feet, distances, strips and containment for points against lines and triangles, with
 * no state.
 */
#include "field/object/gimmick/kx_wind_for_stage.hpp"

namespace kx::kx_wind_forStage {

using engine::Normalized;

Vec3 tkPerpendicularFoot(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 along = Normalized(b - a);
    return a + along * glm::dot(p - a, along);
}

float tkPerpendicularLength(Vec3 a, Vec3 b, Vec3 p) {
    const float cosine = glm::dot(Normalized(p - a), Normalized(b - a));
    // Rounding can push the squared cosine just above 1 for a point on the line, and the clamp
    // keeps the root from becoming NaN.
    return glm::distance(p, a) * std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
}

Triangle tkTriangleScale(const Triangle& triangle, float scale) {
    const Vec3 centre = (triangle[0] + triangle[1] + triangle[2]) / 3.0f;
    Triangle scaled = triangle;
    for (Vec3& corner : scaled) corner = centre + (corner - centre) * scale;
    return scaled;
}

Square tkCreateSquareFromSegment(Vec3 start, Vec3 end, float width) {
    const Vec3 side = Normalized(glm::cross(end - start, Vec3(0.0f, 1.0f, 0.0f))) * (width / 2.0f);
    return {start + side, end + side, end - side, start - side};
}

bool tkInTriangle(Vec3 p, const Triangle& triangle, Vec3 normal) {
    const auto turn = [&](int from, int to) {
        return glm::dot(glm::cross(triangle[from] - p, triangle[to] - p), normal);
    };
    const float a = turn(0, 1), b = turn(1, 2), c = turn(2, 0);
    // Equal signs all round mean inside, and taking both signs makes the corners' winding
    // irrelevant; a zero is a point on an edge's line.
    return (a >= 0.0f && b >= 0.0f && c >= 0.0f) || (a <= 0.0f && b <= 0.0f && c <= 0.0f);
}

}  // namespace kx::kx_wind_forStage
