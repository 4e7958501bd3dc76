/*
 * Steps the follow camera without a scene and checks how its position and look-at point approach
 * their targets, and which of its values are its own rather than its base class's.
 */
#include "field/chara/follow_camera.hpp"
#include "support/collision.hpp"

namespace kx {
namespace {

using test::IsAt;
using test::IsNear;

TEST(FollowCamera, ItClosesASixthOfTheWayAndSwingsAboutTheLookAtPoint) {
    CFollowCamera camera;
    camera.SetFollow({60, 0, 0}, 6);
    const Vec3 ref = camera.GetRef(), pos = camera.GetPos();
    camera.Step(1);
    // The look-at point aims at the followed place raised by the height of 6.
    const Vec3 nextRef = ref + (Vec3(60, 6, 0) - ref) / 6.0f;
    EXPECT_THAT(camera.GetRef(), IsNear(nextRef, 1e-4f));
    // The position aims 30 above and 40 behind the new look-at point, so that point has to be
    // moved first.
    EXPECT_THAT(camera.GetPos(), IsNear(pos + (nextRef + Vec3(0, 30, 40) - pos) / 6.0f, 1e-4f));

    CFollowCamera turned;
    turned.SetAngle(3 * std::numbers::pi_v<float>);
    CFollowCamera half;
    half.SetAngle(std::numbers::pi_v<float>);
    for (int step = 0; step < 5; ++step) turned.Step(1), half.Step(1);
    // Three half turns and one half turn are the same direction, so both cameras take the same
    // path.
    EXPECT_THAT(turned.GetPos(), IsNear(half.GetPos(), 1e-3f));
    EXPECT_EQ(turned.GetAngle(), 0.0f) << "only SetAngleSoon changes the reported angle";
    turned.SetAngleSoon(1);
    turned.AddAngle(1);
    // SetAngleSoon sets the reported angle and the target together, while AddAngle moves the
    // target alone: 1 against 2.
    EXPECT_EQ(turned.GetAngle(), 1.0f);
    EXPECT_EQ(turned.GetSetAngle(), 2.0f);
}

TEST(FollowCamera, NotFollowingItStaysWhereItWasPut) {
    CFollowCamera camera;
    camera.FollowOff();
    camera.SetPos({1, 2, 3});
    camera.SetRef({4, 5, 6});
    camera.SetFollow({100, 0, 0}, 0);
    camera.Step(1);
    EXPECT_THAT(camera.GetPos(), IsAt(1, 2, 3));
    EXPECT_THAT(camera.GetRef(), IsAt(4, 5, 6));
}

TEST(FollowCamera, ItsHeightAndDistanceAreNotTheControllersOnes) {
    CFollowCamera camera;
    camera.SetHeight(12);
    camera.AddDistance(5);
    EXPECT_EQ(camera.GetHeight(), 12.0f);
    EXPECT_EQ(camera.GetDistance(), 45.0f);
    CCamera& base = camera;
    base.SetPos({0, 0, 0});
    base.SetRef({0, 0, 10});
    // Through the base the name finds another method, which does not see the 40 + 5 set above.
    EXPECT_EQ(base.GetDistance(), static_cast<CCameraControl&>(camera).CCameraControl::GetDistance());
    EXPECT_NE(base.GetDistance(), 45.0f);
}

}  // namespace
}  // namespace kx
