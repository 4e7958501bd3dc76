#include "field/chara/area_circle.hpp"
#include "app/app.hpp"
#include "app/main_component.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/renderer.hpp"
#include "support/test_engine.hpp"
#include "support/test_field.hpp"
#include "ui/framework/captured_bg_ux.hpp"

namespace kx {
namespace {

using State = AreaCircle::State;

class Ring : public testing::Test {
protected:
    Ring() {
        test.LoadScene("KXMain");
        ring = AreaCircle::Create();
    }

    /// Frames until it is idle again.
    int FramesToIdle() {
        int frames = 0;
        while (ring->GetState() != State::Idle && frames < 1000) test.Step(), ++frames;
        return frames;
    }
    float Alpha() const {
        return ring->GetRingObject()->GetInTree<engine::Renderer>()->material()->GetColor("_TintColor").a;
    }

    test::TestEngine test;
    Link<AreaCircle> ring;
    Link<engine::Object> villager = engine::Object::Create("villager");
};

TEST_F(Ring, ItOpensUnderItsPersonThenShrinksOrFadesAway) {
    ASSERT_TRUE(ring);
    EXPECT_FALSE(ring->GetRingObject()->activeInScene()) << "parked";
    EXPECT_EQ(ring->GetRingObject()->parent(), &main_::instance->object());
    EXPECT_GT(ring->GetRingAlpha(), 0.0f);

    ring->Attach(*villager, 0.5f);
    EXPECT_EQ(ring->GetRingObject()->parent(), villager);
    EXPECT_EQ(ring->GetRingObject()->localPosition(), Vec3(0, 0.51f, 0));
    ring->SetState(State::Open);
    test.Step(60);
    EXPECT_NEAR(ring->GetNowRadius(), 1.75f, 1e-3f);
    EXPECT_NEAR(ring->GetRingObject()->localScale().x, 3.5f, 2e-3f);
    EXPECT_FLOAT_EQ(Alpha(), ring->GetRingAlpha());

    const float second = 1.0f / engine::clock::DeltaTime();
    ring->SetState(State::Close);
    EXPECT_NEAR(FramesToIdle(), second, 1.0f) << "a second";
    EXPECT_EQ(ring->GetNowRadius(), 0.0f);

    ring->SetState(State::Open);
    test.Step(60);
    ring->SetState(State::Erase);
    EXPECT_NEAR(FramesToIdle(), second / 4.0f, 1.0f) << "a quarter of a second";
    EXPECT_EQ(Alpha(), 0.0f);

    ring->Detach();
    EXPECT_FALSE(ring->GetRingObject()->activeInScene());
    AreaCircle::Delete(ring);
    test.Step();
    EXPECT_FALSE(ring);
}

TEST_F(Ring, ItOpensNoWiderThanItsRadiusOnSlowFrames) {
    // A frame as long as the clock lets one be, a third of a second, on a heavily loaded phone.
    test.host().SetFrameSeconds(0.5);
    ring->Attach(*villager, 0.0f);
    ring->SetState(State::Open);
    for (int frame = 0; frame < 4; ++frame) {
        test.Step();
        EXPECT_LE(ring->GetNowRadius(), 1.75f) << "frame " << frame;
    }
    EXPECT_NEAR(ring->GetNowRadius(), 1.75f, 1e-3f) << "it settles at once";
}

// A talk that opens a screen over a still of the field (the chapel's, a shop's) takes the still a frame after the
// talk closed the balloon: the ring, a second from gone, would stand whole behind the talk and the screen.
TEST(RingInAStill, ARingOnItsWayOutIsGoneFromTheStill) {
    test::TestField field{"m01"};
    ASSERT_TRUE(App::captureUx);
    const Link<AreaCircle> ring = AreaCircle::Create();
    ASSERT_TRUE(ring);
    const Link<engine::Object> villager = engine::Object::Create("villager");
    ring->Attach(*villager, 0.0f);
    for (const State leaving : {State::Close, State::Erase}) {
        ring->SetState(State::Open);
        field.Step(60);
        ring->SetState(leaving);
        field.Step();
        ASSERT_NE(ring->GetState(), State::Idle) << "it is leaving the live field";
        App::captureUx->Enable();
        field.Step();
        EXPECT_EQ(ring->GetState(), State::Idle);
        EXPECT_EQ(ring->GetRingObject()->localScale(), Vec3(0.0f)) << "in the frame that the still is taken";
        App::captureUx->Disable();
        field.Step(10);
    }
    // One round the one the hero stands by stays in the still, as the field showed it.
    ring->SetState(State::Open);
    field.Step(60);
    App::captureUx->Enable();
    field.Step();
    EXPECT_NEAR(ring->GetNowRadius(), 1.75f, 1e-3f);
    App::captureUx->Disable();
    field.Step(10);
    AreaCircle::Delete(ring);
}

}  // namespace
}  // namespace kx
