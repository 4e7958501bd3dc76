#include "engine/gui/gui.hpp"

#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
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
    EXPECT_EQ(gui::FindButton("Go"), (Rect{20, 20, 100, 40})) << "the matrix places the rectangle";
    EXPECT_FALSE(gui::FindButton("Label"));

    test.TapOn("gui:Go");
    test.Step(2);
    EXPECT_EQ(panel->pressed, 1);

    test.Press(gui::FindButton("Hold")->center());
    test.Step(3);
    const int held = panel->held;
    EXPECT_GE(held, 3);
    test.Release();
    test.Step(2);
    EXPECT_EQ(panel->held, held) << "nothing once released";
    EXPECT_EQ(panel->pressed, 1);
    panel->object().DestroyNow();
    test.Step();
    EXPECT_TRUE(gui::LastPass().empty());
}

}  // namespace
}  // namespace engine
