/*
 * Builds visual commands from hand-made action results and checks which entries come out, in what
 * order, and which records and hidden-message flags they carry. A test places combatants, adds
 * results in the order the builder is to read them, adjusts flags, action data or save data, calls
 * Build, and then reads the table back. Everything set up has to be in place before Build. Shown
 * lists the action ids of the entries still in use; an entry that was freed but still tells a line
 * drops out of that list and is reached through the table by index. Combatants and save data live
 * in globals, so they are shared beyond one test object.
 */
#include "battle/playseq/vis_turn.hpp"
#include "save/save_def.hpp"

namespace kx {
namespace {

using R = BTL_DMG_REACT;
using namespace action_list;
using test::VisTurn;

// Party member 0 acts; members 1 to 3 and monsters 128 to 130 stand by to be struck.
struct Party : VisTurn {
    // Put takes the slot, the scene id and the unit id. Members fill slots 0 to 3 and monsters
    // slots 4 to 6, which leaves slot 7 for a test that needs one more combatant.
    Party() {
        for (int i = 0; i < 4; ++i) Put(i, i, 1000 + i);
        for (int i = 0; i < 3; ++i) Put(4 + i, 128 + i, 120);
    }
    // Looks a combatant up by scene id, not by slot: monster 128 sits in slot 4 but is found as
    // 128.
    static BTL_CHARA_INFO& At(int scene) { return *kx_battle::btlChrMan().GetCharaInfoPtrScene(scene); }
    // Adds one result and returns it so that the caller can fill in the part matching its type.
    // Calls append in order, and several tests depend on that order.
    brsCAction& On(ACTION_LIST_E action, int target, int type, int actor = 0) {
        // The unit follows from the scene id alone: scene 2 gives 1002, and scene 4 or above gives
        // 120, whatever unit Put was given.
        const int unit = [](int scene) { return scene < 4 ? 1000 + scene : 120; }(target);
        return Result(action, actor, actor < 4 ? 1000 + actor : 120, target, unit, type);
    }
};

TEST(SpecialBuilders, ANoActionTurnIsOneEntryWithoutTargetsWhateverTheAction) {
    Party t;
    // The action is still SIPHON, but the result type decides the outcome: the cause of the lost
    // turn becomes the entry's end status and member 0 gets no record.
    t.On(SIPHON, 0, brsACT_NOACTION).GetNoActionResult()->SetNoActionCause(BTL_END_STAT::SLEEP);
    t.Build();
    const auto entries = t.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->end_status, BTL_END_STAT::SLEEP);
    EXPECT_EQ(entries[0]->target_idmax, 0);
}

TEST(SpecialBuilders, ASiphonWithoutCountersHasNoRoomForItsTarget) {
    Party t;
    // This is the same loss of 4 as in the next test, but with no result flagged as a counter. The
    // entry then gets a capacity of 0, so the loss leaves no record.
    t.On(SIPHON, 128, brsACT_MP_DMG).GetMpDamageResult()->SetOriginValue(4);
    t.Build();
    const auto entries = t.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->target_idmax, 0);
    EXPECT_EQ(entries[0]->target_idnum, 0);
}

TEST(SpecialBuilders, ASiphonShowsTheLossThenAGainNoLargerThanIt) {
    Party t;
    t.On(SIPHON, 128, brsACT_MP_DMG).GetMpDamageResult()->SetOriginValue(4);
    brsCAction& gain = t.On(SIPHON, 0, brsACT_MP_HEAL);
    // The counter flag marks this as the caster's own side of the siphon. With it present, the
    // loss gets its record and the gain an entry of its own.
    gain.SetCounterFlag(true);
    gain.GetMpHealResult()->SetOriginValue(9);
    t.Build();
    EXPECT_EQ(t.Shown(), (std::vector<int>{SIPHON, RECOVER_MP}));
    const auto entries = t.Entries();
    EXPECT_EQ(t.Record(*entries[0], 0).add_point, 4);
    EXPECT_EQ(t.Record(*entries[0], 0).reaction, R::MP_DAMAGE);
    // The gain is capped by the loss: 9 was set, 4 was taken, so 4 is shown. Its message is
    // hidden.
    EXPECT_EQ(t.Record(*entries[1], 0).add_point, 4);
    EXPECT_TRUE(t.Record(*entries[1], 0).msg_info->hide_msg);
}

TEST(SpecialBuilders, AGiftToOneselfShowsNothingGivenOrGained) {
    Party t;
    // Actor and target are both member 0, so the loss of 5 and the gain of 5 cancel out. Both
    // records stay in the one entry with their points set to 0, the loss first.
    brsCAction& loss = t.On(MPGIFT, 0, brsACT_MP_DMG);
    loss.SetCounterFlag(true);
    loss.GetMpDamageResult()->SetOriginValue(5);
    t.On(MPGIFT, 0, brsACT_MP_HEAL).GetMpHealResult()->SetOriginValue(5);
    t.Build();
    const auto entries = t.Entries();
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0]->target_idnum, 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(t.Record(*entries[0], i).add_point, 0);
    EXPECT_EQ(t.Record(*entries[0], 0).reaction, R::NO_REACT);
    EXPECT_EQ(t.Record(*entries[0], 1).reaction, R::MP_HEAL);  // tidied: a gain of nothing is still shown as one
    EXPECT_EQ(t.Record(*entries[0], 1).msg_special_id, 1);
}

TEST(SpecialBuilders, ACheeseThatRevivesNobodyLeavesOnlyTheItemsEntry) {
    Party t;
    // Marking the target as alive is what makes the revival come to nothing.
    t.On(TENSHI_CHEESE, 1, brsACT_REVIVAL).GetRevivalResult()->SetTargetAlive(true);
    t.Build();
    EXPECT_EQ(t.Shown(), std::vector<int>{TENSHI_CHEESE});
    // The no-effect line was queued under the item's entry and its own entry removed.
    ASSERT_TRUE(t.table.GetVISCOMMAND(1));
    EXPECT_TRUE(t.table.GetVISCOMMAND(1)->IsFree());
    // A freed entry keeps its message data, so the link to the item's entry can still be read
    // after the removal.
    EXPECT_EQ(t.table.GetVISCOMMAND(1)->msg_info_act.special_msg_unique_id, t.Entries()[0]->unique_id);
}

TEST(SpecialBuilders, ALoveStoryIsToldMemberByMember) {
    Party t;
    t.Put(7, 4, 1010);  // a guest in scene 4
    // The two results name members 1 and 4, and each yields one further entry after the teller's,
    // in the order of the results.
    t.On(LOVE_STORY, 1, brsACT_ST_ONOFF);
    t.On(LOVE_STORY, 4, brsACT_ST_ONOFF);
    t.Build();
    EXPECT_EQ(t.Shown(), (std::vector<int>{LOVE_STORY, LOVE_STORY_BRUMO, LOVE_STORY_TANSY}));
    const VIS_COMMAND_OBJ& teller = *t.Entries()[0];
    // The count stays 0 although the first record is filled in, so the faced member has to be read
    // straight from target_info.
    EXPECT_EQ(teller.target_idnum, 0);
    EXPECT_EQ(teller.target_info[0]->target_scene_id, 1);  // whom the teller faces
}

TEST(SpecialBuilders, AnItemThatHelpsNobodyKeepsOneRecordShowingNothing) {
    Party t;
    // Neither heal is given a value, so both count as healing nothing; the third result fails
    // because its target is dead.
    t.On(BANNO_MEDICINE, 1, brsACT_HEAL);
    t.On(BANNO_MEDICINE, 2, brsACT_HEAL);
    brsCAction& fallen = t.On(BANNO_MEDICINE, 3, brsACT_FAILED);
    fallen.GetFailedResult()->SetFailedCause(BTL_TARGET_STAT::DEAD);
    t.Build();
    ASSERT_EQ(t.Entries().size(), 1u);
    const VIS_COMMAND_OBJ& obj = *t.Entries()[0];
    ASSERT_EQ(obj.target_idnum, 1);  // the fallen member stays, the others are given back
    EXPECT_EQ(t.Record(obj, 0).reaction, R::DEAD_ALREADY);
    EXPECT_TRUE(t.Record(obj, 0).msg_info->is_use_only_default_effect);

    // With a lone empty heal there is no failure to keep in its place. The record is therefore not
    // given back but turned into NO_REACT, and the entry still has one target.
    Party none;
    none.On(BANNO_MEDICINE, 1, brsACT_HEAL);
    none.Build();
    ASSERT_EQ(none.Entries()[0]->target_idnum, 1);
    EXPECT_EQ(none.Record(*none.Entries()[0], 0).reaction, R::NO_REACT);
}

TEST(SpecialBuilders, ABlastThatAllReflectStillShowsTheCastersEnd) {
    Party t;
    // Monster 128 is the actor here. The reflected damage on member 0 leaves no entry for
    // SELFBLAST itself, so the list starts with the caster's end.
    brsCAction& bounced = t.On(SELFBLAST, 0, brsACT_DAMAGE, 128);
    bounced.SetSpellRelect(true);
    brsCAction& end = t.On(SELFBLAST, 128, brsACT_DEATH, 128);
    end.SetCounterFlag(true);
    end.GetDeathResult()->SetResult(true, 1.0f);
    end.GetDeathResult()->SetZibakuFlag(true);
    t.Build();
    EXPECT_EQ(t.Shown(), std::vector<int>{JIBAKU});
    const VIS_COMMAND_OBJ& jibaku = *t.Entries()[0];
    // The caster's death is stored among the self reactions, not among the target records, and its
    // death message is hidden.
    ASSERT_EQ(jibaku.selfreaction_num, 1);
    EXPECT_TRUE(jibaku.selfreaction_info[0]->msg_info->hide_dead_msg);
    EXPECT_EQ(jibaku.selfreaction_info[0]->reaction, R::DEAD);
    EXPECT_TRUE(jibaku.is_counter_damage_action);
}

TEST(SpecialBuilders, ADanceThatHelpsNobodyShowsTheDancersOwnFailure) {
    Party t;
    // The failure is recorded against member 1, but the record that comes out names scene 0, the
    // dancer. Looking for the original target in it would find nothing.
    t.On(MARTYR_DANCE, 1, brsACT_FAILED).GetFailedResult()->SetFailedCause(BTL_TARGET_STAT::MISS);
    t.Build();
    ASSERT_EQ(t.Shown(), std::vector<int>{MARTYR_DANCE});
    const BTL_ACTION_TARGETINFO& rec = t.Record(*t.Entries()[0], 0);
    EXPECT_EQ(rec.target_scene_id, 0);
    EXPECT_EQ(rec.reaction, R::NO_REACT);
    EXPECT_FALSE(rec.msg_info->is_success);
}

TEST(SpecialBuilders, AMartyrShowsEachMemberHealedOrRevivedThenTheCastersEnd) {
    Party t;
    t.On(MARTYR, 1, brsACT_HEAL).GetHealResult()->SetOriginValue(20);
    // A heal that the target sent back still shows as a heal.
    t.On(MARTYR, 2, brsACT_FAILED).GetFailedResult()->SetFailedCause(BTL_TARGET_STAT::SPELLMIRROR);
    t.On(MARTYR, 3, brsACT_REVIVAL);
    brsCAction& end = t.On(MARTYR, 0, brsACT_DEATH);
    end.SetCounterFlag(true);
    end.GetDeathResult()->SetResult(true, 1.0f);
    end.GetDeathResult()->SetZibakuFlag(true);
    t.Build();
    ASSERT_EQ(t.Shown(), (std::vector<int>{MARTYR, MARTYR_KAIFUKU, MARTYR_KAIFUKU, MARTYR_FUKKATSU, JIBAKU}));
    const std::vector<Ref<VIS_COMMAND_OBJ>> entries = t.Entries();
    EXPECT_EQ(entries[0]->target_idnum, 0);  // the caster's entry: room for its own failure only
    // Entries 1 to 3 follow the three member results in order: heal, reflected heal, revival. Each
    // holds a single record, and member 0 stays the actor throughout.
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(entries[i]->act_scene_id, 0);  // made by the caster, not for the member
        EXPECT_TRUE(entries[i]->hide_action_msg);
        EXPECT_EQ(entries[i]->target_idnum, 1);
    }
    // The closing entry is shown as JIBAKU, so the action that led to it is kept in
    // action_tagid_org.
    EXPECT_EQ(entries[4]->action_tagid_org, MARTYR);
}

TEST(SpecialBuilders, ASoundWaveStrikesTheOtherSideThenWorksOnItsOwn) {
    Party t;
    // The results are interleaved on purpose: 128, 1, 129. The builder sorts them by side, so 128
    // and 129 share the first entry and member 1 goes to the second, with the order inside a side
    // unchanged.
    t.On(KAI_ONPA, 128, brsACT_ST_ONOFF);
    t.On(KAI_ONPA, 1, brsACT_ST_ONOFF);
    t.On(KAI_ONPA, 129, brsACT_ST_ONOFF);
    t.Build();
    ASSERT_EQ(t.Shown(), (std::vector<int>{KAI_ONPA, KAI_ONPA_NEXTSTEP}));
    const std::vector<Ref<VIS_COMMAND_OBJ>> entries = t.Entries();
    EXPECT_EQ(entries[0]->target_idnum, 2);
    EXPECT_EQ(t.Record(*entries[0], 1).target_scene_id, 129);
    EXPECT_EQ(entries[1]->target_idnum, 1);
    EXPECT_EQ(t.Record(*entries[1], 0).target_scene_id, 1);
    EXPECT_TRUE(entries[1]->hide_action_msg);
    EXPECT_EQ(entries[1]->action_count_max, 1);
}

TEST(SpecialBuilders, AnIcyWaveTellsEachTensionItTookUnderTheWave) {
    Party t;
    t.Action(ITETSUKU_HADOU).effectType = ACTION_EFFECT_E::TENSION_SAGE;
    // Each pair is a scene and its tension before the wave. All drop to 0, so the changes are -4,
    // -2 and -3, and members and monsters alike are covered.
    for (const auto [scene, before] : {std::pair{1, 4}, std::pair{2, 2}, std::pair{129, 3}}) {
        brsCAction& r = t.On(ITETSUKU_HADOU, scene, brsACT_TAME);
        r.GetBeforeInfo().SetTame(before);
        r.GetAfterInfo().SetTame(0);
        r.GetTameResult()->SetOriginValue(-before);
    }
    t.Build();
    const std::vector<Ref<VIS_COMMAND_OBJ>> entries = t.Entries();
    ASSERT_EQ(t.Shown(), std::vector<int>{ITETSUKU_HADOU});  // the rest are only told
    // One told entry for each member that lost tension, queued under the wave's own.
    for (const int index : {1, 2, 3}) {
        SCOPED_TRACE(index);
        const VIS_COMMAND_OBJ& told = *t.table.GetVISCOMMAND(index);
        EXPECT_TRUE(told.IsFree());
        EXPECT_EQ(told.msg_info_act.special_msg_unique_id, entries[0]->unique_id);
    }
}

TEST(SpecialBuilders, ABanishShowsOnlyWhetherItWorked) {
    for (const bool worked : {true, false}) {
        Party t;
        t.info.banish_success = worked;
        // The damage of 7 is there to be ignored: the reaction and the success count come from
        // banish_success, and the points shown are 0 either way.
        t.On(BANISH, 128, brsACT_DAMAGE).GetDamageResult()->SetOriginValue(7);
        t.Build();
        const BTL_ACTION_TARGETINFO& rec = t.Record(*t.Entries()[0], 0);
        EXPECT_EQ(rec.reaction, worked ? R::BANISH_SUCCESS : R::BANISH_FAILURE);
        EXPECT_EQ(rec.add_point, 0);
        EXPECT_EQ(t.Entries()[0]->success_cnt, worked ? 1 : 0);
    }
}

// Tension results under an action that raises it.
struct TensionParty : Party {
    // The base class has already placed the combatants when this runs. A test that needs another
    // effect type or a lower tension limit must set it after construction, or these values would
    // overwrite it.
    explicit TensionParty(ACTION_LIST_E action) : action(action) {
        kx_main::SaveData().BattleData.btl_tension.mother = 90;
        Action(action).effectType = ACTION_EFFECT_E::TENSION_AGE;
    }
    // Writes the levels both to the combatant and to the result, so the two agree. Raise(1, 2, 4)
    // stores before 2, after 4, a change of 2 and an effective level of 4. The result is returned
    // so that a test can add a failure or a super high tension status.
    brsCAction& Raise(int scene, int before, int after) {
        BTL_CHARA_INFO& c = At(scene);
        c.sts_param.tame_before = static_cast<int16_t>(before);
        c.sts_param.tame_level = static_cast<int16_t>(after);
        brsCAction& r = On(action, scene, brsACT_TAME);
        r.GetBeforeInfo().SetTame(before);
        r.GetAfterInfo().SetTame(after);
        r.GetTameResult()->SetOriginValue(after - before);
        r.GetTameResult()->SetEffectiveTame(after);
        return r;
    }
    ACTION_LIST_E action;
};

TEST(TensionBuilders, ACheeseGivesTheFullSuperHighTensionShowOnlyTheFirstTime) {
    // The flag belongs to member 1 and lives in the save data, so it outlasts the party built in
    // each pass. It is cleared first; the first Build then leaves it set, and the second pass gets
    // the normal form for the same rise from 2 to 4.
    const int bit = save_def::SVBIT_FLG_SUPERHIGHTENSION_ONCE(1);
    kx_main::SaveData().SetBitFlag(bit, false);
    for (const auto shown : {TENSION_SUPER_UP_P, TENSION_SUPER_UP_P_NORMAL}) {
        TensionParty t(HARIKIRI_CHEESE);
        t.Raise(1, 2, 4);
        t.Build();
        ASSERT_EQ(t.Shown(), (std::vector<int>{HARIKIRI_CHEESE, shown}));
        const VIS_COMMAND_OBJ& member = *t.Entries()[1];
        EXPECT_EQ(member.act_scene_id, 1);
        EXPECT_TRUE(member.hide_action_msg);
        EXPECT_TRUE(t.Record(member, 0).msg_info->hide_standard_msg);
        EXPECT_TRUE(t.Record(*t.Entries()[0], 0).msg_info->hide_extended_msg);
    }
    // Cleared again so that later tests do not inherit the used-up first showing.
    kx_main::SaveData().SetBitFlag(bit, false);
}

TEST(TensionBuilders, HighTensionIsOnlyToldAndLowerLevelsGetNoFollowUp) {
    TensionParty t(HARIKIRI_CHEESE);
    kx_main::SaveData().BattleData.btl_tension.mother = 0;  // high tension is the party's top
    t.Raise(1, 2, 3);
    // A rise to level 1 adds no entry at all, while member 1's rise to level 3 leaves a freed
    // entry that is told under the cheese's own.
    t.Raise(2, 0, 1);
    t.Build();
    EXPECT_EQ(t.Shown(), std::vector<int>{HARIKIRI_CHEESE});
    const VIS_COMMAND_OBJ& told = *t.table.GetVISCOMMAND(1);
    EXPECT_TRUE(told.IsFree());
    EXPECT_EQ(told.msg_info_act.special_msg_unique_id, t.Entries()[0]->unique_id);
    EXPECT_EQ(t.Entries()[0]->target_idmax, 8);  // four times the two targets
}

TEST(TensionBuilders, ASoberingStoryTakesSuperHighTensionFromHeroesAndTensionFromMonsters) {
    TensionParty t(SAMERU_STORY);
    // Replaces the raising effect that the constructor gave this action, since this story lowers
    // tension.
    t.Action(SAMERU_STORY).effectType = ACTION_EFFECT_E::TENSION_SAGE;
    brsCAction& hero = t.Raise(1, 4, 0);
    // This status marks the hero's fall from 4 to 0 as the loss of super high tension. The
    // monster's fall from 2 to 0 has no such mark and gets the plain lowering entry, acted by the
    // monster itself.
    hero.GetTameResult()->SetSHTensionStatus(SUPER_HIGH_TENSION::OFF);
    t.Raise(129, 2, 0);
    t.Build();
    EXPECT_EQ(t.Shown(), (std::vector<int>{SAMERU_STORY, TENSION_SUPER_KAIJO2_P, TENSION_DOWN_M}));
    EXPECT_EQ(t.Entries()[0]->target_idmax, 0);
    EXPECT_EQ(t.Entries()[2]->act_scene_id, 129);
}

TEST(TensionBuilders, AStoryThatMovesNobodyShowsEveryoneUnmoved) {
    TensionParty t(MOERU_STORY);
    // Before and after are equal, so both changes are 0. The story then keeps its single entry,
    // with a special message and no follow-ups.
    t.Raise(1, 2, 2);
    t.Raise(2, 1, 1);
    t.Build();
    ASSERT_EQ(t.Shown(), std::vector<int>{MOERU_STORY});
    const VIS_COMMAND_OBJ& obj = *t.Entries()[0];
    EXPECT_EQ(obj.msg_special_id, 3);
    for (int i = 0; i < obj.target_idnum; ++i) EXPECT_EQ(t.Record(obj, i).reaction, R::NO_REACT);
}

TEST(TensionBuilders, AStepThatChangesNothingIsNotShown) {
    TensionParty t(ACCMULATE_5);
    t.Raise(0, 0, 1);
    t.Raise(0, 1, 1);
    // The change here is 1, so it is the failure flag that drops this step; the step before it is
    // dropped because its change is 0. Just the first step, from 0 to 1, is left.
    t.Raise(0, 1, 2).GetTameResult()->SetTameFailFlag(true);
    t.Build();
    EXPECT_EQ(t.Shown(), std::vector<int>{ACCMULATE_5});
}

TEST(TensionBuilders, ATeamBoostTellsAMembersSuperHighTensionInAnEntryOfItsOwnAndSpillsOverOntoThoseAside) {
    TensionParty t(TEAM_TENSION_BOOST);
    t.Put(7, 160, 550);  // a member of the player's monster team
    // Standing by is what keeps member 1 out of the main entry. Its result goes to a spill-over
    // entry, ONLY_MESSAGE, followed by its own tension entry.
    t.At(1).is_standby = true;
    t.Raise(160, 2, 4);
    t.Raise(1, 2, 4);
    t.Build();
    ASSERT_EQ(t.Shown(),
              (std::vector<int>{TEAM_TENSION_BOOST, TENSION_SUPER_UP3_P, ONLY_MESSAGE, TENSION_SUPER_UP3_P}));
    const std::vector<Ref<VIS_COMMAND_OBJ>> entries = t.Entries();
    // The main record leaves the member's rise to the member's own entry.
    ASSERT_EQ(entries[0]->target_idnum, 1);
    EXPECT_TRUE(t.Record(*entries[0], 0).msg_info->hide_standard_msg);
    EXPECT_EQ(entries[1]->act_scene_id, 160);
    EXPECT_FALSE(t.Record(*entries[1], 0).msg_info->hide_standard_msg);
    // The member standing aside at super high tension has a follow-up that is shown, not only told.
    EXPECT_TRUE(entries[2]->is_okobore);
    EXPECT_EQ(entries[3]->act_scene_id, 1);
    EXPECT_FALSE(entries[3]->is_okobore);
    EXPECT_TRUE(entries[3]->hide_action_msg);
    // Member 1's follow-up is shown with its message hidden, unlike that of 160, whose entry does
    // the telling.
    EXPECT_TRUE(t.Record(*entries[3], 0).msg_info->hide_msg);
}

// The monster team's member 128 strikes monsters for the party standing aside.
struct Team : Party {
    // Monster 128 is the actor. A damage of 0 means a miss, not a blow of no force, and the result
    // type has to be chosen to match because the two cases fill different parts of the result.
    brsCAction& Hit(ACTION_LIST_E action, int target, int damage, int members, int per_member) {
        brsCAction& r = On(action, target, damage > 0 ? brsACT_DAMAGE : brsACT_FAILED, 128);
        if (damage > 0)
            r.GetDamageResult()->SetOriginValue(damage);
        else
            r.GetFailedResult()->SetFailedCause(BTL_TARGET_STAT::MISS);
        r.SetTeamTechInfo(0, members);
        r.SetGroupActNum(per_member, 0);
        return r;
    }
};

TEST(TeamBuilders, AMissOfATwoHitMemberIsShownTwiceAndTheFinalBlowHasItsOwnEntry) {
    Team t;
    t.Hit(TEAM_JET_KILLER_ATTACK, 129, 0, 2, 1);
    t.Hit(TEAM_JET_KILLER_ATTACK, 129, 8, 2, 1);
    // With 2 members at 1 hit each, results 0 and 1 are the members' hits and result 2 is the
    // final blow, which goes to the EX entry.
    brsCAction& blow = t.Hit(TEAM_JET_KILLER_ATTACK, 129, 20, 2, 1);
    blow.SetActId_CallNum(TEAM_JET_KILLER_ATTACK, 2);
    t.Build();
    ASSERT_EQ(t.Shown(), (std::vector<int>{TEAM_JET_KILLER_ATTACK, TEAM_JET_KILLER_ATTACK_EX}));
    const VIS_COMMAND_OBJ& hits = *t.Entries()[0];
    // Two hits give three records because the miss takes two of them, 0 and 1; the hit for 8
    // follows as record 2.
    ASSERT_EQ(hits.target_idnum, 3);
    EXPECT_EQ(t.Record(hits, 0).reaction, R::FAINT2);  // one target: the team's own sidestep form
    EXPECT_EQ(t.Record(hits, 1).reaction, R::FAINT2);
    EXPECT_EQ(t.Record(hits, 2).reaction, R::DMG);
    EXPECT_TRUE(t.Record(hits, 2).msg_info->hide_msg);
    const VIS_COMMAND_OBJ& final_blow = *t.Entries()[1];
    EXPECT_EQ(final_blow.action_count_max, 1);
    EXPECT_TRUE(final_blow.hide_action_msg);
    EXPECT_EQ(t.Record(final_blow, 0).add_point, 20);
}

TEST(TeamBuilders, AFinalBlowPastTheEndOfTheListIsTheLastResultAgain) {
    Team t;
    // One member with one hit puts the final blow at index 1, but the list ends at index 0. The
    // builder falls back on the last result, so the 5 points appear in the EX entry too.
    t.Hit(TEAM_RIDERS_CARNIVAL, 129, 5, 1, 1);
    t.Build();
    ASSERT_EQ(t.Shown(), (std::vector<int>{TEAM_RIDERS_CARNIVAL, TEAM_RIDERS_CARNIVAL_EX}));
    EXPECT_EQ(t.Record(*t.Entries()[1], 0).add_point, 5);
}

TEST(TeamBuilders, AGoldBlowThatStealsNothingShowsTheTripleSword) {
    for (const int gold : {30, 0}) {
        Team t;
        t.Hit(TEAM_NAGU_GOLD, 129, 5, 1, 1);
        t.Hit(TEAM_NAGU_GOLD, 129, 9, 1, 1);
        brsCAction& steal = t.On(TEAM_NAGU_GOLD, 129, brsACT_STEAL, 128);
        // Success and amount are set together: 30 gold is a theft that worked, 0 one that failed.
        // The second entry changes its action with the outcome but holds two records in both
        // cases.
        steal.GetStealResult()->SetResult(gold > 0, 1.0f);
        steal.GetStealResult()->StealGold(gold);
        t.Build();
        ASSERT_EQ(t.Shown(), (std::vector<int>{TEAM_NAGU_GOLD, gold > 0 ? NAGUGOLD_STEAL : TEAM_TRIPLE_SWORD_EX}));
        EXPECT_EQ(t.Entries()[1]->target_idnum, 2);  // the blow and the theft
    }
}

TEST(TeamBuilders, TheTripleSwordShowsOnlyItsFinalBlowAndAKillingMindBreakTakesNoStatus) {
    {
        Team t;
        t.Hit(TEAM_TRIPLE_SWORD, 129, 5, 2, 1);
        t.Hit(TEAM_TRIPLE_SWORD, 129, 6, 2, 1);
        t.Hit(TEAM_TRIPLE_SWORD, 129, 30, 2, 1);
        t.Build();
        ASSERT_EQ(t.Shown(), std::vector<int>{TEAM_TRIPLE_SWORD});
        ASSERT_EQ(t.Entries()[0]->target_idnum, 1);
        // The members' hits of 5 and 6 leave no record; just the third result, 30, is shown.
        EXPECT_EQ(t.Record(*t.Entries()[0], 0).add_point, 30);
    }
    for (const bool kills : {true, false}) {
        Team t;
        t.Hit(TEAM_MIND_BREAK, 129, 5, 1, 1);
        brsCAction& blow = t.Hit(TEAM_MIND_BREAK, 129, 9, 1, 1);
        // The status result succeeds in both passes, so the target's death in the blow's after
        // state is what removes its record. Room for 3 is reserved either way, and 2 or 3 are
        // used.
        if (kills) blow.GetAfterInfo().Dead();
        t.On(TEAM_MIND_BREAK, 129, brsACT_ST_ONOFF, 128).GetStatusOnOffResult()->SetResult(true, 1.0f);
        t.Build();
        ASSERT_EQ(t.Shown(), std::vector<int>{TEAM_MIND_BREAK});
        EXPECT_EQ(t.Entries()[0]->target_idmax, 3);
        EXPECT_EQ(t.Entries()[0]->target_idnum, kills ? 2 : 3);
    }
}

TEST(TeamBuilders, TheCallIsOneEntryOfFourRecordsTheLastNamingTheTeam) {
    Party t;
    t.info.call_team_id = 3;
    t.On(TEAM_CALL, 0, brsACT_ETC);
    t.Build();
    ASSERT_EQ(t.Entries().size(), 1u);
    const VIS_COMMAND_OBJ& obj = *t.Entries()[0];
    ASSERT_EQ(obj.target_idnum, 4);
    // The team id 3 is carried in the result points of the last record, index 3; the first three
    // hold 0.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.Record(obj, i).result_point, i == 3 ? 3 : 0);
}

TEST(TeamBuilders, RevivalsOfThoseStandingAsideGoWhenTheyFailButHealsStay) {
    Party t;
    // Members 2 and 3 stand aside, so they are handled apart from monster 128, whose heal of 10
    // gets the RELIFEALL_KAIFUKU entry.
    t.At(2).is_standby = t.At(3).is_standby = true;
    t.On(TEAM_RELIFEALL, 128, brsACT_HEAL, 128).GetHealResult()->SetOriginValue(10);
    t.On(TEAM_RELIFEALL, 2, brsACT_REVIVAL, 128);  // fails
    t.On(TEAM_RELIFEALL, 3, brsACT_HEAL, 128);     // heals nothing
    t.Build();
    EXPECT_EQ(t.Shown(), (std::vector<int>{TEAM_RELIFEALL, RELIFEALL_KAIFUKU, ONLY_MESSAGE}));
    // Member 2's failed revival leaves no entry. Member 3's empty heal does, and it still reads as
    // HEAL rather than being turned into NO_REACT as the medicine's is.
    EXPECT_EQ(t.Record(*t.Entries()[2], 0).target_scene_id, 3);
    EXPECT_EQ(t.Record(*t.Entries()[2], 0).reaction, R::HEAL);
}

}  // namespace
}  // namespace kx
