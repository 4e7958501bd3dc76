#include "app/field/kx_main_save.hpp"
#include "app/input/game_input_manager.hpp"
#include "app/input/touch_game_utility.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "engine/core/text.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "menu/field/strategy_skill_divide_up.hpp"
#include "menu/field/strategy_skill_divide_up_window.hpp"
#include "save/kx_save_data.hpp"
#include "save/skill_utility.hpp"
#include "support/strategy_page.hpp"
#include "support/test_field.hpp"
#include "support/touch_bounds.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/font/text_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/message/message_window.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = StrategySkillDivideUpStatus;
using Answer = MessageWindowUtility::InputResult;

CUserData& Party() { return kx_main::SaveData().UserData; }

// The hero at level 11 as shown, with 40 points in his first line and 10 to allot, on the skill point screen that
// the strategy page opens over the town.
struct SkillPointScreen : testing::Test {
    explicit SkillPointScreen(int width = engine::screen::kDefaultWidth, int height = engine::screen::kDefaultHeight)
        : field((engine::screen::SetSize(width, height), "m01")) {
        field.Step(10);
        menu = FieldGUIManager::GUIMenu();
        Party().GetUnitParamCharaID(0)->Level = 10;
        Party().SetSkillParam(0, 0, 40);
        Party().SetRemainSkillPoint(0, 10);
    }
    void Open() {
        ASSERT_NO_FATAL_FAILURE(OpenStrategyPage(field));
        field.TapOn("StrategyTop_4ver(Clone)/Btn6");
        flow = StrategySkillDivideUp::Get();
        ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::WaitCommand; }, 40));
        field.Step(6);
        window = flow->_windowControl;
        setting = window->SettingWindow();
        ASSERT_TRUE(setting);
    }
    void Allot() {
        flow->PressDivideUpButton();
        field.Step(8);
        ASSERT_EQ(flow->Status(), Status::DivideUpList);
    }
    /// Answers the open question as a tap on its button would.
    void Answer(MessageWindowUtility::InputResult answer) {
        answers = answer;
        field.Step();
    }
    const SkillKindRecord& Line() const { return flow->Records()[0].records[0]; }

    test::TestField field{"m01"};
    Link<FieldGUIMenu> menu;
    Link<StrategySkillDivideUp> flow;
    Link<StrategySkillDivideUpWindow> window;
    StrategySkillDivideUpSettingWindow* setting = nullptr;
    MessageWindowUtility::InputResult answers = Answer::None;
};

TEST_F(SkillPointScreen, PlusStopsAtTheLimitAndMinusAtTheStoredPoints) {
    Open();
    EXPECT_EQ(SkillUtility::GetLimitSkillPoint(0), 47);
    field.Screenshot("skill_points_lines");
    Allot();
    EXPECT_EQ(setting->SelectTabIndex(), 0);
    // The table numbers and names what each level of the line gives; a level that the line lacks shows nothing.
    const auto cell = [](std::string_view column, int row) {
        const auto label = engine::scene::Find(fmt::format("IncreaseAndDecrease/{}/L{}", column, row));
        return label ? label->Get<engine::UILabel>()->text() : u"?";
    };
    EXPECT_EQ(cell("Names", 0), u"Attack +5");
    EXPECT_EQ(cell("Names", 1), u"Torch Cut");
    EXPECT_EQ(cell("Numbers", 2), u"3");
    for (const std::string_view column : {"Names", "Numbers", "Needs"})
        for (int row = 3; row < 10; ++row) EXPECT_EQ(cell(column, row), u"") << column << " " << row;
    for (int i = 0; i < 8; ++i) setting->PressArrowForwardButton();
    EXPECT_EQ(Line().afterPoint, 47);
    EXPECT_EQ(flow->Records()[0].afterSkillPoint, 3);
    field.Step(4);
    field.Screenshot("skill_points_setting");
    for (int i = 0; i < 10; ++i) setting->PressArrowBackButton();
    EXPECT_EQ(Line().afterPoint, 40);
    EXPECT_EQ(flow->Records()[0].afterSkillPoint, 10);
    // Back cancels the edits and goes back to the lines.
    setting->PressArrowForwardButton();
    menu->CallBackButton();
    field.Step(2);
    EXPECT_EQ(flow->Status(), Status::WaitCommand);
    EXPECT_EQ(Line().afterPoint, 40);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// After a skill seed the screen opens with the selected line and the allot button held still under the seed's
// explanation; reading it lets both blink again. The sample's rows do not blink: the test gives them a colour tween.
// Back slides the screen out and the strategy page ends it; its allot button, pressed while it slides, is not heard:
// the page answers with nothing locked, and the screen opens again as it was.
TEST_F(SkillPointScreen, ItsAllotButtonIsNotHeardWhileBackSlidesItOut) {
    for (const int frames : {0, 1, 3}) {
        Open();
        menu->CallBackButton();
        field.Step(frames);
        flow->PressDivideUpButton();
        ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == StrategyTopStatus::WaitCommand; }, 60))
            << frames;
        field.Step(20);
        EXPECT_NE(flow->Status(), Status::DivideUpList) << frames;
        EXPECT_EQ(menu->GetCurrentMenuName(), "StrategyTop") << frames;
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0) << frames;
        menu->CallBackButton();
        ASSERT_TRUE(field.StepUntil(
            [] { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; },
            60));
        field.TapOn("BackClose_Btn(Clone)/Close");
        field.Step(30);
    }
}

TEST_F(SkillPointScreen, TheBlinkingHeldForASeedRunsAgainAfterItsExplanation) {
    Open();
    const Link<UIRadioButton> row = window->_areaItemPanel->GetRadioButtonInList(window->SelectBtnIndex());
    ASSERT_TRUE(row && row->target);
    row->targetTweenColor = row->object().Add<engine::TweenColor>();
    const Link<engine::Object> allot = window->windowInstance->FindInTree("Allot");
    ASSERT_TRUE(allot);
    const Link<engine::TweenColor> allotBlink = allot->Add<engine::TweenColor>();

    window->PauseAnim();
    EXPECT_FALSE(row->targetTweenColor->enabled());
    EXPECT_FALSE(allotBlink->enabled());
    EXPECT_EQ(row->target->color, row->trueColor.to) << "held at the row's on look";
    flow->RestartAnimation();
    EXPECT_TRUE(row->targetTweenColor->enabled());
    EXPECT_TRUE(allotBlink->enabled());
}

struct SkillPointScreenOnATallPhone : SkillPointScreen {
    SkillPointScreenOnATallPhone() : SkillPointScreen(720, 1280) {}
};

// While the setting window is in, its own count is the member's only unallotted points on the screen: the count on
// the lines' header, which does not follow the edits, goes away with the lines and comes back with the new count.
TEST_F(SkillPointScreenOnATallPhone, TheSettingWindowsCountIsTheOnlyOneShownWhileItIsIn) {
    Open();
    // Where an "Unallotted" stands in the scene: on the lines' header, or in the setting window (which waits off to
    // the right while the lines are up).
    const auto shownCounts = [this] {
        std::vector<std::string> shown;
        for (const auto& label : window->windowInstance->GetAllInTree<engine::UILabel>())
            if (label->text() == u"Unallotted") shown.push_back(label->object().parent()->name);
        std::ranges::sort(shown);
        return shown;
    };
    const std::vector<std::string> onTheLines{"Header", "IncreaseAndDecrease"};
    EXPECT_EQ(shownCounts(), onTheLines);
    Allot();
    for (int i = 0; i < 10; ++i) setting->PressArrowForwardButton();
    field.Step(20);
    field.Screenshot("skill_points_setting_tall");
    EXPECT_EQ(flow->Records()[0].afterSkillPoint, 3);
    EXPECT_EQ(shownCounts(), std::vector<std::string>{"IncreaseAndDecrease"}) << "over the lines";
    const Link<engine::Object> points = engine::scene::Find("IncreaseAndDecrease/Unallotted");
    ASSERT_TRUE(points);
    EXPECT_EQ(points->Get<engine::UILabel>()->text(), u"3");

    // Decided, the lines come back with what is left.
    flow->PressSkillEndButton();
    ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::FinalConfirmation; }, 30));
    field.Step(20);
    field.TapOn("MessageWindowSelect2(Clone)/Left");
    ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::AskContinue; }, 300));
    field.Step(20);
    field.TapOn("MessageWindowSelect2(Clone)/Left");
    ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::WaitCommand; }, 120));
    field.Step(20);
    EXPECT_EQ(shownCounts(), onTheLines) << "on the lines again";
    const Link<engine::Object> left = window->windowInstance->Find("ItemWindow/Header/Points");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Get<engine::UILabel>()->text(), u"3");
}

// A line stored above its limit, as after a level drop: "+" makes no points.
TEST_F(SkillPointScreen, ALineAboveItsLimitTakesNothingMore) {
    Party().SetSkillParam(0, 0, 60);
    Open();
    Allot();
    setting->PressArrowForwardButton();
    EXPECT_EQ(Line().afterPoint, 60);
    EXPECT_EQ(flow->Records()[0].afterSkillPoint, 10);
}

// The offer after a battle and the screen's tabs name every hero's lines alike.
TEST_F(SkillPointScreen, TheOfferAndTheTabsNameEachLineAlike) {
    for (int cid = 1; cid < kCharaCount; ++cid) Party().JoinPartyChara(cid);
    for (int order = 0; order < kCharaCount; ++order)
        for (int line = 0; line < 5; ++line) {
            const auto name = MsgUtility::GetSkillKindName(order, line);
            ASSERT_TRUE(name) << order << " " << line;
            EXPECT_EQ(name, MsgUtility::GetEasySkillKindName(order, line)) << engine::ToUtf8(*name);
        }
}

// A line's skills are named for its own weapon: Brumo's axe teaches a stroke of the boatwright's adze, where the
// mallet is the club's.
TEST_F(SkillPointScreen, BrumosAxeLineTeachesAnAxeStroke) {
    Party().JoinPartyChara(1);
    EXPECT_EQ(MsgUtility::GetSkillTypeNameForDivideUpList(1, 0, 2, false), u"Adze Stroke");
    EXPECT_EQ(MsgUtility::GetSkillTypeNameForDivideUpList(1, 1, 2, false), u"Attack +20");
}

// Each tab heads a line with its short name: the longest of every hero's, at the larger size that a tab's name takes
// while another tab is chosen, stays clear of the tab's edges.
TEST_F(SkillPointScreen, EveryHerosShortLineNamesFitInsideTheTabs) {
    constexpr float kEdge = 6.0f;  // the tab picture's border, in layout units
    for (int cid = 1; cid < kCharaCount; ++cid) Party().JoinPartyChara(cid);
    Open();
    Allot();
    for (int tab = 1; tab <= 5; ++tab) {
        const Link<engine::Object> name = engine::scene::Find(fmt::format("Tab{}/Name", tab));
        const Link<engine::Object> frame = engine::scene::Find(fmt::format("Tab{}/Frame", tab));
        ASSERT_TRUE(name && frame) << tab;
        const engine::UILabel& label = *name->Get<engine::UILabel>();
        const Link<engine::TweenScale> grows = name->Get<engine::TweenScale>();
        ASSERT_TRUE(grows);
        const float larger = std::max(grows->from.x, grows->to.x) / name->localScale().x;
        for (int order = 0; order < kCharaCount; ++order) {
            for (int line = 0; line < 5; ++line) {
                const std::u16string text = MsgUtility::GetEasySkillKindName(order, line).value_or(u"");
                EXPECT_LE(TextUtility::GetTextWidth(label, text) * larger, frame->localScale().x - 2.0f * kEdge)
                    << engine::ToUtf8(text) << " in tab " << tab;
            }
        }
    }
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

struct SkillPointAnswers : SkillPointScreen {
    void Answer(std::string_view button) {
        field.Step(20);  // the question opens and shows its text
        field.TapOn(fmt::format("MessageWindowSelect2(Clone)/{}", button));
        field.Step(2);
    }
};

// Both questions about the points hang their Yes and No over the arrows and the decide button, which wait for the
// answer, and leave the line that tells how far the next level is in view.
TEST_F(SkillPointAnswers, TheAnswersLeaveTheNextLevelLineInView) {
    Open();
    Allot();
    const auto answersBelowTheNextLevel = [] {
        const auto yes = test::TouchBounds("MessageWindowSelect2(Clone)/Left");
        const Link<engine::Object> next = engine::scene::Find("IncreaseAndDecrease/Next");
        return yes && next && yes->max().y < next->position().y;
    };
    setting->PressArrowForwardButton();
    flow->PressSkillEndButton();
    field.Step(20);
    ASSERT_EQ(flow->Status(), Status::FinalConfirmation);
    EXPECT_TRUE(answersBelowTheNextLevel()) << "the confirmation";
    Answer("Left");
    ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::AskContinue; }, 300));
    field.Step(20);
    EXPECT_TRUE(answersBelowTheNextLevel()) << "going on";
}

// No to the confirmation keeps the edits in the setting window; Yes stores them, and No to going on closes the menu
// once, with nothing left locked.
TEST_F(SkillPointAnswers, TheConfirmationStoresTheLineAndNoToGoingOnClosesTheMenu) {
    Open();
    Allot();
    for (int i = 0; i < 7; ++i) setting->PressArrowForwardButton();
    flow->PressSkillEndButton();
    field.Step(2);
    EXPECT_EQ(flow->Status(), Status::FinalConfirmation);
    Answer("Right");
    EXPECT_EQ(flow->Status(), Status::DivideUpList);
    EXPECT_EQ(Line().afterPoint, 47) << "the edits stay";
    EXPECT_EQ(Party().GetSkillParam(0, 0), 40);

    flow->PressSkillEndButton();
    field.Step(2);
    Answer("Left");
    EXPECT_EQ(Party().GetSkillParam(0, 0), 47);
    EXPECT_EQ(Party().GetRemainSkillPoint(0), 3);
    // Any texts of what was learnt, then the question whether to go on.
    ASSERT_TRUE(field.StepUntil(
        [this] {
            if (flow->Status() == Status::EndMessage) field.TapOn("MessageWindow(Clone)");
            return flow->Status() == Status::AskContinue;
        },
        300));
    Answer("Right");
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 90));
    field.Step(3);
    EXPECT_NE(flow->Status(), Status::AskContinue) << "the answer is taken once";
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// The question is the table's text; without that text it opens blank, with its two buttons, and still ends.
TEST_F(SkillPointAnswers, TheConfirmationAsksInItsOwnWordsOrBlank) {
    Open();
    Allot();
    setting->PressArrowForwardButton();
    flow->PressSkillEndButton();
    field.Step(20);
    const auto asked = [] { return MessageWindowUtility::Control()->WindowControl()->GetLabelText(); };
    EXPECT_EQ(asked(), u"Spend the skill points as they are set here?");
    Answer("Right");
    ASSERT_EQ(flow->Status(), Status::DivideUpList);

    btl_msg_act::g_InitBtlActionExtMessageText();
    flow->PressSkillEndButton();
    field.Step(20);
    EXPECT_EQ(flow->Status(), Status::FinalConfirmation);
    EXPECT_EQ(asked(), u" ");
    Answer("Right");
    EXPECT_EQ(flow->Status(), Status::DivideUpList);
    EXPECT_EQ(Line().afterPoint, 41);
}

// A line filled to its last level at once: any texts of what was learnt come ten at a time, and a level whose text
// the tables lack (the sample has none yet) is left out rather than shown as a page that never finishes.
TEST_F(SkillPointAnswers, FillingALineToItsLastLevelShowsNoEmptyPage) {
    Party().GetUnitParamCharaID(0)->Level = 98;  // shown 99: the line may take 100
    Party().SetSkillParam(0, 0, 0);
    Party().SetRemainSkillPoint(0, 100);
    Open();
    Allot();
    for (int i = 0; i < 100; ++i) setting->PressArrowForwardButton();
    ASSERT_EQ(Line().afterPoint, 100);
    flow->PressSkillEndButton();
    field.Step(2);
    Answer("Left");
    std::vector<int> batches;
    bool counted = false;
    int frame = 0;
    ASSERT_TRUE(field.StepUntil(
        [&] {
            if (flow->Status() == Status::EndMessage) {
                if (!counted) batches.push_back(MessageWindowUtility::GetRemainingMessage() + 1);
                counted = true;
                if (++frame % 10 == 0) field.TapOn("MessageWindow(Clone)");
            } else {
                counted = false;
            }
            return flow->Status() == Status::AskContinue;
        },
        3000));
    for (const int batch : batches) EXPECT_LE(batch, StrategySkillDivideUp::NUM_SET_MESSAGE);
    EXPECT_EQ(Party().GetSkillParam(0, 0), 100);
    EXPECT_EQ(Party().GetRemainSkillPoint(0), 0);
    Answer("Left");
    ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::WaitCommand; }, 30));
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// The close pressed while the screen asks or speaks, or in the frame it does so, closes the menu: the words go, no
// lock of the screen stays, input is free, and the screen opens again with the menu.
TEST_F(SkillPointAnswers, ACloseWhileTheScreenAsksClosesTheMenuAndFreesInput) {
    const auto confirm = [this] {
        Allot();
        setting->PressArrowForwardButton();
        flow->PressSkillEndButton();
    };
    const auto askContinue = [&] {
        confirm();
        field.Step(2);
        Answer("Left");
        ASSERT_TRUE(field.StepUntil(
            [this] {
                if (flow->Status() == Status::EndMessage) field.TapOn("MessageWindow(Clone)");
                return flow->Status() == Status::AskContinue;
            },
            300));
    };
    const auto at = [this](Status status) { return [this, status] { return flow->Status() == status; }; };
    const struct {
        std::string_view name;
        std::function<void()> start;
        std::function<bool()> moment;
    } cases[] = {
        {"the confirmation, as it opens", confirm, at(Status::DivideUp)},
        {"the confirmation", confirm, [] { return TouchGameUtility::messageWindowOpened; }},
        {"going on", askContinue, [] { return TouchGameUtility::messageWindowOpened; }},
        {"going on, as it is answered",
         [&] {
             askContinue();
             if (HasFatalFailure()) return;
             field.Step(20);
             field.TapOn("MessageWindowSelect2(Clone)/Left");
         },
         at(Status::End)},
    };
    while (!NoColliderInput::EnableInput()) NoColliderInput::UnlockInput();  // whatever went before
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Party().SetRemainSkillPoint(0, 10);
        Open();
        if (HasFatalFailure()) return;
        c.start();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(field.StepUntil(c.moment, 60));
        ASSERT_NO_FATAL_FAILURE(test::CloseTheMenuAndSettle(field));
        EXPECT_TRUE(NoColliderInput::EnableInput());
    }
    Open();
}

}  // namespace
}  // namespace kx
