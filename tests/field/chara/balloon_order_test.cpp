#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// The balloons are drawn under the interface, so a button or the pad over a balloon is seen whole, and it takes the tap
// on it: the menu button over the sign's balloon opens the menu, and the sign is not read.
TEST(FieldBalloons, AButtonOverABalloonIsDrawnOverItAndTakesTheTap) {
    test::TestField field{"m01"};
    field.Play("walk-to 40 375\nwalk-to 55 365\nwait 10\nexpect active:OtherNormal0 == 1");
    const Link<engine::Camera> balloons = engine::scene::Find("BalloonCamera")->Get<engine::Camera>();
    ASSERT_TRUE(balloons && App::cameraManager->menuBgCamera);
    EXPECT_LT(balloons->depth, App::cameraManager->menuCamera->depth) << "under the interface";
    EXPECT_GT(balloons->depth, App::cameraManager->menuBgCamera->depth) << "over the menus' backdrop";
    EXPECT_EQ(balloons->clearMode, engine::ClearMode::DepthOnly) << "no wall near the field's camera cuts a balloon";

    // The navigator may leave a balloon anywhere on the screen: this one is kept on the menu button before each touch.
    const Link<engine::Object> balloon = engine::scene::Find("OtherNormal0");
    const Link<engine::Object> button = engine::scene::Find("Menu");
    ASSERT_TRUE(balloon && button);
    const auto screenPoint = engine::UICamera::ScreenPointOf(button->position(), button->layer);
    ASSERT_TRUE(screenPoint);
    const auto onButton = engine::UICamera::WorldPointOf(*screenPoint, balloon->layer);
    ASSERT_TRUE(onButton);
    test::TestEngine::EveryFrame(engine::frame::Phase::Begin, [balloon, onButton] {
        if (balloon) balloon->set_position({onButton->x, onButton->y, balloon->position().z});
    });
    field.Play("wait 2\ntap-on Menu\nuntil menu == \"FieldTopMenu\" 30\nexpect event == -1");
}

}  // namespace
}  // namespace kx
