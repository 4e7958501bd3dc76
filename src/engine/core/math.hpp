#pragma once

#define GLM_FORCE_CTOR_INIT  // vectors start at zero, matrices and rotations at identity
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

// Engine space is left-handed: x right, y up, z forward. Matrices act on column vectors.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Channels run from 0 to 1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }
    static Color FromVector(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    Vec4 vector() const { return {r, g, b, a}; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// The low edges are inside, the high edges outside.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds FromMinMax(Vec3 low, Vec3 high) { return {(low + high) * 0.5f, high - low}; }
    Vec3 extents() const { return size * 0.5f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }

    /// The smallest box that holds this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;

    /// Whether the point lies in the box; its faces count as inside.
    bool Contains(Vec3 point) const;
    /// Whether the two boxes share a point; boxes that only touch do.
    bool Intersects(const Bounds& other) const;
    /// Whether the segment from `from` to `to` meets the box, its ends and the box's faces included.
    bool IntersectsSegment(Vec3 from, Vec3 to) const;
    /// The share of the way from `from` to `to` at which the segment enters the box: 0 from inside, none if it misses.
    std::optional<float> SegmentEntry(Vec3 from, Vec3 to) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // of length 1

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The zero vector at or below a length of 1e-5.
Vec3 Normalized(Vec3 v);

/// The rotation Ry * Rx * Rz, from angles in degrees.
Quat FromEuler(Vec3 degrees);

/// The reverse of FromEuler; each angle is at least 0 and below 360.
Vec3 ToEuler(Quat rotation);

/// Turns +z onto `forward`, with +y as near `up` as it can be. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0.0f, 1.0f, 0.0f));

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1.0f)); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0.0f)); }

/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
