#include "engine/host/screen.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"

namespace kx {
namespace {

// Between the reeve's two pots in the town, each offers a balloon: the nearer is the one a tap anywhere presses, and
// the farther one lies over the camera's drag area.
class BalloonTouch : public ::testing::Test {
protected:
    explicit BalloonTouch(int width = engine::screen::kDefaultWidth, int height = engine::screen::kDefaultHeight)
        : size(width, height) {
        field.Step(10);
        for (const Vec2 to : {Vec2(0, 200), Vec2(-90, 60), Vec2(-40, -110), Vec2(-73, -205)}) field.WalkTo(to.x, to.y);
        field.Step(10);
    }

    // The screen's size is settled before the game starts.
    struct Size {
        Size(int width, int height) { engine::screen::SetSize(width, height); }
    } size;
    test::TestField field{"m01"};
    Link<TalkBalloonControl> control = TalkBalloonControl::Instance();
};

TEST_F(BalloonTouch, ATapOnABalloonPressesThatBalloon) {
    ASSERT_TRUE(control->IsDisplay(0) && control->IsDisplay(1));
    const Vec2 farther = field.Locate("OtherNormal1");
    ASSERT_LT(farther.y, engine::screen::Height() * 0.5f) << "over the drag area";
    field.Tap(farther);
    field.Step(10);
    EXPECT_EQ(control->pressIndex, 1);
    test::TakeErrorText();
}

TEST_F(BalloonTouch, ATapAwayFromTheBalloonsPressesTheNearest) {
    ASSERT_TRUE(control->IsDisplay(0) && control->IsDisplay(1));
    field.Tap({engine::screen::Width() * 0.5f, engine::screen::Height() * 0.2f});
    field.Step(10);
    EXPECT_EQ(control->pressIndex, 0);
    test::TakeErrorText();
}

// On a larger screen than the layout's 640 x 960 the balloons stand where the navigator puts them, scaled once.
class BalloonTouchOnALargeScreen : public BalloonTouch {
protected:
    BalloonTouchOnALargeScreen() : BalloonTouch(960, 1440) {}
};

TEST_F(BalloonTouchOnALargeScreen, TheBalloonsStandOverTheirTargetsAndTakeTheirTaps) {
    ASSERT_TRUE(control->IsDisplay(0) && control->IsDisplay(1));
    const float scale = engine::screen::Height() / 960.0f;
    const Vec2 middle{engine::screen::Width() * 0.5f, engine::screen::Height() * 0.5f};
    for (int slot : {0, 1}) {
        const Vec3 placed = control->GetPosition(slot);  // layout units from the middle, y up
        const Vec2 expected = middle + Vec2(placed.x, -placed.y) * scale;
        const Vec2 shown = field.Locate(fmt::format("OtherNormal{}", slot));
        EXPECT_LT(glm::distance(shown, expected), 2.0f) << slot;
    }
    field.Tap(field.Locate("OtherNormal1"));
    field.Step(10);
    EXPECT_EQ(control->pressIndex, 1);
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
