#include "app/input/touch_game_utility.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "title/tutorial_quill.hpp"

namespace kx::test {
namespace {

using Hide = FieldGUIManager::HideRequestPatturn;

TutorialStatus Status() { return TutorialQuill::Get() ? TutorialQuill::Get()->CurrentStatus() : TutorialStatus::None; }

/// Larkmead's field with its button hub, where the help is pressed.
class Tutorial : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(hub, nullptr); }

    TestField field{"m01"};
    decltype(FieldGUIManager::Get()) hub = FieldGUIManager::Get();
};

/// The help button over the field: the page and its close button slide in over a hidden display, a second press
/// opens nothing more, and the close button gives the field back.
TEST_F(Tutorial, TheFlightsHelpHidesTheFieldUntilItsCloseButton) {
    hub->PressHelp();
    const auto first = TutorialQuill::Get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(field.StepUntil([] { return Status() == TutorialStatus::WaitCommand; }, 60));
    field.Step(10);
    EXPECT_TRUE(TouchGameUtility::fieldMenuOpened);
    EXPECT_EQ(hub->hideRequestTop(), Hide::HideAll);
    hub->PressHelp();
    EXPECT_EQ(TutorialQuill::Get(), first) << "one at a time";
    field.Screenshot("tutorial_flight");

    field.TapOn("Close");
    ASSERT_TRUE(field.StepUntil([] { return !TutorialQuill::Get(); }, 60));
    EXPECT_FALSE(TouchGameUtility::fieldMenuOpened);
    EXPECT_NE(hub->hideRequestTop(), Hide::HideAll);
}

/// With a field menu open already, the help leaves the display and the flight as they are.
TEST_F(Tutorial, OverAnOpenMenuTheHelpTouchesNothingOfTheField) {
    TouchGameUtility::fieldMenuOpened = true;
    const Hide before = hub->hideRequestTop();
    hub->PressHelp();
    ASSERT_TRUE(field.StepUntil([] { return Status() == TutorialStatus::WaitCommand; }, 60));
    EXPECT_EQ(hub->hideRequestTop(), before);
    field.Step(10);  // past the slide, which holds the input
    field.Back();
    ASSERT_TRUE(field.StepUntil([] { return !TutorialQuill::Get(); }, 60)) << "the back key closes it as it waits";
    EXPECT_EQ(hub->hideRequestTop(), before);
}

/// A help page that cannot be read: the screen gives up instead of waiting for it, and takes its lock and the hidden
/// display with it.
TEST_F(Tutorial, AHelpPageThatCannotBeReadGivesTheFieldBack) {
    hub->PressHelp();
    const auto help = TutorialQuill::Get();
    ASSERT_TRUE(help && help->windowControl);
    help->windowControl->windowPrefabFilename = "Field/Tutorial/NoSuchPage";
    ASSERT_TRUE(help->windowControl->UpdateRealWindowPrefabFilename());
    ASSERT_TRUE(field.StepUntil([] { return !TutorialQuill::Get(); }, 60));
    EXPECT_NE(TakeErrorText().find("NoSuchPage"), std::string::npos) << "reported";
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_FALSE(TouchGameUtility::fieldMenuOpened);
    EXPECT_NE(hub->hideRequestTop(), Hide::HideAll);
}

}  // namespace
}  // namespace kx::test
