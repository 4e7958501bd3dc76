#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/strategy/strategy_change.hpp"
#include "menu/field/strategy/strategy_rearrangement.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_def.hpp"
#include "support/errors.hpp"
#include "support/strategy_page.hpp"
#include "support/test_field.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

using Top = StrategyTopStatus;

CUserData& Party() { return kx_main::SaveData().UserData; }

// The strategy page over the sample's town, reached from the first page of the menu by touch.
struct Strategy : testing::Test {
    Strategy() {
        field.Step(10);
        menu = FieldGUIManager::GUIMenu();
    }
    void OpenStrategy() { ASSERT_NO_FATAL_FAILURE(OpenStrategyPage(field)); }
    void Tap(std::string_view path) { field.TapOn(path); }
    /// The strategy page's button `button` tapped, and its screen up and waiting.
    template <class Screen, class ScreenStatus>
    void OpenPage(int button, ScreenStatus waiting) {
        Tap("StrategyTop_4ver(Clone)/Btn" + std::to_string(button));
        const auto screen = Screen::Get();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(field.StepUntil([&] { return screen->Status() == waiting; }, 40));
        field.Step(6);
    }
    bool Locks0() const { return engine::UICamera::GetLockCount() == 0; }

    test::TestField field{"m01"};
    Link<FieldGUIMenu> menu;
};

TEST_F(Strategy, TheFirstLayoutHasSixButtonsAndBackReturnsToTheFirstPage) {
    OpenStrategy();
    const auto top = StrategyTop::Get();
    EXPECT_EQ(menu->GetCurrentMenuName(), "StrategyTop");
    EXPECT_EQ(top->useButtonNum, 6);
    EXPECT_EQ(top->windowControl->windowPrefabFilename, "Field/Strategy/StrategyTop_4ver");
    EXPECT_TRUE(Locks0());
    field.Screenshot("strategy_top");
    menu->CallBackButton();
    ASSERT_TRUE(field.StepUntil([] { return FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; }, 30));
    EXPECT_EQ(menu->GetCurrentMenuName(), "FieldTopMenu");
    EXPECT_TRUE(Locks0());
}

// A layout that cannot be read is reported, and the page gives the menu back to the first page, unlocked.
TEST_F(Strategy, APageWhoseLayoutFailsGoesBackToTheFirstPage) {
    StrategyTop::Get()->menuFilenameTBL[0] = "Field/Strategy/NoSuchLayout";
    field.TapOn("ButtonPanel(Clone)/Menu");
    ASSERT_TRUE(field.StepUntil(
        [] { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; }, 30));
    field.Step(5);
    field.TapOn("TopMenu(Clone)/Btn5");
    ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == Top::End; }, 40));
    field.Step(10);
    EXPECT_EQ(menu->GetCurrentMenuName(), "FieldTopMenu");
    EXPECT_TRUE(Locks0());
    EXPECT_NE(test::TakeErrorText().find("NoSuchLayout"), std::string::npos);
    field.TapOn("Close_Btn(Clone)/Close");
    EXPECT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
}

TEST_F(Strategy, TheAddedButtonsChooseTheLayout) {
    const auto top = StrategyTop::Get();
    ASSERT_TRUE(top);
    // Only the skill points are added while the pot and the monster team are locked.
    EXPECT_EQ(top->GetUseStrategyTopMenuIndex(), 0);
    EXPECT_EQ(top->useButtonNum, 6);
    EXPECT_EQ(top->addButton[0], StrategyTopMenuWindow::Button::Skill);
}

// The alchemy pot unlocked: seven buttons on the second layout, the eighth slot hidden, the pot's slot captioned; the
// pot's screen is not in this build, so its button is not heard.
TEST_F(Strategy, TheAlchemyPotAddsAButtonOnTheSecondLayout) {
    kx_main::SaveData().SetShortFlag(save_def::kShortFlagAlchemyLevel, 1);
    OpenStrategy();
    const auto top = StrategyTop::Get();
    EXPECT_EQ(top->useButtonNum, 7);
    EXPECT_EQ(top->windowControl->windowPrefabFilename, "Field/Strategy/StrategyTop_6ver");
    const auto& tag = *top->windowControl->windowPrefabTag;
    EXPECT_EQ(tag.textList[6]->text(), u"Alchemy pot");
    EXPECT_EQ(tag.setInvokeList[6]->methodToInvoke, "PressAlchemyPot");
    EXPECT_EQ(tag.setInvokeList[8]->methodToInvoke, "PressReturnToTitle");
    EXPECT_EQ(tag.setInvokeList[9]->methodToInvoke, "PressSettingVirtualPad");
    EXPECT_EQ(tag.setInvokeList[7]->object().localScale().x, 0.0f) << "no eighth button";
    // Alone on its row, the seventh stands in its middle rather than in the left column beside an empty place.
    EXPECT_EQ(tag.setInvokeList[6]->object().localPosition().x, 0.0f);
    field.Screenshot("strategy_top_7");
    Tap("StrategyTop_6ver(Clone)/Btn7");
    field.Step(3);
    EXPECT_EQ(top->Status(), Top::WaitCommand);
    EXPECT_TRUE(Locks0());
}

// The pot and the monster team both unlocked: eight buttons, the last two side by side in their columns.
TEST_F(Strategy, ThePotAndTheTeamFillTheSecondLayoutsColumns) {
    kx_main::SaveData().SetShortFlag(save_def::kShortFlagAlchemyLevel, 1);
    kx_main::SaveData().Scenario.SetBitFlag(save_def::SCN_BITFLG_MONSTEAM_ON, true);
    OpenStrategy();
    const auto top = StrategyTop::Get();
    EXPECT_EQ(top->useButtonNum, 8);
    const auto& tag = *top->windowControl->windowPrefabTag;
    EXPECT_EQ(tag.setInvokeList[7]->object().localScale().x, 1.0f);
    EXPECT_LT(tag.setInvokeList[6]->object().localPosition().x, 0.0f);
    EXPECT_GT(tag.setInvokeList[7]->object().localPosition().x, 0.0f);
    EXPECT_EQ(tag.setInvokeList[6]->object().localPosition().y, tag.setInvokeList[7]->object().localPosition().y);
    field.Screenshot("strategy_top_8");
}

TEST_F(Strategy, TacticsForEveryoneWriteOneTacticsForEachMember) {
    Party().JoinPartyChara(3);
    OpenStrategy();
    ASSERT_NO_FATAL_FAILURE(OpenPage<StrategyChange>(1, StrategyChangeStatus::WaitCommand));
    const auto change = StrategyChange::Get();
    EXPECT_EQ(menu->GetCurrentMenuName(), "StrategyChange");
    field.Screenshot("strategy_tactics_top");
    Tap("StrategyChangeTop(Clone)/All");
    ASSERT_TRUE(field.StepUntil([&] { return change->Status() == StrategyChangeStatus::ChangeOfAll; }, 10));
    field.Step(6);
    field.Screenshot("strategy_tactics_list");
    // Each row is a tactic's name, the sixth too, whose name would otherwise be the first one's description.
    const auto row = [](int r) {
        const auto label = engine::scene::Find(fmt::format("StrategyChange(Clone)/Tactics/Row{}/Label", r));
        return label ? label->Get<engine::UILabel>()->text() : u"?";
    };
    EXPECT_EQ(row(0), u"Show no mercy");
    EXPECT_EQ(row(5), u"Follow orders");
    // Row 2 of the list is LIFE; a second tap on it decides.
    Tap("StrategyChange(Clone)/Tactics/Row2");
    Tap("StrategyChange(Clone)/Tactics/Row2");
    ASSERT_TRUE(field.StepUntil([&] { return change->Status() == StrategyChangeStatus::WaitCommand; }, 20));
    for (int order = 0; order < GUIUtility::GetCurrentPartyPlayerNum(); ++order)
        EXPECT_EQ(GUIUtility::GetTacticsByOrder(order), PLAYER_AI_TYPE::LIFE) << order;
    EXPECT_EQ(GUIUtility::GetCurrentPartyPlayerNum(), 3);
    EXPECT_TRUE(Locks0());
    field.Step(6);

    // One member: the present tactics cannot be chosen, and back writes nothing.
    Tap("StrategyChangeTop(Clone)/Member2");
    ASSERT_TRUE(field.StepUntil([&] { return change->Status() == StrategyChangeStatus::ChangeOfOne; }, 10));
    const auto list = change->changeWindowControl;
    EXPECT_EQ(list->disableBattleTacticsIndex, 2);
    menu->CallBackButton();
    ASSERT_TRUE(field.StepUntil([&] { return change->Status() == StrategyChangeStatus::WaitCommand; }, 20));
    EXPECT_EQ(GUIUtility::GetTacticsByOrder(1), PLAYER_AI_TYPE::LIFE);
    EXPECT_EQ(list->disableBattleTacticsIndex, StrategyChangeWindow::INVALID_INDEX) << "enabled again on leaving";
    EXPECT_TRUE(Locks0()) << "the decision's lock is released on the way back too, and no lower than 0";
}

// The tactics list takes a lock for each decision that it hands over. A decision that comes when none is awaited, from
// the list as it slides away after back or from a second tap before the first is taken up, gives it back at once and
// writes nothing; presses on the top window after one was taken up, or after the screen has ended, take none.
TEST_F(Strategy, TacticsDecisionsThatComeTooLateLeaveNoLock) {
    OpenStrategy();
    ASSERT_NO_FATAL_FAILURE(OpenPage<StrategyChange>(1, StrategyChangeStatus::WaitCommand));
    const auto change = StrategyChange::Get();
    const auto list = change->changeWindowControl;
    const PLAYER_AI_TYPE before = GUIUtility::GetTacticsByOrder(1);

    // Back in the list, then a tap on its decide button as it slides away: two frames after back the top window has
    // begun again, and the button is still under the finger.
    Tap("StrategyChangeTop(Clone)/Member2");
    ASSERT_TRUE(field.StepUntil([&] { return change->Status() == StrategyChangeStatus::ChangeOfOne; }, 10));
    field.Step(6);
    menu->CallBackButton();
    field.Step(2);
    Tap("StrategyChange(Clone)/Description/Decide");
    ASSERT_TRUE(field.StepUntil([&] { return change->Status() == StrategyChangeStatus::WaitCommand; }, 20));
    field.Step(2);
    EXPECT_TRUE(Locks0()) << "a late decision gives its lock back";
    EXPECT_EQ(GUIUtility::GetTacticsByOrder(1), before);
    EXPECT_EQ(change->Status(), StrategyChangeStatus::WaitCommand);

    // Two decisions in one frame: the first is written, the second gives its lock back.
    Tap("StrategyChangeTop(Clone)/Member2");
    ASSERT_TRUE(field.StepUntil([&] { return change->Status() == StrategyChangeStatus::ChangeOfOne; }, 10));
    field.Step(6);
    list->DecideTactics();
    list->DecideTactics();
    ASSERT_TRUE(field.StepUntil([&] { return change->Status() == StrategyChangeStatus::WaitCommand; }, 20));
    EXPECT_NE(GUIUtility::GetTacticsByOrder(1), before);
    EXPECT_TRUE(Locks0());

    // Two presses in one frame, and back under them: only the first is taken up.
    change->PressChangeOfIndex(0);
    change->PressChangeOfAll();
    change->BackButton();
    ASSERT_TRUE(field.StepUntil([&] { return change->Status() == StrategyChangeStatus::ChangeOfOne; }, 10));
    EXPECT_EQ(change->targetPlayer, 0);
    EXPECT_EQ(list->changeMode, StrategyChangeWindow::Mode::One);
    EXPECT_TRUE(Locks0());
    EXPECT_EQ(menu->GetCurrentMenuName(), "StrategyChange");

    // Back to the strategy page, and a press on the top window as it slides away: the screen has ended and stays so.
    menu->CallBackButton();
    ASSERT_TRUE(field.StepUntil([&] { return change->Status() == StrategyChangeStatus::WaitCommand; }, 20));
    field.Step(6);
    menu->CallBackButton();
    Tap("StrategyChangeTop(Clone)/Member1");
    ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == Top::WaitCommand; }, 30));
    field.Step(2);
    EXPECT_EQ(menu->GetCurrentMenuName(), "StrategyTop");
    EXPECT_EQ(change->Status(), StrategyChangeStatus::WaitCommand);
    EXPECT_TRUE(Locks0());
}

TEST_F(Strategy, TheOrderScreenSavesTheMembersInTheOrderTapped) {
    Party().JoinPartyChara(3);
    Party().ParamData[3].HP.now = Party().ParamData[3].HP.max = 30;
    const std::array<int, 4> stored{0, 1, 2, 3};
    Party().SetPartyLine(stored);
    OpenStrategy();
    ASSERT_NO_FATAL_FAILURE(OpenPage<StrategyRearrangement>(2, StrategyRearrangementStatus::WaitCommand));
    const auto order = StrategyRearrangement::Get();
    const auto window = order->windowControl;
    EXPECT_EQ(window->rearrangementNum, 3);
    // Tansy (2) is away: the party is the hero, Brumo and Orvel, in rows 0 to 2.
    Tap("StrategyRearrangement(Clone)/Row3");  // Orvel
    field.Step(2);
    field.Screenshot("strategy_order_half");
    Tap("StrategyRearrangement(Clone)/Row1");  // the hero
    field.Step(2);
    // Taking back the hero's face, then placing him again.
    order->RestoreRearrangementTarget(0);
    field.Step(2);
    EXPECT_EQ(window->decideOrderList, std::vector<int>{2});
    Tap("StrategyRearrangement(Clone)/Row1");
    field.Step(2);
    EXPECT_EQ(window->decideOrderList, (std::vector<int>{2, 0}));
    Tap("StrategyRearrangement(Clone)/Row2");  // Brumo
    field.Step(2);
    EXPECT_EQ(order->Status(), StrategyRearrangementStatus::EndRearrangement);
    std::array<int, 4> line{};
    Party().GetPartyLine(line);
    EXPECT_EQ(line, (std::array<int, 4>{3, 0, 2, 1})) << "Tansy keeps her place";
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 90)) << "the party change closes";
    field.Step(3);
    EXPECT_TRUE(Locks0());
    EXPECT_EQ(mloop::GetMainScene().GetControlCharaID(), 3) << "Orvel leads in the field";
}

TEST_F(Strategy, BackOnTheOrderScreenUndoesThenLeaves) {
    Party().JoinPartyChara(3);
    OpenStrategy();
    ASSERT_NO_FATAL_FAILURE(OpenPage<StrategyRearrangement>(2, StrategyRearrangementStatus::WaitCommand));
    const auto order = StrategyRearrangement::Get();
    const auto window = order->windowControl;
    order->SetRearrangementTarget(1);
    order->SetRearrangementTarget(2);  // a second tap before the first is handled
    field.Step(2);
    EXPECT_EQ(window->decideOrderList, std::vector<int>{1});
    order->SetRearrangementTarget(2);
    field.Step(2);
    menu->CallBackButton();
    field.Step(2);
    EXPECT_EQ(window->decideOrderList, std::vector<int>{1});
    menu->CallBackButton();
    field.Step(2);
    EXPECT_TRUE(window->decideOrderList.empty());
    menu->CallBackButton();
    ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == Top::WaitCommand; }, 30));
    EXPECT_EQ(menu->GetCurrentMenuName(), "StrategyTop");
    EXPECT_TRUE(Locks0());
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// The close button pressed while the refused pot's words show closes the whole menu, the words with it, and leaves
// nothing locked or darkened: the strategy page opens again and its refusal is told again.
TEST_F(Strategy, ACloseWhileTheRefusedPotSpeaksTakesTheWordsDown) {
    kx_main::SaveData().SetShortFlag(save_def::kShortFlagAlchemyLevel, 1);
    kx_main::SaveData().Scenario.SetProgress(18);  // no pot at this point of the story
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        OpenStrategy();
        Tap("StrategyTop_6ver(Clone)/Btn7");
        ASSERT_TRUE(field.StepUntil([] { return TouchGameUtility::messageWindowOpened; }, 60));
        field.Step(10);
        menu->CallCloseButton();
        ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 120));
        field.Step(30);
        EXPECT_TRUE(Locks0()) << engine::UICamera::GetLockCount();
        EXPECT_FALSE(TouchGameUtility::messageWindowOpened);
    }
}

}  // namespace
}  // namespace kx
