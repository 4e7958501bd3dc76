/*
 * Checks the component that makes one object copy the pose of another on every frame. The test
 * walks through its life in order: added without a target, given one, left behind when the target
 * is destroyed, and removed. Changes show only after a Step, since the copying happens in the
 * frame update.
 */
#include <gmock/gmock.h>

#include "battle/core/loop/follow_transform.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/frame.hpp"

namespace kx {
namespace {

using engine::Link;
using engine::Vec3;

void Step() { engine::frame::Step(1.0 / 15.0); }

TEST(FollowTransform, CopiesItsTargetEachFrameAndStaysPutOnceTheTargetIsGone) {
    RegisterBattleClasses();
    const Link<engine::Object> rider = engine::Object::Create("rider");
    const Link<engine::Object> platform = engine::Object::Create("platform");
    const Link<FollowTransform> follow = AddFollowTransform(*rider);
    EXPECT_EQ(AddFollowTransform(*rider), follow) << "one component, however often it is asked for";
    rider->set_localPosition({1.0f, 2.0f, 3.0f});
    Step();
    EXPECT_EQ(rider->position(), Vec3(1.0f, 2.0f, 3.0f)) << "no target: left where it is";

    platform->set_localPosition({10.0f, 5.0f, -4.0f});
    platform->set_euler({0.0f, 90.0f, 0.0f});
    platform->set_localScale({2.0f, 2.0f, 2.0f});
    // Position, rotation and scale are all taken over, so the rider's own position of (1, 2, 3) is
    // lost.
    follow->target = platform;
    Step();
    EXPECT_NEAR(glm::distance(rider->position(), Vec3(10.0f, 5.0f, -4.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(rider->euler().y, 90.0f, 1e-3f);
    EXPECT_NEAR(rider->worldScale().x, 2.0f, 1e-4f);

    platform->DestroyNow();
    Step();
    EXPECT_TRUE(follow) << "it keeps running without its target";
    EXPECT_NEAR(glm::distance(rider->position(), Vec3(10.0f, 5.0f, -4.0f)), 0.0f, 1e-4f);
    RemoveFollowTransform(*rider);
    Step();
    EXPECT_FALSE(rider->Get<FollowTransform>());
}

}  // namespace
}  // namespace kx
