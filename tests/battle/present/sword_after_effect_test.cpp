/*
 * Checks the sword trail's life from start to fade: sampling two frames into a ring of points,
 * building the list to draw, and being cleared. Each test starts the trail itself, then drives it
 * by Step or by adding points directly.
 */
#include <gmock/gmock.h>

#include "battle/present/sword_after_effect.hpp"
#include "port/frame/mg_frame.hpp"

namespace kx {
namespace {

class Trail : public testing::Test {
protected:
    Trail() { trail.Initialize(stack, 8, 4); }

    mgCStack stack;
    CSWordAfterEffect trail;
};

TEST_F(Trail, SamplesThroughItsDelayThenFadesOutInSinglePrecision) {
    trail.StartEffect(MakeRef<mgCFrame>(), MakeRef<mgCFrame>(), 32, 10, 5);
    int samples = 0;
    float expected = 1.0f;
    while (trail.IsRunning()) {
        trail.Step();
        ++samples;
        // The expected rate repeats the same float subtraction, as 1 - 0.1f * n could round
        // differently. Ten subtractions leave a tiny negative number, not 0, so the trail stops at
        // sample 5 + 10.
        if (samples > 5) expected -= 0.1f;
        EXPECT_EQ(trail.TimeRate(), samples > 5 ? expected : 1.0f) << samples;
    }
    EXPECT_EQ(samples, 15) << "5 frames of delay, then the tenth fading frame drops it below 0";
    EXPECT_LT(trail.TimeRate(), 0.0f);
    EXPECT_EQ(trail.NowPointNum(), 8) << "the ring holds 8";
}

TEST_F(Trail, TheRingRunsBackwardsAndTheNinthSampleOverwritesTheOldest) {
    trail.StartEffect(nullptr, nullptr, 32, 10, 0);
    // Sample i goes to place 7 - i: sample 0 to 7, sample 7 to 0. Sample 8 wraps round to 7.
    for (int i = 0; i < 9; ++i) trail.AddPoint(Vec4(static_cast<float>(i), 0.0f, 0.0f, 1.0f), Vec4{});
    EXPECT_EQ(trail.NowPointNum(), 8);
    EXPECT_EQ(trail.Points1()[7].x, 8.0f) << "the first sample went to 7; the ninth took its place";
    EXPECT_EQ(trail.Points1()[0].x, 7.0f);
}

TEST_F(Trail, FewerThanThreeSamplesGiveNothingToDraw) {
    trail.StartEffect(MakeRef<mgCFrame>(), MakeRef<mgCFrame>(), 32, 10, 5);
    trail.Step();
    trail.Step();
    trail.CreatPointList();
    EXPECT_EQ(trail.GetTotalPointNum(), 0);
    EXPECT_FALSE(trail.IsDraw());
    trail.Step();
    trail.CreatPointList();
    EXPECT_GT(trail.GetTotalPointNum(), 0);
    EXPECT_TRUE(trail.IsDraw());
    trail.Draw();
}

TEST_F(Trail, AClearedTrailNeitherSamplesNorFades) {
    // Without a delay the first Step would already lower the rate, so a rate of 1 shows that Clear
    // stopped the fade.
    trail.StartEffect(MakeRef<mgCFrame>(), MakeRef<mgCFrame>(), 32, 10, 0);
    trail.Clear();
    trail.Step();
    EXPECT_EQ(trail.NowPointNum(), 0);
    EXPECT_EQ(trail.TimeRate(), 1.0f);
    EXPECT_FALSE(trail.IsRunning());
}

}  // namespace
}  // namespace kx
