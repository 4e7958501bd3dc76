/*
 * Runs script instructions one at a time through the fixture's Start and checks what they change:
 * switches of the runner and the battle info, impact tables, camera settings, or a new sequence in
 * a slot. The returned value steers the instruction list, where BPS_RET_WAIT holds it and
 * BPS_RET_EXIT ends it, while BPS_RET_false mostly marks a refused instruction. State carries over
 * from one Start to the next within a test, so many checks depend on the order of the calls.
 */
#include "battle/present/btl_script2.hpp"
#include "debug/battle_debug.hpp"
#include "start_handler_fixture.hpp"

namespace kx::test {
namespace {

using namespace btl_playseqfunc;

class Switches : public StartHandlerTest {};

TEST_F(Switches, OnOffWordsSetTheRunnersSwitchesAndAMissingWordIsRefused) {
    struct Case {
        int id;
        // A pointer to member lets one loop run the same checks on every switch in the table.
        bool CBtlPlaySeq::*flag;
    };
    for (const Case c :
         {Case{BPS_SET_END_STAT, &CBtlPlaySeq::end_flg}, Case{BPS_SET_DAMAGE_STAT, &CBtlPlaySeq::damage_popup_flg},
          Case{BPS_CAMERA_STAT, &CBtlPlaySeq::camera_flg}, Case{BTL_HIT_SE, &CBtlPlaySeq::hit_se_flg},
          Case{BPS_MESS_SKIP, &CBtlPlaySeq::mess_skip_flag},
          Case{BTL_INDEX_IMPACT_FLAG, &CBtlPlaySeq::target_index_impact_flg}}) {
        SCOPED_TRACE(GetSeqIdName(c.id));
        // The order matters: the unknown word comes after OFF and the missing word after ON, so
        // each "unchanged" check has a known value to keep.
        EXPECT_EQ(Start(c.id, {S("OFF")}), BPS_RET_true);
        EXPECT_FALSE(player.*c.flag);
        EXPECT_EQ(Start(c.id, {S("maybe")}), BPS_RET_true);  // another word leaves it
        EXPECT_FALSE(player.*c.flag);
        EXPECT_EQ(Start(c.id, {S("ON")}), BPS_RET_true);
        EXPECT_TRUE(player.*c.flag);
        EXPECT_EQ(Start(c.id), BPS_RET_false);
        EXPECT_TRUE(player.*c.flag);
    }
    // "ON" alone switches these on; any other word, or none, off.
    Start(BPS_DEAD_THROUGH, {S("ON")});
    EXPECT_TRUE(player.dead_through);
    // The comparison is case-sensitive, so "on" counts as another word and switches the flag off.
    Start(BPS_DEAD_THROUGH, {S("on")});
    EXPECT_FALSE(player.dead_through);
    // This switch leans the other way: only the exact word "OFF" clears it, so "Off" and a missing
    // word both turn it on. It is cleared before each call to make that visible.
    for (const std::vector<BIC_ARG>& args : {std::vector{S("ON")}, {S("Off")}, {}}) {
        info.draw_hiteff_flag = false;
        Start(BPS_DRAW_HITEFF_FLAG, args);
        EXPECT_TRUE(info.draw_hiteff_flag);
    }
    Start(BPS_DRAW_HITEFF_FLAG, {S("OFF")});
    EXPECT_FALSE(info.draw_hiteff_flag);
    Start(BPS_DRAW_OUTLINE_FLAG, {S("OFF")});
    Start(BPS_DRAW_SHADOW_FLAG, {S("x")});
    EXPECT_FALSE(info.draw_outline_flag);
    EXPECT_TRUE(info.draw_shadow_flag);
}

TEST_F(Switches, TheImpactQuakeTakesAWholeAmplitudeAndAnyOtherWordSwitchesItOff) {
    EXPECT_EQ(Start(BTL_IMPACT_QUAKE, {S("ON"), F(2.9f), I(12)}), BPS_RET_true);
    EXPECT_TRUE(player.impact_quake_flg);
    // The amplitude is cut to a whole number and not rounded, so 2.9 becomes 2.
    EXPECT_EQ(player.impact_quake_amp, 2);
    EXPECT_EQ(player.impact_quake_frm, 12);
    for (const std::vector<BIC_ARG>& args : {std::vector{S("OFF")}, {S("on")}, {}}) {
        // The quake is switched on again for each word, since the flag is already off after the
        // first.
        player.impact_quake_flg = true;
        Start(BTL_IMPACT_QUAKE, args);
        EXPECT_FALSE(player.impact_quake_flg);
    }
}

TEST_F(Switches, FreeFlagsHoldAListUntilSetAndNumbersOutsideTheEightAreRefused) {
    EXPECT_EQ(Start(BPS_WAIT_FLAG, {S("OFF"), I(3)}), BPS_RET_true);  // never set
    // Empties the error list so that the single error counted below can only come from the next
    // wait.
    BattleDebug::TakeErrors();
    // Nothing else runs, so nothing can set it: the wait gives up and says so.
    EXPECT_EQ(Start(BPS_WAIT_FLAG, {S("ON"), I(3)}), BPS_RET_true);
    EXPECT_EQ(BattleDebug::TakeErrors().size(), 1u);
    // Another list that waits on a flag of its own cannot set it either; one that still runs can.
    BTL_PLAY_SEQ& other = *player.GetSeq();
    // A busy slot alone is not enough to keep the wait going. What counts is the instruction that
    // list stands on: a flag wait gives no hope, a frame wait does.
    other.seq_id = BPS_CTRL;
    other.bic_code.code = BPS_WAIT_FLAG;
    EXPECT_EQ(Start(BPS_WAIT_FLAG, {S("ON"), I(3)}), BPS_RET_true);
    other.bic_code.code = BPS_WAIT_FRAME;
    EXPECT_EQ(Start(BPS_WAIT_FLAG, {S("ON"), I(3)}), BPS_RET_WAIT);
    // The helper list is cleared before the flag is set, so the wait that follows passes because
    // of the flag itself.
    other.Init();
    EXPECT_EQ(Start(BPS_FLAG, {S("ON"), I(3)}), BPS_RET_true);
    EXPECT_EQ(Start(BPS_WAIT_FLAG, {S("ON"), I(3)}), BPS_RET_true);
    // The flags are numbered 0 to 7, so -1 and 8 are the nearest numbers outside on either side.
    for (const int n : {-1, 8}) {
        EXPECT_EQ(Start(BPS_FLAG, {S("ON"), I(n)}), BPS_RET_false);
        EXPECT_EQ(Start(BPS_WAIT_FLAG, {S("ON"), I(n)}), BPS_RET_false);
    }
    // A number without a word is refused, and flag 2 stays false in the comparison that follows.
    EXPECT_EQ(Start(BPS_FLAG, {I(2)}), BPS_RET_false);
    EXPECT_EQ(player.gflg, (std::array{false, false, false, true, false, false, false, false}));
}

TEST_F(Switches, TheTargetCounterEndsTheListAfterTheLastTarget) {
    Combatant(0, {0, 0, 0});
    Targets({128, 129});
    EXPECT_EQ(Start(BPS_TARGET_COUNT, {S("nobody")}), BPS_RET_true);  // names no one: only compares
    EXPECT_EQ(player.target_index, 0);
    // Naming the actor counts one target, from 0 to 1. Two targets are set, so the list goes on.
    EXPECT_EQ(Start(BPS_TARGET_COUNT, {S("CHR_ACT")}), BPS_RET_true);
    EXPECT_EQ(player.target_index, 1);
    // The flag is lowered first, so that finding it raised shows the counter did it on reaching
    // the last target.
    player.end_flg = false;
    // Without an argument the call counts as well: the index goes from 1 to 2, which equals the
    // number of targets and ends the list.
    EXPECT_EQ(Start(BPS_TARGET_COUNT), BPS_RET_EXIT);
    EXPECT_EQ(player.target_index, 2);
    EXPECT_TRUE(player.end_flg);
}

TEST_F(Switches, ImpactEffectTablesTakeFiveClassesAndRefuseOthers) {
    // Arguments are sorted by type before use, so 3 is the first whole number and gives the class,
    // and 4 is the second and gives the delay, although three strings stand between them.
    EXPECT_EQ(Start(BPS_IMPACT2_EFFECT, {I(3), S("sparkA"), S("sparkB"), S("spin"), I(4)}), BPS_RET_true);
    EXPECT_EQ(player.impact_eff[3], (std::array<std::string, 2>{"sparkA", "sparkB"}));
    EXPECT_EQ(player.impact_mot[3], "spin");
    EXPECT_EQ(player.impact_eff_delay[3], 4);
    EXPECT_TRUE(player.steal_mode);
    // A class past the tables would write outside them.
    for (const int k : {-1, 5}) {
        EXPECT_EQ(Start(BPS_IMPACT2_EFFECT, {I(k), S("x"), S("y"), S("z"), I(1)}), BPS_RET_false);
        EXPECT_EQ(Start(BPS_IMPACT2_POS, {I(k), S("POS_TGT_F")}), BPS_RET_false);
        EXPECT_EQ(Start(BPS_IMPACT2_ROT, {I(k), S("ROT_TGT_R")}), BPS_RET_false);
    }
    Start(BPS_IMPACT2_POS, {I(1), S("POS_TGT_CTR_F")});
    Start(BPS_IMPACT2_ROT, {I(1), S("ROT_TGT_R")});
    // An unknown place name leaves the entry alone, so the place set two lines earlier is still
    // there.
    Start(BPS_IMPACT2_POS, {I(1), S("POS_NOWHERE")});
    EXPECT_EQ(player.impact_eff_pos[1], EFF_POS_TGT_CTR_F);
    EXPECT_EQ(player.impact_eff_rot[1], EFF_ROT_TGT_R);
    EXPECT_EQ(Start(BPS_IMPACT2_POS, {I(1)}), BPS_RET_false);
}

TEST_F(Switches, ImpactPlayersTakeTheirPaceFromTheAction) {
    Combatant(0, {0, 0, 0});
    Targets({128, 129});
    Target(0).msg_cnt = 2;
    struct Case {
        int action, interval, allowance;
    };
    // The script asks for an interval of 7 and an allowance of 5. Actions 62, 20 and 104 replace
    // the interval with 30, 22 and 18, action 436 keeps it but cuts the allowance to 1, and action
    // 75 takes both as given.
    for (const Case c : {Case{62, 30, 5}, Case{20, 22, 5}, Case{104, 18, 5}, Case{436, 7, 1}, Case{75, 7, 5}}) {
        SCOPED_TRACE(c.action);
        ctrl.vis_com_obj.action_tagid = static_cast<action_list::ACTION_LIST_E>(c.action);
        ASSERT_EQ(Start(BPS_IMPACT2, {I(7), I(3), I(5)}), BPS_RET_true);
        BTL_PLAY_SEQ& seq = Only(BPS_IMPACT2);
        EXPECT_EQ(seq.iprm[0], c.interval);
        EXPECT_EQ(seq.iprm[1], 2);
        EXPECT_EQ(seq.iprm[4], 3);
        EXPECT_EQ(seq.iprm[5], 2);
        EXPECT_EQ(seq.iprm[7], c.allowance);
        EXPECT_EQ(seq.act_scene_id, 0);
        // Ends this player before the next row starts its own, so that Only has a single one to
        // find.
        seq.End();
    }
    Targets({});
    Start(BPS_IMPACT2, {I(7), I(0), I(0)});
    EXPECT_EQ(Only(BPS_IMPACT2).iprm[5], 0);

    // For this action the third kind of player also overrides the given 7, with an interval of 30.
    ctrl.vis_com_obj.action_tagid = static_cast<action_list::ACTION_LIST_E>(2104);
    Start(BPS_IMPACT3, {I(7), I(0), I(4)});
    EXPECT_EQ(Only(BPS_IMPACT3).iprm[0], 30);
    EXPECT_EQ(Only(BPS_IMPACT3).iprm[8], -1);
}

TEST_F(Switches, TheEmptyActionTakesOverTheControlStateAndTheBirdsDamageAnswersFalse) {
    Combatant(0, {0, 0, 0});
    Targets({128});
    EXPECT_EQ(Start(BPS_DAMMY), BPS_RET_true);
    // The new slot carries the control sequence's visual command, seen here by its single target.
    EXPECT_EQ(Only(BPS_DAMMY).vis_com_obj.target_idnum, 1);
    // The answer is false whether or not a sequence was started. With the mode off the only busy
    // slot is still the one from the empty action, and with it on a new slot appears with a count
    // of 35.
    EXPECT_EQ(Start(BPS_QUILL_DAMAGE), BPS_RET_false);
    EXPECT_EQ(BusySlots(), 1);
    info.quill = KX_QUILL_MODE::ON;
    EXPECT_EQ(Start(BPS_QUILL_DAMAGE), BPS_RET_false);
    EXPECT_EQ(Only(BPS_QUILL_DAMAGE).cnt, 35);
}

TEST_F(Switches, ASelfDestructingMemberIsMarkedDeadAndKept) {
    BTL_CHARA_INFO& member = Combatant(0, {0, 0, 0});
    EXPECT_EQ(Start(BPS_SUICIDE), BPS_RET_true);
    EXPECT_FALSE(member.alive);
    // Only the alive mark changes. The character stays in the scene, so a non-null character does
    // not mean a living one.
    EXPECT_TRUE(scene.GetCharacter(0));
    // Slot 1 has no combatant, so there is nobody to mark.
    ctrl.act_scene_id = 1;
    EXPECT_EQ(Start(BPS_SUICIDE), BPS_RET_false);
}

TEST_F(Switches, CameraSettingsWaitForTheNextCameraMotion) {
    CBtlScript2& camera = btl_script2::BtlScript2();
    // The second number is left out here and reads as 0. The next call gives it as 1, which shows
    // that the two types are stored apart.
    EXPECT_EQ(Start(BPS_CAM_RESET_POS_ALL, {S("OFF"), I(1)}), BPS_RET_true);
    EXPECT_FALSE(camera.reset_pos_flg);
    EXPECT_EQ(camera.reset_pos_typ, 1);
    EXPECT_EQ(camera.reset_pos_typ2, 0);
    Start(BPS_CAM_RESET_POS_ALL, {S("ON"), I(0), I(1)});
    EXPECT_TRUE(camera.reset_pos_flg);
    EXPECT_EQ(camera.reset_pos_typ2, 1);
    EXPECT_EQ(Start(BPS_CAM_RESET_POS_ALL), BPS_RET_false);
    Start(BTL_DISTANCE_EXT, {F(12.5f)});
    EXPECT_FLOAT_EQ(camera.btl_dist_ext, 12.5f);
    Start(BPS_REQCMR_RESET_PUT_MONSTER);
    EXPECT_TRUE(camera.put_monster_flg);
}

}  // namespace
}  // namespace kx::test
