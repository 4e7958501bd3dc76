/*
 * Drives the booted game from its title to the field and checks what the title hands over. One
 * test goes through a new adventure by taps, then compares both the main loop's init argument and
 * the log read back from storage. Another looks at the main scene's stacks and lights once the
 * logos show. The last fills the active save data by hand and calls MakeLoadArg directly, so it
 * runs the title just far enough for the map table to be loaded.
 */
#include "app/field/kx_main_save.hpp"
#include "app/init_loop_arg.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "port/mglib.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_data_accessor.hpp"
#include "title/kx_title.hpp"
#include "title/title_fixture.hpp"
#include "title/title_gui_manager.hpp"

namespace kx::test {
namespace {

TEST_F(TitleTest, ANewAdventureFromEmptyStorageStartsTheFieldOnItsFirstMap) {
    ReachTopMenu();
    game.TapOn("Menu/Continue");
    ASSERT_TRUE(game.StepUntil([] { return Status() == eTitleUIStatus::UpdateAdventure; }));
    game.Step(20);
    game.Play(R"(
        tap-on Log1/Touch  # an empty log begins a new adventure
        wait 30
        tap 320 200        # past the question of the name
        wait 30
        tap-on Alphabet/Keys/Key0
        tap-on Decide      # the name "A"
        wait 30
        tap-on Left        # yes, with that name
        wait 30
        tap-on Log1/Touch  # and this log is to hold it
        wait 90
        tap 320 200        # past the notice that it is written
    )");
    // The loop changes some frames after the last tap, and the init argument is read once the main
    // loop is the current one.
    ASSERT_TRUE(game.StepUntil([] { return mloop::GetNowLoopNo() == KXLOOP::MAIN; }, 600));

    const InitLoopArg& arg = mloop::GetNowInitArg();
    EXPECT_EQ(arg.MapName, "e01");
    EXPECT_EQ(arg.EventNo, 1000);
    EXPECT_EQ(arg.EnvTime, 12.0f);
    // A mask, so that further bits do not matter: 3 or 7 passes, 1 or 2 fails.
    EXPECT_EQ(arg.FuncBit & 3, 3);

    // Loaded from the slot into an object of its own, so these checks see what reached storage and
    // not the active save data in memory.
    CKxSaveData log;
    ASSERT_TRUE(log.Load(eSaveCommonProcess::Slot01));
    EXPECT_EQ(log.UserData.PlayerName(), u"A") << "the name that was typed";
    EXPECT_TRUE(log.Scenario.GetBitFlag(21));
    EXPECT_EQ(log.SaveMapNo, kx_title::kNewLogSaveMapNo);
    EXPECT_FALSE(SaveDataAccessor::ForNormal::exist(eSaveCommonProcess::Slot02));
}

/// The main scene as the title leaves it for its screen: its stacks, and lights in the scale where 128 is full.
TEST_F(TitleTest, TheTitleReadiesTheMainScenesStacksAndLights) {
    ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateZoltLogo));
    kxCScene& scene = mloop::GetMainScene();
    ASSERT_NE(scene.GetWorkMemory(), nullptr);
    EXPECT_EQ(scene.GetWorkMemory()->name, "workstack");
    ASSERT_NE(scene.GetStack(1), nullptr);
    EXPECT_EQ(scene.GetStack(1)->stGetSize(), 65'536) << "the fix stack";
    EXPECT_FALSE(scene.GetReadBufferEasy().isNull());

    DirLights lights;
    mglib::mgGetLight(lights);
    // 80 of 128 is 0.625 of full. The second light is zero even in its alpha, while the ambient
    // light is black with a full alpha.
    EXPECT_EQ(lights[0].color, Color(80.0f, 80.0f, 80.0f, 128.0f)) << "a grey key light";
    EXPECT_EQ(lights[1].color, Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(mglib::mgGetAmbient(), Color(0.0f, 0.0f, 0.0f, 128.0f));
}

/// The hand-over record of a continued or a resumed game, from the active save data.
TEST_F(TitleTest, ALoadedGameStartsWhereItsSaveSaysOrInTheTownWhenNoKnownMapIsNamed) {
    ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateZoltLogo)) << "the map table is loaded";
    struct Case {
        const char* what;
        int saveMap;
        bool suspended;
        std::optional<std::string> suspendMap;
        int resumeEvent;
        std::string_view map;
        int event;
    };
    // A continue finds its map by the number in saveMap, a resume by the name in suspendMap: the
    // row with 1 and "d02" starts on "d02". An unknown number or name, an empty name and no name
    // end on "m01", while the event still follows the kind of start, 101 for a continue and 99 for
    // a resume.
    const Case cases[] = {
        {"a continue", 12, false, {}, -1, "d02", 101},
        {"a continue on a map that the table lacks", 500, false, {}, -1, "m01", 101},
        {"a resume", 1, true, "d02", -1, "d02", 99},
        {"a resume with an event of its own", 1, true, "d02", 2345, "d02", 2345},
        {"a resume on a map that the table lacks", 1, true, "zz9", -1, "m01", 99},
        {"a resume without a map", 1, true, std::nullopt, -1, "m01", 99},
        {"a resume with an empty map name", 1, true, "", -1, "m01", 99},
    };
    for (const Case& c : cases) {
        CKxSaveData& data = kx_main::SaveData();
        // MakeLoadArg takes no argument and reads this shared record, so each row begins with
        // Initialize; without it the suspend fields of the row before would carry over.
        data.Initialize();
        data.SaveMapNo = c.saveMap;
        data.EnvTime = 17.5f;
        data.SuspendData.SuspendFlag = c.suspended;
        data.SuspendData.MapName = c.suspendMap;
        // -1 leaves the event as Initialize set it, which gives 99 on a resume; 2345 is handed
        // over in place of that 99.
        if (c.resumeEvent >= 0) data.SuspendData.set_ResumeEventNo(c.resumeEvent);
        const InitLoopArg arg = kx_title::MakeLoadArg();
        EXPECT_EQ(arg.MapName, c.map) << c.what;
        EXPECT_EQ(arg.MapNo, kx_mapinfo::SearchMapNo(c.map)) << c.what;
        EXPECT_EQ(arg.EventNo, c.event) << c.what;
        EXPECT_EQ(arg.ResumeFlag, c.suspended) << c.what;
        EXPECT_EQ(arg.EnvTime, 17.5f) << c.what;
        EXPECT_FALSE(arg.InteriorFlag) << c.what;
    }

    CKxSaveData& data = kx_main::SaveData();
    data.Initialize();
    data.SuspendData.SuspendFlag = true;
    data.SuspendData.MapName = "m01";
    data.SuspendData.InteriorNowMapName = "m01i01";
    data.SuspendData.InteriorPrevMapName = "m01";
    const InitLoopArg inside = kx_title::MakeLoadArg();
    EXPECT_EQ(inside.MapName, "m01") << "the town outside";
    EXPECT_TRUE(inside.InteriorFlag);
    EXPECT_EQ(inside.InteriorNowMapName, "m01i01");
    EXPECT_EQ(inside.InteriorPrevMapName, "m01");
}

}  // namespace
}  // namespace kx::test
