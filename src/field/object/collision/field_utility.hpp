#pragma once

#include "port/types.hpp"

/// Ground heights and horizontal measures in engine units.
namespace kx::FieldUtility {

inline constexpr float DefaultSearchOffset = 2.0f;

/// The ground below the point `offset` above `position`; minus infinity if none is within 100.
float GetGroundHeight(Vec3 position, float offset = DefaultSearchOffset);
inline Vec3 GetGroundPosition(Vec3 position, float offset = DefaultSearchOffset) {
    return {position.x, GetGroundHeight(position, offset), position.z};
}

inline Vec3 XZDirection(Vec3 from, Vec3 to) { return engine::Normalized({to.x - from.x, 0.0f, to.z - from.z}); }
inline float XZSqrDistance(Vec3 a, Vec3 b) { return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z); }
inline float XZLength(Vec3 v) { return std::sqrt(XZSqrDistance(v, Vec3())); }

}  // namespace kx::FieldUtility
