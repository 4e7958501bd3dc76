/*
 * Runs the programs of the "commands" script through the event runner and checks what they report.
 * A program hands numbers to the added _TEST command, which collects them in a shared list, and
 * the event loop returns a code when the event ends or asks for something. Run plays a program to
 * its end and gives back its numbers, while cases that look at the steps in between call RunEvent
 * and NextReport themselves. The last case calls commands directly with wrong arguments.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "event/commands/file_read.hpp"
#include "event/ev_boot.hpp"
#include "event/event_sprite2.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file_request.hpp"
#include "port/mg_draw_prim.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "script/spt_def.hpp"
#include "support/character_stage.hpp"
#include "support/errors.hpp"
#include "support/party_fixture.hpp"
#include "support/test_scripts.hpp"
#include "support/test_sound.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;
using testing::ElementsAre;

/// The programs of commands.kxs.
enum { kFlags = 1, kScenario, kRequests, kChainedScript, kFileLists, kBanks, kMusic, kTitle };
// Carries on from the first list, which ends at 8. The values are the program numbers given to
// RunEvent, so they must match those in the script.
enum { kPossessions = 9, kMembers, kAutoSave, kMapHandles, kSpeaker, kSprite };

// Kept outside the fixture because Record is a plain function in the command table and cannot
// reach a test object.
std::vector<int> recorded;

// Takes all the arguments of a call, so several numbers in one _TEST are added in order.
void Record(ScriptCall& call) {
    while (call.Has()) recorded.push_back(call.Int());
}

class EventCommands : public testing::Test {
protected:
    EventCommands() {
        recorded.clear();  // what a case before this one left unread
        test::StartSound();
        std::vector<FUNCCONVTABLE> rows = Code().GetConvTable();
        // _TEST is added to a copy of the regular rows, so the programs use the other commands
        // unchanged.
        rows.push_back(KX_COMMAND_ROW(Code, TEST, Record));
        runner.mRunScript.SetExtFunc(test::MakeCommands(rows));
        runner.SetEventScript(test::TestScript("commands"));
        runner.SetScene(scene);
    }

    /// Steps the running event until it reports something.
    int NextReport() {
        // Gives up after 100 frames. RET_NORMAL then means that the event is still waiting and has
        // reported nothing.
        for (int frame = 0; frame < 100; ++frame) {
            host.Frames();
            // Sound is advanced with each frame, so programs can wait for it.
            test::StepSound();
            if (const int code = runner.EventLoop()) return code;
        }
        return SPT_DEF::RET_NORMAL;
    }

    /// What the program gives to _TEST.
    std::vector<int> Run(int program) {
        // A result of 1 means that the event is still running after its first step and must be
        // played to the end; otherwise its numbers are there already. The exchange empties the
        // list for the next program.
        if (runner.RunEvent(program, scene) == 1) EXPECT_EQ(NextReport(), SPT_DEF::RET_END);
        return std::exchange(recorded, {});
    }

    // Declared before the scene and the runner, so the stage is set up before they are fetched.
    test::CharacterStage host{"script", "party", "chara"};
    kxCScene& scene = mloop::GetMainScene();
    EventScript& runner = ScriptFunc::Runner();
    ED_EVENT_INFO& info = runner.mEvInfo();
};

TEST_F(EventCommands, FlagsAndCountersKeepToTheirRanges) {
    EXPECT_THAT(Run(kFlags), ElementsAre(4464, 0, 1, -2, 0, -1, 4));
    EXPECT_THAT(Run(kScenario), ElementsAre(3, 10, 1, 30, 40));
}

TEST_F(EventCommands, RequestsReachTheFieldLoop) {
    // One program makes all three requests. Each NextReport takes up the same event where the last
    // request left it.
    runner.RunEvent(kRequests, scene);
    EXPECT_EQ(NextReport(), SPT_DEF::RET_GOTO_INTERIOR);
    EXPECT_EQ(std::pair(info.in_name, info.in_start_event), std::pair(std::string("m01i01"), 100));
    EXPECT_EQ(NextReport(), SPT_DEF::RET_MAP_JUMP);
    EXPECT_EQ(std::pair(info.in_name, info.in_start_event), std::pair(std::string("d02"), 7));
    EXPECT_EQ(NextReport(), SPT_DEF::RET_GOTO_MENU);
    EXPECT_EQ(kx_menu::GetCmdArgInfo().callmode, 30);
    EXPECT_EQ(kx_menu::GetCmdArgInfo().initvol[1], 5);
    EXPECT_EQ(kx_main::EvBoot().CountTask(), 1);

    runner.RunEvent(kTitle, scene);
    // Reads the flag and clears it in one go, so the check after the next frames shows that it is
    // not raised a second time.
    EXPECT_TRUE(std::exchange(kx_main::ExitKXMainLoop, false));
    // The event keeps waiting after asking for the title, and the empty list below shows that it
    // reported nothing.
    EXPECT_EQ(NextReport(), SPT_DEF::RET_NORMAL);
    EXPECT_FALSE(kx_main::ExitKXMainLoop);
    EXPECT_THAT(recorded, testing::IsEmpty());
}

TEST_F(EventCommands, AScriptIsReadOverFramesAndTakesOver) {
    ASSERT_EQ(runner.RunEvent(kChainedScript, scene), 1);
    EXPECT_EQ(runner.RunningEvent(), kChainedScript);
    EXPECT_EQ(NextReport(), SPT_DEF::RET_RELOAD_EVENT);
    // Nothing runs once the reload is reported, and the programs of the old script can no longer
    // be started. The new event waits as a boot task.
    EXPECT_EQ(runner.RunningEvent(), -1);
    EXPECT_FALSE(runner.CheckEventProgram(kMusic));
    EXPECT_TRUE(kx_main::EvBoot().CheckSameTask(MAINCHECK_BOOTTASK::TYPE_EVENT, 9));
}

TEST_F(EventCommands, AListOfFilesEndsAtAWrongTypeAndAnUnlistedFileDropsIt) {
    using namespace ScriptExtFunctionCode;
    // Looks without reading anything, unlike GetLoadBGBuff, which fetches a file that is not held.
    const auto held = [](std::string_view name) { return !CheckLoadedBGFile(name).isNull(); };
    // After the first step the two files before the wrong type are held and the one after it is
    // not.
    runner.RunEvent(kFileLists, scene);
    EXPECT_TRUE(held("EVENT/flag_set.cfg"));
    EXPECT_TRUE(held("map/e01/x.stb"));
    EXPECT_FALSE(held("snd2/SY_000.snd"));

    NextReport();
    EXPECT_FALSE(held("map/e01/x.stb"));
    EXPECT_EQ(GetLoadBGBuff("snd2/SY_000.snd").filesize, file::GetReadBGFile("snd2/SY_000.snd")->size);
    EXPECT_TRUE(held("snd2/bs/BS_999.snd"));
    // The order matters here: this file is not in the list, so asking for it reads it and drops
    // the list, and BS_999, held a line earlier, is gone.
    EXPECT_FALSE(GetLoadBGBuff("map/e01/x.stb").isNull());
    EXPECT_FALSE(held("snd2/bs/BS_999.snd"));
    // A file that does not exist gives a null buffer and no exception.
    EXPECT_TRUE(GetLoadBGBuff("missing").isNull());
}

TEST_F(EventCommands, PacksFillTheBanksOfTheirPort) {
    // The first two ids are 4 << 24 and that plus 1 << 16, the last is 8 << 24.
    EXPECT_THAT(Run(kBanks), ElementsAre(67'108'864, 67'174'400, -1, 1, 8 << 24));
    EXPECT_EQ(info.snd_id[8], scene.GetSeMeID());
}

TEST_F(EventCommands, MusicIsNamedByItsFileAndOnePlayCanBeSkipped) {
    runner.RunEvent(kMusic, scene);
    EXPECT_THAT(recorded, ElementsAre(99, 12));
    // The play that was to be skipped has been passed over by now; the music starts with a later
    // step of the program.
    EXPECT_FALSE(scene.IsBgmPlaying);
    NextReport();
    EXPECT_TRUE(scene.IsBgmPlaying);
    EXPECT_EQ(scene.GetVolBGM(), 50);
}

TEST_F(EventCommands, PossessionsStayWithinTheirLimits) {
    // The tables are loaded before the save data is initialized, and both come before the program
    // changes any possessions.
    test::LoadPartyTables();
    kx_main::SaveData().Initialize();
    EXPECT_THAT(Run(kPossessions), ElementsAre(0, 99'999'999, 32'766, 12, 2, 999, 1, 0));
}

TEST_F(EventCommands, MembersAreOrderedAndRevived) {
    test::LoadPartyTables();
    kx_main::SaveData().Initialize();
    user_param::PlayerLevelUp(3, 1);
    // Sets everybody's health to 0 so that the program has members to revive.
    for (auto& member : kx_main::SaveData().UserData.ParamData) member.HP.now = 0;
    EXPECT_THAT(Run(kMembers), ElementsAre(2, 1, 1, 2, 0));
}

TEST_F(EventCommands, AnAutoSaveNamesItsEventAndAFailedOneIsReported) {
    CKxSaveData loaded;
    runner.RunEvent(kAutoSave, scene);
    // Loads from the slot itself, so it fails as long as nothing has been written.
    EXPECT_FALSE(loaded.Load(eSaveCommonProcess::AutoSlot)) << "neither waiting nor an unknown point saves";
    EXPECT_EQ(NextReport(), SPT_DEF::RET_END);
    ASSERT_TRUE(loaded.Load(eSaveCommonProcess::AutoSlot));
    EXPECT_EQ(loaded.SuspendData.ResumeEventNo(), 7);

    remove_all(host.saveFolder());
    // A plain file now stands where the folder was, so the save cannot be written. The event must
    // still run to its end, which Run checks.
    std::ofstream(host.saveFolder()) << "in the folder's way";
    Run(kAutoSave);
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("the game was not saved"));
}

TEST_F(EventCommands, HandlesFindPartsAndOverlookWhatMayBeMissing) {
    const auto map = MakeRef<CMap>();
    const auto gate = map->PtsList[0].emplace_back(MakeRef<CMapParts>());
    gate->name = "gate";
    gate->PieceList.emplace_back(MakeRef<CMapPiece>())->name = "leaf";
    scene.SetMainMapID(scene.AssignMap(0, map, "m01"));
    scene.SetActive(SCNID::MAP, 0);

    ASSERT_EQ(runner.RunEvent(kMapHandles, scene), 1);
    EXPECT_THAT(recorded, ElementsAre(1, 0, 0, 1));
    EXPECT_EQ(gate->GetPosition(), Vec3(1, 2, 3));
    // The part is not built in this case, so the event waits through all 100 frames.
    EXPECT_EQ(NextReport(), SPT_DEF::RET_NORMAL) << "the turn waits for the part to be built";
    EXPECT_THAT(
        [] {
            // Handle 1 is bound to nothing, and turning it directly is an error.
            ScriptFunc::EXT_FUNC(Code::EOH_SET_ROT, {1, 0.5f});
        },
        testing::ThrowsMessage<ScriptAssertException>(testing::EndsWith("EOH_KIND_NOTHING")));
}

TEST_F(EventCommands, ASpeakerRestsOnlyOnceItsTalkingMotionHasEnded) {
    CCharacter2& doll = host.Load("chara/doll.chr");
    // The slot shares the character with the stage, so the turn made by the script is seen through
    // doll.
    scene.AssignChara(3, host.cast.back());
    scene.SetActive(SCNID::CHARA, 3);
    const auto& handles = runner.mScriptData.mObjHandle;

    ASSERT_EQ(runner.RunEvent(kSpeaker, scene), 1);
    // A yaw of 4 is stored wrapped, as 4 - 2 * pi, about -2.28.
    EXPECT_NEAR(doll.GetRotation().y, 4 - 2 * glm::pi<float>(), 1e-4f);
    EXPECT_EQ(handles.GetNowMotionName(5), "bow");
    EXPECT_EQ(NextReport(), SPT_DEF::RET_END);
    // The end of the event only starts the change of motion, and the new name shows once the blend
    // is over.
    host.Frames(8);  // the blend
    EXPECT_EQ(handles.GetNowMotionName(5), "wave");
    EXPECT_THAT(recorded, ElementsAre(2, 0));
}

TEST_F(EventCommands, ATurnedSpriteHasFourCorners) {
    runner.RunEvent(kSprite, scene);
    std::vector<Vec2> corners;
    const auto prim = runner.mScriptData.mEventSprite2[2].Draw();
    for (const auto& command : prim->pdata) {
        // Subtracts the position in the second command, which is the first corner, so the list
        // holds offsets and does not depend on where the sprite stands.
        if (command.cmd == mg_dprim::CMD_FVERTEX) corners.emplace_back(command.fdata - prim->pdata[1].fdata);
    }
    EXPECT_THAT(corners, ElementsAre(Vec2(0, 0), Vec2(0, 20), Vec2(-10, 0), Vec2(-10, 20)));
}

TEST_F(EventCommands, WrongArgumentsStopTheScriptWithTheReason) {
    // Matches only the end of the text, so whatever comes before the command's name is left open.
    const auto fails = [](int code, std::initializer_list<ScriptStack::Value> arguments, std::string text) {
        EXPECT_THAT([&] { ScriptFunc::EXT_FUNC(code, arguments); },
                    testing::ThrowsMessage<ScriptAssertException>(testing::EndsWith(text)));
    };
    fails(Code::MAP_JUMP, {0, 1.5f}, "_MAP_JUMP:Invalid stack type[TYPE_FLOAT]");
    fails(Code::MAP_JUMP, {0, -5}, "_MAP_JUMP:Map name is NULL");
    fails(Code::GOTO_MENU, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "_GOTO_MENU:Invalid arg num[10]");
    fails(Code::SET_END_CODE, {25}, "_SET_END_CODE: wrong code=25");
    fails(Code::GET_SCENARIO, {0, 0, 0}, "_GET_SCENARIO:Invalid arg num[3]");
    fails(Code::GET_LOCAL_CNT, {32, 0}, "_GET_LOCAL_CNT: GetLocalCnt( no) fail; no=32");
    fails(Code::SND_LOAD_SOUND, {13, 0, 0}, "_SND_LOAD_SOUND:Invalid port[13]");
    fails(Code::PRESET_SNDSET_ID, {7, 0}, "_PRESET_SNDSET_ID: Invalid arg num[2]");
    fails(Code::SET_PARTY_LINE, {0, 1, 2, 3, 0}, "_SET_PARTY_LINE:Invalid arg num[5]");
    fails(Code::STREAM_PLAY3, {}, "_STREAM_PLAY3:Invalid arg num[0]");
    fails(Code::BGM_PALY_CANCEL, {}, "_BGM_PALY_CANCEL: use realy?");
    // A sound set whose bank does not load names the bank.
    fails(Code::LOAD_SE_BASE, {41}, "_LOAD_SE_BASE: LoadSeBase( no, buf) fail no=41 name=snd2/bs/BS_041.snd");
    fails(Code::LOAD_SE_BATTLE, {42}, "_LOAD_SE_BATTLE: LoadSeBattle( no, buf) fail no=42 name=snd2/fg/FG_042.snd");
    fails(Code::LOAD_SE_SRC, {43}, "_LOAD_SE_SRC: LoadSeSrc( no, buf) fail no=43 name=snd2/ob/OB_043.snd");
    // The refused BGM_PALY_CANCEL has not cleared the play flag.
    EXPECT_TRUE(scene.GetBgmPlayFlag());
}

}  // namespace
}  // namespace kx
