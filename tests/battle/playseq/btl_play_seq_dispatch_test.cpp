#include "battle/playseq/start_handler_fixture.hpp"

namespace kx {
namespace {

using namespace test;

class PlaySeqDispatchTest : public StartHandlerTest {
protected:
    BTL_PLAY_SEQ& Control(std::vector<BIC_CODE> codes) {
        BTL_PLAY_SEQ* seq = player.GetSeq();
        seq->Init();
        seq->seq_id = BPS_CTRL;
        seq->act_scene_id = 0;
        seq->bic_com.code = std::move(codes);
        seq->bic_com.code_num = static_cast<int16_t>(seq->bic_com.code.size());
        seq->Rewind();
        return *seq;
    }
};

// At 15 frames a second: a wait of 5 game frames holds its list for two runs, and what follows it runs in the third.
TEST_F(PlaySeqDispatchTest, AWaitHoldsItsListAndTheRestRunsInTheFrameItEnds) {
    Combatant(0, {0, 0, 0});
    BTL_PLAY_SEQ& ctrl = Control(
        {Code(BPS_DISTANCE, {F(1.5f)}), Code(BPS_WAIT_FRAME, {I(5)}), Code(179), Code(BPS_NEXT_MESS), Code(BPS_END)});
    player.Run(scene);
    EXPECT_FLOAT_EQ(ctrl.btl_dist, 3.0f);
    EXPECT_EQ(ctrl.seq_id, BPS_CTRL);
    EXPECT_EQ(ctrl.code_step, 1);
    player.Run(scene);
    EXPECT_EQ(ctrl.code_step, 1);
    EXPECT_FALSE(player.IsExitTurn());
    player.Run(scene);
    EXPECT_EQ(BusySlots(), 0);
    EXPECT_TRUE(player.IsExitTurn());
}

TEST_F(PlaySeqDispatchTest, APreloadPassRunsOnlyTheLoadsAndThePassAfterItPlays) {
    Combatant(0, {0, 0, 0});
    btl_playseqfunc::Statics& statics = btl_playseqfunc::statics();
    btl_playseqfunc::SetPreloadMode(static_cast<action_list::ACTION_LIST_E>(132));
    BTL_PLAY_SEQ& preload = Control({Code(BPS_DISTANCE, {F(1.5f)}), Code(BPS_END)});
    BTL_PLAY_SEQ* other = player.GetSeq();  // a later slot still busy: the preload's end waits for it
    other->Init();
    other->seq_id = BPS_MOTION;
    player.Run(scene);
    EXPECT_EQ(preload.seq_id, BPS_CTRL);
    EXPECT_EQ(preload.code_step, 1);
    EXPECT_FLOAT_EQ(preload.btl_dist, 0.0f);  // passed over
    EXPECT_TRUE(statics.bPreload);
    player.InitSeqAll();

    statics.bPreload = false;  // as the preload's end leaves it: the pass after it
    BTL_PLAY_SEQ& play = Control({Code(BPS_DISTANCE, {F(1.5f)}), Code(BPS_WAIT_FRAME, {I(100)})});
    player.Run(scene);
    EXPECT_FLOAT_EQ(play.btl_dist, 3.0f);

    btl_playseqfunc::SetPreloadMode(static_cast<action_list::ACTION_LIST_E>(75));
    EXPECT_FALSE(statics.bUsePreload);
}

}  // namespace
}  // namespace kx
