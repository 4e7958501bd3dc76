#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "engine/scene/object.hpp"
#include "field/object/collision/move.hpp"

namespace kx::test {

/// Builds one collision mesh in game units. Each quad has both faces and an attribute record of its own.
///
///     Terrain().Floor(0).WallX(20, {.pass = COLATR_CHARA_PASS::THROWOBJ}).Build();
class Terrain {
public:
    static constexpr float kReach = 1000.0f;

    /// The corners go round the quad.
    Terrain& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, CollisionAttrData attributes = {});
    Terrain& Floor(float y, CollisionAttrData attributes = {});
    Terrain& WallX(float x, CollisionAttrData attributes = {});
    Terrain& WallZ(float z, CollisionAttrData attributes = {});
    /// A solid box between two corners, its faces out only, as the maps' boxes are.
    Terrain& Box(Vec3 low, Vec3 high, CollisionAttrData attributes = {});

    Link<engine::Object> Build(int layer = move::kSharedLayer, engine::Object* parent = nullptr) const;

private:
    void Face(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

    std::vector<Vec3> m_vertices;
    std::vector<int> m_indices;
    std::vector<CollisionAttrData> m_records;
};

MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(Vec3(arg), Vec3(expected)) <= tolerance;
}

inline auto IsAt(float x, float y, float z) { return IsNear(Vec3(x, y, z), 1e-3f); }

/// A wall that a walker standing at a spot presses, or comes near: where a level ray from just above his feet meets
/// it, its level normal and how far off it is.
struct PressedFace {
    Vec3 point, normal;
    float distance;
};

/// The walls round a walker standing at `at` in the running field, by 32 level rays out to `reach`, as the walking
/// collision of the player's own character meets them; floors and slopes are left out.
std::vector<PressedFace> FacesAbout(Vec3 at, float reach);

}  // namespace kx::test
