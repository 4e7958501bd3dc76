#include "app/field/kx_main.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/host/device.hpp"
#include "engine/host/screen.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/framework/common_windows.hpp"

namespace kx {
namespace {

using Btn = ButtonPanelWindow::BtnIndex;

// The display over the real field loop, in the sample's town.
TEST(FieldDisplayInTheField, AMenuTapLeavesThePlayerWalking) {
    test::TestField field{"m01"};
    field.Step(10);
    const Link<FieldGUIManager> hub = FieldGUIManager::Get();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->IsControl());
    EXPECT_TRUE(FieldGUIManager::GUIPad()->isShow);
    const Link<ButtonPanelWindow> panel = FieldGUIManager::Controller()->ButtonPanel();
    for (const Btn button : {Btn::Menu, Btn::Map, Btn::Mirror, Btn::Eye}) {
        EXPECT_TRUE(panel->IsEnabled(button)) << static_cast<int>(button);
    }
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);

    field.TapOn("ButtonPanel(Clone)/Menu");
    field.Step(10);
    EXPECT_TRUE(kx_main::IsWalkLoop());
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_PAD);
    EXPECT_FALSE(hub->TryOpenMenu) << "the loop took the request up";
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_TRUE(FieldGUIManager::GUIPad()->isShow);
    EXPECT_TRUE(FieldGUIManager::GUIPad()->enabled());

    // And walks: a drag up the pad moves the party.
    kxCScene& scene = *kx_main::GetActiveScene();
    const Vec3 before = scene.GetControlChara()->GetPosition();
    const Vec2 pad = field.Locate("VirtualPad(Clone)");
    field.Press(pad);
    for (int step = 1; step <= 4; ++step) field.Move(pad - Vec2(0.0f, 25.0f * step));
    field.Step(15);
    field.Release();
    EXPECT_GT(glm::distance(scene.GetControlChara()->GetPosition(), before), 10.0f);
    test::TakeErrorText();
}

TEST(FieldDisplayInTheField, ALongPressLooksThroughThePartysEyesUntilTheBackKey) {
    test::TestField field{"m01"};
    field.Step(10);
    const Link<FieldGUIManager> hub = FieldGUIManager::Get();
    const Vec2 middle{engine::screen::Width() * 0.5f, engine::screen::Height() * 0.5f};
    field.Press(middle);
    EXPECT_TRUE(field.StepUntil([&hub] { return hub->IsOnePersonMode(); }, 90));
    field.Release();
    EXPECT_EQ(kx_ctrl::MainViewMode, kx_ctrl::MAINVIEW_EYE);
    EXPECT_TRUE(FieldGUIManager::BackButton()->IsDisp());
    EXPECT_FALSE(FieldGUIManager::GUIPad()->isShow) << "the first-person view hides the pad";
    field.Step(10);
    field.Screenshot("field_display_first_person");

    field.Back();
    EXPECT_FALSE(engine::device::OpenQuestion()) << "no quit dialog";
    EXPECT_TRUE(field.StepUntil([] { return kx_ctrl::MainViewMode == kx_ctrl::MAINVIEW_WALK; }, 60));
    EXPECT_FALSE(hub->IsOnePersonMode());
    field.Step(5);
    EXPECT_TRUE(FieldGUIManager::GUIPad()->isShow);
    test::TakeErrorText();
}

// One game to a process: the field keeps state of its own for the life of the process.
void TownScreenshot(int width, int height) {
    engine::screen::SetSize(width, height);
    test::TestField field{"m01"};
    field.Step(20);
    field.Screenshot(fmt::format("field_display_town_{}x{}", width, height));
    test::TakeErrorText();
}

TEST(FieldDisplayInTheField, ScreenshotOnARoundPhone) { TownScreenshot(640, 960); }
TEST(FieldDisplayInTheField, ScreenshotOnATallPhone) { TownScreenshot(720, 1600); }

}  // namespace
}  // namespace kx
