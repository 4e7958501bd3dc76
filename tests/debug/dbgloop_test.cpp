#include "debug/dbgloop.hpp"

#include "app/init_loop_arg.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

TEST(DebugLoop, EachPassYieldsTheExitRequest) {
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
    while (exit.Step() && frames < 100) {
        ++frames;
        test.Step();
    }
    EXPECT_GE(frames, 8);
    EXPECT_LE(frames, 9);
    EXPECT_TRUE(mloop::GetMainScene().FadeCheck());
}

}  // namespace
}  // namespace kx
