#include <filesystem>

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_pass.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/data/event_battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "chara/character2.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/navigator.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_ux.hpp"
#include "port/records.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/framework/ux_resident_resource.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {
namespace {

namespace fs = std::filesystem;

// The programs of tests/content/field_loop/m01.kxs.
enum {
    kSuspends = 500,
    kJumpsWithStart,
    kJumpsWithoutStart,
    kGoesToTitle,
    kEndsWithExitCode,
    kEndsWithExitFlag,
    kLeadsTheCreature,
    kLeadsThePartyAgain,
    kCallsTheVillagers,
    kOpensTheMenu,
    kGoesInside
};
// The short flags that the house's start event and the angler's script count in.
constexpr int kHouseStartMark = 60, kAnglerFrames = 61, kAfterTheMenu = 62;
// The short flag in which the town's talk with a villager counts its runs.
constexpr int kTalks = 63;

int GameSaves(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "savedata.bin" && name.starts_with("savedata") && name.ends_with(".bin")) ++count;
    }
    return count;
}

class FieldLoop : public testing::Test {
protected:
    test::TestField field{"m01", 0, {"field_loop"}};
    kxCScene& scene = *kx_main::GetActiveScene();

    /// As a talk does: the event takes the control from the player.
    void Run(int eventNo) {
        ASSERT_GT(ScriptFunc::RunEvent(eventNo, scene), 0);
        kx_main::SetMainCtrlMode(CM::CM_EVENT);
    }
};

TEST_F(FieldLoop, StartsOnTheTownAndStepsEveryFrame) {
    EXPECT_EQ(kx_mapjump::NowMapName(), "m01");
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_PAD);
    ASSERT_TRUE(scene.GetControlChara());
    EXPECT_GE(scene.MainScnStackID, 0);
    EXPECT_EQ(kx_main::SaveData().UserData.Money(), 500) << "a new party starts with the base table's gold";

    field.Step(30);
    EXPECT_EQ(mloop::GetNowLoopNo(), KXLOOP::MAIN);
    EXPECT_TRUE(kx_main::IsWalkLoop());
}

// The sample's clock: the Downs keep the hour that their story sets, and the town keeps the hour at which the party
// comes in.
TEST(FieldClock, StandsOnTheDownsAndInTheTown) {
    test::TestField field{"k_14"};
    kxCScene& scene = *kx_main::GetActiveScene();
    field.Step(5);
    const float start = scene.GetTime();
    EXPECT_NEAR(start, 16.5f, 0.05f) << "the Downs' arrival event sets the afternoon";
    constexpr int kHalfAMinute = 15 * 30;
    field.Step(kHalfAMinute);
    EXPECT_EQ(scene.GetTime(), start) << "no hour passes by itself on the Downs";

    ASSERT_GT(ScriptFunc::RunEvent(110, scene), 0);  // the gate of the town
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    const float left = scene.GetTime();
    ASSERT_TRUE(field.StepUntil(
        [] { return kx_mapjump::NowMapName() == "m01" && kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 600));
    EXPECT_NEAR(scene.GetTime(), left, 0.01f) << "carried into the town";
    const float arrived = scene.GetTime();
    field.Step(kHalfAMinute);
    EXPECT_EQ(scene.GetTime(), arrived);
}

TEST_F(FieldLoop, AnEndedEventGivesThePadBack) {
    Run(kSuspends);
    field.Step();
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_PAD);
    EXPECT_TRUE(kx_main::IsWalkLoop());
}

TEST_F(FieldLoop, AJumpToTheMapsOwnStartEventSaves) {
    const int saves = GameSaves(field.saveFolder());
    Run(kJumpsWithStart);
    ASSERT_TRUE(field.StepUntil([] { return kx_mapjump::NowMapName() == "m01i01" && !mloop::loopInterrupt; }));
    EXPECT_GT(GameSaves(field.saveFolder()), saves) << "the jump saves into the auto slot";
    field.Step(5);
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_PAD);
    EXPECT_EQ(kx_main::SaveData().GetShortFlag(kHouseStartMark), 100) << "the house's event 100 ran on arrival";
}

TEST_F(FieldLoop, GoingIntoAnInteriorSavesAndStartsItsEvent100) {
    const int saves = GameSaves(field.saveFolder());
    Run(kGoesInside);
    ASSERT_TRUE(field.StepUntil([] { return kx_mapjump::NowInterior() == "m01i01" && !mloop::loopInterrupt; }));
    EXPECT_TRUE(kx_mapjump::InInterior());
    EXPECT_GT(GameSaves(field.saveFolder()), saves) << "the way in saves into the auto slot";
    field.Step(5);
    EXPECT_EQ(kx_main::SaveData().GetShortFlag(kHouseStartMark), 100) << "no event named: the house's 100 runs";
}

TEST_F(FieldLoop, AJumpThatNamesNoEventQueuesNoneAndDoesNotSave) {
    const int saves = GameSaves(field.saveFolder());
    Run(kJumpsWithoutStart);
    ASSERT_TRUE(field.StepUntil([] { return kx_mapjump::NowMapName() == "m01i01" && !mloop::loopInterrupt; }));
    EXPECT_EQ(kx_main::EvBoot().CountTask(), 0);
    EXPECT_EQ(GameSaves(field.saveFolder()), saves);
    field.Step(5);
    EXPECT_EQ(kx_main::SaveData().GetShortFlag(kHouseStartMark), 0);
}

// The town names "normal" of the map tables (60 degrees, 100 to 130), as every map that kxpack writes does.
TEST_F(FieldLoop, AMapWithoutACameraSettingKeepsThePresetAndTheCamerasDistances) {
    CAM_CONFIG_INFO normal;
    EXPECT_EQ(kx_main::GetDefaultFov(&normal), 60.0f);
    EXPECT_EQ(normal.cam_max_dist, 130.0f);

    scene.GetMainMap()->GetMapInfo().fov_name.clear();
    CameraParam& camera = scene.GetCamera(CameraID::MAIN)->GetParam();
    camera.max_dist = 150.0f;
    CAM_CONFIG_INFO none;
    EXPECT_EQ(kx_main::GetDefaultFov(&none), 80.0f);
    EXPECT_EQ(none.nz, 5.0f);
    EXPECT_EQ(none.fz, 15'000.0f);
    EXPECT_EQ(none.cam_max_dist, 0.0f) << "unset";
    kx_main::ChangeProjection(scene);
    EXPECT_EQ(scene.GetCamera(CameraID::MAIN)->GetFov(), 80.0f);
    EXPECT_EQ(camera.max_dist, 150.0f);
}

TEST_F(FieldLoop, ACameraSettingThatTheTablesLackFallsBackOnNormal) {
    scene.GetMainMap()->GetMapInfo().fov_name = "lantern_view";
    CAM_CONFIG_INFO unknown;
    EXPECT_EQ(kx_main::GetDefaultFov(&unknown), 60.0f);
    EXPECT_EQ(unknown.cam_max_dist, 130.0f);
    kx_main::ChangeProjection(scene);
    EXPECT_EQ(scene.GetCamera(CameraID::MAIN)->GetFov(), 60.0f);
    EXPECT_EQ(scene.GetCamera(CameraID::MAIN)->GetParam().max_dist, 130.0f);
}

// The return-to-title command, the exit code and an ended event in a scene marked for exit all lead to the title.
class FieldLoopExit : public FieldLoop, public testing::WithParamInterface<int> {};

TEST_P(FieldLoopExit, LeavesTheFieldGameForTheTitle) {
    Run(GetParam());
    ASSERT_TRUE(field.StepUntil([] { return mloop::GetNowLoopNo() == KXLOOP::TITLE; }, 60));
    EXPECT_FALSE(kx_main::GetActiveScene()) << "the exit resets the module";
    test::TakeErrorText();
}

INSTANTIATE_TEST_SUITE_P(ByEvent, FieldLoopExit, testing::Values(kGoesToTitle, kEndsWithExitCode, kEndsWithExitFlag));

TEST_F(FieldLoop, TheSmallCreatureIsLedFromTheFootstepBankAndHandedBack) {
    const Ref<CCharacter2> leader = scene.GetControlChara();
    ASSERT_TRUE(leader);
    leader->SetSoundID(SND_ID{0x0107'0000});
    Run(kLeadsTheCreature);
    ASSERT_TRUE(field.StepUntil([] { return kx_main::GetMainCtrlMode() == CM::CM_FENNIK; }, 10));
    EXPECT_EQ(scene.GetCtrlCharaMode(), kxCScene::KX_CTRL_FENNIK);
    EXPECT_EQ(scene.GetControlChara()->GetSoundID(), scene.GetSeFootID());

    Run(kLeadsThePartyAgain);
    ASSERT_TRUE(field.StepUntil([] { return kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 10));
    EXPECT_EQ(scene.GetCtrlCharaMode(), kxCScene::KX_CTRL_MAIN);
    test::TakeErrorText();
}

TEST_F(FieldLoop, VillagersStepOnlyWhileCharactersDo) {
    const auto frames = [] { return kx_main::SaveData().GetShortFlag(kAnglerFrames); };
    Run(kCallsTheVillagers);
    ASSERT_TRUE(field.StepUntil([&] { return frames() > 0; }, 60)) << "the angler's script runs";
    MAIN_DRAW_INFO& off = kx_main::GetMainDrawInfo();
    off.SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, true);
    const int before = frames();
    field.Step(5);
    EXPECT_EQ(frames(), before);
    off.SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, false);
    field.Step(5);
    EXPECT_GT(frames(), before);
}

// A talk whose event has nothing to say ends in its first step, and its request goes with it: the talk runs once for
// each press, rather than again in every frame while the hero stands there, the villager is lit again as the ground
// lights him, and the next tap on his balloon is answered.
TEST_F(FieldLoop, ATalkThatEndsInItsFirstStepRunsOnceForEachPress) {
    const auto talks = [] { return kx_main::SaveData().GetShortFlag(kTalks); };
    Run(kCallsTheVillagers);
    field.Step(30);
    scene.GetControlChara()->SetPosition({200.0f, 0.0f, -12.0f});  // a few strides short of Wenna at the shop's door
    field.WalkTo(214.0f, -12.0f, 120);
    ASSERT_TRUE(field.StepUntil([&] { return talks() > 0; }, 60)) << "the stop beside her starts her talk";
    const int partner = kx_main::LastTalkNPCID;
    field.Step(15);
    EXPECT_EQ(talks(), 1) << "and it ran once";
    EXPECT_EQ(cNaviWin::navi_talk, cNaviWin::Talk::None);
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_PAD);
    EXPECT_EQ(kx_main::LastTalkNPCID, -1);
    if (partner > 0) {
        EXPECT_FALSE(HasAny(scene.GetStatus(SCNID::CHARA, partner), SCN_ST::CHR_AMB_LMT)) << "no longer lit for a talk";
    }
    ASSERT_TRUE(cNaviWin::CheckOpenNaviWindow(0) || cNaviWin::CheckOpenNaviWindow(1)) << "her balloon is back";

    field.TapOn("AnyTouch");
    ASSERT_TRUE(field.StepUntil([&] { return talks() > 1; }, 30)) << "a tap talks to her again";
    field.Step(15);
    EXPECT_EQ(talks(), 2);
    EXPECT_EQ(cNaviWin::navi_talk, cNaviWin::Talk::None);
}

TEST_F(FieldLoop, TheMapButtonOpensNothingWhileItsScreenCannotBeShown) {
    for (const char* button : {"ButtonPanel(Clone)/Map"}) {
        field.TapOn(button);
        field.Step(3);
        EXPECT_EQ(kx_main::MainLoopMode(), LM::LM_WALK) << button;
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0) << button;
    }
    const Vec3 start = scene.GetControlChara()->GetPosition();
    field.WalkTo(start.x + 60.0f, start.z, 200);
}

// With the phone's menu closed the field commands go straight back to the field, and hand the frame back to the
// event that asked.
TEST_F(FieldLoop, AMenuThatAnEventAsksForHandsBackToTheEvent) {
    Run(kOpensTheMenu);
    ASSERT_TRUE(field.StepUntil([] { return kx_main::MainLoopMode() == LM::LM_MENU_EVENT; }, 10));
    ASSERT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheMenu) == 1; }, 10))
        << "the event goes on after the menu";
    field.Step(2);
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_PAD);
    EXPECT_TRUE(kx_main::IsWalkLoop());
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// A random battle after an event battle: the record of the event battle is left over, but only its request counts.
TEST_F(FieldLoop, ARandomBattleIsNoEventBattleAndStopsTheClock) {
    EV_BTL_INFO_SET boss;
    boss.tile_no = 9012;
    kx_ctrl_ext::RunKxEventBattle(boss);
    kx_ctrl_ext::InitKxEventBattle();
    ASSERT_TRUE(field.Finish(kx_main::BattleStart(scene)));
    EXPECT_EQ(kx_main::MainLoopMode(), LM::LM_KX_PRE_BATTLE);
    const float before = scene.GetTime();
    scene.TimeStep(1.0f);
    EXPECT_EQ(scene.GetTime(), before);
    test::TakeErrorText();  // the battle screen is not authored yet
}

// A bout against the party's own team is decided as that bout, not as the rank's bout that booked it.
TEST_F(FieldLoop, ABoutAgainstTheOwnTeamIsDecidedAsThatBout) {
    EV_BTL_INFO_SET bout;
    bout.tile_no = EV_BTL_BTLLOAD_F_3;
    bout.btl_type = EVBTL_BTLLOAD_MYTEAM;
    kx_ctrl_ext::RunKxEventBattle(bout);
    ASSERT_TRUE(field.Finish(kx_main::BattleStart(scene)));
    EXPECT_EQ(kx_battle::Encount_TileNo(), EV_BTL_BTLLOAD_VS_MYTEAM);
    test::TakeErrorText();  // the battle screen is not authored yet
}

// While the hero takes up a pot, what the navigator does stops the player, and the top panel is put away.
TEST_F(FieldLoop, TheTopPanelHidesWhileAPotIsTakenUp) {
    const auto topPanelHidden = [] {
        const int bit = 1 << static_cast<int>(FieldGUIManager::HideRequestPatturn::HideTopPanel);
        return (FieldGUIManager::Get()->hideRequestBits() & bit) != 0;
    };
    scene.GetControlChara()->SetPosition({-62.0f, 0.0f, -180.0f});
    field.WalkTo(-62.0f, -206.0f, 120);  // before the pot by the reeve's door
    field.Step(10);
    EXPECT_FALSE(topPanelHidden());
    field.TapOn("AnyTouch");
    ASSERT_TRUE(field.StepUntil([] { return cNaviWin::navi_use != 0; }, 30)) << "the pot is taken up";
    field.Step(1);
    EXPECT_TRUE(topPanelHidden()) << "use " << cNaviWin::navi_use;
    field.Step(30);
    EXPECT_TRUE(topPanelHidden()) << "still, use " << cNaviWin::navi_use;
}

// The tests of a binary may run one after another in one process, each booting the game again: a field start then
// waits for the field of its own boot, not the one that the game booted before was still walking.
TEST(FieldStart, ASecondBootInOneProcessWalksTheFieldItStartedRatherThanTheOldOne) {
    {
        test::TestField first{"m01"};
        kx_main::GetActiveScene()->CountBtlIn(1);  // as after a battle
        first.Step(5);
    }
    test::TestField second{"m01"};
    EXPECT_TRUE(kx_main::GetActiveScene()->IsBootBtlInNormal()) << "entering the map afresh counts no battle yet";
    EXPECT_TRUE(kx_main::IsWalkLoop());
}

// The screens that stay loaded go with the application that loaded them; a second boot loads them again, so that its
// field makes its message window and its interface root takes over.
TEST(FieldStart, ASecondBootInOneProcessBuildsItsOwnFieldInterface) {
    { test::TestField first{"m01"}; }
    test::TestField second{"m01"};
    EXPECT_TRUE(second.StepUntil([] { return App::isLoadedGUI(); }, 120)) << "the field interface is set up";
    EXPECT_TRUE(UxResidentResource::IsLoaded);
    EXPECT_TRUE(MessageWindowManager::IsMessageWindowUsable());
    EXPECT_TRUE(App::GUIRoot.As<FieldUx>());
}

}  // namespace
}  // namespace kx
