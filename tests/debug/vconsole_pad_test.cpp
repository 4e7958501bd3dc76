/*
 * Feeds button presses to the debug pad without drawing it, and checks its layout, its direction
 * and the camera offset it builds up. Hold stands in for the drawing code: it gets each button
 * with its handler and calls the handler for those held. The pad is reachable through a static Get
 * and writes its camera turns to the shared camctrl::stageControl, so tests destroy their pad and
 * the camera tests clear that control too.
 */
#include "debug/vconsole_pad.hpp"

#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "field/chara/camera_control.hpp"

namespace kx {
namespace {

constexpr std::array<bool, 4> kNone{};
constexpr std::array<bool, 4> kFirst{true, false, false, false};
constexpr std::array<bool, 4> kCamLeft{false, false, true, false};

/// One frame with the buttons held as given, each table in its order.
void Hold(VConsolePad& pad, const std::array<bool, 4>& padHeld, const std::array<bool, 4>& camHeld) {
    // The pad's four buttons come first and the camera's four after them, so a running count finds
    // the entry: the seventh button has count 6 and reads camHeld[6 - 4], which is camera left.
    size_t drawn = 0;
    pad.Frame([&](const VConsolePad::VConsolePadButton& button, const VConsolePad::ButtonRepeatDelegate& handler) {
        const bool held = drawn < padHeld.size() ? padHeld[drawn] : camHeld[drawn - padHeld.size()];
        ++drawn;
        if (held) handler(button.value, 0);
    });
}

engine::Link<VConsolePad> MakePad() {
    engine::RegisterClass<VConsolePad>("VConsolePad");
    return engine::Object::Create("pad")->Add<VConsolePad>();
}

TEST(VConsolePad, DrawsOnlyWithItsSwitchInTheFieldsScene) {
    EXPECT_FALSE(VConsolePad::Gate(false, "KXMain"));
    EXPECT_FALSE(VConsolePad::Gate(true, "KXTitle"));
    EXPECT_TRUE(VConsolePad::Gate(true, "KXMain"));
}

TEST(VConsolePad, LaysItsButtonsOutFromTheirCentres) {
    const auto pad = MakePad();
    EXPECT_EQ(VConsolePad::Get(), pad);
    // UP about (-160, -50), 64 x 64: the converted centre is (160, 530), and y takes half the height on top.
    EXPECT_EQ(pad->padLeftBtn()[0].view, (engine::Rect{128.0f, 562.0f, 64.0f, 64.0f}));
    // Here the converted centre is (140, 800): x loses half the width, 140 - 64 = 76, and y gains
    // half the height, 800 + 32 = 832.
    EXPECT_EQ(pad->camCtrlBtn()[2].view, (engine::Rect{76.0f, 832.0f, 128.0f, 64.0f}));
    EXPECT_EQ(pad->camCtrlBtn()[0].text, "CAM\nUP");
    pad->object().DestroyNow();
}

TEST(VConsolePad, ADirectionLastsAsLongAsItsButtonIsHeld) {
    const auto pad = MakePad();
    for (int frame = 0; frame < 3; ++frame) {
        Hold(*pad, kFirst, kNone);
        EXPECT_EQ(pad->direction(), engine::Vec2(0.0f, 1.0f));
    }
    Hold(*pad, kNone, kNone);
    EXPECT_EQ(pad->direction(), engine::Vec2(0.0f));
    // The flag is still set although the direction has already gone back to zero.
    EXPECT_TRUE(pad->isAnyMove);
    // Of two held buttons the later in the table wins.
    Hold(*pad, {true, false, false, true}, kNone);
    // The later button replaces the direction instead of adding to it, so up and right together
    // give (1, 0) and not (1, 1).
    EXPECT_EQ(pad->direction(), engine::Vec2(1.0f, 0.0f));
    pad->object().DestroyNow();
}

TEST(VConsolePad, TheCameraOffsetGrowsWhileHeldAndFadesAfterSixIdleFrames) {
    const auto pad = MakePad();
    for (int frame = 0; frame < 3; ++frame) Hold(*pad, kNone, kCamLeft);
    // Each held frame adds 0.45, and three make 1.35. The turn below is worked out from this total
    // and not from the last step.
    EXPECT_FLOAT_EQ(pad->totalCam().x, 1.35f);
    EXPECT_EQ(pad->totalCam().y, 0.0f);
    EXPECT_TRUE(pad->hEnable() && !pad->vEnable());
    EXPECT_FLOAT_EQ(camctrl::stageControl.roth, 1.35f * pad->moveScale() * 100.0f * -0.2f);
    EXPECT_EQ(camctrl::stageControl.rotv, 0.0f);

    // This is the first idle frame, which is why the loop after it counts from 2. The enable flag
    // drops at once, while the offset stays.
    Hold(*pad, kNone, kNone);
    EXPECT_FALSE(pad->hEnable());
    for (int idle = 2; idle <= 6; ++idle) Hold(*pad, kNone, kNone);
    EXPECT_FLOAT_EQ(pad->totalCam().x, 1.35f) << "six idle frames keep the offset";
    Hold(*pad, kNone, kNone);
    EXPECT_EQ(pad->totalCam(), engine::Vec2(0.0f)) << "the seventh drops it";

    // Unlike the directions, two camera buttons on different axes both count. The total is a
    // single step on each axis, since the old offset was dropped.
    Hold(*pad, kNone, {true, false, true, false});
    EXPECT_TRUE(pad->hEnable() && pad->vEnable());
    EXPECT_FLOAT_EQ(pad->totalCam().x, 0.45f);
    EXPECT_FLOAT_EQ(pad->totalCam().y, -0.25f);
    camctrl::stageControl.Clear();
    pad->object().DestroyNow();
    EXPECT_FALSE(VConsolePad::Get());
}

// Up and down turn the camera vertically only: the step is negated, scaled by the vertical factor and shared out
// as the horizontal turn is, so that up and down turn opposite ways.
TEST(VConsolePad, UpAndDownTurnTheCameraVertically) {
    const auto pad = MakePad();
    struct Case {
        std::array<bool, 4> cam;
        float step;
    };
    for (const Case& c : {Case{{true, false, false, false}, -0.25f}, Case{{false, true, false, false}, 0.25f}}) {
        for (int frame = 0; frame < 2; ++frame) Hold(*pad, kNone, c.cam);
        EXPECT_TRUE(pad->vEnable() && !pad->hEnable());
        EXPECT_FLOAT_EQ(pad->totalCam().y, 2 * c.step);
        EXPECT_EQ(camctrl::stageControl.roth, 0.0f);
        // Two frames of up give -0.5, so the turn is -(-0.5 * 30) * -0.2 = -3 times the move
        // scale; down gives +3 times.
        EXPECT_FLOAT_EQ(camctrl::stageControl.rotv, -(2 * c.step * pad->moveScale() * 30.0f) * -0.2f);
        // Both cases use the same pad, so seven idle frames drop the offset first. Otherwise down
        // would start from -0.5 and end at 0.
        for (int idle = 0; idle < 7; ++idle) Hold(*pad, kNone, kNone);
    }
    camctrl::stageControl.Clear();
    pad->object().DestroyNow();
}

}  // namespace
}  // namespace kx
