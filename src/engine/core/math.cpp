/*
 * Tests and transforms axis-aligned boxes, and converts between Euler angles, quaternions,
 * directions and matrices. Angles are in degrees, and FromEuler and ToEuler share one order of
 * turns, so changing either means changing both. Vectors too short to have a direction become zero
 * in Normalized, and LookRotation relies on that to detect unusable input.
 */
#include "engine/core/math.hpp"

namespace engine {
namespace {

constexpr float kShortestVector = 1e-5f;

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise below zero must not read as almost a full turn.
    constexpr float kNoise = 1e-4f;
    // Brings the -180 to 180 of atan2 to a full turn: -90 becomes 270.
    return degrees < -kNoise ? degrees + 360.0f : std::max(0.0f, degrees);
}

}  // namespace

// Gives the upright box around the transformed one, so repeated turning can make it grow. A size
// of 2, 1, 1 turned 45 degrees about z is 0.707 * 2 + 0.707 * 1 = 2.12 wide.
Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 spread;
    for (int axis = 0; axis < 3; ++axis) spread += glm::abs(Vec3(matrix[axis])) * size[axis];
    return {TransformPoint(matrix, center), spread};
}

bool Bounds::Contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min())) && glm::all(glm::lessThanEqual(point, max()));
}

// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min(), other.max())) && glm::all(glm::lessThanEqual(other.min(), max()));
}

// Gives 0 when the segment starts inside. From x = 0 to 10 through a box from 2 to 4, the x slab
// is entered at 0.2 and left at 0.4.
std::optional<float> Bounds::SegmentEntry(Vec3 from, Vec3 to) const {
    // The share of the way along the segment at which it is inside the slab of each axis, narrowed axis by axis.
    constexpr float kAlongAxis = 1e-6f;
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], way = to[axis] - from[axis];
        const float low = min()[axis], high = max()[axis];
        // Dividing by almost nothing would be useless here: such a segment lies within the slab
        // for its whole length or misses it altogether.
        if (std::abs(way) < kAlongAxis) {
            if (start < low || start > high) return std::nullopt;
            continue;
        }
        float a = (low - start) / way, b = (high - start) / way;
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        // One slab is left before another is entered, so at no point is the segment inside them
        // all.
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

bool Bounds::IntersectsSegment(Vec3 from, Vec3 to) const { return SegmentEntry(from, to).has_value(); }

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kShortestVector ? v / length : Vec3();
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Never negative, so pitch comes out between -90 and 90 before wrapping: a pitch of 120
    // returns as 60 with yaw and roll turned by 180.
    const float cosPitch = std::hypot(m[0][1], m[1][1]);
    const float pitch = std::atan2(-m[2][1], cosPitch);
    // Looking straight up or down, yaw and roll turn about one axis: give it all to the yaw.
    constexpr float kUpright = 1e-3f;
    if (cosPitch < kUpright) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0.0f};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Here up is parallel to forward or has no length. For a steep view the substitute lies along
    // z with its sign taken from z.y, so looking straight up and straight down both give x = (1,
    // 0, 0).
    if (x == Vec3()) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? Vec3(0, 0, -z.y) : Vec3(0, 1, 0), z));
    // The second axis is computed afresh, so up need not be at right angles to forward.
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// A point is scaled first, then rotated, then moved, without multiplying three matrices.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

}  // namespace engine
