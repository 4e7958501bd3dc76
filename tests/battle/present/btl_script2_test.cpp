/*
 * Runs small programmes from a test script through the camera runner and the battle runner, and
 * checks what they do to the camera, the fade, the queued requests and the object sequencers. The
 * fixture builds a main scene with an active battle camera, resets the battle globals and gives
 * the camera runner its script. A programme is first requested with RunScript and carried out by
 * the next step, so the tests look at the state after a step. The loading tests go through the
 * buffers instead: secure the memory, load the file, then set up the runners. Script errors are
 * collected as text and taken out by the tests.
 */
#include "battle/present/btl_script2.hpp"

#include <gmock/gmock.h>

#include <cstring>
#include <numbers>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_script2_def.hpp"
#include "battle/present/btl_script2_table.hpp"
#include "chara/character2.hpp"
#include "effect/fade_in_out.hpp"
#include "effect/screen_effect_fade_color.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "field/chara/follow_camera.hpp"
#include "field/map/kx_scene_func.hpp"
#include "script/script_event_object_handle.hpp"
#include "script/script_ext_function_table.hpp"
#include "support/errors.hpp"
#include "support/event_commands.hpp"
#include "support/test_game.hpp"
#include "support/test_scripts.hpp"

namespace kx {
namespace {

using testing::HasSubstr;
constexpr float kPi = std::numbers::pi_v<float>;

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << ", axis " << i;
}

/// The battle scene with its follow camera active, and the camera runner on tests/content/script/battle.kxs.
class BattleScript : public testing::Test {
protected:
    BattleScript() {
        scene.InitScene();
        scene.AssignCamera(CameraID::BATTLE, camera);
        scene.SetActiveCamera(CameraID::BATTLE);
        // The six numbers all differ, so swapped axes or a mix-up of position and reference point
        // would show.
        camera->SetPos(Vec3(5.0f, 6.0f, 7.0f));
        camera->SetRef(Vec3(1.0f, 2.0f, 3.0f));
        kx_battle::btlChrMan().Initialize();
        kx_battle::btlMainInfo() = {};
        btl_script2::SetupBtlScript2();
        btl_script2::InitBtlSeq();
        script = test::TestScript("battle");
        btl_script2::ResetCameraScript(BytePtr(ByteArray(script)));
    }

    /// A living monster of that unit in scene slot 128 + n, with a character at `pos` turned by `yaw`.
    void Monster(int n, int unit, Vec3 pos, float yaw) {
        // Record index and scene slot are separate numberings: monster 0 uses record 4 and slot
        // 128, monster 1 record 5 and slot 129.
        BTL_CHARA_INFO& c = kx_battle::btlChrMan().battle_chara[static_cast<size_t>(4 + n)];
        c.Initialize();
        c.unit_id = unit;
        c.scene_id = static_cast<int16_t>(128 + n);
        c.group_id = static_cast<GROUP_ID>(2);
        const Ref<CCharacter2> chr = MakeRef<CCharacter2>();
        chr->Initialize(1);
        scene.AssignChara(128 + n, chr);
        chr->SetPosition(pos);
        chr->SetRotation(0.0f, yaw, 0.0f);
    }

    // Takes just one step, so a programme run this way must show its effect within its first step.
    void Run(int programme) {
        runner().RunScript(programme, true);
        runner().Step(scene);
    }

    static CBtlScript2& runner() { return btl_script2::btlCamera2(); }
    // The camera keeps its position in the coordinates of its base frame, and the matrix carries
    // it into the world. The 1 as fourth component makes the frame's translation count as well as
    // its rotation.
    Vec3 WorldPos() const { return Vec3(camera->GetTransMatrix() * Vec4(camera->GetPos(), 1.0f)); }
    Vec3 WorldRef() const { return Vec3(camera->GetTransMatrix() * Vec4(camera->GetRef(), 1.0f)); }

    // Members are built in the order of declaration and destroyed in reverse, so the game is there
    // before the scene is fetched and outlasts the camera.
    test::TestGame game;
    kxCScene& scene = mloop::GetMainScene();
    const Ref<CFollowCamera> camera = MakeRef<CFollowCamera>();
    std::vector<uint8_t> script;
};

TEST(BattleScriptTable, HasItsRowsUnderTheirNumbersAndBorrowsTheEventDelays) {
    const btl_script2::ScriptTable table;
    EXPECT_EQ(table.GetConvTable().size(), 61u);
    EXPECT_EQ(table.GetConvTableMax(), 1500);
    const ScriptFunction commands(table);
    for (const int missing : {btl_script2_def::CMRS_SET_FOLLOW_CHARA, btl_script2_def::GET_NOW_ACT_ID,
                              btl_script2_def::GET_TARGET_UNIT_ID, 160}) {
        EXPECT_FALSE(commands.IsExist(missing)) << missing;
    }
    // Dereferences the search result at once, so the number must be in the rows. Comparing the
    // functions found shows that 402 and 411 use the event table's own functions.
    const auto row = [](const std::vector<FUNCCONVTABLE>& rows, int num) {
        return std::ranges::find(rows, num, &FUNCCONVTABLE::num)->func;
    };
    const std::vector<FUNCCONVTABLE> event = ScriptExtFunctionTable().GetConvTable();
    EXPECT_EQ(row(table.GetConvTable(), 402), row(event, ScriptExtFunctionTable::CMRS_PR_DELAY));
    EXPECT_EQ(row(table.GetConvTable(), 411), row(event, ScriptExtFunctionTable::CMRS_AHD_DELAY));
}

TEST_F(BattleScript, AFailingCommandEndsItsProgrammeAndIsReportedAndTheNextOneRuns) {
    // Programme 2's command becomes number 1005, which has never had a command.
    int32_t from = btl_script2::ScriptTable::GET_ROUND, to = btl_script2_def::CMRS_SET_FOLLOW_CHARA;
    // Looks for the first four bytes equal to the old command number and overwrites them in place,
    // which leaves the script's length and offsets as they were. It relies on the first match
    // being the call in programme 2.
    const auto at = std::search(script.begin(), script.end(), reinterpret_cast<uint8_t*>(&from),
                                reinterpret_cast<uint8_t*>(&from) + 4);
    ASSERT_NE(at, script.end());
    std::memcpy(&*at, &to, 4);
    // The fixture has already handed over the unpatched script, so the runner has to be given the
    // changed one.
    btl_script2::ResetCameraScript(BytePtr(ByteArray(script)));

    Run(1);
    const std::string roll = test::TakeErrorText();
    EXPECT_THAT(roll, HasSubstr("Script:illegal function call ext 1415"));
    EXPECT_THAT(roll, HasSubstr("bin/btl_cam_ver2h.stb"));
    EXPECT_TRUE(runner().mScript.IsEnd());
    Run(2);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("Script:not found ext 1005"));
    Run(3);
    // An empty text here also depends on the earlier calls having taken their reports out of the
    // log.
    EXPECT_EQ(test::TakeErrorText(), "");
    ExpectNear(runner().flw_ahd, Vec3(1.0f, 2.0f, 3.0f), "the battle goes on");
}

TEST_F(BattleScript, ABaseFrameKeepsTheViewAndLaterPointsAreInItsCoordinates) {
    Monster(0, 150, Vec3(30.0f, 0.0f, 80.0f), kPi);
    // Taken before programme 4, because a new base changes the stored coordinates while the point
    // in the world has to stay the same.
    const Vec3 pos = WorldPos(), ref = WorldRef();
    Run(4);
    ExpectNear(WorldPos(), pos, "the view stays");
    ExpectNear(WorldRef(), ref, "the view stays");
    Run(5);
    camera->CreatePose();
    // A half turn about the vertical axis flips x and z. In the frame of this monster the local
    // point (0, 20, 50) is therefore (30 - 0, 20, 80 - 50) = (30, 20, 30) in the world.
    ExpectNear(camera->GetPosition(), Vec3(30.0f, 20.0f, 30.0f), "through the monster's frame");

    kx_battle::btlMainInfo().field_angle = kPi / 2.0f;
    Run(6);
    // A quarter turn about the vertical axis takes (0, 0, 10) to (10, 0, 0).
    ExpectNear(WorldPos(), Vec3(10.0f, 0.0f, 0.0f), "a quarter turn");
    Run(7);
    EXPECT_EQ(camera->GetTransMatrix(), Mat4(1.0f));
    ExpectNear(camera->GetPos(), Vec3(0.0f, 0.0f, 10.0f), "no base");

    Run(8);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("illegal function call ext 1000")) << "no unit 151";
}

TEST_F(BattleScript, APreparationCarriesOutTheQueuedRequestsAndStartsTheProgrammeAtTheNextStep) {
    Monster(0, 150, Vec3(0.0f), 0.0f);
    kx_battle::btlMainInfo().field_angle = 0.5f;
    CBtlScript2& r = runner();
    // These values differ from what a preparation leaves behind (-1, -1 and 0), so the checks
    // below can see the reset. NextCut does the same for the cut number.
    r.fix_chr = r.flw_chr = 3;
    r.btl_dist_ext = 7.0f;
    r.NextCut();
    // The red value is expected back as 255: the fraction is dropped.
    r.SetFade(CBtlScript2::BTL_CMR_FADE::OUT, 10, 255.9f, 0.0f, 0.0f);
    r.RequestMessStep();
    r.RequestBaseRotation(128);
    for (int i = 0; i < 40; ++i) r.RequestBaseMotion(129);  // the 33rd and later are dropped
    // The flag is static and may already be set, so it is cleared to show that the preparation
    // raises it.
    ScreenEffectFadeColor::LoadingIconFlag = false;
    r.RunScript(scene, 10, true);

    // The field angle less half a turn: 0.5 - 3.1415927 = -2.6415927.
    ExpectNear(scene.GetCharacter(128)->GetRotation(), Vec3(0.0f, -2.6415927f, 0.0f), "the monster side's facing");
    EXPECT_EQ(scene.GetFadeInOut(), -1);
    EXPECT_EQ(scene.FadeInOut->GetFadeColor(), Color(255.0f, 0.0f, 0.0f, scene.FadeInOut->GetFadeColor().a));
    // A full fade covers 128, spread over the 10 frames times the scene's fade rate; at a rate of
    // 2 a step would be 128 / 20 = 6.4.
    EXPECT_FLOAT_EQ(scene.FadeInOut->fade_step, 128.0f / static_cast<float>(10 * kx_scene::getSceneFadeRate()))
        << "a fade over 10 frames";
    EXPECT_TRUE(ScreenEffectFadeColor::LoadingIconFlag) << "with the loading icon";
    EXPECT_EQ(r.fade_type, CBtlScript2::BTL_CMR_FADE::NONE);
    EXPECT_FALSE(r.mess_step_flg);
    EXPECT_EQ(r.req_base_num, 0);
    EXPECT_EQ(std::make_tuple(r.GetCutNumber(), r.fix_chr, r.flw_chr, r.btl_dist_ext),
              std::make_tuple(0, -1, -1, 0.0f));
    EXPECT_EQ(r.mProg_no, 10) << "requested, not yet run";
    EXPECT_EQ(btl_script2::btl_cam_flg(), 2);
    r.Step(scene);
    ExpectNear(r.flw_off, Vec3(10.0f, 0.0f, 0.0f), "programme 10 ran");

    // The preparation set the cut number back to 0, so two cuts make the 2 expected in x. Run uses
    // the RunScript without a scene, which leaves the cut number alone.
    r.NextCut();
    r.NextCut();
    Run(11);
    ExpectNear(r.flw_off, Vec3(2.0f, 0.0f, 0.0f), "the cut, and no wide mode");
}

TEST_F(BattleScript, TheBattleScriptRunsWithoutTheCameraStepSoTheCameraCommandsFailThere) {
    const std::string bytes(script.begin(), script.end());
    const std::vector<uint8_t> pack = test::OneMemberPack("btl_spt_ver2d.stb", bytes);
    btl_script2::SecureMemoryBtlScript2();
    btl_script2::LoadBtlScriptFile2(FileBytePtr(BytePtr(ByteArray(pack)), "chara/battle.pac", engine::Count(pack)));
    btl_script2::SetupBtlScript2();
    CBtlScript2& battle = btl_script2::btlScript2();
    ASSERT_TRUE(battle.has_script);
    const Vec3 pos = camera->GetPos();
    // Programme 5 moves the camera when the camera runner steps it, as the base frame test shows;
    // here its command 403 fails.
    battle.RunScript(5, true);
    btl_script2::StepBtlScript2();
    const std::string report = test::TakeErrorText();
    EXPECT_THAT(report, HasSubstr("Script:illegal function call ext 403"));
    EXPECT_THAT(report, HasSubstr("btl_spt_ver2d.stb"));
    ExpectNear(camera->GetPos(), pos, "the camera stays");
    battle.RunScript(3, true);
    btl_script2::StepBtlScript2();
    EXPECT_EQ(test::TakeErrorText(), "");
    // The battle runner ran the programme, yet the result is found in the camera runner.
    ExpectNear(runner().flw_ahd, Vec3(1.0f, 2.0f, 3.0f), "commands without the camera step still work");
}

TEST_F(BattleScript, OnlyTheSequencersWithAHandleAreHandedOutAndOneWhoseCharacterIsGoneIsFreed) {
    Monster(0, 150, Vec3(0.0f), 0.0f);
    CSceneObjSeq* seq = nullptr;
    int no = -1;
    for (int i = 0; i < ScriptEventObjectHandleMother::EOH_NUM; ++i) {
        ASSERT_TRUE(btl_script2::GetBtlObjSeq(seq, no));
        EXPECT_EQ(no, i);
        // Giving the sequencer a handle number marks it as taken. Without this the next request
        // could not move on to sequencer i + 1.
        seq->SetEohNo(no);
    }
    EXPECT_FALSE(btl_script2::GetBtlObjSeq(seq, no)) << "sequencers 32 to 63 have no handle to be bound to";
    // Starts at 1, so sequencer 0 keeps handle 0 and is the one bound to the monster below.
    for (int i = 1; i < ScriptEventObjectHandleMother::EOH_NUM; ++i) btl_script2::btlObjectSeq(i)->SetEohNo(-1);

    btl_script2::btlEohMober().Set(0, 128, scene.GetCharacter(128));
    btl_script2::BtlObjSeqStep(scene);
    EXPECT_EQ(btl_script2::btlObjectSeq(0)->mEohNo, 0);
    scene.DeleteChara(128);
    // The first step, with the character present, leaves the handle alone; this one finds the
    // character gone and sets it to -1.
    btl_script2::BtlObjSeqStep(scene);
    EXPECT_EQ(btl_script2::btlObjectSeq(0)->mEohNo, -1);
    EXPECT_EQ(test::TakeErrorText(), "");
}

TEST_F(BattleScript, AMissingOrEmptyCameraScriptIsNamedAndTheBattleGoesOnWithoutIt) {
    btl_script2::SecureMemoryBtlScript2();
    game.WriteFile("bin/btl_cam_ver2h.stb", std::vector<uint8_t>());
    btl_script2::LoadBtlScriptFile2({});
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("bin/btl_cam_ver2h.stb: it is missing or empty"));
    btl_script2::SetupBtlScript2();
    EXPECT_FALSE(btl_script2::btlCamera2().has_script);
}

TEST_F(BattleScript, AScriptLargerThanItsBufferIsRefusedAndOneAtItsLimitIsReported) {
    btl_script2::SecureMemoryBtlScript2();
    const struct {
        int size;
        const char* report;
        // One byte below the limit loads silently, the limit itself loads with a report, and 65
        // bytes above it nothing is loaded.
        bool loads;
    } cases[] = {
        {btl_script2::BTL_CAMERA_SCRIPT_BUFFSIZE - 1, "", true},
        {btl_script2::BTL_CAMERA_SCRIPT_BUFFSIZE, "size over!!! 81920byte", true},
        {81985, "not loaded", false},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> file(script);
        file.resize(static_cast<size_t>(c.size), 0);
        // The rest of the padding is zero, so finding this byte at the end of the buffer proves
        // that the file was copied to its last byte.
        file.back() = 0x5a;
        game.WriteFile("bin/btl_cam_ver2h.stb", file);
        // A refused file must leave the buffer untouched, which shows as a first byte that is
        // still 1. Refilling for each case also wipes what the previous one loaded.
        std::ranges::fill(btl_script2::btlCameraBuf2().Span(btl_script2::btlCameraBuf2().remain()), uint8_t{1});
        btl_script2::LoadBtlScriptFile2({});
        const std::string report = test::TakeErrorText();
        if (*c.report) {
            EXPECT_THAT(report, HasSubstr(c.report)) << c.size;
        } else {
            EXPECT_EQ(report, "") << c.size;
        }
        const BytePtr& buffer = btl_script2::btlCameraBuf2();
        EXPECT_TRUE(c.loads ? buffer[c.size - 1] == 0x5a : buffer[0] == 1) << c.size;
        btl_script2::SetupBtlScript2();
        EXPECT_EQ(btl_script2::btlCamera2().has_script, c.loads) << c.size;
    }
}

}  // namespace
}  // namespace kx
