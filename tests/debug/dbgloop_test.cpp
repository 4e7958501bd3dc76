/*
 * Tests the debug menu's pass loop, its fading exit and its scene. The loop and the exit are
 * routines that the tests step by hand; the scene is reached by starting a game in the debug menu
 * state and stepping until that scene is active.
 */
#include "debug/dbgloop.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/init_loop_arg.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "support/test_game.hpp"

namespace kx {
namespace {

TEST(DebugLoop, EachPassYieldsTheExitRequest) {
    // The exit request is static, so it is cleared before and after to keep it from leaking
    // between tests.
    dbgloop::set_Exit(false);
    for (const bool exit : {false, false, true}) {
        dbgloop::set_Exit(exit);
        engine::Routine pass = dbgloop::kx_debugmenu_loop();
        ASSERT_TRUE(pass.Step());
        EXPECT_EQ(pass.value(), exit ? 1 : 0);
    }
    dbgloop::set_Exit(false);
}

TEST(DebugLoop, TheExitFadesToBlackOverEightFrames) {
    test::TestEngine test;
    mloop::GetMainScene().FadeInit();
    int frames = 0;
    engine::Routine exit = dbgloop::kx_debugmenu_exit();
    // The limit of 100 ends the loop if the fade never finishes; the range check below then fails.
    while (exit.Step() && frames < 100) {
        ++frames;
        test.Step();
    }
    EXPECT_GE(frames, 8);
    EXPECT_LE(frames, 9);
    EXPECT_TRUE(mloop::GetMainScene().FadeCheck());
}

TEST(DebugLoop, TheMenuSceneHoldsItsCameraFittedToTheGamesColumn) {
    // Set before the game starts. At 960 high a 2:3 column is 640 wide, half of the 1280
    // available.
    engine::screen::SetSize(1280, 960);  // wider than the game's 2:3
    test::TestGame game({}, KXLOOP::DBG_MENU);
    ASSERT_TRUE(game.StepUntil([] { return engine::scene::ActiveName() == dbgloop::kSceneName; }, 120));
    game.Step(3);
    const auto camera = engine::scene::Find(dbgloop::kCameraName);
    ASSERT_TRUE(camera);
    const Link<engine::Camera> lens = camera->Get<engine::Camera>();
    // A second camera fitted by the same function supplies the expected viewport, so no numbers
    // are repeated here.
    engine::Camera fitted;
    AppCameraManager::SetViewportForBlackBelt(fitted);
    EXPECT_EQ(lens->viewport, fitted.viewport);
    EXPECT_LT(lens->viewport.width, 1.0f) << "a column between dark bars";
}

}  // namespace
}  // namespace kx
