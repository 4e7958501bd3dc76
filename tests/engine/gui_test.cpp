/*
 * Runs small drawers inside a test engine, frame by frame, and checks which buttons answered and
 * where they lay. Each test registers its drawer class, adds it to an object and steps until it
 * has been drawn, because buttons are looked up in the last pass. Touches are given between steps
 * and reach OnGui during the steps that follow. The drawers count their presses in public fields,
 * which the tests read back.
 */
#include "engine/gui/gui.hpp"

#include "engine/asset/bundle.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_font.hpp"
#include "support/test_engine.hpp"

namespace engine {
namespace {

class Panel : public gui::Drawer {
public:
    static void Describe(Class<Panel>&) {}
    int pressed = 0, held = 0;

private:
    void OnGui() override {
        gui::Label({0, 0, 100, 20}, "");  // an empty text draws nothing
        gui::set_matrix(glm::scale(Mat4(1.0f), Vec3(2.0f, 2.0f, 1.0f)));
        if (gui::Button({10, 10, 50, 20}, "Go")) ++pressed;
        // Without this reset the next button would be scaled too, and lie at (400, 400).
        gui::set_matrix(Mat4(1.0f));
        if (gui::RepeatButton({200, 200, 50, 50}, "Hold")) ++held;
    }
};

TEST(Gui, AButtonAnswersOnceForATapAndARepeatButtonWhileHeld) {
    kx::test::TestEngine test;
    RegisterClass<Panel>("Panel");
    const auto panel = Object::Create("panel")->Add<Panel>();
    test.Step(2);
    ASSERT_EQ(gui::LastPass().size(), 3u);
    // The matrix doubles x, y, width and height: {10, 10, 50, 20} becomes {20, 20, 100, 40}.
    EXPECT_EQ(gui::FindButton("Go"), (Rect{20, 20, 100, 40})) << "the matrix places the rectangle";
    EXPECT_FALSE(gui::FindButton("Label"));

    test.TapOn("gui:Go");
    test.Step(2);
    EXPECT_EQ(panel->pressed, 1);

    test.Press(gui::FindButton("Hold")->center());
    test.Step(3);
    const int held = panel->held;
    // At least one answer for each of the three frames; the exact count is kept to show that it
    // stops growing after the release.
    EXPECT_GE(held, 3);
    test.Release();
    test.Step(2);
    EXPECT_EQ(panel->held, held) << "nothing once released";
    EXPECT_EQ(panel->pressed, 1);
    panel->object().DestroyNow();
    test.Step();
    EXPECT_TRUE(gui::LastPass().empty());
}

TEST(Gui, AButtonTakesNoTouchThatWentDownBeforeItsPictureShowed) {
    kx::test::TestEngine test;
    RegisterClass<Panel>("Panel");
    const auto panel = Object::Create("panel")->Add<Panel>();
    // The centre of the Go button as drawn: 20 + 100 / 2 and 20 + 40 / 2. It is written out
    // because the finger must go down while the panel is off and has no button to look up.
    const Vec2 go{70.0f, 40.0f};
    test.Step(2);  // the panel has shown once before it comes up again
    struct Case {
        const char* what;
        int downBefore;  // frames the finger is down before the panel comes up; 0 in its first frame
    } const cases[] = {{"a finger already down when the panel came up", 2}, {"a finger down in its first frame", 0}};
    for (const Case& c : cases) {
        panel->set_enabled(false);
        test.Step(2);
        if (c.downBefore > 0) {
            test.Press(go);
            // With downBefore at 2, one frame passes with the finger down before the panel is
            // enabled.
            test.Step(c.downBefore - 1);
            panel->set_enabled(true);
        } else {
            panel->set_enabled(true);
            test.Press(go);
        }
        test.Step(2);
        test.Release();
        test.Step(2);
        // The count is not reset between cases, so a press wrongly taken in the first would also
        // fail the second and the final tap.
        EXPECT_EQ(panel->pressed, 0) << c.what;
    }
    test.Press(go);
    test.Release();
    test.Step();
    EXPECT_EQ(panel->pressed, 1) << "a tap made while the panel shows";
}

// Two drawers: the first writes in the screens' typeface, the second in the interface's own, as each starts with.
class Lettered : public gui::Drawer {
public:
    static void Describe(Class<Lettered>&) {}
    // While this is null, the drawer keeps the letters it starts with.
    Link<UIFont> typeface;
    float width = 0.0f;
    int pressed = 0;

private:
    void OnGui() override {
        if (typeface) gui::set_font(typeface);
        gui::set_fontSize(40);
        width = gui::TextWidth("Quit the game?");
        gui::Label({0, 0, 600, 60}, "Quit the game?");
        // The two drawers' buttons share a rectangle, so their texts differ to let a test find
        // each by name.
        if (gui::Button({100, 300, 200, 80}, typeface ? "Yes" : "No")) ++pressed;
    }
};

TEST(Gui, TextsInATypefaceAreMeasuredInItAndItsButtonsStillAnswer) {
    kx::test::TestEngine test;
    RegisterClass<Lettered>("Lettered");
    const auto font = Bundle::Load("Ux/FontX32_JPN_Font.stage3d");
    ASSERT_TRUE(font && font->mainObject());
    const auto lettered = Object::Create("lettered")->Add<Lettered>();
    lettered->typeface = font->mainObject()->Get<UIFont>();
    ASSERT_TRUE(lettered->typeface);
    const auto plain = Object::Create("plain")->Add<Lettered>();
    // Puts this drawer after the lettered one, so that a typeface carried over would show in its
    // width.
    plain->depth = -1;
    test.Step(2);
    // The printed size is for letters of size 1, so it is multiplied by the font size of 40.
    EXPECT_FLOAT_EQ(lettered->width, lettered->typeface->CalculatePrintedSize(u"Quit the game?", false).x * 40.0f);
    EXPECT_GT(plain->width, 0.0f);
    EXPECT_NE(plain->width, lettered->width) << "the next drawer starts in the interface's own letters";

    ASSERT_EQ(gui::FindButton("Yes"), (Rect{100, 300, 200, 80}));
    test.TapOn("gui:Yes");
    test.Step(2);
    EXPECT_EQ(lettered->pressed, 1);
}

}  // namespace
}  // namespace engine
