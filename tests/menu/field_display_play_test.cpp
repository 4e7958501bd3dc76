#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/core/clock.hpp"
#include "engine/host/device.hpp"
#include "engine/host/screen.hpp"
#include "engine/ui/ui_camera.hpp"
#include "facility/i_money_window.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/common_battery.hpp"
#include "menu/field/common_other.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "menu/field/field_suspend.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/magic/field_magic.hpp"
#include "menu/field/magic/field_magic_top_window.hpp"
#include "menu/field/shortcut_recall.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"
#include "save/player_grow.hpp"
#include "save/save_common_process.hpp"
#include "save/save_data_accessor.hpp"
#include "support/errors.hpp"
#include "support/strategy_page.hpp"
#include "support/test_field.hpp"
#include "ui/framework/common_windows.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

using Btn = ButtonPanelWindow::BtnIndex;

// The display over the real field loop, in the sample's town.
// The menu button opens the first page over the town with the hero and Brumo; the close button gives the field back,
// and an opening after that starts with cursor records that are not set.
TEST(FieldDisplayInTheField, TheMenuButtonOpensTheMenuAndItsCloseGivesTheFieldBack) {
    test::TestField field{"m01"};
    field.Step(10);
    const Link<FieldGUIManager> hub = FieldGUIManager::Get();
    ASSERT_TRUE(hub);
    const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu();
    ASSERT_TRUE(menu);
    kx_main::SaveData().UserData.set_Money(500);
    const auto topReady = [] {
        return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand;
    };

    field.TapOn("ButtonPanel(Clone)/Menu");
    ASSERT_TRUE(field.StepUntil(topReady, 20)) << "ready within 20 frames";
    EXPECT_TRUE(TouchGameUtility::fieldMenuOpened);
    EXPECT_EQ(kx_main::MainLoopMode(), LM::LM_MENU);
    EXPECT_EQ(menu->GetCurrentMenuName(), "FieldTopMenu");
    EXPECT_EQ(menu->GetMenuCommand(), FieldMenuCommand::Main::None);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    const Link<FieldCharacterTab> tabs = FieldCharacterTab::Get();
    ASSERT_TRUE(tabs && tabs->characterTab && tabs->characterTab->windowPrefabTag);
    const auto& tabParts = tabs->characterTab->windowPrefabTag->prefabChildList;
    ASSERT_EQ(tabParts.size(), 4u);
    EXPECT_EQ(std::vector<bool>({tabParts[0]->object().active(), tabParts[1]->object().active(),
                                 tabParts[2]->object().active(), tabParts[3]->object().active()}),
              std::vector<bool>({true, true, false, false}));
    const Link<CommonOther> corner = CommonOther::Get();
    ASSERT_TRUE(corner && corner->moneyWindow && corner->currentTimeWindow);
    EXPECT_EQ(corner->moneyWindow->GetDispMoney(), 500);
    const engine::clock::Date now = engine::clock::Now();
    EXPECT_EQ(std::pair(corner->currentTimeWindow->sHour, corner->currentTimeWindow->sMin),
              std::pair(now.hour, now.minute));
    EXPECT_FALSE(FieldTopMenu::Get()->windowControl->IsSuspendSaveButtonEnabled()) << "no suspend save in a town";
    field.Step(10);
    field.Screenshot("field_menu_top");

    field.TapOn("Close_Btn(Clone)/Close");
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
    field.Step(3);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_FALSE(kx_main::GetMainDrawInfo().CheckBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF));
    EXPECT_EQ(menu->GetMenuCommand(), FieldMenuCommand::Main::None);
    EXPECT_TRUE(kx_main::IsWalkLoop());
    EXPECT_TRUE(FieldGUIManager::GUIPad()->isShow);

    // Again, and out by the back key.
    field.TapOn("ButtonPanel(Clone)/Menu");
    ASSERT_TRUE(field.StepUntil(topReady, 20));
    const Ref<CursorRecordData> record =
        FieldMenuCursorRecordBuffer::Get()->GetCursorRecordData(FieldMenuCursorRecordBuffer::ToolP1);
    ASSERT_TRUE(record);
    EXPECT_EQ(std::tuple(record->IsSet(), record->GetPage(), record->GetCursor()), std::tuple(false, -1, -1));
    field.Step(10);
    field.Back();
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
    field.Step(3);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);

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

// A first page whose stored object cannot be read is reported, and the menu closes again with nothing locked.
TEST(FieldDisplayInTheField, AMenuWhoseFirstPageIsMissingClosesAgain) {
    test::TestField field{"m01"};
    field.Step(10);
    const Link<FieldTopMenu> top = FieldTopMenu::Get();
    ASSERT_TRUE(top && top->windowControl);
    top->windowControl->windowPrefabFilename = "Field/Menu/NoSuchPage";
    ASSERT_TRUE(top->windowControl->UpdateRealWindowPrefabFilename());

    field.TapOn("ButtonPanel(Clone)/Menu");
    ASSERT_TRUE(field.StepUntil([] { return TouchGameUtility::fieldMenuOpened; }, 10));
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
    field.Step(3);
    EXPECT_NE(test::TakeErrorText().find("NoSuchPage"), std::string::npos) << "reported";
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_TRUE(kx_main::IsWalkLoop());
    EXPECT_TRUE(FieldGUIManager::GUIPad()->isShow);

    // Again: the failure is known at once now, while the tabs and the corner are still loading.
    field.Step(10);
    field.TapOn("ButtonPanel(Clone)/Menu");
    ASSERT_TRUE(field.StepUntil([] { return TouchGameUtility::fieldMenuOpened; }, 10));
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
    field.Step(3);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_TRUE(kx_main::IsWalkLoop());
    test::TakeErrorText();
}

// The return to the title: no to its question gives the menu back; yes fades out, empties the auto slot alone and
// goes to the title.
TEST(FieldDisplayInTheField, TheReturnToTheTitleEmptiesOnlyTheAutoSlot) {
    using Slot = eSaveCommonProcess;
    test::TestField field{"m01"};
    field.Step(10);
    ASSERT_TRUE(SaveCommonProcess::StartSave(Slot::Slot02, 0, false, false, -1));
    ASSERT_TRUE(SaveCommonProcess::StartSave(Slot::AutoSlot, eAutoSaveType::None, -1, false, false, -1, std::nullopt));
    ASSERT_TRUE(SaveDataAccessor::ForNormal::exist(Slot::AutoSlot));
    field.TapOn("ButtonPanel(Clone)/Menu");
    ASSERT_TRUE(field.StepUntil([] { return FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; }, 20));
    const Link<FieldReturnTitle> flow = FieldReturnTitle::Get();
    ASSERT_TRUE(flow);

    flow->StartMenu();
    ASSERT_TRUE(field.StepUntil([&] { return flow->Status() == FieldReturnTitleStatus::WaitContinueCommand; }, 20));
    field.Step(20);
    field.TapOn("Right");
    ASSERT_TRUE(field.StepUntil([&] { return flow->Status() == FieldReturnTitleStatus::Exit; }, 20));
    EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "FieldTopMenu");
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);

    flow->StartMenu();
    ASSERT_TRUE(field.StepUntil([&] { return flow->Status() == FieldReturnTitleStatus::WaitContinueCommand; }, 20));
    field.Step(20);
    field.TapOn("Left");
    ASSERT_TRUE(field.StepUntil([] { return mloop::GetNowLoopNo() == KXLOOP::TITLE; }, 300)) << "the title";
    EXPECT_FALSE(SaveDataAccessor::ForNormal::exist(Slot::AutoSlot));
    EXPECT_TRUE(SaveDataAccessor::ForNormal::exist(Slot::Slot02));
    test::TakeErrorText();
}

// The Recall button with Orvel able to cast: without the spell screen in this build the shortcut leaves the player on
// the first page, in view, with nothing locked.
// Orvel may cast Recall by his figures, but here he has not learnt it: the shortcut leaves the player on his spells.
TEST(FieldDisplayInTheField, TheRecallShortcutWithoutRecallInTheListEndsOnTheSpellsWithNothingLocked) {
    test::TestField field{"m01"};
    field.Step(10);
    CUserData& party = kx_main::SaveData().UserData;
    party.JoinPartyChara(ShortcutRecall::kOrvel);
    KX_PERSON_STATUS_PARAM& orvelParam = party.ParamData[ShortcutRecall::kOrvel];
    orvelParam.HP.now = orvelParam.HP.max = 30;
    orvelParam.MP.now = orvelParam.MP.max = 12;
    for (const USER_ACTTBL_MAGIC_INFO& spell : player_grow::GetSpellTable(ShortcutRecall::kOrvel)) {
        if (spell.action_tag_id == ShortcutRecall::kRecallAction)
            orvelParam.SetMagicBit(orvelParam.GetMagicBit() & ~KX_PERSON_STATUS_PARAM::MagicMask(spell.bit_no), false);
    }
    ASSERT_TRUE(ShortcutRecall::CanUseRecallOrvel());
    ASSERT_FALSE(ShortcutRecall::CanUseRecallPlayer());
    const int orvel = GUIUtility::GetOrderByUnitID(ShortcutRecall::kOrvel);
    const auto spells = GUIUtility::GetUsableMagicList(orvel, ACTION_RADIUS::FIELD);
    ASSERT_TRUE(spells);
    EXPECT_EQ(ShortcutRecall::GetRecallIndexByMagicList(orvel), engine::Count(*spells)) << "not in his list";

    FieldGUIManager::Get()->PressRecall();
    ASSERT_TRUE(field.StepUntil([] { return TouchGameUtility::fieldMenuOpened; }, 10));
    ASSERT_TRUE(field.StepUntil([] { return FieldMagic::Get() && FieldMagic::Get()->IsReady; }, 60));
    ASSERT_TRUE(field.StepUntil([] { return engine::UICamera::GetLockCount() == 0; }, 40));
    field.Step(10);
    const Link<FieldMagic> magic = FieldMagic::Get();
    EXPECT_EQ(magic->Status(), FieldMagicStatus::WaitCommand);
    EXPECT_EQ(magic->selectedTab, orvel) << "Orvel's tab";
    EXPECT_TRUE(magic->canMoveStart()) << "the pages slide in by themselves again";
    EXPECT_GE(magic->panelTop->GetMoveWindowFactor(), 1.0f) << "his spells are in view";
    EXPECT_TRUE(FieldTopMenu::Get()->canMoveStart());
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    FieldGUIManager::GUIMenu()->StartCloseMenu();
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    test::TakeErrorText();
}

// The Recall button over a menu whose first page cannot be read: the menu closes again, and the shortcut that was to
// walk it lets go of its lock instead of waiting for a page that never comes.
TEST(FieldDisplayInTheField, TheRecallShortcutOverAMissingFirstPageLeavesNothingLocked) {
    test::TestField field{"m01"};
    field.Step(10);
    CUserData& party = kx_main::SaveData().UserData;
    party.JoinPartyChara(ShortcutRecall::kOrvel);
    party.ParamData[ShortcutRecall::kOrvel].HP.now = party.ParamData[ShortcutRecall::kOrvel].HP.max = 30;
    party.ParamData[ShortcutRecall::kOrvel].MP.now = party.ParamData[ShortcutRecall::kOrvel].MP.max = 12;
    const Link<FieldTopMenu> top = FieldTopMenu::Get();
    ASSERT_TRUE(top && top->windowControl);
    top->windowControl->windowPrefabFilename = "Field/Menu/NoSuchPage";
    ASSERT_TRUE(top->windowControl->UpdateRealWindowPrefabFilename());

    FieldGUIManager::Get()->PressRecall();
    ASSERT_TRUE(field.StepUntil([] { return TouchGameUtility::fieldMenuOpened; }, 10));
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
    field.Step(5);
    EXPECT_NE(test::TakeErrorText().find("NoSuchPage"), std::string::npos) << "reported";
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_TRUE(top->canMoveStart()) << "the first page slides in by itself at the next opening";
    EXPECT_TRUE(kx_main::IsWalkLoop());
}

// The ride and flight buttons hold their locks until what they began is over or refused: the ride on the Downs ends
// mounted, in Larkmead it is refused, and the Downs hold no event for a flight, which its boot drops.
TEST(FieldDisplayInTheField, TheRideAndFlightShortcutsGiveTheirLocksBackWhenWhatTheyBeganEnds) {
    struct Case {
        const char* map;
        void (FieldGUIManager::*press)();
        const char* lock;
        bool rides;
    };
    for (const auto& [map, press, lock, rides] : {Case{"k_14", &FieldGUIManager::PressDrovak, "SCDrovak", true},
                                                  Case{"m01", &FieldGUIManager::PressDrovak, "SCDrovak", false},
                                                  Case{"k_14", &FieldGUIManager::PressVezivuz, "SCVezivuz", false}}) {
        SCOPED_TRACE(fmt::format("{} on {}", lock, map));
        test::TestField field{map};
        field.Step(10);
        const Link<FieldGUIManager> hub = FieldGUIManager::Get();
        ((*hub).*press)();
        EXPECT_TRUE(hub->IsLockedShortcut(lock));
        EXPECT_TRUE(field.StepUntil([] { return engine::UICamera::GetLockCount() == 0; }, 300));
        EXPECT_FALSE(hub->IsLockedShortcut(lock));
        field.Step(5);
        EXPECT_TRUE(kx_main::IsWalkLoop());
        EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_PAD);
        EXPECT_EQ(ride_obj::IsRideMode(), rides);
        test::TakeErrorText();
    }
}

// The suspend save. A save folder that cannot be written gives 520, whose yes tries again and whose no gives 521; yes
// to that plays on. Then a save that works: the saving notice stays three seconds of real time before 510, and no to
// 510 fades the scene and its ambient sound, which is silent after 40 updates; the game ends on 512 and goes to the
// title.
TEST(FieldDisplayInTheField, TheSuspendSaveMayBeTriedAgainAndEndsTheGameOnNo) {
    using S = FieldSuspendStatus;
    using Slot = eSaveCommonProcess;
    test::TestField field{"m01"};
    field.Step(10);
    const Link<FieldSuspend> flow = FieldSuspend::Get();
    ASSERT_TRUE(flow);
    const auto reach = [&](S status, int frames = 60) {
        return field.StepUntil([&] { return flow->Status() == status; }, frames);
    };
    const auto answer = [&](std::string_view button) {
        field.Step(20);
        field.TapOn(button);
    };
    const auto ask = [&] {
        field.TapOn("ButtonPanel(Clone)/Menu");
        ASSERT_TRUE(
            field.StepUntil([] { return FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; }, 20));
        flow->StartMenu();
        ASSERT_TRUE(reach(S::CheckSuspendSave));
    };

    field.SetSaveFolderBroken(true);
    ask();
    answer("Left");
    ASSERT_TRUE(reach(S::ErrorSuspendSave)) << "520";
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0) << "waiting for the answer";
    answer("Left");
    ASSERT_TRUE(reach(S::InitSuspendSave, 5)) << "tried again";
    ASSERT_TRUE(reach(S::ErrorSuspendSave)) << "520 again";
    answer("Right");
    ASSERT_TRUE(reach(S::WaitContinueNoRetry)) << "521";
    answer("Left");
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60)) << "plays on";
    field.Step(5);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_FALSE(SaveDataAccessor::ForNormal::exist(Slot::SuspendSlot));

    field.SetSaveFolderBroken(false);
    field.Step(10);
    ask();
    answer("Left");
    ASSERT_TRUE(reach(S::TermSuspendSave));
    const float noticeOpened = flow->startMsgTime;
    ASSERT_TRUE(reach(S::WaitContinueCommand, 300)) << "510";
    EXPECT_GE(engine::clock::RealTime() - noticeOpened, FieldSuspend::MsgDispTime);
    EXPECT_LT(engine::clock::RealTime() - noticeOpened, FieldSuspend::MsgDispTime + 0.1f);
    EXPECT_TRUE(SaveDataAccessor::ForNormal::exist(Slot::SuspendSlot));
    EXPECT_FALSE(SaveDataAccessor::ForNormal::exist(Slot::AutoSlot));

    answer("Right");
    ASSERT_TRUE(reach(S::SuspendFade, 5));
    const float fadeStarted = engine::clock::RealTime();
    ASSERT_TRUE(reach(S::SuspendGameMsg, 120)) << "512 after the fade";
    EXPECT_NEAR(engine::clock::RealTime() - fadeStarted, FieldSuspend::BLACK_FADE_TIME, 0.15f);
    // The ambient sound goes on fading under the message until it is silent.
    field.StepUntil([&] { return flow->sceneEnvVol <= 0.03f; }, 60);
    EXPECT_GT(flow->sceneEnvVol, 0.0f) << "after 39 updates";
    field.Step();
    EXPECT_EQ(flow->sceneEnvVol, 0.0f) << "after 40 updates";
    field.Step(5);
    EXPECT_EQ(flow->Status(), S::SuspendGameMsg) << "512 waits for its tap";
    field.Tap({engine::screen::Width() * 0.5f, engine::screen::Height() * 0.5f});
    ASSERT_TRUE(field.StepUntil([] { return mloop::GetNowLoopNo() == KXLOOP::TITLE; }, 300)) << "the title";
    EXPECT_TRUE(SaveDataAccessor::ForNormal::exist(Slot::SuspendSlot));
    test::TakeErrorText();
}

// The close pressed while the top page's words or the suspend save's questions show closes the menu and takes the
// words down: nothing is left locked, the field answers, and the menu opens again.
TEST(FieldDisplayInTheField, ACloseWhileTheTopPageOrTheSuspendSaveSpeaksTakesTheWordsDown) {
    using S = FieldSuspendStatus;
    test::TestField field{"m01"};
    field.Step(10);
    const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu();
    const Link<FieldSuspend> suspend = FieldSuspend::Get();
    const auto suspendAt = [&](S status) { return [&, status] { return suspend->Status() == status; }; };
    const auto words = [] { return TouchGameUtility::messageWindowOpened; };
    const test::MenuMoment cases[] = {
        {"no one to talk to", [] { FieldTopMenu::Get()->PressPartyTalk(); }, words},
        {"no one to talk to, as it opens", [] { FieldTopMenu::Get()->PressPartyTalk(); },
         [] { return FieldTopMenu::Get()->Status() == FieldTopMenuStatus::InitInvalidMsg; }},
        {"the suspend save's question", [&] { suspend->StartMenu(); }, suspendAt(S::CheckSuspendSave)},
        {"the suspend save's question, as it opens", [&] { suspend->StartMenu(); }, suspendAt(S::InitCheckSuspendSave)},
        {"the failed save's question",
         [&] {
             field.SetSaveFolderBroken(true);
             suspend->StartMenu();
             ASSERT_TRUE(field.StepUntil(suspendAt(S::CheckSuspendSave), 60));
             field.Step(20);
             field.TapOn("MessageWindowSelect2(Clone)/Left");
         },
         suspendAt(S::ErrorSuspendSave)},
        {"the return to the title's question", [] { FieldReturnTitle::Get()->StartMenu(); },
         [] { return FieldReturnTitle::Get()->Status() == FieldReturnTitleStatus::WaitContinueCommand; }},
    };
    partytalk::SetPartyTalkEnable(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field.TapOn("ButtonPanel(Clone)/Menu");
        ASSERT_TRUE(
            field.StepUntil([] { return FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; }, 20));
        c.start();
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(field.StepUntil(c.moment, 60));
        ASSERT_NO_FATAL_FAILURE(test::CloseTheMenuAndSettle(field));
        EXPECT_EQ(kx_menu::state().menu_info.mode, KX_CMD_OFF);
        field.SetSaveFolderBroken(false);
    }
    field.TapOn("ButtonPanel(Clone)/Menu");
    EXPECT_TRUE(field.StepUntil([] { return FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; }, 20));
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
