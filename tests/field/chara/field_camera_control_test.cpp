/*
 * Plays touches into the camera's touch panel and reads the turn it requests in
 * camctrl::stageControl. A touch is set up first, then the panel's press, drag or click handler is
 * called, as the screen's events would do. The request is shared between tests, so the fixture
 * clears it at the start.
 */
#include "field/chara/field_camera_control.hpp"

#include "app/input/touch_input_event_base.hpp"
#include "engine/host/screen.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/chara/camera_control.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

using Mode = FieldCameraControl::Mode;

class CameraPanel : public testing::Test {
protected:
    CameraPanel() {
        panel = engine::Object::Create("CameraControl")->Add<FieldCameraControl>();
        test.Step();
        camctrl::stageControl.Clear();
    }

    // The handlers are given no position or finger of their own here, so this has to come before
    // each call that depends on them.
    static void Touch(Vec2 at, int id = 0) {
        engine::UICamera::lastTouchPosition = at;
        engine::UICamera::currentTouchID = id;
    }
    /// Makes the turn-back button a small square round that touch.
    void ButtonAt(Vec2 at) {
        // The button's area is in display coordinates, so the touch is converted twice before a
        // square of 10 by 10 is centred on it.
        const Vec2 ui = TouchInputEventBase::ConvertAxisStageToGUI(TouchInputEventBase::ConvertRealToBasePos(at));
        panel->lowerDefaultButtonArea = {ui.x - 5.0f, ui.y - 5.0f, 10.0f, 10.0f};
    }

    test::TestEngine test;
    Link<FieldCameraControl> panel;
};

TEST_F(CameraPanel, ADragAcrossTheScreenAsksForAQuarterTurnBack) {
    const float width = static_cast<float>(engine::screen::Width());
    panel->upperArea = {0, 0, width, static_cast<float>(engine::screen::Height())};
    Touch({0, 100});
    panel->OnUpperPress(true);
    EXPECT_EQ(panel->GetMode(), Mode::Upper);
    // Just short of the width, the touch is still inside the upper area while covering practically
    // all of it.
    Touch({width - 0.001f, 100});
    panel->OnUpperDrag({});
    EXPECT_NEAR(camctrl::stageControl.roth, -45.0f, 0.01f);
    EXPECT_EQ(camctrl::stageControl.rotv, 0.0f);

    // A drag counts from the previous one, so this adds 10 down and nothing sideways.
    Touch({width - 0.001f, 110});
    panel->OnUpperDrag({});
    EXPECT_NEAR(camctrl::stageControl.rotv, 0.2f * 10.0f * 2.25f / width * 30.0f, 1e-4f) << "down is a positive drag";
    panel->OnUpperPress(false);
    EXPECT_EQ(panel->GetMode(), Mode::None);
}

TEST_F(CameraPanel, ASecondFingerOnTheLowerPanelIsIgnored) {
    panel->lowerArea = {0, 0, 10000, 10000};
    Touch({100, 900}, 1);
    panel->OnLowerPress(true);
    EXPECT_EQ(panel->GetMode(), Mode::Lower);
    EXPECT_EQ(panel->rotationAngleSpeedX, 90.0f) << "held, it turns faster up and down";
    // Finger 1 holds the panel, so neither the drag nor the release of finger 2 reaches it.
    Touch({300, 300}, 2);
    panel->OnLowerDrag({});
    panel->OnLowerPress(false);
    EXPECT_EQ(panel->GetMode(), Mode::Lower);
    EXPECT_EQ(camctrl::stageControl.roth, 0.0f);
    Touch({100, 900}, 1);
    panel->OnLowerPress(false);
    EXPECT_EQ(panel->GetMode(), Mode::None);
    EXPECT_EQ(panel->rotationAngleSpeedX, 30.0f);
}

TEST_F(CameraPanel, OnlyAClickThatStaysOnTheButtonTurnsTheCameraBack) {
    ButtonAt({320, 900});
    Touch({320, 900});
    panel->OnLowerPress(true);
    panel->OnLowerClick();
    EXPECT_TRUE(camctrl::stageControl.rot_back);

    camctrl::stageControl.Clear();
    Touch({320, 900});
    panel->OnLowerPress(true);
    // Leaving the button once is enough to spoil the click, even though the finger is back on it
    // at the end.
    Touch({100, 500});
    panel->OnLowerDrag({});
    Touch({320, 900});
    panel->OnLowerClick();
    EXPECT_FALSE(camctrl::stageControl.rot_back) << "it was dragged off the button on the way";
}

}  // namespace
}  // namespace kx
