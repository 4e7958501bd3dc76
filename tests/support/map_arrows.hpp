#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.hpp"
#include "support/test_field.hpp"

namespace kx::test {

/// Which way an arrow points on the screen: its sprite points up when unturned.
inline Vec2 Pointing(const engine::Object& arrow) {
    const Vec3 up = arrow.rotation() * Vec3(0.0f, 1.0f, 0.0f);
    return glm::normalize(Vec2(up.x, up.y));
}

/// A walk for the maps' arrows: a step in game units, the way the arrows must then point on the screen, and the
/// camera's yaw that the walk starts under.
struct ArrowWalk {
    const char* way;
    float dx, dz;
    Vec2 onScreen;
    float cameraYaw;
};

/// Walks the step from `from` and expects the mini map's arrow to point the walk's way.
inline void WalkAndCheckTheMiniMapArrow(TestField& field, Vec3 from, const ArrowWalk& walk) {
    field.Play(fmt::format("wait 5\nwalk-to {} {}\nwait 2", from.x + walk.dx, from.z + walk.dz));
    const Link<engine::Object> mini = engine::scene::Find("ButtonPanel(Clone)/DirectMap/MiniMap/Clip/Arrow");
    ASSERT_TRUE(mini);
    EXPECT_GT(glm::dot(Pointing(*mini), walk.onScreen), 0.9f) << "the mini map's arrow";
}

}  // namespace kx::test
