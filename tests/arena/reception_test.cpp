#include <gmock/gmock.h>

#include "app/field/kx_main_save.hpp"
#include "app/input/kx_cmdarg.hpp"
#include "arena/battle_load_name_regi_ui.hpp"
#include "arena/battle_load_reception_ui.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/mos_team_arange.hpp"
#include "battle/core/kx_battle.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "support/touch_bounds.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/message/i_name_input_window.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx::test {
namespace {

using testing::ElementsAre;
using Status = eBLRUIStatus;
using RankStatus = CtrlRankList::eRankListStatus;
using namespace mos_team_arange;

Link<iBattleLoadReceptionUI> Reception() { return StateFlowBaseTemplate<iBattleLoadReceptionUI, eBLRUIStatus>::Get(); }

/// Larkmead's ring with the arena master's three in team 0 and 500 gold, the reception opened by the arena command as
/// Hollis's talk opens it.
class ReceptionScreen : public testing::Test {
protected:
    ReceptionScreen() {
        for (const int id : {510, 511, 512}) stock.AddStock(id);
        party.set_Money(500);
        arg = {};
        // The ring's encounter tables, which its hall loads with the battles it allows.
        kx_battle::LoadBattleDataFile(file::LoadFile2("chara/battle.pac"));
    }

    void Open() {
        ASSERT_TRUE(field.Finish(kx_menu::KXCommandInit(KX_CMD_KAKUTOUJYO)));
        EXPECT_EQ(MonsTeamRankKey(0, 0), 0) << "opens the screen";
        ASSERT_TRUE(field.StepUntil([] { return Reception(); }, 10));
        EXPECT_EQ(MonsTeamRankKey(0, 0), 0) << "and waits for it";
    }
    /// The message now shown, once it is.
    bool Says(int number) {
        return field.StepUntil([&] { return Reception() && Reception()->MessageNumbers() == std::vector<int>{number}; },
                               120);
    }
    /// Taps the message window until `done`.
    bool TapUntil(const std::function<bool()>& done) {
        for (int tap = 0; tap < 8; ++tap) {
            if (field.StepUntil(done, 30)) return true;
            field.Tap({320.0f, 480.0f});
        }
        return field.StepUntil(done, 30);
    }
    void Answer(bool yes) {
        field.Step(30);
        field.TapOn(yes ? "Left" : "Right");
    }
    bool InRankList() {
        return TapUntil(
            [] { return Reception() && Reception()->RankList().CurrentStatus() == RankStatus::UpdateMain; });
    }
    /// The command ends with the screen gone, and its locks given back.
    bool Gone() {
        const bool gone =
            TapUntil([] { return !Reception(); }) && field.StepUntil([] { return MonsTeamRankKey(0, 0) == 1; }, 10);
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
        return gone;
    }

    TestField field{"m01"};
    CMonsterTeamData& stock = kx_main::SaveData().MonsterTeam;
    CUserData& party = kx_main::SaveData().UserData;
    KX_CMDARG& arg = kx_menu::GetCmdArgInfo();
};

// No rank won: the greeting, the lowest rank offered, the list with only G open and chosen, its fee paid, and the
// three bouts recorded for the event.
TEST_F(ReceptionScreen, TheFirstVisitOffersRankGAndRecordsItsBouts) {
    Open();
    ASSERT_TRUE(Says(17000));
    ASSERT_TRUE(TapUntil([&] { return Reception()->MessageNumbers() == std::vector<int>{17010}; }));
    Answer(true);
    ASSERT_TRUE(InRankList());
    EXPECT_EQ(Reception()->rankListWindow->GetPressRadioBtn(), BL_RANK_G);
    EXPECT_EQ(Reception()->rankListWindow->GetPressRadioBtnLabelName(), u"Rank G");
    for (int row = 0; row < BL_RANK_NUM; ++row) EXPECT_EQ(iRankListWindow::IsOpenRow(row), row == BL_RANK_G) << row;
    field.Step(20);
    field.TapOn("Fix");
    ASSERT_TRUE(Says(17150));
    Answer(true);
    ASSERT_TRUE(Gone());
    EXPECT_EQ(party.Money(), 400);
    EXPECT_EQ(arg.endact, KX_CMDENDACT_BTLLOAD_ENEMY);
    EXPECT_THAT(std::span(arg.endvol).first(4), ElementsAre(0, 0, arg.endvol[2], 9100));
    EXPECT_GT(arg.endvol[4], 0) << "the first bout's opponents";
}

// The chosen row and the fix button's background blink while a rank is chosen. Once one is, both stop: the row on the
// colour of a chosen row, the background on its tween's last colour.
TEST_F(ReceptionScreen, TheChosenRowAndTheFixButtonStopBlinkingOnceARankIsChosen) {
    Open();
    ASSERT_TRUE(TapUntil([&] { return Reception()->MessageNumbers() == std::vector<int>{17010}; }));
    Answer(true);
    ASSERT_TRUE(InRankList());
    const auto rowObject = engine::scene::Find("RankList(Clone)/Ranks/Row7");
    const auto background = engine::scene::Find("RankList(Clone)/Fix/Background");
    ASSERT_TRUE(rowObject && background);
    const Link<UIRadioButton> row = rowObject->Get<UIRadioButton>();
    ASSERT_TRUE(row && row->target);
    // The look of a row that blinks, and of a button that glows.
    row->trueColor = {Color{1.0f, 0.9f, 0.5f, 1.0f}, Color{0.6f, 0.5f, 0.2f, 1.0f}};
    row->targetTweenColor = row->target->object().Add<engine::TweenColor>();
    row->targetTweenColor->from = row->trueColor.from;
    row->targetTweenColor->to = row->trueColor.to;
    const Link<engine::TweenColor> glow = background->Add<engine::TweenColor>();
    glow->to = Color{0.4f, 0.8f, 1.0f, 1.0f};
    for (engine::TweenColor* tween : {row->targetTweenColor.get(), glow.get()})
        tween->style = engine::UITweener::Style::PingPong;
    Reception()->rankListWindow->BlinkEnable(true);
    EXPECT_TRUE(row->targetTweenColor->enabled());
    EXPECT_TRUE(glow->enabled());

    field.Step(20);
    field.TapOn("Fix");
    ASSERT_TRUE(Says(17150));
    EXPECT_FALSE(row->targetTweenColor->enabled());
    // Both as dark as the screen behind the fee's question.
    EXPECT_EQ(row->target->color, row->targetTweenColor->from);
    EXPECT_NE(row->targetTweenColor->from, row->trueColor.from);
    EXPECT_FALSE(glow->enabled());
    EXPECT_EQ(glow->color(), glow->to);
    Answer(false);
    ASSERT_TRUE(Gone());
}

// The book heads its columns, gives each rank its entry fee and a won rank, fought again for nothing, "Free"; its
// frame ends above the close button in the screen's corner.
TEST_F(ReceptionScreen, TheBookShowsEachRanksFeeAndAWonRankAsFree) {
    kx_main::SaveData().Scenario.SetBitFlag(175, true);  // rank G won
    Open();
    ASSERT_TRUE(TapUntil([&] { return Reception()->MessageNumbers() == std::vector<int>{17010}; }));
    Answer(true);
    ASSERT_TRUE(InRankList());
    field.Step(20);
    const auto text = [](std::string_view path) {
        const auto object = engine::scene::Find(std::string("RankList(Clone)/") + std::string(path));
        const auto label = object ? object->Get<engine::UILabel>() : nullptr;
        return label && object->active() ? label->processedText() : u"<not shown>";
    };
    EXPECT_EQ(text("FeeHeading"), u"Entry fee");
    EXPECT_EQ(text("Ranks/Row6/Label"), u"Rank F");
    EXPECT_EQ(text("Ranks/Row6/Gold"), u"200 G");
    EXPECT_EQ(text("Ranks/Row0/Gold"), u"1000 G");
    EXPECT_EQ(text("Ranks/Row6/Free"), u"<not shown>");
    EXPECT_EQ(text("Ranks/Row7/Gold"), u"<not shown>");
    EXPECT_EQ(text("Ranks/Row7/Free"), u"Free");

    const auto frame = engine::scene::Find("RankList(Clone)/Frame");
    const auto close = TouchBounds("Close_Btn(Clone)");
    ASSERT_TRUE(frame && close);
    EXPECT_GT(frame->position().y - frame->worldScale().y * 0.5f, close->max().y) << "the frame's bottom edge";
}

// Short of the fee: asked to choose another, No says goodbye and records nothing; No to the first question too.
TEST_F(ReceptionScreen, GoldShortAndNoRecordNothing) {
    party.set_Money(50);
    Open();
    ASSERT_TRUE(TapUntil([&] { return Reception()->MessageNumbers() == std::vector<int>{17010}; }));
    Answer(true);
    ASSERT_TRUE(InRankList());
    field.Step(20);
    field.TapOn("Fix");
    ASSERT_TRUE(Says(17150));
    Answer(true);
    ASSERT_TRUE(Says(17160));
    Answer(false);
    ASSERT_TRUE(Says(17161));
    ASSERT_TRUE(Gone());
    EXPECT_EQ(party.Money(), 50);
    EXPECT_EQ(arg.endact, KX_CMDENDACT_NONE);

    Open();
    ASSERT_TRUE(TapUntil([&] { return Reception()->MessageNumbers() == std::vector<int>{17010}; }));
    Answer(false);
    ASSERT_TRUE(Says(17021));
    ASSERT_TRUE(Gone());
    EXPECT_EQ(arg.endact, KX_CMDENDACT_NONE);
}

// Once rank F is won the greeting leads to the two-button menu, whose close says goodbye; with S won every message is
// the second set's.
TEST_F(ReceptionScreen, WithRankFWonTheMenuComesAndWithSWonTheSecondSet) {
    kx_main::SaveData().Scenario.SetBitFlag(176, true);
    Open();
    ASSERT_TRUE(Says(17000));
    ASSERT_TRUE(TapUntil([] { return Reception()->CurrentStatus() == Status::UpdateMenuSelect; }));
    field.Step(20);
    field.TapOn("Close");
    ASSERT_TRUE(Says(17011));
    ASSERT_TRUE(Gone());
    EXPECT_EQ(arg.endact, KX_CMDENDACT_NONE);

    for (int bit = 175; bit <= 182; ++bit) kx_main::SaveData().Scenario.SetBitFlag(bit, true);
    Open();
    ASSERT_TRUE(Says(17500));
}

// With rank F won and B not, the bouts go with team 0 and no team is asked for, on the list that opens on rank E; the
// own-team match asks whether the party is ready, then records team 0 for the party to fight.
TEST_F(ReceptionScreen, WithFWonTheBoutsGoWithTeamZeroAndTheOwnTeamMatchIsRecorded) {
    kx_main::SaveData().Scenario.SetBitFlag(175, true);
    kx_main::SaveData().Scenario.SetBitFlag(176, true);
    const auto menu = [&] {
        Open();
        ASSERT_TRUE(TapUntil([] { return Reception()->CurrentStatus() == Status::UpdateMenuSelect; }));
        EXPECT_EQ(Reception()->MessageNumbers(), std::vector<int>{17020});
        field.Step(20);
    };
    ASSERT_NO_FATAL_FAILURE(menu());
    field.TapOn("ReceptionMenu(Clone)/High");
    ASSERT_TRUE(InRankList());
    EXPECT_EQ(Reception()->TeamId(), 0);
    EXPECT_EQ(Reception()->rankListWindow->GetPressRadioBtn(), BL_RANK_E) << "the next rank to challenge";
    for (int row = 0; row < BL_RANK_NUM; ++row) EXPECT_EQ(iRankListWindow::IsOpenRow(row), row >= BL_RANK_E) << row;
    field.Step(20);
    field.TapOn("Close");
    ASSERT_TRUE(Says(17021));
    ASSERT_TRUE(Gone());
    EXPECT_EQ(arg.endact, KX_CMDENDACT_NONE);

    ASSERT_NO_FATAL_FAILURE(menu());
    field.TapOn("ReceptionMenu(Clone)/Low");
    ASSERT_TRUE(Says(17110));
    Answer(true);
    ASSERT_TRUE(Says(17112));
    ASSERT_TRUE(Gone());
    EXPECT_EQ(arg.endact, KX_CMDENDACT_BTLLOAD_MYTEAM);
    EXPECT_EQ(arg.endvol[0], 0);
    EXPECT_EQ(party.Money(), 500) << "the own-team match is free";
}

// A rank list whose stored object has no radio panel cannot fix a rank: the list stays.
TEST_F(ReceptionScreen, ARankListWithoutItsPanelRefusesTheFix) {
    Open();
    ASSERT_TRUE(TapUntil([&] { return Reception()->MessageNumbers() == std::vector<int>{17010}; }));
    Answer(true);
    ASSERT_TRUE(InRankList());
    Reception()->rankListWindow->windowPrefabTag->areaItemPanelList.clear();
    EXPECT_EQ(Reception()->rankListWindow->GetPressRadioBtn(), -1);
    EXPECT_EQ(Reception()->rankListWindow->GetPressRadioBtnLabelName(), u"");
    Reception()->rankListWindow->PressFixBtn();
    field.Step(10);
    EXPECT_EQ(Reception()->RankList().CurrentStatus(), RankStatus::UpdateMain);
    EXPECT_EQ(party.Money(), 500);
}

// A reception that goes with its scene before its own end gives back the input it held and lets the command end.
TEST_F(ReceptionScreen, GoneBeforeItsEndItGivesBackItsLocks) {
    Open();
    ASSERT_TRUE(field.StepUntil([] { return engine::UICamera::GetLockCount() > 0; }, 10) && Reception())
        << "holds the field's input while its windows come";
    Reception()->object().Destroy();
    field.Step(2);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_EQ(MonsTeamRankKey(0, 0), 1);

    Open();
    ASSERT_TRUE(TapUntil([&] { return Reception()->MessageNumbers() == std::vector<int>{17010}; }));
    Answer(true);
    ASSERT_TRUE(InRankList());
    field.Step(20);
    field.TapOn("Fix");
    ASSERT_TRUE(field.StepUntil([] { return engine::UICamera::GetLockCount() > 0; }, 5)) << "the rank list's own lock";
    Reception()->object().Destroy();
    field.Step(2);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_EQ(test::TakeErrorText(), "");
}

Link<iBattleLoadNameRegiUI> NameRegi() { return StateFlowBaseTemplate<iBattleLoadNameRegiUI, eBLNRUIStatus>::Get(); }

/// Only `word` among the names that are refused.
void RefuseOnly(std::string_view word) {
    const std::string text = std::string(word) + '\0';
    std::string file = {
        1, 0, 8, 0, static_cast<char>(50000 & 0xFF), static_cast<char>(50000 >> 8), static_cast<char>(text.size()), 0};
    MessageManager::SetCommonMsgBuff(MessageManager::SetBuff(BytePtr::FromText(file + text)));
}

// The team's name on the letter keys: a refused name is quoted and kept for another try, the close button names
// nothing, and a decided name is the team's.
TEST(NameRegistration, ARefusedNameIsKeptAndOnlyADecidedOneNamesTheTeam) {
    RefuseOnly("AB");  // kept over the field's own messages
    TestField field{"m01"};
    CMonsterTeamData& stock = kx_main::SaveData().MonsterTeam;
    const std::u16string before = stock.GetTeamName(0);
    KX_CMDARG& arg = kx_menu::GetCmdArgInfo();
    arg = {};
    const auto open = [&] {
        nameregi::KxNameRegistInit(nullptr, u"", 18, 32);
        EXPECT_EQ(nameregi::KxNameRegistKey(0, 0), 0);
        return field.StepUntil(
            [] {
                nameregi::KxNameRegistKey(0, 0);
                return NameRegi() && NameRegi()->CurrentStatus() == eBLNRUIStatus::UpdateInput;
            },
            60);
    };
    const auto type = [&](int second_key) {
        field.Step(20);
        field.TapOn("Alphabet/Keys/Key0");
        field.TapOn(fmt::format("Alphabet/Keys/Key{}", second_key));
        field.Step(5);
        field.TapOn("Decide");
    };
    const auto ends = [&](int result) {
        return field.StepUntil([&] { return nameregi::KxNameRegistKey(0, 0) == result; }, 120);
    };

    ASSERT_TRUE(open());
    type(1);
    ASSERT_TRUE(field.StepUntil(
        [] { return NameRegi() && NameRegi()->CurrentStatus() == eBLNRUIStatus::UpdateProhibitWord; }, 30));
    field.Step(30);
    const auto control = MessageWindowUtility::Control();
    ASSERT_TRUE(control && control->WindowControl());
    EXPECT_NE(engine::ToUtf8(control->WindowControl()->GetLabelText()).find("AB"), std::string::npos);
    field.Tap({320.0f, 500.0f});
    ASSERT_TRUE(
        field.StepUntil([] { return NameRegi() && NameRegi()->CurrentStatus() == eBLNRUIStatus::UpdateInput; }, 60));
    EXPECT_EQ(NameRegi()->mNameInputWindow->GetName(), u"AB") << "the text stays";
    field.Step(20);
    field.TapOn("Close");
    ASSERT_TRUE(ends(1));
    EXPECT_EQ(arg.endvol[0], 1);
    EXPECT_EQ(stock.GetTeamName(0), before);

    ASSERT_TRUE(open());
    type(2);
    ASSERT_TRUE(ends(2));
    EXPECT_EQ(arg.endvol[0], 0);
    EXPECT_EQ(stock.GetTeamName(0), u"AC");
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// A name entry that goes with its scene while a decide press holds the input gives the input and its talk set back,
// and the command ends without a name.
TEST(NameRegistration, GoneBeforeItsEndItGivesBackTheInputAndEndsWithoutAName) {
    TestField field{"m01"};
    CMonsterTeamData& stock = kx_main::SaveData().MonsterTeam;
    const std::u16string before = stock.GetTeamName(0);
    KX_CMDARG& arg = kx_menu::GetCmdArgInfo();
    arg = {};
    nameregi::KxNameRegistInit(nullptr, u"", 18, 32);
    ASSERT_TRUE(field.StepUntil(
        [] {
            nameregi::KxNameRegistKey(0, 0);
            return NameRegi() && NameRegi()->CurrentStatus() == eBLNRUIStatus::UpdateInput;
        },
        60));
    field.Step(20);
    field.TapOn("Alphabet/Keys/Key0");
    iNameInputWindow& input = *NameRegi()->mNameInputWindow;
    input.PressDesideBtn();
    ASSERT_GT(engine::UICamera::GetLockCount(), 0) << "the decide press holds the input";
    NameRegi()->object().DestroyNow();
    field.Step(2);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_FALSE(TalkMsgManager::GetMsgData()) << "no talk set stays selected";
    EXPECT_TRUE(field.StepUntil([] { return nameregi::KxNameRegistKey(0, 0) == 1; }, 5));
    EXPECT_EQ(arg.endvol[0], 1);
    EXPECT_EQ(stock.GetTeamName(0), before);
    EXPECT_EQ(test::TakeErrorText(), "");
}

}  // namespace
}  // namespace kx::test
