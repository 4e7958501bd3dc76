/*
 * Drives a larder list with simulated touches and checks row selection, paging, tabs and the
 * repair of a remembered cursor. The fixture shows the window and sends the panel's events to a
 * Probe; its helpers act, step the game and read back what was invoked. Tests about paging call
 * SetPages first, because it sets the count and restarts the list. The cursor test needs no window
 * and works on JarListPage data alone.
 */
#include "app/input/game_input_manager.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "support/test_sound.hpp"
#include "ui/framework/page_count_manager.hpp"
#include "ui/framework/tab_control.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"
#include "ui/list_fixture.hpp"
#include "ui/ui_fixture.hpp"

namespace kx::test {
namespace {

class Lists : public UiTest {
protected:
    Lists() {
        engine::Object::Create("Input", root)->Add<GameInputManager>();
        window = Show("Ux/Example/Larder");
        window->set_localPosition({});
        test.Step(2);
        list = Find<UxCircularListManager>("List");
        // One Probe on root receives all three events, so the method name in its text tells them
        // apart: OnClick for the touch, Accept for the decision, Refuse for a finger that slid
        // off.
        panel = Find<UIAreaItemPanelRadioButton>("Page0/Items");
        panel->activeScriptWithMethodToInvoke = panel->twiceTapScriptWithMethodToInvoke =
            panel->releaseScriptWithMethodToInvoke = root->Get<Probe>();
        panel->activeMethodToInvoke = "OnClick";
        panel->twiceTapMethodToInvoke = "Accept";
        panel->releaseMethodToInvoke = "Refuse";
    }

    // Restarts the list after changing the count, so a test may call it again from any page: the
    // points test goes from the second of three pages to a single one.
    void SetPages(int count) {
        list->SetLogicalPageNum(count);
        list->ResetPageManager();
        list->RestartInitialPanelImmediate();
        list->InitPageNum();
    }
    void Swipe(Vec2 from, Vec2 to) {
        test.Press(from);
        test.Move(to);
        test.Release();
        test.Step(2);
    }
    // Gives only what this tap invoked, as Probe::Take leaves nothing behind for the next one; an
    // empty string means the tap did nothing.
    std::string TapRow(int row) {
        test.TapOn(fmt::format("Page0/Items/Row{}", row));
        test.Step(2);
        return Probe::Take();
    }
    std::u16string Number() const { return window->Find("Counter/Number")->Get<engine::UILabel>()->text(); }
    float FrameWidth() const { return window->Find("Counter/Frame")->localScale().x; }

    Link<engine::Object> window;
    Link<UxCircularListManager> list;
    Link<UIAreaItemPanelRadioButton> panel;
};

/// The cursor and decide sounds that were asked for since the last call.
std::vector<int> TakeSounds() {
    std::vector<int> sounds;
    // Sounds come out grouped by kind, SY_OK before SY_CURSOR, and not in the order they were
    // asked for. Each queue is emptied, and messages other than MES_PLAY are dropped.
    for (const int sound : {SystemSeCall::SY_OK, SystemSeCall::SY_CURSOR}) {
        auto& queue = snd_mngr::GetSeInfo(kx_sound::GetSystemSndID(), sound)->m_MesCommand.messageQueue;
        for (; queue.Oldest() != SndMessage::MES_NONE; queue.Take()) {
            if (queue.Oldest() == SndMessage::MES_PLAY) sounds.push_back(sound);
        }
    }
    return sounds;
}

TEST_F(Lists, ThreeTapsOnARowTouchItDecideItAndDoNothing) {
    StartSound();
    EXPECT_EQ(TapRow(2), "Root:OnClick");
    EXPECT_EQ(TakeSounds(), std::vector{44});
    EXPECT_EQ(TapRow(2), "Root:Accept");
    EXPECT_EQ(TakeSounds(), std::vector{41});
    EXPECT_EQ(TapRow(2), "");
    EXPECT_TRUE(TakeSounds().empty());

    // Row 2 is already decided and ignores taps, but moving to row 3 starts the touch and decide
    // pair afresh.
    EXPECT_EQ(TapRow(3), "Root:OnClick");
    EXPECT_EQ(TapRow(3), "Root:Accept") << "another row makes the panel decide again";
    engine::UICamera::LockInput("test");
    // While input is locked the tap reaches no row, so nothing is invoked and row 3 stays
    // selected.
    EXPECT_EQ(TapRow(0), "");
    EXPECT_EQ(panel->selectButtonIndex, 3);
}

TEST_F(Lists, OneTapDecidesInOnceModeUnlessTheFingerSlidesOff) {
    using enum UIAreaItemPanelRadioButton::CHECK_SELECT_TYPE;
    panel->tapDecideAction = AreaItemTAPACTIVE::ONCE;
    EXPECT_EQ(TapRow(1), "Root:OnClick Root:Accept");
    // The press lands on row 4 and the release far below it, so the touch is followed by Refuse
    // and the selection falls back to -1.
    Swipe(test.Locate("Page0/Items/Row4"), At(0, -460));
    EXPECT_EQ(Probe::Take(), "Root:OnClick Root:Refuse");
    EXPECT_EQ(panel->selectButtonIndex, -1);

    panel->checkSelectType = RELEASED;
    EXPECT_EQ(TapRow(5), "Root:OnClick Root:Accept");
}

TEST_F(Lists, StepsAndSearchesWrapRoundThePanel) {
    // Row 5 is the last of six, so the next step lands on 0.
    panel->SetNowTouchButtonFromOutside(5);
    panel->SelectNextButton();
    EXPECT_EQ(panel->selectButtonIndex, 0);
    panel->SelectBackButton();
    panel->SetSelectButton(6);
    // This covers two calls: stepping back from 0 wraps to 5, and asking for 6, one past the end,
    // leaves the selection at 5.
    EXPECT_EQ(panel->selectButtonIndex, 5);
    panel->Enable(1);
    // Row 2 cannot be chosen, so the search goes on until it meets row 1, which was just enabled.
    // With every row disabled it answers -1.
    EXPECT_EQ(panel->SetFirstActiveRadioButton(2), 1);
    panel->DisableAll();
    EXPECT_EQ(panel->SetFirstActiveRadioButton(2), -1);
}

TEST_F(Lists, TwelvePagesShowANumberAndTurnByFlickAndArrow) {
    std::array<int, 4> turn{};
    list->SetDelegateWhenMoveForward([&](int old, int num, int panel, int page) { turn = {old, num, panel, page}; });
    SetPages(12);
    EXPECT_EQ(Number(), u"1/12");
    EXPECT_EQ(FrameWidth(), 110.0f);
    EXPECT_FALSE(window->Find("Counter/Points")->active());

    Swipe(At(150, 100), At(-150, 100));
    EXPECT_EQ(Number(), u"2/12");
    // Page indices count from 0 while the label counts from 1: leaving page 0 of 12 brings panel 1
    // with page 1, shown as 2/12.
    EXPECT_EQ(turn, (std::array{0, 12, 1, 1}));
    EXPECT_GT(window->Find("List/Page1")->localPosition().x, 0.0f) << "the new page follows the finger";
    test.Step(20);
    EXPECT_EQ(window->Find("List/Page1")->localPosition(), Vec3());
    EXPECT_FALSE(window->Find("List/Page0")->active());

    // The first tap goes from index 1 to 0, the second wraps to index 11, shown as 12/12.
    test.TapOn("Counter/Back");
    test.TapOn("Counter/Back");
    EXPECT_EQ(Number(), u"12/12");
    list->SetLogicalPageNum(3);
    EXPECT_EQ(list->currentPanelIndex(), 2);
}

TEST_F(Lists, FewPagesShowCentredPointsAndOnePageNothing) {
    SetPages(3);
    list->MoveForward();
    EXPECT_EQ(FrameWidth(), 70.0f);
    // With the second of three pages current, the middle point is lit; the two points without a
    // page get the "_air" sprite.
    const std::array looks{"_page_off", "_page_on", "_page_off", "_air", "_air"};
    for (int i = 0; i < 5; ++i) {
        const auto point = window->Find(fmt::format("Counter/Points/Point{}", i));
        EXPECT_EQ(point->Get<engine::UISprite>()->spriteName, looks[i]);
        // Three points 20 apart lie at -20, 0 and 20, centred on zero; the unused ones are not
        // checked.
        if (i < 3) EXPECT_EQ(point->position().x, 20.0f * (i - 1));
    }

    SetPages(1);
    int refused = 0;
    list->SetDelegateWhenNoMoveForward([&](int, int, int, int) { ++refused; });
    // A single page has nowhere to turn, so the call returns false and runs the refusal delegate
    // instead.
    EXPECT_FALSE(list->MoveForward());
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(FrameWidth(), 50.0f);
    EXPECT_FALSE(window->Find("Counter/Forward")->active());
}

TEST_F(Lists, TabsWrapOnlyWhenAsked) {
    const auto tabs = root->Add<TabControl>();
    std::vector<int> changes;
    tabs->SetPrefabChildTag(root->Add<PrefabChildTag>());
    tabs->ChangeSelectTabMethod = [&](int tab) { changes.push_back(tab); };
    tabs->ChangeNextTag(true);
    tabs->TabNum = 4;
    tabs->set_SelectIndex(0);
    tabs->ChangePrebTag(false);
    tabs->ChangePrebTag(true);
    tabs->ChangeNextTag(false);
    tabs->ChangeNextTag(true);
    // The 3 is the wrap back from tab 0 and the last 0 the wrap forward from tab 3. The calls with
    // false at either end add nothing.
    EXPECT_EQ(changes, (std::vector{0, 3, 0}));
}

TEST(ListData, ARememberedCursorFallsBackToTheLastEntry) {
    // The record asks for page 1, row 4, which is entry 1 * 6 + 4 = 10. Twelve entries contain it.
    // With 8, the last entry is 7, or page 1, row 1; with 6 it is page 0, row 5. An empty list
    // leaves the record as it was.
    const struct {
        int pages, count;
        std::pair<int, int> mended;
    } cases[] = {{2, 12, {1, 4}}, {3, 8, {1, 1}}, {3, 6, {0, 5}}, {1, 3, {0, 2}}, {2, 0, {1, 4}}};
    for (const auto& each : cases) {
        JarListPage jars;
        const auto data = jars.Make(each.pages, each.count);
        EXPECT_EQ(data->totalValidDataNum, each.count);
        CursorRecordData record;
        record.Set(1, 4);
        jars.CorrectCursorPosition(jars.CheckCursorPosition(*data, record), *data, record);
        EXPECT_EQ(std::pair(record.GetPage(), record.GetCursor()), each.mended) << each.count;
    }
}

}  // namespace
}  // namespace kx::test
