/*
 * Drives the event runner frame by frame: RunEvent starts a numbered program of the "runner" test
 * script, and each EventLoop call returns a code for that frame, 1 meaning that the event has
 * handed control back. Programs pass their wishes on through ED_EVENT_INFO, written here by
 * Request, a command added to the real command table. The remaining tests cover what the runner
 * leans on: the table itself, flag presets, treasure states on a map, object handles and the jump
 * curve.
 */
#include "script/event_script.hpp"

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "script/event_etc.hpp"
#include "script/flag_shop.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "script/spt_def.hpp"
#include "support/test_engine.hpp"
#include "support/test_scripts.hpp"

namespace kx {
namespace {

using testing::ElementsAre;

// A plain string makes ThrowsMessage compare the whole message, so the texts passed in below must
// be complete after the prefix.
auto FailsWith(std::string text) { return testing::ThrowsMessage<ScriptAssertException>("@+Script ASSERT - " + text); }

// Splits one script argument over two fields: RET_GOTO_MENU becomes an event mode and leaves ret
// alone, while other codes go into ret unchanged.
void Request(ScriptCall& call) {
    ED_EVENT_INFO& info = ScriptFunc::EdEventInfo();
    const int code = call.Int();
    if (code == SPT_DEF::RET_GOTO_MENU) {
        info.event_mode = EVENTMODE::MENU_EVENT;
    } else {
        info.ret = code;
    }
}

class EventScriptTest : public testing::Test {
protected:
    EventScriptTest() {
        std::vector<FUNCCONVTABLE> rows = ScriptExtFunctionTable().GetConvTable();
        // The rows are a copy, so the extra command stays out of what GetConvTable returns later,
        // and the table test can still expect 762.
        rows.push_back(KX_COMMAND_ROW(ScriptExtFunctionTable, TEST, Request));
        runner.mRunScript.SetExtFunc(test::MakeCommands(rows));
        runner.SetEventScript(test::TestScript("runner"));
    }

    // One element per EventLoop call, in call order, so an expected list reads as a timeline of
    // frames.
    std::vector<int> Frames(int count) {
        std::vector<int> codes(count);
        for (int& code : codes) code = runner.EventLoop();
        return codes;
    }

    // The part gets a single piece with the lid's name whatever its kind, which lets the chest
    // test compare rotations by that name.
    Ref<CMapParts> Place(CMap& map, std::string kind, std::string id) {
        const auto part = MakeRef<CMapParts>();
        part->parts_name = std::move(kind);
        part->parts_id = std::move(id);
        part->PieceList.emplace_back(MakeRef<CMapPiece>())->name = "ibox_f-m";
        return map.PtsList[0].emplace_back(part);
    }

    // Members are built in this order and destroyed in reverse, so the engine is up before the
    // runner is fetched and outlasts the scene.
    test::TestEngine host{"script"};
    kxCScene scene;
    EventScript& runner = ScriptFunc::Runner();
    ED_EVENT_INFO& info = runner.mEvInfo();
};

TEST_F(EventScriptTest, RequestsComeBeforeTheEnd) {
    EXPECT_EQ(runner.RunEvent(1, scene), 1);
    EXPECT_THAT(Frames(1), ElementsAre(8));
    runner.RunEvent(2, scene);
    // A plain frame, then the requested code, then the end: had the end been reported first, the
    // caller would have stopped before seeing the 2.
    EXPECT_THAT(Frames(3), ElementsAre(0, 2, 1));
    runner.RunEvent(4, scene);
    EXPECT_THAT(Frames(2), ElementsAre(0, 1));
    // The end does not clear ret, so the caller can still read the request after the 1.
    EXPECT_EQ(info.ret, SPT_DEF::RET_GOTO_DUNGEON);
}

TEST_F(EventScriptTest, ReloadRunsTheMainFunctionOrQueuesTheEvent) {
    info.redoad_script_fname = "e01i02/x.stb";
    // With -1 there is no event to queue, so the reload runs the new script's main function, and
    // the machine is already at its end after that one frame.
    info.in_start_event = -1;
    runner.RunEvent(3, scene);
    EXPECT_THAT(Frames(1), ElementsAre(15));
    EXPECT_TRUE(runner.CheckEventProgram(77));
    EXPECT_TRUE(runner.mRunScript.IsEnd());

    info.redoad_script_buff = test::TestScript("runner");
    // A start event is handed to EvBoot as task (1, 6) instead of being run here, and the field
    // goes back to -1 so that it is not queued again.
    info.in_start_event = 6;
    info.ret = SPT_DEF::RET_RELOAD_EVENT2;
    EXPECT_THAT(Frames(1), ElementsAre(15));
    EXPECT_TRUE(kx_main::EvBoot().CheckSameTask(1, 6));
    EXPECT_EQ(info.in_start_event, -1);
}

TEST_F(EventScriptTest, ReloadStaysInTheMapFolder) {
    // One name lacks a map folder and the other climbs out of it with "..". RunEvent stays outside
    // the lambda because the path is checked in EventLoop, when the reload takes place.
    for (const std::string name : {"x.stb", "e01/../../runner.stb"}) {
        info.redoad_script_fname = name;
        runner.RunEvent(3, scene);
        EXPECT_THAT([&] { runner.EventLoop(); }, FailsWith("Invalid File Path[" + name + "]"));
    }
}

TEST_F(EventScriptTest, ControlComesBackAfterAnErrorAndWithoutAScript) {
    runner.RunEvent(5, scene);
    EXPECT_THAT([&] { runner.EventLoop(); }, FailsWith("_ESM_CLEAR: not availe console file"));
    EXPECT_THAT(Frames(1), ElementsAre(1));
    runner.RunEvent(6, scene);
    // Event 6 has already started when its script is taken away, and the next frame must still
    // return 1 or the caller would wait forever.
    runner.SetEventScript({});
    EXPECT_THAT(Frames(1), ElementsAre(1));
}

TEST_F(EventScriptTest, TheCommandTableHasItsCodesAndNoOthers) {
    // Built from a fresh table, not the fixture's, so the Request row plays no part in the count.
    const ScriptFunction commands{ScriptExtFunctionTable()};
    std::vector<int> missing;
    int count = 0;
    for (int code = -1; code <= ScriptExtFunctionTable::MAXFUNCNUM; ++code) {
        if (commands.IsExist(code)) {
            ++count;
        } else if (code >= 0 && code <= 821) {
            missing.push_back(code);
        }
    }
    // Codes 0 to 821 make 822, less these three and the 57 from 743 to 799, which gives the 762
    // below. The equal count also rules out -1 and codes above 821, and the equal table size means
    // that no two rows share a code.
    std::vector<int> expected = {21, 669, 670};
    for (int code = 743; code <= 799; ++code) expected.push_back(code);
    EXPECT_EQ(count, 762);
    EXPECT_EQ(missing, expected);
    EXPECT_EQ(ScriptExtFunctionTable().GetConvTable().size(), 762u);

    // Both errors come out of RunEvent itself, since starting an event already executes its first
    // commands. Code 21 is one of the gaps listed above.
    EXPECT_THAT([&] { runner.RunEvent(9, scene); }, FailsWith("Script:not found ext 21"));
    EXPECT_THAT([&] { runner.RunEvent(10, scene); }, FailsWith("_ESM_SET_VALUE: not availe console file"));
}

TEST_F(EventScriptTest, AnErrorLeavesTheCameraInTheWorld) {
    const auto camera = MakeRef<CCameraControl>();
    camera->SetPos({1.0f, 2.0f, 3.0f});
    scene.AssignCamera(CameraID::EVENT, camera);
    runner.RunEvent(5, scene);
    runner.mScriptData.mSetWorldCoordFlg = true;
    // The frame works on the camera relative to this origin. If the exception skipped the way
    // back, the camera would be left at (1-100, 2, 3-50) = (-99, 2, -47), assuming no turn.
    info.world_pos = {100.0f, 0.0f, 50.0f};

    EXPECT_THROW(runner.EventLoop(), ScriptAssertException);
    EXPECT_THAT(Frames(1), ElementsAre(1));
    EXPECT_EQ(camera->GetPos(), Vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(EventScriptTest, FlagPresetsApplyToTheirChapterOnly) {
    const CKxSaveData& save = kx_main::SaveData();
    ScriptFunc::LoadTreasureList();
    // This call and the next differ only in the second argument, so flag 57 staying off here shows
    // that the preset checks it.
    CFlagShop::SetFlagSet(10, 8);
    EXPECT_FALSE(save.GetBitFlag(57));
    CFlagShop::SetFlagSet(10, 9);
    EXPECT_TRUE(save.GetBitFlag(57));
    EXPECT_EQ(save.Scenario.GetMapCounter(3), 7);
    for (const int flag : {58, 59, 60}) EXPECT_FALSE(save.GetBitFlag(flag)) << flag;
}

TEST_F(EventScriptTest, EmptiedChestsStandOpenAndBrokenBarrelsStayAway) {
    using enum CTreasure::STATUS;
    const auto map = MakeRef<CMap>();
    scene.AssignMap(0, map, "main");
    const auto emptied = Place(*map, "p_ibox", "m01i02-a"), full = Place(*map, "p_ibox", "m01-b");
    const auto barrel = Place(*map, "p_taru", "m01-c");
    auto& treasures = ScriptFunc::GetTreasureManager().treasure_list;
    // The last number is the save flag: 5 is set below and 6 is not, which separates the emptied
    // chest from the full one. The order matters, as entries are picked by index 2 and by back().
    const std::string list = R"(TREASURE "m01i02-a",0,1,0,0,0,0,5;
                                TREASURE "m01-c",0,1,0,0,0,0,0;
                                TREASURE "m01-c",0,1,0,0,0,0,0;
                                TREASURE "m01-b",0,1,0,0,0,0,6;)";
    ScriptFunc::GetTreasureManager().Load(BytePtr::FromText(list), engine::Count(list));
    // Just the second of the two m01-c entries is destroyed, and that must be enough to remove the
    // barrel.
    treasures[2].status = STATUS_DESTROY;
    kx_main::SaveData().Scenario.SetTreasureFlag(5, true);

    // Asking for m01i02 also reaches the barrel, whose id starts with m01.
    runner.UpdateMapobjTreasureStatus(scene, "m01i02");
    EXPECT_EQ(emptied->SearchPiece("ibox_f-m")->GetRotation(), Vec3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(treasures.front().status, STATUS_OPENBOX);
    EXPECT_EQ(full->SearchPiece("ibox_f-m")->GetRotation(), Vec3());
    EXPECT_FALSE(barrel->IsEnable());

    treasures.back().save_flag = -1;
    EXPECT_THAT([&] { runner.UpdateMapobjTreasureStatus(scene, "m01"); }, FailsWith("TREASURE_NUM over[-1]"));
}

TEST_F(EventScriptTest, HandlesUseTheEventsFrameAndOutliveTheirObjects) {
    ScriptFunctionData& data = runner.mScriptData;
    data.mSetWorldCoordFlg = true;
    info.world_pos = {100.0f, 0.0f, 50.0f};
    info.world_rot.y = std::numbers::pi_v<float> / 2;
    auto part = MakeRef<CMapParts>();
    // Both handles point at the same part. The last argument decides whether positions are in the
    // event's frame (3) or in the world (4).
    data.mObjHandle.Set(3, part, true);
    data.mObjHandle.Set(4, part, false);

    // A quarter turn about y takes (0, 1, 10) to (10, 1, 0), and adding world_pos gives (110, 1,
    // 50). The tolerance is there because a float pi/2 does not turn exactly.
    data.mObjHandle.SetPos(3, {0.0f, 1.0f, 10.0f});
    Vec3 local, world;
    data.mObjHandle.GetPos(3, local);
    data.mObjHandle.GetPos(4, world);
    EXPECT_LT(glm::distance(local, Vec3(0.0f, 1.0f, 10.0f)), 1e-4f);
    EXPECT_LT(glm::distance(world, Vec3(110.0f, 1.0f, 50.0f)), 1e-4f);

    // Handles do not keep their object alive, so this frees the part. Slot 3 still remembers its
    // kind, which is why GetCharacter reports a kind error and not null data.
    part = nullptr;
    EXPECT_THAT([&] { data.mObjHandle.SetPos(3, {}); }, FailsWith("null data"));
    EXPECT_THAT([&] { data.mObjHandle.GetCharacter(3); }, FailsWith("kind error:EOH_KIND_MAPOBJ"));
    EXPECT_THAT([&] { data.mObjHandle.SetScale(5, {}); }, FailsWith("kind error:EOH_KIND_NOTHING"));
    EXPECT_THAT([&] { data.mObjHandle.SetPos(32, {}); }, FailsWith("index overflow:32"));
}

TEST(EventETC, JumpAdvancesByWholeFrames) {
    const Vec3 end(8.0f, 0.0f, 4.0f);
    // x and z are 2.5/4 of the way, 5 and 2.5, but the height uses whole frames: 4t - t*t is 4 at
    // t = 2, where t = 2.5 would give 3.75.
    EXPECT_EQ(EventETC::CalcPosParabolicJump({}, end, -2.0f, 4.0f, 2.5f), Vec3(5.0f, 4.0f, 2.5f));
    // A fourth argument of 0 leaves nothing to divide the time by, and the result is the end
    // point.
    EXPECT_EQ(EventETC::CalcPosParabolicJump({}, end, -2.0f, 0.0f, 0.0f), end);
}

}  // namespace
}  // namespace kx
