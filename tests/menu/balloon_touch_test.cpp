#include "engine/host/screen.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"

namespace kx {
namespace {

// Between the reeve's two pots in the town, each offers a balloon: the nearer is the one a tap anywhere presses, and
// the farther one lies over the field itself, clear of the pad (the well's roof keeps the camera close here, so the
// balloons stand low on the screen).
class BalloonTouch : public ::testing::Test {
protected:
    explicit BalloonTouch(int width = engine::screen::kDefaultWidth, int height = engine::screen::kDefaultHeight)
        : size(width, height) {
        field.Step(10);
        // Clear of the well, whose roof would lower the camera for the rest of the walk.
        for (const Vec2 to : {Vec2(-90, 200), Vec2(-90, 60), Vec2(-40, -110), Vec2(-73, -205)})
            field.WalkTo(to.x, to.y);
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
    ASSERT_LT(farther.y, field.Locate("VirtualPad(Clone)").y - 150.0f) << "clear of the pad";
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

// On a larger screen than the layout's 640 x 960 the balloons are drawn larger, but they stand where the navigator
// puts them: at the screen point of what they belong to, in pixels from the middle. A tall phone shows them too.
class BalloonTouchOnALargeScreen : public BalloonTouch {
protected:
    BalloonTouchOnALargeScreen() : BalloonTouch(960, 1440) {}
};

class BalloonTouchOnATallPhone : public BalloonTouch {
protected:
    BalloonTouchOnATallPhone() : BalloonTouch(1080, 2400) {}
};

void ExpectBalloonsWhereTheyArePut(test::TestField& field, TalkBalloonControl& control) {
    ASSERT_TRUE(control.IsDisplay(0) && control.IsDisplay(1));
    const Vec2 screen(engine::screen::Width(), engine::screen::Height());
    for (int slot : {0, 1}) {
        const Vec3 placed = control.GetPosition(slot);
        const Vec2 shown = field.Locate(fmt::format("OtherNormal{}", slot));
        EXPECT_LT(glm::distance(shown, screen * 0.5f + Vec2(placed.x, -placed.y)), 2.0f) << slot;
        EXPECT_TRUE(shown.x > 0 && shown.x < screen.x && shown.y > 0 && shown.y < screen.y) << slot;

        // Each at a spot of its own: a balloon keeps clear of a nearer one's. One on show slides from where it stood
        // towards a point set elsewhere rather than leap there, and is drawn where it has come to.
        const Vec3 put = slot == 0 ? Vec3(100.0f, -50.0f, placed.z) : Vec3(-250.0f, -50.0f, placed.z);
        control.SetPosition(put, slot);
        const Vec3 now = control.GetPosition(slot);
        EXPECT_LT(glm::distance(field.Locate(fmt::format("OtherNormal{}", slot)), screen * 0.5f + Vec2(now.x, -now.y)),
                  2.0f)
            << slot;
    }
}

TEST_F(BalloonTouchOnALargeScreen, TheBalloonsStandOverTheirTargetsAndTakeTheirTaps) {
    ExpectBalloonsWhereTheyArePut(field, *control);
    field.Step(2);
    field.Tap(field.Locate("OtherNormal1"));
    field.Step(10);
    EXPECT_EQ(control->pressIndex, 1);
    test::TakeErrorText();
}

TEST_F(BalloonTouchOnATallPhone, TheBalloonsStandOverTheirTargets) {
    ExpectBalloonsWhereTheyArePut(field, *control);
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
