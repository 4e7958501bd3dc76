/*
 * Finds the height of the ground with a ray cast straight down.
 */
#include "field/object/collision/field_utility.hpp"

#include "engine/physics/physics.hpp"
#include "field/object/collision/move.hpp"

namespace kx {

float FieldUtility::GetGroundHeight(Vec3 position, float offset) {
    constexpr float kDepth = 100.0f;
    const engine::Ray down{position + Vec3(0.0f, offset, 0.0f), {0.0f, -1.0f, 0.0f}};
    // The depth counts from the raised start, so an offset of 2 reaches 98 below the position.
    const auto hit = engine::physics::Raycast(down, kDepth, move::StageGetLayerMask(COL_SELECT::CHARA));
    return hit ? hit->point.y : -std::numeric_limits<float>::infinity();
}

}  // namespace kx
