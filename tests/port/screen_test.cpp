#include "app/scene/kx_scene.hpp"
#include "field/chara/camera_control.hpp"
#include "port/mglib.hpp"
#include "port/near.hpp"
#include "support/test_game.hpp"

namespace kx {
namespace {

TEST(Screen, PointsAndBoxesAreSeenThroughTheActiveCamera) {
    test::TestGame game;
    const auto camera = MakeRef<CCameraControl>();
    camera->SetPose({0.0f, 0.0f, 100.0f}, {}, 0.0f);
    mloop::GetMainScene().AssignCamera(CameraID::PARTY, camera);
    mgCDrawManager& draw = mglib::mgGetDrawManager();
    draw.SetProjectionMatrix(mg_calc::PI_2, 1.0f, 1000.0f);
    game.Step(2);
    EXPECT_FLOAT_EQ(draw.GetDistFromCamera({0, 0, 0}), 100.0f);

    // With a field of view of 90 degrees, the edge of the screen is as far above the target as the camera is from it.
    const float quarter = static_cast<float>(draw.GetScreenHeight()) / 4.0f;
    Vec3 screen;
    EXPECT_TRUE(mglib::mgTransWorldScreen(screen, {25, 50, 0}));
    EXPECT_TRUE(test::Near(screen, {quarter / 2.0f, quarter, 5.0f}, 0.5f));
    EXPECT_FALSE(mglib::mgTransWorldScreen(screen, {0, 101, 0}));

    const auto sees = [](Vec3 centre) { return mglib::mgInsideScreen({centre + 10.0f, centre - 10.0f}); };
    EXPECT_TRUE(sees({0, 105, 0}));
    EXPECT_FALSE(sees({0, 130, 0}));
    EXPECT_FALSE(sees({0, 0, 120}));
    EXPECT_FALSE(sees({0, 0, -920}));
}

}  // namespace
}  // namespace kx
