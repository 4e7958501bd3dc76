#pragma once

#include <cstdint>
#include <optional>

#include "port/mg_calc.hpp"

namespace kx {

/// Adds or takes one turn, if that brings the angle nearer to -PI..PI (-PI excluded).
inline float WrapOnce(float angle) {
    if (angle > mg_calc::PI) return angle - mg_calc::PI2;
    return angle <= -mg_calc::PI ? angle + mg_calc::PI2 : angle;
}

/// Where a camera stands in relation to the point that it looks at.
inline Vec3 OrbitOffset(float angle, float height, float dist) {
    return {dist * std::sin(angle), height, dist * std::cos(angle)};
}

/// The yaw of looking along `direction`, where 0 faces +z. None for a vertical direction.
inline std::optional<float> YawOf(Vec3 direction) {
    if (direction.x == 0.0f && direction.z == 0.0f) return std::nullopt;
    return WrapOnce(std::atan2(direction.x, direction.z));
}

/// The kinds of eased move: speeding up and slowing down, only the first, only the second. Any other runs evenly.
inline constexpr int CMTYPE_AS = 0, CMTYPE_ACC = 1, CMTYPE_SLOW = 2;

/// The timing of an eased move. It takes longer than `frames` and is not corrected at its end, so it stops near its
/// target rather than on it; scenes are staged with that.
struct Easing {
    int frames;
    int type;
    /// The frames of speeding up, and of slowing down.
    int length;

    static int Length(float ratio, int frames) { return engine::ToInt(ratio * static_cast<float>(frames)); }

    /// Counted in 64 bits, as a move of very many frames would otherwise end at once.
    bool IsOver(int frame) const { return frame >= int64_t{frames} + (type == CMTYPE_AS ? length : length / 2); }

    /// From the full speed, the speed to begin with and its change in a frame. With a length of 0 neither is used.
    void Start(Vec3 full, Vec3& speed, Vec3& change) const {
        change = full / static_cast<float>(length);
        speed = type == CMTYPE_SLOW ? full : change;
    }

    /// Calls `move` with this frame's motion; twice where speeding up and slowing down overlap.
    void Step(int frame, Vec3 full, Vec3& speed, Vec3 change, auto move) const {
        const bool speedsUp = frame < length && (type == CMTYPE_AS || type == CMTYPE_ACC);
        const bool slowsDown =
            type == CMTYPE_SLOW ? frame >= int64_t{frames} - length / 2 : type == CMTYPE_AS && frame >= frames;
        if (speedsUp) move(speed += change);
        if (slowsDown) move(speed -= change);
        if (!speedsUp && !slowsDown) move(full);
    }
};

}  // namespace kx
