/*
 * Starts playback instructions one at a time and checks what their handlers leave in the sequence
 * slots, the player and the control sequence. No step is run afterwards: destinations, counts and
 * flags are read straight from the slot that was filled. The last test goes through the preload
 * table instead, where the end instruction first waits for loads and then restarts the stored
 * list.
 */
#include "battle/present/btl_ext_func.hpp"
#include "start_handler_fixture.hpp"

namespace kx::test {
namespace {

using namespace btl_playseqfunc;

class ActionSteps : public StartHandlerTest {
protected:
    ActionSteps() {
        Combatant(0, {0, 0, 0});
        Combatant(128, {0, 0, 100});
        Targets({128});
        // The attack spans 60 motion frames at 2 a game frame, hence the 30 game frames that the
        // step counts below rest on.
        Motions(Chara(0), {{"attack", 0, 60, 2}, {"walk", 0, 40, 1}});
    }
    const BIC_CODE walk = Code(BPS_MOVE, {S("attack"), F(0.2f), S("attack"), F(0.9f)});
};

TEST_F(ActionSteps, AWalkStopsShortOfTheTargetAndTakesTheStretchBetweenItsRatios) {
    ASSERT_TRUE(btl_ext_func::GetMotionKey(Chara(0), "attack"));
    // A 30-game-frame motion from 0.2 to 0.9: 21 game frames, 10 at 15 a second; 100 less a contact distance.
    ASSERT_EQ(Start(walk), BPS_RET_true);
    const BTL_PLAY_SEQ& move = Only(BPS_MOVE);
    EXPECT_EQ(move.iprm[0], 10);
    // vec[1] is the unit direction towards the target, vec[0] the place to stop at.
    EXPECT_FLOAT_EQ(move.vec[1].z, 1.0f);
    EXPECT_FLOAT_EQ(move.vec[0].z,
                    100.0f - btl_ext_func::GetBtlDistance(scene, chars.battle_chara[0], chars.battle_chara[4]));
    EXPECT_TRUE(player.impact_rot_flg);

    ASSERT_EQ(Start(BPS_BACK, {S("attack"), F(0.7f), S("attack"), F(1.0f)}), BPS_RET_true);
    const BTL_PLAY_SEQ& back = Only(BPS_BACK);
    EXPECT_EQ(back.iprm[0], 4);  // 9 game frames less a half: 4 at 15 a second
    EXPECT_EQ(Vec3(back.vec[0]), Vec3(0.0f));
    EXPECT_TRUE(ctrl.end_base_mot);
}

TEST_F(ActionSteps, AWalkWithoutATargetAtTheIndexOrWithoutItsMotionsLeavesNoStep) {
    player.target_index = 1;  // one past the only target
    EXPECT_EQ(Start(walk), BPS_RET_false);
    player.target_index = -1;
    EXPECT_EQ(Start(walk), BPS_RET_false);
    player.target_index = 0;
    // The walk lacks its first motion and the way back its second: either one missing is enough to
    // refuse.
    EXPECT_EQ(Start(BPS_MOVE, {S("nomotion"), F(0.2f), S("attack"), F(0.9f)}), BPS_RET_false);
    EXPECT_EQ(Start(BPS_BACK, {S("attack"), F(0.2f), S("nomotion"), F(0.9f)}), BPS_RET_false);
    EXPECT_EQ(BusySlots(), 0);
    // A refused way back must leave this flag alone; a successful one sets it.
    EXPECT_FALSE(ctrl.end_base_mot);
}

TEST_F(ActionSteps, AnImpactKeepsItsIntervalWithinItsSlotAndItsTypeWhenGiven) {
    ASSERT_EQ(Start(BPS_IMPACT, {I(-1)}), BPS_RET_true);
    const BTL_PLAY_SEQ& once = Only(BPS_IMPACT);
    EXPECT_EQ(once.iprm[0], -1);
    EXPECT_EQ(once.iprm[1], 0);
    EXPECT_EQ(once.act_scene_id, 0);
    player.InitSeqAll();
    Start(BPS_IMPACT, {I(70000), I(3)});
    // 70000 does not fit a 16-bit slot parameter, so it is held at 32767 instead of wrapping.
    EXPECT_EQ(Only(BPS_IMPACT).iprm[0], INT16_MAX);
    EXPECT_EQ(Only(BPS_IMPACT).iprm[1], 3);
}

TEST_F(ActionSteps, TheSpellMarkerTakesNoStepAndMakesTheNextMotionALaterOne) {
    EXPECT_EQ(Start(BPS_MAGIC), BPS_RET_true);
    EXPECT_EQ(BusySlots(), 0);
    EXPECT_FALSE(ctrl.first_mot);
}

TEST_F(ActionSteps, AMotionTakesTheActorFromAMotionListStartedEarlier) {
    const std::array<std::string, 1> names{"walk"};
    ASSERT_EQ(BPS_CHARA_MOTION_START(scene, 0, names, 1, 0), 0);
    ASSERT_EQ(Slots(BPS_CHARA_MOTION).size(), 1u);
    // The single motion ends the running list step, so that two steps do not drive the same
    // character.
    EXPECT_EQ(Start(BPS_MOTION, {S("attack")}), BPS_RET_true);
    EXPECT_TRUE(Slots(BPS_CHARA_MOTION).empty());
    EXPECT_FALSE(ctrl.first_mot);
    ctrl.act_scene_id = 2;  // no combatant there
    EXPECT_EQ(Start(BPS_MOTION, {S("attack")}), BPS_RET_false);
}

TEST_F(ActionSteps, TheEndAsksOnceForTheEndOfTheTurn) {
    EXPECT_EQ(Start(BPS_END), BPS_RET_true);
    EXPECT_TRUE(player.turn_exit);
    ctrl.turn_end = true;
    EXPECT_EQ(Start(BPS_END), BPS_RET_false);
    ctrl.act_scene_id = 2;
    EXPECT_EQ(Start(BPS_END), BPS_RET_false);
}

TEST_F(ActionSteps, APreloadPassRestartsTheListOnceTheLoadsAreDone) {
    statics().bPreload = true;
    statics().play_bic_com.code = {Code(BPS_WAIT_FRAME, {I(3)}), Code(BPS_END)};
    statics().play_bic_com.code_num = 2;
    // A busy slot with a load's id is enough to hold the preload pass; no file is read.
    BTL_PLAY_SEQ* load = player.GetSeq();
    load->Init();
    load->seq_id = BPS_LOAD_EFFECT;
    EXPECT_EQ(btl_preload_seq_start[BPS_END](scene, ctrl, ReadStArg(Code(BPS_END))), BPS_RET_WAIT);
    load->End();
    EXPECT_EQ(btl_preload_seq_start[BPS_END](scene, ctrl, ReadStArg(Code(BPS_END))), BPS_RET_true);
    // The restart puts the stored list into a new control sequence at its first instruction, for
    // the same actor, and clears the preload flag.
    const BTL_PLAY_SEQ& replay = Only(BPS_CTRL);
    EXPECT_EQ(replay.act_scene_id, 0);
    EXPECT_EQ(replay.bic_code.code, BPS_WAIT_FRAME);
    EXPECT_EQ(replay.code_step, 0);
    EXPECT_FALSE(statics().bPreload);
}

}  // namespace
}  // namespace kx::test
