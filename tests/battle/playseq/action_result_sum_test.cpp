/*
 * Checks how results of a battle action become entries for the screen. Turn puts an actor and two
 * monsters into the shared combatant slots and supplies the tables that an ActionResultSum writes
 * to. CreateVISObj then makes an entry from a result, and CreateVISTarget and
 * CreateVISSelfReaction attach records to it within the capacities given at its creation.
 * InitActionInfo starts an action and clears the tally, so tests that need counts set them after
 * it.
 */
#include "battle/playseq/action_result_sum.hpp"

#include "battle/action/result/brs_action.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/battle_def.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/btl_viscom.hpp"

namespace kx {
namespace {

// A party member in scene 0 acting on two monsters in scenes 128 and 129, all set straight into the slots.
struct Turn {
    // The slots are shared by all tests, so each one is reset before the three combatants go in.
    // Status 0x40 and tension 2 are values other than zero that the entries are later checked for.
    Turn() {
        for (BTL_CHARA_INFO& slot : kx_battle::btlChrMan().GetCharaInfoPtr()) slot.Initialize();
        Put(0, 0, 1000);
        Put(1, 128, 120);
        Put(2, 129, 120);
        table.Initialize();
        actor_info.SetStatus(0x40);
        actor_info.SetTame(2);
    }
    static BTL_CHARA_INFO& Put(int slot, int scene_id, int unit_id) {
        BTL_CHARA_INFO& c = kx_battle::btlChrMan().GetCharaInfoPtr()[static_cast<size_t>(slot)];
        c.scene_id = static_cast<int16_t>(scene_id);
        c.unit_id = unit_id;
        c.alive = true;
        c.sts_param.hp = {30, 30};
        return c;
    }
    // Adds a result with the actor, scene 0 and unit 1000, as its source. Any target scene other
    // than 0 is given unit 120, whether or not somebody stands there, which lets a test name an
    // empty scene.
    brsCAction& Result(int target_scene, int call = 1, bool counter = false) {
        brsCAction& r = results.NewAction();
        r.SetActId_CallNum(static_cast<ACTION_LIST_E>(1), call);
        r.SetInfoID(0, target_scene);
        r.SetUnitID(1000, target_scene == 0 ? 1000 : 120);
        r.SetCounterFlag(counter);
        return r;
    }
    // The sum works on this Turn's table and info and keeps a pointer to its actor_info, so the
    // Turn has to outlive it. Action 1 is opened as number 1 of 2, by scene 0 and unit 1000.
    ActionResultSum Sum() {
        ActionResultSum sum(table, results, info, tech);
        sum.InitActionInfo(static_cast<ACTION_LIST_E>(1), 1, 2, &actor_info, 0, 1000);
        return sum;
    }

    VIS_COMMAND table;
    brsCActionResult results;
    CREATE_VIS_INFO info;
    Ref<VIS_TECH_INFO> tech;
    brsCTargetInfo actor_info;
};

TEST(ActionResultSum, EntriesTakeConsecutiveIdsAndTheActorsActionAndAFullTableStillRaisesTheId) {
    Turn turn;
    kx_battle::btlChrMan().GetCharaInfoPtr()[0].sts_param.use_item_no = 0;
    ActionResultSum sum = turn.Sum();
    brsCAction& r = turn.Result(128);
    r.SetOdokasuReaction(THREATEN::ATTACK);
    const int id0 = turn.info.msg_unique_id;

    const Ref<VIS_COMMAND_OBJ> a = sum.CreateVISObj(&r, 2, 1, true);
    // The item is read when an entry is created: the first one saw 0 and shows -1 for no item, the
    // second sees 238.
    kx_battle::btlChrMan().GetCharaInfoPtr()[0].sts_param.use_item_no = 238;
    r.SetOdokasuReaction(THREATEN::RUNAWAY);
    const Ref<VIS_COMMAND_OBJ> b = sum.CreateVISObj(&r, 2, 1, false);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(turn.info.msg_unique_id, id0 + 2);
    EXPECT_EQ(a->unique_id, id0 + 1);
    EXPECT_EQ(b->unique_id, id0 + 2);
    EXPECT_EQ(sum.VisObjListNum, 1);  // only the first was asked onto the list
    EXPECT_EQ(sum.pVisObjList[0], a);

    EXPECT_EQ(a->act_scene_id, 0);
    EXPECT_EQ(a->unit_id, 1000);
    EXPECT_EQ(a->action_count, 1);
    EXPECT_EQ(a->action_count_max, 2);
    EXPECT_EQ(static_cast<int>(a->action_tagid), 1);
    EXPECT_EQ(a->msg_info_act.action_id_msg, 1);
    EXPECT_EQ(a->threaten, THREATEN::NONE);  // an attacking threat is no threat on screen
    EXPECT_EQ(b->threaten, THREATEN::RUNAWAY);
    EXPECT_EQ(a->use_item_no, -1);
    EXPECT_EQ(b->use_item_no, 238);
    EXPECT_EQ(a->status_error_info_result, 0x40);
    EXPECT_EQ(a->tame_level, 2);
    EXPECT_EQ(a->target_idmax, 2);

    // Starts at 2 because `a` and `b` already occupy two slots. These entries aren't asked onto
    // the list, so its count stays at 1 while the table fills up.
    for (int i = 2; i < VIS_COMMAND::kSlots; ++i) ASSERT_TRUE(sum.CreateVISObj(&r, 0, 0, false));
    const int full = turn.info.msg_unique_id;
    EXPECT_EQ(sum.CreateVISObj(&r, 0, 0, true), nullptr);
    EXPECT_EQ(turn.info.msg_unique_id, full + 1);
    EXPECT_EQ(sum.VisObjListNum, 1);
    EXPECT_EQ(sum.CreateVISObj(nullptr, 0, 0, true), nullptr);
    EXPECT_EQ(turn.info.msg_unique_id, full + 1);  // no result, no id
}

TEST(ActionResultSum, RemovingAnEntryFreesItsSlotAndLowersTheCountWhicheverEntryItIs) {
    Turn turn;
    ActionResultSum sum = turn.Sum();
    brsCAction& r = turn.Result(128);
    const Ref<VIS_COMMAND_OBJ> a = sum.CreateVISObj(&r, 1, 0, true);
    const Ref<VIS_COMMAND_OBJ> b = sum.CreateVISObj(&r, 1, 0, true);
    sum.RemoveVISObj(b.get());
    EXPECT_EQ(sum.VisObjListNum, 1);
    EXPECT_TRUE(b->IsFree());
    // The freed slot is the second one, index 1, and it is taken again before any slot that was
    // never used.
    const Ref<VIS_COMMAND_OBJ> c = sum.CreateVISObj(&r, 1, 0, true);
    EXPECT_EQ(turn.table.GetVISCOMMAND(1), c);  // the freed slot again

    sum.RemoveVISObj(a.get());  // not the last: its position stays, the last one drops out of the count
    EXPECT_EQ(sum.VisObjListNum, 1);
    EXPECT_EQ(sum.pVisObjList[0], a);
}

TEST(ActionResultSum, TheListTakesAtMost128Entries) {
    Turn turn;
    ActionResultSum sum = turn.Sum();
    // One object is enough, since the list accepts the same entry repeatedly; the 129th call
    // changes nothing.
    const Ref<VIS_COMMAND_OBJ> obj = MakeRef<VIS_COMMAND_OBJ>();
    for (int i = 0; i < 129; ++i) sum.AddVISObj(obj);
    EXPECT_EQ(sum.VisObjListNum, 128);
}

TEST(ActionResultSum, PopRestoresTheSavedActionButNotTheChosenOne) {
    Turn turn;
    ActionResultSum sum = turn.Sum();
    brsCTargetInfo other;
    // Each field gets a value that differs from the one saved by push, so the checks can tell
    // restored from untouched. Action, scene, unit and info pointer come back as 1, 0, 1000 and
    // `actor_info`; action_id_org and first_act_info_id keep what was written after the push.
    sum.push();
    sum.action_id = static_cast<ACTION_LIST_E>(3001);
    sum.action_id_org = static_cast<ACTION_LIST_E>(5);
    sum.act_info_id = 128;
    sum.first_act_info_id = 129;
    sum.au_id = 120;
    sum.p_ac_info = &other;
    sum.pop();
    EXPECT_EQ(static_cast<int>(sum.action_id), 1);
    EXPECT_EQ(sum.act_info_id, 0);
    EXPECT_EQ(sum.au_id, 1000);
    EXPECT_EQ(sum.p_ac_info, &turn.actor_info);
    EXPECT_EQ(static_cast<int>(sum.action_id_org), 5);
    EXPECT_EQ(sum.first_act_info_id, 129);
}

TEST(ActionResultSum, ANewActionClearsTheTally) {
    Turn turn;
    ActionResultSum sum = turn.Sum();
    sum.tgt_num = 3;
    sum.ctr_ndmg_v_is_alone = true;
    sum.ctr_metamorphose = 2;
    sum.add_dmg_v_top = &turn.actor_info;
    // Besides clearing the tally, the call looks the actor up by its scene, 0, and so finds slot 0
    // again.
    sum.InitActionInfo(static_cast<ACTION_LIST_E>(7), 0, 0, &turn.actor_info, 0, 1000);
    EXPECT_EQ(sum.tgt_num, 0);
    EXPECT_FALSE(sum.ctr_ndmg_v_is_alone);
    EXPECT_EQ(sum.ctr_metamorphose, 0);
    EXPECT_EQ(sum.add_dmg_v_top, nullptr);
    EXPECT_EQ(sum.p_act_chara_info, &kx_battle::btlChrMan().GetCharaInfoPtr()[0]);
}

TEST(ActionResultSum, TargetRecordsNeedTheirCombatantAndTakeTheResultsAfterState) {
    Turn turn;
    ActionResultSum sum = turn.Sum();
    // Room for one target and one self reaction. The attempt for scene 140 fails without using up
    // the target's place, so the next one still succeeds.
    const Ref<VIS_COMMAND_OBJ> obj = sum.CreateVISObj(&turn.Result(128), 1, 1, true);
    EXPECT_EQ(sum.CreateVISTarget(obj.get(), &turn.Result(140)), nullptr);  // nobody stands in scene 140

    brsCAction& r = turn.Result(128);
    // The slot itself still has 30 of 30 hit points. Finding 12 in the record shows that it takes
    // the state after the action from the result, not from the combatant.
    r.GetAfterInfo().SetHP(12, 30);
    r.GetAfterInfo().SetStatus(0x8);
    r.SetCauseItemNo(141);
    const Ref<BTL_ACTION_TARGETINFO> t = sum.CreateVISTarget(obj.get(), &r);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->target_scene_id, 128);
    EXPECT_EQ(t->target_unit_id, 120);
    EXPECT_EQ(t->hp, 12);
    EXPECT_EQ(t->hp_max, 30);
    EXPECT_EQ(t->result_status, 0x8);
    EXPECT_EQ(t->cause_item_no, 141);
    EXPECT_EQ(t->p_chara_info, &kx_battle::btlChrMan().GetCharaInfoPtr()[1]);
    EXPECT_TRUE(t->msg_info->could_action);
    EXPECT_EQ(sum.CreateVISTarget(obj.get(), &r), nullptr);  // capacity 1

    // The counter falls on the actor in scene 0. A self reaction has its own place and capacity,
    // so it fits although the entry's only target place is taken.
    brsCAction& counter = turn.Result(0, 1, true);
    const Ref<BTL_ACTION_TARGETINFO> self = sum.CreateVISSelfReaction(obj.get(), &counter);
    ASSERT_TRUE(self);
    EXPECT_EQ(self->target_scene_id, 0);
    EXPECT_EQ(self->target_unit_id, 1000);
    EXPECT_EQ(sum.CreateVISSelfReaction(obj.get(), &counter), nullptr);
    sum.RemoveVISSelfReaction(obj.get());
    sum.RemoveVISTarget(obj.get());
    EXPECT_EQ(obj->selfreaction_num, 0);
    EXPECT_EQ(obj->target_idnum, 0);
}

TEST(ActionResultSum, TheTensionChangeIsGradedFromBeforeAndAfter) {
    struct Case {
        int before, after;
        TAME_CHG_STATUS want;
    };
    // A change counts as super when it reaches or leaves level 4: 3 to 4 is UP_SUPER and 4 to 0 is
    // DOWN_SUPER, while 0 to 1 and 2 to 1 are plain steps.
    for (const Case& c : {Case{0, 1, TAME_CHG_STATUS::UP}, Case{3, 4, TAME_CHG_STATUS::UP_SUPER},
                          Case{4, 0, TAME_CHG_STATUS::DOWN_SUPER}, Case{2, 1, TAME_CHG_STATUS::DOWN},
                          Case{2, 2, TAME_CHG_STATUS::NONE}}) {
        Turn turn;
        ActionResultSum sum = turn.Sum();
        brsCAction& r = turn.Result(128);
        r.GetBeforeInfo().SetTame(c.before);
        r.GetAfterInfo().SetTame(c.after);
        // The record stands alone here: InitializeVISTarget fills it without an entry that owns
        // it.
        BTL_ACTION_TARGETINFO t;
        btl_viscom::InitializeVISTarget(&t, sum, &r);
        EXPECT_EQ(t.tame_chg_status, c.want) << c.before << " to " << c.after;
        EXPECT_EQ(t.tame_level, c.after);
    }
}

TEST(ActionResultSum, RangeFlagsComeFromTheResultsGroup) {
    Turn turn;
    // Sum() opens the action and thereby clears the tally, so the counts have to be set after this
    // line.
    ActionResultSum sum = turn.Sum();
    // First calls: two damaged monsters of one unit, both hurt.
    sum.tgt_dmg_num = 2;
    sum.tgt_dmg_v_num = 2;
    sum.tgt_ndmg_num = 1;
    sum.tgt_ndmg_v_num = 1;
    sum.tgt_dmg_is_same_unit = true;
    // Follow-up calls: one effective damage and one effective no-damage result.
    sum.add_dmg_num = 1;
    sum.add_dmg_v_num = 1;
    sum.add_ndmg_num = 1;
    sum.add_ndmg_v_num = 1;
    sum.add_dmg_is_alone = true;
    // Counters: damage only, none of it effective on the no-damage side.
    sum.ctr_dmg_num = 1;
    sum.ctr_dmg_v_num = 1;
    sum.ctr_dmg_is_alone = true;

    struct Case {
        int call;
        bool counter;
        int cause_item;
        bool wide, same, alone, effective, eff_wide, eff_same, eff_alone;
    };
    // The result picks the group: call 1 reads the tgt counts, a later call the add counts, and
    // the counter flag the ctr counts. The eff flags follow the effective no-damage count: with 1
    // they give same unit and alone but not wide, even where tgt_dmg_v_num is 2; with 0, as for
    // counters, all three are false.
    for (const Case& c : {
             Case{1, false, 0, true, true, false, true, false, true, true},
             Case{2, false, 0, false, false, true, true, false, true, true},
             Case{1, true, 0, false, false, true, true, false, false, false},
             Case{3, false, 37, false, false, true, true, false, false, false},  // a counter's own magic-point heal
         }) {
        brsCAction& r = turn.Result(128, c.call, c.counter);
        // The last case carries no counter flag and has call number 3, which alone would put it
        // with the follow-ups. The item together with the magic-point heal moves it to the
        // counters, so it expects the same flags as the case before it.
        if (c.cause_item) {
            r.SetCauseItemNo(c.cause_item);
            r.InitData(brsACT_MP_HEAL);
        }
        BTL_ACTION_TARGETINFO t;
        btl_viscom::InitializeVISTarget(&t, sum, &r);
        EXPECT_EQ(t.is_wide_range, c.wide) << c.call << c.counter;
        EXPECT_EQ(t.is_same_unit, c.same) << c.call << c.counter;
        EXPECT_EQ(t.is_alone, c.alone) << c.call << c.counter;
        EXPECT_EQ(t.is_effective, c.effective) << c.call << c.counter;
        EXPECT_EQ(t.is_eff_wide_range, c.eff_wide) << c.call << c.counter;
        EXPECT_EQ(t.is_eff_same_unit, c.eff_same) << c.call << c.counter;
        EXPECT_EQ(t.is_eff_alone, c.eff_alone) << c.call << c.counter;
    }
}

TEST(FullHealInfo, APlanStartsEmptyAndACopySharesNothing) {
    FULL_HEAL_INFO plan;
    EXPECT_EQ(plan.player_id, -1);
    for (const FULL_HEAL_INFO_SUB& sub : plan.sub_info) {
        EXPECT_EQ(sub.target_id, -1);
        EXPECT_EQ(sub.a, 0);
    }
    plan.player_id = 2;
    plan.total_mp = 12;
    plan.sub_info[1] = {};
    plan.sub_info[1].target_id = 3;
    plan.sub_info[1].b = 2;
    FULL_HEAL_INFO copy(plan);
    // Changing the copy must leave the plan's 2 alone, so the sub entries have to be copied by
    // value and not shared.
    copy.sub_info[1].b = 5;
    EXPECT_EQ(plan.sub_info[1].b, 2);
    EXPECT_EQ(copy.sub_info[1].target_id, 3);
    EXPECT_EQ(copy.total_mp, 12);

    FULL_HEAL_INFO other;
    copy.CopyTo(other);
    EXPECT_EQ(other.player_id, 2);
    EXPECT_EQ(other.sub_info[1].b, 5);
}

}  // namespace
}  // namespace kx
