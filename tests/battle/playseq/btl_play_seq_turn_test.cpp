/*
 * Checks how the play sequence runner begins and ends one battle entry. The tests share the runner
 * that BtlPlaySeq() hands out, so the fixture calls Init on it before a test body starts, and
 * steps that should count as running are put in by hand through Busy. An entry is then followed
 * from Start, through Run or SetExitTurn, to the point where IsExitTurn says it is over.
 */
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/present/btl_script2.hpp"
#include "debug/battle_debug.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

class PlaySeqTurnTest : public testing::Test {
protected:
    // Begins with no play steps left running by an earlier battle.
    PlaySeqTurnTest() { runner.Init(); }

    // The id is written after Init so that the reset cannot undo it. The reference is to the
    // runner's own step, so a test sees what SetExitTurn later does to it.
    BTL_PLAY_SEQ& Busy(BTL_PLAY_SEQ_ID id) {
        BTL_PLAY_SEQ* seq = runner.GetSeq();
        seq->Init();
        seq->seq_id = id;
        return *seq;
    }

    test::TestEngine engine;
    kxCScene scene;
    CBtlPlaySeq& runner = btl_playseq::BtlPlaySeq();
};

TEST_F(PlaySeqTurnTest, StartClearsTheEntrysObjectsAndSwitchesAndLaysTheStacksOverTheReadStack) {
    mgCStack& battle_read = kx_battle::btlMainInfo().stack_read;
    battle_read.SetBuffer(100000);
    // This makes the read stack non-empty, so a GetUsed of 0 after Start shows that it was
    // emptied.
    battle_read.Alloc(500);
    BTL_TMP_OBJ_INFO* inf = runner.GetTmpObjInfo();
    inf->used = true;
    inf->path = "fire";
    runner.scn_id_num = runner.tex_num = runner.eff_num = 3;
    runner.mes_stack = 2;
    runner.snd_id = SND_ID(5u);
    runner.end_flg = false;
    runner.turn_exit = runner.skip_flag = true;
    btl_playseqfunc::statics().gImpactCounter = 4;

    VIS_COMMAND_OBJ command;
    runner.Start(scene, command);
    EXPECT_FALSE(runner.tmpobj[0].used);
    EXPECT_EQ(runner.scn_id_num + runner.tex_num + runner.eff_num, 0);
    EXPECT_EQ(runner.mes_stack, 0);
    EXPECT_EQ(runner.snd_id, snd_def::SND_ERROR);
    EXPECT_TRUE(runner.end_flg);
    EXPECT_FALSE(runner.turn_exit);
    EXPECT_FALSE(runner.skip_flag);
    EXPECT_EQ(btl_playseqfunc::statics().gImpactCounter, 0);
    EXPECT_EQ(battle_read.GetUsed(), 0);
    EXPECT_EQ(runner.read_stack.GetSize(), btl_playseq::kTmpObjStackUnits);
    EXPECT_EQ(runner.copy_stack.GetSize(), btl_playseq::kTmpObjStackUnits);
    EXPECT_EQ(btl_script2::btlScript2().mProg_no, 100);
}

TEST_F(PlaySeqTurnTest, TheExitRequestEndsTheEndStepsMarksTheControlAndWaitsForDeaths) {
    BTL_PLAY_SEQ& ctrl = Busy(BPS_CTRL);
    BTL_PLAY_SEQ& end = Busy(BPS_END);
    BTL_PLAY_SEQ& skip = Busy(BPS_SKIP);
    Busy(BPS_DEAD);
    // While end_flg is false the request changes nothing: no step is freed and the control step is
    // not marked.
    runner.end_flg = false;
    runner.SetExitTurn(scene);
    EXPECT_FALSE(runner.turn_exit);
    EXPECT_FALSE(ctrl.turn_end);
    EXPECT_EQ(end.seq_id, BPS_END);

    runner.end_flg = true;
    runner.SetExitTurn(scene);
    EXPECT_TRUE(runner.turn_exit);
    EXPECT_TRUE(ctrl.turn_end);
    EXPECT_EQ(ctrl.seq_id, BPS_CTRL);
    EXPECT_TRUE(end.IsFree());
    EXPECT_TRUE(skip.IsFree());
    EXPECT_FALSE(runner.IsExitTurn());  // the death still plays
    runner.DeleteSeq(BPS_DEAD);
    EXPECT_TRUE(runner.IsExitTurn());
}

TEST_F(PlaySeqTurnTest, AnEntryThatNeverAsksForItsEndEndsOnceNothingRuns) {
    VIS_COMMAND_OBJ command;
    runner.Start(scene, command);
    // Drops the errors reported so far, so that the single one counted below comes from the two
    // Run calls.
    BattleDebug::TakeErrors();
    CBtlScript2& script = btl_script2::btlScript2();
    script.has_script = true;  // programme 100 is still to be taken up
    runner.Run(scene);
    EXPECT_FALSE(runner.turn_exit);
    script.has_script = false;  // a battle without its script runs nothing
    runner.Run(scene);
    EXPECT_TRUE(runner.turn_exit);
    EXPECT_EQ(BattleDebug::TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace kx
