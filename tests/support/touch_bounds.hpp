#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"

namespace kx::test {

/// The box round the touch areas on and under the object of that path, in the world, whether they take touches now
/// or not; nothing when there is no such object or it has none.
inline std::optional<engine::Bounds> TouchBounds(std::string_view path) {
    const Link<engine::Object> root = engine::scene::Find(path);
    if (!root) return std::nullopt;
    std::optional<engine::Bounds> covered;
    for (const auto& box : root->GetAllInTree<engine::BoxCollider>()) {
        const engine::Bounds one = box->bounds();
        covered = covered ? engine::Bounds::FromMinMax(glm::min(covered->min(), one.min()),
                                                       glm::max(covered->max(), one.max()))
                          : one;
    }
    return covered;
}

}  // namespace kx::test
