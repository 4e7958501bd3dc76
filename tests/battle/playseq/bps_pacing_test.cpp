#include "start_handler_fixture.hpp"

namespace kx::test {
namespace {

using namespace btl_playseqfunc;

class Pacing : public StartHandlerTest {};

TEST_F(Pacing, RunsAtTheFrameRateTheTestsAssume) {
    EXPECT_EQ(GameDeltaFrame::TIMESPEED_ADJUSTRATE(10), 4);
    EXPECT_EQ(GameDeltaFrame::TIMESPEED_ADJUSTRATE(5), 2);
    EXPECT_EQ(static_cast<int>(GameDeltaFrame::MOTSPEED_ADJUSTRATE()), 2);
}

TEST_F(Pacing, AControlSequenceWaitsItsFramesThenPlaysOnToItsEndInOneRun) {
    Combatant(0, {0, 0, 0});
    BTL_PLAY_SEQ* seq = player.GetSeq();
    seq->Init();
    seq->seq_id = BPS_CTRL;
    seq->act_scene_id = 0;
    seq->bic_com.code = {Code(BPS_DISTANCE, {F(1.5f)}), Code(BPS_WAIT_FRAME, {I(5)}), Code(179), Code(BPS_NEXT_MESS),
                         Code(BPS_END)};
    seq->bic_com.code_num = 5;
    seq->Rewind();

    player.Run(scene);
    EXPECT_FLOAT_EQ(seq->btl_dist, 3.0f);
    EXPECT_EQ(seq->code_step, 1);
    player.Run(scene);
    EXPECT_EQ(seq->code_step, 1);
    EXPECT_FALSE(player.IsExitTurn());
    player.Run(scene);
    EXPECT_TRUE(player.IsEmpty());
    EXPECT_TRUE(player.IsExitTurn());
}

TEST_F(Pacing, AFrameWaitHoldsForItsScaledFramesAndLeavesTheCounterClean) {
    std::vector<int> results;
    for (int i = 0; i < 3; ++i) results.push_back(Start(BPS_WAIT_FRAME, {I(5)}));
    EXPECT_EQ(results, (std::vector{BPS_RET_WAIT, BPS_RET_WAIT, BPS_RET_true}));
    EXPECT_EQ(ctrl.wait_step, 0);
    EXPECT_EQ(Start(BPS_WAIT_FRAME, {I(0)}), BPS_RET_true);
    EXPECT_EQ(Start(BPS_WAIT_FRAME), BPS_RET_false);
    EXPECT_EQ(Start(BPS_DISTANCE), BPS_RET_false);
}

TEST_F(Pacing, MessagesAreCountedUnlessSkipped) {
    EXPECT_EQ(Start(BPS_NEXT_MESS), BPS_RET_true);
    EXPECT_EQ(player.mes_stack, 1);
    player.mess_skip_flag = true;
    Start(BPS_NEXT_MESS);
    EXPECT_EQ(player.mes_stack, 1);
}

/// How many calls a motion wait takes, the last of which goes on.
int CallsUntilDone(StartHandlerTest& test, const BIC_CODE& code, int limit = 200) {
    for (int call = 1; call <= limit; ++call) {
        const int result = test.Start(code);
        if (result != BPS_RET_WAIT) return result == BPS_RET_true ? call : -call;
    }
    return 0;
}

TEST_F(Pacing, MotionWaitsThatCannotEndOnAMotionRunOutTheirCount) {
    // The big-bang camera's cut 3 lasts 158 game frames: 80 calls at two a call.
    EXPECT_EQ(CallsUntilDone(*this, Code(BPS_WAIT_MOTION, {S("cut3"), F(0.5f), S("c002_bigbang_cam")})), 80);
    // A motion that the character lacks waits 30 game frames.
    Chara(0);
    EXPECT_EQ(CallsUntilDone(*this, Code(BPS_WAIT_MOTION, {S("nomotion"), F(0.5f)})), 16);
    EXPECT_EQ(ctrl.wait_step, 0);
    // Without the motion to wait for there is nothing to wait on.
    EXPECT_EQ(Start(BPS_WAIT_MOTION), BPS_RET_false);
    EXPECT_EQ(Start(BPS_WAIT_MOTION_2), BPS_RET_false);
}

TEST_F(Pacing, AMotionWaitHoldsUntilItsMotionBeginsAndPassesItsPosition) {
    CCharacter2& chr = Chara(0);
    Motions(chr, {{"stand", 0, 30, 1}, {"attack", 0, 60, 2}});
    chr.SetMotion("stand");
    chr.StepMotion(1.0f);
    const BIC_CODE wait = Code(BPS_WAIT_MOTION, {S("attack"), F(0.5f)});
    // Not begun yet: the first form waits, the second goes on at once.
    EXPECT_EQ(Start(wait), BPS_RET_WAIT);
    EXPECT_EQ(ctrl.wait_step, 0);
    EXPECT_EQ(Start(BPS_WAIT_MOTION_2, {S("attack"), F(0.5f)}), BPS_RET_true);

    chr.SetMotion("attack", MTN::NO_INT);
    chr.StepMotion(1.0f);
    chr.SetNowMotionRate(0.3f);
    EXPECT_EQ(Start(wait), BPS_RET_WAIT);
    EXPECT_EQ(ctrl.wait_step, 1);
    chr.SetNowMotionRate(0.495f);  // within 0.01 of the position
    EXPECT_EQ(Start(wait), BPS_RET_true);
    EXPECT_EQ(ctrl.wait_step, 0);
}

TEST_F(Pacing, AMotionWaitOnACharacterThatNeverComesEndsOnceNothingLoads) {
    // Scene 130 has no character. While a load may still bring one the wait holds.
    BTL_TMP_OBJ_INFO& loading = player.tmpobj[0];
    loading.used = true;
    loading.loading = BPS_LOAD_STAT::NOWLOAD;
    const BIC_CODE wait = Code(BPS_WAIT_MOTION, {S("walk"), F(0.5f), S("SCENE_130")});
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Start(wait), BPS_RET_WAIT);
    loading.loading = BPS_LOAD_STAT::END;
    EXPECT_EQ(CallsUntilDone(*this, wait), 16);
}

TEST_F(Pacing, TheCameraIsLeftAloneWhenCameraInstructionsAreOff) {
    player.camera_flg = false;
    EXPECT_EQ(Start(BPS_CAMERA, {I(1000)}), BPS_RET_false);
    player.camera_flg = true;
    player.cant_combo_flg = true;
    player.combo_flag = true;
    EXPECT_EQ(Start(BPS_CAMERA, {I(1000)}), BPS_RET_true);
    EXPECT_FALSE(player.combo_flag);
}

TEST_F(Pacing, ThePlayingMotionCheckNeedsTheActorsBaseMotionToCompareWith) {
    CCharacter2& chr = Chara(0);
    // No motion plays: nothing to wait for.
    EXPECT_EQ(Start(BPS_CHECK_PLAYMOTION, {S("MOT_BASE")}), BPS_RET_true);
    Motions(chr, {{"stand", 0, 30, 1}, {"walk", 0, 20, 1}});
    chr.SetMotion("stand");
    chr.StepMotion(1.0f);
    EXPECT_EQ(Start(BPS_CHECK_PLAYMOTION, {S("stand")}), BPS_RET_true);
    EXPECT_EQ(Start(BPS_CHECK_PLAYMOTION, {S("walk")}), BPS_RET_WAIT);
    // Scene 0 has a character but no combatant entry, so no base motion.
    EXPECT_EQ(Start(BPS_CHECK_PLAYMOTION, {S("MOT_BASE")}), BPS_RET_false);
    scene.DeleteChara(0);
    EXPECT_EQ(Start(BPS_CHECK_PLAYMOTION, {S("stand")}), BPS_RET_false);
}

}  // namespace
}  // namespace kx::test
