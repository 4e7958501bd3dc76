/*
 * Opens the three-answer choice over the field's display and checks its answer, its end when the
 * window's prefab cannot be read, and its looks. One test gets there through CMessage, which picks
 * the control from the text; the others call OpenSelect3over directly. The result is left in the
 * static mnSelectIndex, where -1 means no answer. Screen gives an empty link once the choice is
 * gone, so tests poll it to learn when it ended.
 */
#include "app/app.hpp"
#include "engine/host/screen.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "support/errors.hpp"
#include "support/test_game.hpp"
#include "text/message.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/message/entry/i_select3over_ui.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/sp_selector_message_control.hpp"

namespace kx::test {
namespace {

using Hub = FieldGUIManager;

/// The field's display over a stand-in for the field's scene, which has the message window.
class ManyChoice : public testing::Test {
protected:
    // Members are built in the order they are declared, so size must stay above game: the screen
    // then has its dimensions before the game starts.
    struct ScreenSize {
        ScreenSize(int width, int height) { engine::screen::SetSize(width, height); }
    } size;

    explicit ManyChoice(int width = engine::screen::kDefaultWidth, int height = engine::screen::kDefaultHeight)
        : size(width, height) {
        kx_menu::KXCommandLoad(nullptr, 0, 0, 0);
        // Only EXPECT works here, since a fatal ASSERT contains a return with a value that a
        // constructor does not allow.
        EXPECT_TRUE(game.Finish(App::LoadResidentUI()));
        engine::scene::Load("KXMain");
        game.Step();
        App::LoadGUIScene(App::GUIScene::Field);
        // Both conditions matter, because the tests open a message at once and need its window as
        // well as the loaded display.
        EXPECT_TRUE(game.StepUntil([] { return App::isLoadedGUI() && MessageWindowManager::IsMessageWindowUsable(); }));
    }

    static Link<iSelect3overUI> Screen() { return StateFlowBaseTemplate<iSelect3overUI, eSelect3overUIStatus>::Get(); }

    TestGame game{"message"};
};

TEST_F(ManyChoice, AThreeLineChoiceOpensOnTheFirstRowAndAnswersWithTheRowDecided) {
    MessageWindowUtility::Open(MaybeTextView(u"Which road?"), MessageWindow::Style::MessageClick,
                               MessageWindow::Position::Lower);
    game.Step(2);
    CMessage& mes = MessageWindowUtility::GetCMessage();
    mes.SetCursorGyou(0);
    // Three lines of text select the three-row control, and the answer is reset to -1 until a row
    // is decided.
    mes.Make(MaybeTextView(u"North\nEast\nSouth"));
    ASSERT_TRUE(mes.Control().As<Select3MessageControl>());
    EXPECT_EQ(iSelect3overUI::mnSelectIndex, -1);

    ASSERT_TRUE(game.StepUntil([] {
        const auto screen = Screen();
        // The link is tested first, as the screen may not exist yet during the early steps.
        // Waiting for the movement to end keeps the rows in place for the taps.
        return screen && screen->mSelect3overWindow->IsCreateWindow && !screen->mSelect3overWindow->IsMove();
    }));
    game.Step(3);
    // This reference holds only as long as the screen does, so it is not used after the choice
    // closes.
    iSelect3overWindow& window = *Screen()->mSelect3overWindow;
    EXPECT_EQ(window.GetSelectIndex(), 0);
    EXPECT_EQ(engine::scene::Find("Rows3/Row1/Label")->Get<engine::UILabel>()->text(), u"East");
    EXPECT_FALSE(Hub::Get()->IsShowEnabled(Hub::kBitPad)) << "the field's display hides meanwhile";

    // Tapping the row just selects it; the separate Decide button gives the answer, index 2 for
    // the third row.
    game.TapOn("Rows3/Row2");
    game.TapOn("Description/Decide");
    ASSERT_TRUE(game.StepUntil([] { return !Screen(); }, 60));
    EXPECT_EQ(iSelect3overUI::mnSelectIndex, 2);
    EXPECT_EQ(MessageWindowControl::LastSelectButton, 2);
    game.Step();
    EXPECT_TRUE(Hub::Get()->IsShowEnabled(Hub::kBitPad));
}

/// A window of answers that cannot be read: the screen goes with no answer rather than wait for it with the touch
/// locked.
TEST_F(ManyChoice, AWindowOfAnswersThatCannotBeReadEndsTheChoiceUnanswered) {
    const std::u16string answers[] = {u"North", u"East", u"South"};
    // The static outlives each test, and a leftover 2 would hide whether this choice ended without
    // an answer.
    iSelect3overUI::mnSelectIndex = -1;
    Hub::Get()->OpenSelect3over(static_cast<int>(iSelect3overWindow::eSelectMode::Select3), answers);
    ASSERT_TRUE(Screen() && Screen()->mSelect3overWindow);
    iSelect3overWindow& window = *Screen()->mSelect3overWindow;
    // The name is replaced before the game takes a step, so the window goes on to load a prefab
    // that does not exist.
    window.windowPrefabFilename = "Common/NoSuchChoice";
    ASSERT_TRUE(window.UpdateRealWindowPrefabFilename());
    ASSERT_TRUE(game.StepUntil([] { return !Screen(); }, 60));
    EXPECT_NE(TakeErrorText().find("NoSuchChoice"), std::string::npos) << "reported";
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_EQ(iSelect3overUI::mnSelectIndex, -1);
    EXPECT_TRUE(Hub::Get()->IsShowEnabled(Hub::kBitPad)) << "the field's display stays";
}

/// Pictures of the window with three answers and with the five rows of the presents, to be looked at.
class ManyChoiceShots : public ManyChoice, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The size has to pass through the base constructor, because by the time this body runs the
    // game is already built.
    ManyChoiceShots() : ManyChoice(GetParam().first, GetParam().second) {}
};

TEST_P(ManyChoiceShots, ThreeAnswersAndFivePresents) {
    MessageWindowUtility::Open(MaybeTextView(u"Which road?"), MessageWindow::Style::Message,
                               MessageWindow::Position::Lower);
    for (const auto mode :
         {iSelect3overWindow::eSelectMode::Select3, iSelect3overWindow::eSelectMode::QuessarPresent}) {
        const std::u16string answers[] = {u"North, to the quarry", u"East, along the shore", u"South, home"};
        Hub::Get()->OpenSelect3over(static_cast<int>(mode), answers);
        ASSERT_TRUE(game.StepUntil([] { return Screen() && Screen()->mSelect3overWindow->IsCreateWindow; }));
        game.Step(8);
        // Mode and screen size are both in the name, so no picture overwrites another.
        game.Screenshot(
            fmt::format("message_select3over_{}_{}x{}", static_cast<int>(mode), GetParam().first, GetParam().second));
        Screen()->mSelect3overWindow->PressDesideBtn();
        // The presents ask for confirmation after the decision, and the screen closes only once
        // that is answered; the three-answer mode closes straight away.
        if (mode == iSelect3overWindow::eSelectMode::QuessarPresent) {
            game.Step(4);
            game.Screenshot(fmt::format("message_select3over_confirm_{}x{}", GetParam().first, GetParam().second));
            game.TapOn("Left");
        }
        ASSERT_TRUE(game.StepUntil([] { return !Screen(); }, 60));
    }
}

// The generator names the cases by size, such as 640x960, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Sizes, ManyChoiceShots, testing::Values(std::pair(640, 960), std::pair(720, 1600)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace kx::test
