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

}  // namespace
}  // namespace kx
