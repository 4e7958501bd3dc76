/*
 * Plays the save jingle frame by frame and checks that it ends by itself, not before its two waits
 * have passed.
 */
#include "save/mcsave.hpp"
#include "support/test_engine.hpp"
#include "support/test_sound.hpp"

namespace kx::test {
namespace {

TEST(SaveJingle, LastsItsTwoWaitsAndThenEnds) {
    TestEngine test;
    StartSound();
    EXPECT_TRUE(mcsave::MCSoundEndCheck());

    const float start = engine::clock::RealTime();
    mcsave::MCSoundPlay(0);
    // The frame limit keeps a jingle that never ends from hanging the test.
    for (int frame = 0; frame < 1000 && !mcsave::MCSoundEndCheck(); ++frame) {
        test.Step();
        StepSound();
        mcsave::MCSoundStep();
    }
    const float elapsed = engine::clock::RealTime() - start;
    EXPECT_GE(elapsed, 0.8f + 3.03f);
    EXPECT_LT(elapsed, 10.0f);
    mcsave::MCSoundEnd();
    EXPECT_TRUE(mcsave::MCSoundEndCheck());
}

}  // namespace
}  // namespace kx::test
