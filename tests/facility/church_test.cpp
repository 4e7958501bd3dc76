#include <sys/resource.h>

#include <csignal>

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_label.hpp"
#include "facility/church_ctrl_pray.hpp"
#include "facility/church_ctrl_treat.hpp"
#include "facility/church_pray_window.hpp"
#include "facility/church_ui.hpp"
#include "facility/church_windows.hpp"
#include "facility/kx_church.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_common_process.hpp"
#include "save/save_data_accessor.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/ux_global_setting.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx::test {
namespace {

using Status = eChurchUIStatus;
using Kind = ChurchTreatWindow::eTreatKind;
using enum eSaveCommonProcess;
using SaveDataAccessor::ForNormal::exist;

Link<ChurchUI> Church() { return StateFlowBaseTemplate<ChurchUI, eChurchUIStatus>::Get(); }

std::u16string Words() { return MessageWindowManager::Instance()->Controller()->GetText(); }
bool Says(std::u16string_view text) { return Words().find(text) != std::u16string::npos; }

/// Larkmead, with its chapel keeper's church opened by the command menu's church mode.
class ChurchTest : public testing::Test {
protected:
    ChurchTest() {
        if (!kx_menu::GetCmdEnvInfo().m_scene) kx_menu::GetCmdEnvInfo().m_scene = &scene;
    }

    void Open(int priest = 1) {
        kx_menu::GetCmdArgInfo().initvol[0] = priest;
        ASSERT_TRUE(field.Finish(kx_menu::KXCommandInit(KX_CMD_CHURCH)));
        ASSERT_TRUE(Church());
        ASSERT_TRUE(StepTo(Status::CommandPreMessage));
        field.Step(10);
    }

    /// Past the greeting, to the top menu.
    void OpenTopMenu() {
        Open();
        Tap("MessageWindow(Clone)");
        ASSERT_TRUE(StepTo(Status::CommandTopMenu));
        field.Step(10);
    }

    /// The revival asked for the first row of the list, at the price shown, and agreed to, up to the keeper's last
    /// words while the bell rings.
    void AskRevival(std::u16string_view price) {
        OpenTopMenu();
        Tap("Death");
        ASSERT_TRUE(StepTo(Status::CommandTreatDeath));
        field.Step(20);
        Tap("Row1");
        ASSERT_TRUE(field.StepUntil([&] { return Says(price); }, 60));
        Tap("Left");
        ASSERT_TRUE(field.StepUntil([] { return Says(u"ring"); }, 60));
    }

    bool StepTo(Status status, int frames = 600) {
        return field.StepUntil([&] { return Church() && Church()->CurrentStatus() == status; }, frames);
    }
    bool StepToPray(ChurchCtrlPray::ePrayStatus status, int frames = 600) {
        return field.StepUntil([&] { return Church() && Pray().Status() == status; }, frames);
    }
    ChurchCtrlPray& Pray() { return *church_ctrl_pray(); }
    ChurchCtrlPray* church_ctrl_pray();

    /// Taps an object once it is on the screen.
    void Tap(std::string_view name) {
        const bool shown = field.StepUntil(
            [&] {
                try {
                    field.Locate(name);
                    return true;
                } catch (const std::exception&) {
                    return false;
                }
            },
            120);
        if (!shown) field.Screenshot("church_missing");
        field.TapOn(name);
        field.Step(8);
    }
    /// Leaves with the keeper's farewell and waits until the screen has gone.
    bool LeaveWithFarewell() {
        if (!StepTo(Status::CommandLeaveChurchMessage)) return false;
        EXPECT_TRUE(Says(u"Go gently"));
        Tap("MessageWindow(Clone)");
        return field.StepUntil([] { return !Church(); }, 300);
    }

    std::u16string Text(std::string_view path) {
        const auto object = Church()->prayWindow->windowInstance->Find(path);
        return object ? std::u16string(object->Get<engine::UILabel>()->text()) : u"(none)";
    }

    TestField field{"m01", 0, {"church"}};
    kxCScene& scene = mloop::GetMainScene();
    CKxSaveData& root = kx_main::SaveData();
    CUserData& party = root.UserData;
};

ChurchCtrlPray* ChurchTest::church_ctrl_pray() { return Church()->PrayController(); }

TEST(ChurchRules, PricesFollowTheLevelShown) {
    const struct {
        Kind kind;
        int level, price;
    } cases[] = {{Kind::Death, 1, 10},   {Kind::Death, 2, 10},    {Kind::Death, 5, 20},
                 {Kind::Death, 20, 210}, {Kind::Death, 99, 4910}, {Kind::Poison, 1, 5},
                 {Kind::Poison, 99, 5},  {Kind::Curse, 40, 1200}, {Kind::Curse, 1, 30}};
    for (const auto& c : cases) EXPECT_EQ(ChurchCtrlTreat::CalcPayGold(c.kind, c.level), c.price) << c.level;
    EXPECT_EQ(ChurchUI::PriestTypeOf(2), 2);
    EXPECT_EQ(ChurchUI::PriestTypeOf(7), 1);
    EXPECT_EQ(ChurchUI::PriestTypeOf(-1), 1);
}

// The greeting follows the time band, 6:00 to 18:00 being the day's; the device back key on the top menu leaves as
// the close button does, and the field's display is hidden until the church has gone.
TEST_F(ChurchTest, GreetsByTheHourAndLeavesByTheBackKey) {
    const struct {
        float hour;
        std::u16string_view greeting;
    } cases[] = {{17.98f, u"The bell rang by itself"},
                 {18.0f, u"The lamp is still lit, whatever the hour"},
                 {5.98f, u"The lamp is still lit, whatever the hour"}};
    for (const auto& c : cases) {
        scene.NowTime = c.hour;
        Open();
        EXPECT_TRUE(Says(c.greeting)) << c.hour;
        EXPECT_EQ(Church()->MsgPriestID(), 1100);
        Tap("MessageWindow(Clone)");
        ASSERT_TRUE(StepTo(Status::CommandTopMenu));
        EXPECT_EQ(FieldGUIManager::Get()->hideRequestTop(), FieldGUIManager::HideRequestPatturn::HideAll);
        field.Back();
        ASSERT_TRUE(LeaveWithFarewell()) << c.hour;
        EXPECT_EQ(kx_church::ChurchMenuKey(0, 0), 1);
        EXPECT_NE(FieldGUIManager::Get()->hideRequestTop(), FieldGUIManager::HideRequestPatturn::HideAll);
    }
}

// A fallen member at party position 0, level 20: his revival costs 210, which 209 gold cannot pay, so his row takes
// no touch; with 210 the keeper revives him, takes the gold, and the field's character becomes him.
TEST_F(ChurchTest, RevivalIsPricedByLevelAndGivesTheFieldBackToTheLeader) {
    const std::array<int, kCharaCount> line = {1, 0, -1, -1};
    party.SetPartyLine(line);
    ASSERT_EQ(party.GetPartyOrder(0), 1);
    party.ParamData[1].Level = 19;
    party.ParamData[1].HP.now = 0;
    party.set_PlayerName(u"Wilmot");
    ASSERT_EQ(scene.GetControlCharaID(), 0);

    party.set_Money(209);
    OpenTopMenu();
    Tap("Death");
    ASSERT_TRUE(StepTo(Status::CommandTreatDeath));
    field.Step(20);
    const auto row = Church()->treatWindow->windowInstance->Find("Row1");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->FindInTree("Label_GPoint01")->Get<engine::UILabel>()->text(), u"210 G");
    EXPECT_FALSE(row->Get<engine::BoxCollider>()->enabled()) << "209 gold cannot pay for it";
    // Each row names the member at its place in the line, not the character of that number.
    const auto name = [&](int n) {
        return std::u16string(Church()
                                  ->treatWindow->windowInstance->Find(fmt::format("Row{}", n))
                                  ->FindInTree(ChurchTreatWindow::NAME_LABEL)
                                  ->Get<engine::UILabel>()
                                  ->text());
    };
    EXPECT_EQ(name(1), u"Brumo");
    EXPECT_EQ(name(2), u"Wilmot");
    EXPECT_EQ(Church()
                  ->treatWindow->windowInstance->Find("Row2")
                  ->FindInTree("Label_GPoint02")
                  ->Get<engine::UILabel>()
                  ->text(),
              u"No need");
    field.Screenshot("church_treat");
    Tap("Row1");
    EXPECT_EQ(Church()->CurrentStatus(), Status::CommandTreatDeath) << "the touch is refused";
    Tap("BackClose_Btn(Clone)/Close");
    ASSERT_TRUE(LeaveWithFarewell());

    party.set_Money(210);
    ASSERT_NO_FATAL_FAILURE(AskRevival(u"210 G"));
    // The bell rings on the keeper's last words, which claim nothing before it has rung: while they stand, the list
    // still shows him fallen, and once he lives it shows him so, and the purse what is left, as it counts down.
    field.Step(30);
    EXPECT_EQ(party.GetHpNowEasy(1), 0) << "the first words wait for a tap";
    Tap("MessageWindow(Clone)");
    EXPECT_TRUE(Says(u"The bell rings out for Brumo")) << testing::PrintToString(engine::ToUtf8(Words()));
    const auto brumo = [&] { return Church()->treatWindow->windowInstance->Find("Row1"); };
    const auto rowSays = [&](std::string_view label) {
        return std::u16string(brumo()->FindInTree(label)->Get<engine::UILabel>()->text());
    };
    EXPECT_EQ(rowSays("Label_Dead"), u"Fallen");
    EXPECT_TRUE(brumo()->FindInTree("Label_Dead")->active());
    ASSERT_TRUE(field.StepUntil([&] { return party.GetHpNowEasy(1) > 0; }, 900)) << "the jingle and the healing";
    field.Step(1);
    EXPECT_EQ(Church()->CurrentStatus(), Status::CommandTreatDeath) << "the purse still counts";
    EXPECT_FALSE(brumo()->FindInTree("Label_Dead")->active()) << "no longer shown fallen";
    EXPECT_EQ(rowSays("Label_GPoint01"), u"No need");
    EXPECT_FALSE(brumo()->Get<engine::BoxCollider>()->enabled()) << "the rows stay shut while the purse counts";
    field.Screenshot("church_revived");
    ASSERT_TRUE(StepTo(Status::CommandTopMenu, 900)) << "the count of the purse";
    EXPECT_GT(party.GetHpNowEasy(1), 0);
    EXPECT_EQ(party.Money(), 0);
    field.Step(5);
    EXPECT_EQ(scene.GetControlCharaID(), 1) << "the revived leader walks the field";
}

// The hero revived at the head of the line takes the field back from Brumo, though the data holds no extra motions
// of his to read for it.
TEST_F(ChurchTest, ARevivedLeaderWithoutExtraMotionsTakesTheFieldBack) {
    party.ParamData[0].HP.now = 0;
    scene.ChangeChara(1);
    ASSERT_EQ(scene.GetControlCharaID(), 1);
    party.set_Money(100);
    ASSERT_NO_FATAL_FAILURE(AskRevival(u"10 G"));
    field.Step(30);
    Tap("MessageWindow(Clone)");
    ASSERT_TRUE(StepTo(Status::CommandTopMenu, 900));
    EXPECT_GT(party.GetHpNowEasy(0), 0);
    field.Step(5);
    EXPECT_EQ(scene.GetControlCharaID(), 0) << "the first living member walks the field";
}

// The experience panel and the lists follow each member's state: a member grown as far as can be says so, and a
// fallen one is drawn in the dead colour; the poisoned are touched in the poison list, even when fallen, while a
// living poisoned member cannot be revived. Curing costs 5 and clears the poison.
TEST_F(ChurchTest, TheListsFollowWhatAilsEachMember) {
    party.ParamData[1].Level = 98;
    party.ParamData[1].HP.now = 0;
    party.SetStatusInfo(0, ChurchTreatWindow::kPoisonBits, true);
    party.SetStatusInfo(1, ChurchTreatWindow::kPoisonBits, true);
    party.set_Money(5000);  // his revival at level 99 costs 4910
    OpenTopMenu();
    const auto panel = Church()->topExpWindow->windowInstance->FindInTree("Church_Top2(Clone)");
    ASSERT_TRUE(panel);
    const auto row = [&](int n) { return panel->Find(fmt::format("win_12_{}", n)); };
    EXPECT_EQ(row(2)->FindInTree("Label")->Get<engine::UILabel>()->text(), u"Grown as\nfar as can be");
    EXPECT_EQ(row(2)->FindInTree("Label")->Get<engine::UILabel>()->color, UxGlobalSetting::COLOR_DEAD);
    EXPECT_FALSE(row(3)->active() || row(4)->active()) << "a party of two";

    const auto status = [&](int n) {
        const auto entry = Church()->treatWindow->windowInstance->Find(fmt::format("Row{}", n));
        return std::pair{std::u16string(entry->FindInTree("Label_Dead")->Get<engine::UILabel>()->text()),
                         entry->Get<engine::BoxCollider>()->enabled()};
    };
    Tap("Death");
    ASSERT_TRUE(StepTo(Status::CommandTreatDeath));
    field.Step(20);
    EXPECT_EQ(status(1), std::pair(std::u16string(u"Poisoned"), false)) << "the living cannot be revived";
    EXPECT_EQ(status(2), std::pair(std::u16string(u"Fallen"), true));
    Tap("BackClose_Btn(Clone)/Back");
    Tap("MessageWindow(Clone)");
    ASSERT_TRUE(StepTo(Status::CommandTopMenu));
    field.Step(10);

    Tap("Poison");
    ASSERT_TRUE(StepTo(Status::CommandTreatPoison));
    field.Step(20);
    EXPECT_EQ(status(1), std::pair(std::u16string(u"Poisoned"), true));
    EXPECT_EQ(status(2), std::pair(std::u16string(u"Poisoned"), true)) << "fallen, and poisoned";
    Tap("Row1");
    ASSERT_TRUE(field.StepUntil([] { return Says(u"5 G"); }, 60));
    Tap("Left");
    ASSERT_TRUE(field.StepUntil([] { return Says(u"Bitter water"); }, 60));
    Tap("MessageWindow(Clone)");
    EXPECT_TRUE(Says(u"The bell rings out, and the water")) << testing::PrintToString(engine::ToUtf8(Words()));
    ASSERT_TRUE(StepTo(Status::CommandTopMenu, 900));
    EXPECT_FALSE(party.CheckStatusInfo(0, ChurchTreatWindow::kPoisonBits));
    EXPECT_TRUE(party.CheckStatusInfo(1, ChurchTreatWindow::kPoisonBits));
    EXPECT_EQ(party.Money(), 4995);
}

// Praying into the second log writes slot 1 with the play time that the row of the journey showed, and only then are
// the road saves gone.
TEST_F(ChurchTest, PrayerWritesTheChosenLogAndThenDropsTheRoadSaves) {
    root.Scenario.SetBitFlag(711, true);
    ASSERT_TRUE(SaveCommonProcess::StartSave(AutoSlot, eAutoSaveType::MapJump, -1, false, false, -1, "m01"));
    ASSERT_TRUE(exist(AutoSlot) && exist(ClearDataBackupSlot));
    party.set_Money(321);
    root.Scenario.SetBitFlag(601, true);  // a cleared game, never yet saved so

    OpenTopMenu();
    Tap("Pray");
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateSelectPray));
    field.Step(10);
    field.Screenshot("church_pray_first");
    Tap("MessageWindow(Clone)");
    field.Screenshot("church_pray_ask");
    Tap("Left");
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateSelectSavefile));
    field.Step(20);
    field.Screenshot("church_pray_slots");
    // While a log is chosen the rest of the screen is dimmed, and the logs and their buttons are not.
    const auto value = [](const engine::Color& c) { return std::max({c.r, c.g, c.b}); };
    EXPECT_FLOAT_EQ(value(Church()->titleWindow->windowPrefabTag->textList.front()->color),
                    ColorChangerSettings::DEFAULT_DARKNESS_RATE());
    const auto rowName = Church()->prayWindow->windowInstance->Find(
        "WritingOfAdventure(Clone)/list02_pos/save_data02/btn_02/Label_1Name");
    ASSERT_TRUE(rowName);
    EXPECT_FLOAT_EQ(value(rowName->Get<engine::UILabel>()->color), 1.0f);
    EXPECT_EQ(Text("WritingOfAdventure(Clone)/list02_pos/save_data02/btn_02/Label_1Name"), u"2：Empty log");
    EXPECT_TRUE(Text("WritingOfAdventure(Clone)/list04_pos/save_data04/btn_02/Label_1Name").ends_with(u"★"));
    // The back key answers No to the question before writing, and the logs are offered again.
    Tap("list02_pos/save_data02/btn_02/Touch");
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateCheckOverWriting));
    field.Step(10);
    field.Back();
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateSelectSavefile));
    field.Step(20);
    Tap("list02_pos/save_data02/btn_02/Touch");
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateCheckOverWriting));
    EXPECT_EQ(Pray().WriteId(), 1);
    EXPECT_TRUE(Says(u"Write into log 2?"));
    const std::u16string shownTime = Text("WritingOfAdventure(Clone)/list04_pos/save_data04/btn_02/Label_2Time");
    Tap("Left");
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateCheckContinueAfterWriting, 900));

    CKxSaveData loaded;
    ASSERT_TRUE(loaded.Load(Slot02));
    EXPECT_EQ(loaded.UserData.Money(), 321);
    EXPECT_EQ(Text("WritingOfAdventure(Clone)/list02_pos/save_data02/btn_02/Label_2Time"), shownTime);
    EXPECT_EQ(MsgUtility::GetHourMinString(loaded.PlayTimeSec), shownTime);
    EXPECT_FALSE(exist(Slot01) || exist(Slot03));
    EXPECT_FALSE(exist(AutoSlot) || exist(ClearDataBackupSlot));
    Tap("Left");
    ASSERT_TRUE(LeaveWithFarewell());
}

// A write that fails says so, keeps the old log and the road saves, and offers the logs again; Close while the logs
// are shown leaves at once and writes nothing.
TEST_F(ChurchTest, AFailedPrayerLosesNothingAndCloseWritesNothing) {
    party.set_Money(1);
    ASSERT_TRUE(SaveCommonProcess::StartSave(Slot01, -1, false, false, -1));
    root.Scenario.SetBitFlag(711, true);
    ASSERT_TRUE(SaveCommonProcess::StartSave(AutoSlot, eAutoSaveType::MapJump, -1, false, false, -1, "m01"));
    party.set_Money(2);

    OpenTopMenu();
    Tap("Pray");
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateSelectPray));
    Tap("MessageWindow(Clone)");
    Tap("Left");
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateSelectSavefile));
    field.Step(20);
    Tap("list01_pos/save_data01/btn_02/Touch");
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateCheckOverWriting));
    EXPECT_TRUE(Says(u"Write into log 1?"));

    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit nearlyFull = {1000, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    Tap("Left");
    const bool failed = StepToPray(ChurchCtrlPray::ePrayStatus::UpdateMissWritingMessage, 900);
    setrlimit(RLIMIT_FSIZE, &limit);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(Says(u"would not take the ink"));
    CKxSaveData loaded;
    ASSERT_TRUE(loaded.Load(Slot01));
    EXPECT_EQ(loaded.UserData.Money(), 1);
    EXPECT_TRUE(exist(AutoSlot) && exist(ClearDataBackupSlot));

    Tap("MessageWindow(Clone)");
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateSelectSavefile));
    field.Step(20);
    Tap("BackClose_Btn(Clone)/Close");
    ASSERT_TRUE(LeaveWithFarewell());
    ASSERT_TRUE(loaded.Load(Slot01));
    EXPECT_EQ(loaded.UserData.Money(), 1) << "nothing written";
    EXPECT_TRUE(exist(AutoSlot));
}

// Declining to pray, to go on and then not declining to end: the adventure ends, the road save goes although nothing
// was written, and the command menu is told to return to the title.
TEST_F(ChurchTest, EndingTheAdventureDropsTheRoadSaveAndGoesToTheTitle) {
    root.Scenario.SetBitFlag(711, true);
    ASSERT_TRUE(SaveCommonProcess::StartSave(AutoSlot, eAutoSaveType::MapJump, -1, false, false, -1, "m01"));

    OpenTopMenu();
    Tap("Pray");
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateSelectPray));
    Tap("MessageWindow(Clone)");
    Tap("Right");
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateCheckContinueNoWriting));
    Tap("MessageWindow(Clone)");
    Tap("Right");
    ASSERT_TRUE(StepToPray(ChurchCtrlPray::ePrayStatus::UpdateCheckExitNoWriting));
    Tap("MessageWindow(Clone)");
    EXPECT_TRUE(Says(u"Shall your journey end"));
    Tap("Left");
    ASSERT_TRUE(StepTo(Status::CommandExitMessage));
    Tap("MessageWindow(Clone)");
    ASSERT_TRUE(StepTo(Status::CommandReturnTitleMessage, 300)) << "after the fade to black";
    EXPECT_FALSE(exist(AutoSlot));
    EXPECT_EQ(kx_menu::GetCmdArgInfo().endact, KX_CMDENDACT_GOTO_TITLE);
    Tap("MessageWindow(Clone)");
    ASSERT_TRUE(field.StepUntil([] { return !Church(); }, 300));
    EXPECT_FALSE(exist(Slot01) || exist(Slot02) || exist(Slot03));
}

// A window whose stored object cannot be read closes the church at once, and the church's mode with it.
TEST_F(ChurchTest, AWindowThatCannotBeReadClosesTheChurch) {
    ASSERT_TRUE(field.Finish(kx_menu::KXCommandInit(KX_CMD_CHURCH)));
    ASSERT_TRUE(Church());
    Church()->topMenuWindow->windowPrefabFilename = "Church/NoSuchMenu";
    Church()->topMenuWindow->UpdateRealWindowPrefabFilename();
    ASSERT_TRUE(field.StepUntil([] { return kx_church::ChurchMenuKey(0, 0) == 1; }, 120));
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("NoSuchMenu"));
    EXPECT_NE(FieldGUIManager::Get()->hideRequestTop(), FieldGUIManager::HideRequestPatturn::HideAll);
}

}  // namespace
}  // namespace kx::test
