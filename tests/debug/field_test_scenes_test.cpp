/*
 * Tests components from the field scenes: fading skies, a mirror switch, a player steered by
 * touch, damage numbers and a touch read-out. Apart from the read-out, which is formatted without
 * an engine, they run as components and are fed taps, touches and mouse buttons between frames. A
 * tap or press from the test engine runs frames of its own, which the expected counts take into
 * account.
 */
#include "debug/scenes/field_test_scenes.hpp"

#include "battle/ui/battle_damage_pop.hpp"

#include "engine/host/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

// The object must hold a renderer, since the link is followed without a check.
bool Drawn(const engine::Link<engine::Object>& object) { return object->Get<engine::Renderer>()->enabled(); }

TEST(SkyFade, FadesTheChosenSkyInOverAHundredFramesAndWrapsAfterTheLast) {
    test::TestEngine test;
    engine::RegisterClass<SkyFade>("SkyFade");
    const auto root = engine::Object::Create("skies");
    std::vector<engine::Link<engine::Object>> skies;
    for (const char* name : {"sky0", "sky1", "sky3"}) {  // sky2 is missing, and is stepped over
        skies.push_back(engine::Object::Create(name, root.get()));
        skies.back()->Add<engine::MeshRenderer>();
    }
    const auto fade = root->Add<SkyFade>();
    test.Step(100);
    EXPECT_NEAR(fade->alpha_array[0], 1.0f, 1e-5f) << "a hundredth a frame";
    // This list closes the gap left by sky2, so skies[2] is the object named sky3.
    EXPECT_TRUE(Drawn(skies[0]) && !Drawn(skies[1]) && !Drawn(skies[2]));

    test.Tap({10, 10});
    EXPECT_EQ(fade->selected_sky, 1);
    // Long enough for the new sky to come in and the old one to reach zero, at which point its
    // renderer is off as well.
    test.Step(101);
    EXPECT_EQ(fade->alpha_array[0], 0.0f);
    EXPECT_FALSE(Drawn(skies[0]));
    EXPECT_TRUE(Drawn(skies[1]));

    // Number 3 is the last sky, so the next tap goes back to 0.
    fade->setSelectedSky(3);
    test.Tap({10, 10});
    EXPECT_EQ(fade->selected_sky, 0);
    root->DestroyNow();
}

TEST(ToggleReflection, FlipsOnAClickAndInEveryFrameOfAHeldTouch) {
    test::TestEngine test;
    engine::RegisterClass<ToggleReflection>("ToggleReflection");
    const auto mirror = engine::Object::Create("Mirror");
    mirror->Add<engine::MeshRenderer>();
    const auto toggle = engine::Object::Create("toggle")->Add<ToggleReflection>();
    test.Step();
    EXPECT_TRUE(toggle->toggle);
    test.Press({10, 10});
    // The press has already run one frame, hence the first flip. Three more frames make four, an
    // even number, which brings the switch back to on.
    EXPECT_FALSE(toggle->toggle);
    EXPECT_FALSE(Drawn(mirror));
    test.Step(3);
    EXPECT_TRUE(toggle->toggle) << "four frames held, four flips";
    test.Release();
    test.Step();
    // The touch is still seen in the frame of its release, so a fifth flip turns the switch off.
    EXPECT_EQ(toggle->toggle, false) << "the release frame still has the touch";
    mirror->DestroyNow();
    toggle->object().DestroyNow();
}

TEST(ControlPlayer, SteersByTheMouseEvenWhenAnotherTouchBeganFirstAndKeepsItsHeightWithNoGround) {
    test::TestEngine test;
    engine::RegisterClass<ControlPlayer>("ControlPlayer");
    const auto player = engine::Object::Create("player")->Add<ControlPlayer>();
    // There is no ground below, so a height still at 5 after the step shows that a failed ground
    // search leaves it alone.
    player->object().set_position({0.0f, 5.0f, 0.0f});
    test.Step();
    // On the 640 x 960 screen: a touch high on the left that began first, then the mouse low on the left. Their pulls
    // on the turn cancel; their pushes sum to (420 - 380) x 0.0001.
    engine::input::PressTouch(1, {100.0f, 900.0f});
    engine::input::PressTouch(0, {100.0f, 100.0f});
    // A single frame, because the turn adds up: after one step the angle equals the turn rate of
    // -0.1.
    test.Step();
    EXPECT_FLOAT_EQ(player->dangle, -0.1f) << "the mouse, low and left, turns left";
    EXPECT_FLOAT_EQ(player->speed, 0.004f) << "the mouse, low, does not speed up";
    EXPECT_FLOAT_EQ(player->angle, -0.1f);
    EXPECT_FLOAT_EQ(player->object().position().y, 5.0f);
    EXPECT_GT(player->object().position().z, 0.0f);
    engine::input::ReleaseTouch(0);
    engine::input::ReleaseTouch(1);
    // Lets the releases pass through the input before the player goes, so that no touch is left
    // down for a later test.
    test.Step(2);
    player->object().DestroyNow();
}

TEST(TestPopDamage, PopsSixNumbersAtAClickAndClearsThemAtTheMiddleButton) {
    test::TestEngine test;
    engine::RegisterClass<TestPopDamage>("TestPopDamage");
    const auto runner = engine::Object::Create("pops")->Add<BattleDamagePopRunner>();
    runner->pop = MakeRef<BattleDamagePop>();
    runner->set_enabled(false);  // the numbers are counted here, not drawn
    const auto tester = engine::Object::Create("tester")->Add<TestPopDamage>();
    tester->dmgPopManager = runner;
    test.Step();
    test.Tap({10, 10});
    EXPECT_EQ(runner->pop->getDamageSpCnt(), 6);
    EXPECT_EQ(runner->pop->damage_sp[0].val, 987);
    // Button 2 is the middle one. It stays down for a whole frame so that the component can see
    // it.
    engine::input::SetMouseButton(2, true);
    test.Step();
    engine::input::SetMouseButton(2, false);
    test.Step();
    EXPECT_EQ(runner->pop->getDamageSpCnt(), 0);
    // Without its runner the tester must ignore the tap, and the count stays at the 0 left by the
    // clearing.
    tester->dmgPopManager = nullptr;
    test.Tap({10, 10});
    EXPECT_EQ(runner->pop->getDamageSpCnt(), 0) << "nothing without the runner";
    runner->object().DestroyNow();
    tester->object().DestroyNow();
}

TEST(TestTouch, PrintsFiveSlotsWhateverTheCount) {
    TestTouch touch;
    // The count changes its own line and nothing else: slots 2 to 4 are still printed, as zeros,
    // and coordinates get two decimals.
    touch.touchCountNum = 2;
    touch.touchDim[0].position = {1.5f, 2.0f};
    touch.touchDim[1].position = {3.0f, 4.25f};
    EXPECT_EQ(touch.Text(),
              "TimeCounter=0\nMultiTouch Num=2\nTouch[0] (1.50,2.00)\nTouch[1] (3.00,4.25)\nTouch[2] (0.00,0.00)\n"
              "Touch[3] (0.00,0.00)\nTouch[4] (0.00,0.00)\n");
}

}  // namespace
}  // namespace kx
