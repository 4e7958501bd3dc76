/*
 * Applies hand-made result records through CBtlActionAnalyze and checks both what each record then
 * reports and what changed in the battle. The fixture links hero and monster to the actor and
 * target infos, those to calc, and calc with the action to made, from which records are created in
 * list. A test sets a record's raw value or outcome, then UpdateData fills in the result and the
 * snapshots and alters the monster, the counters and the extra info. After StartAI the same calls
 * fill the records but leave the battle as it was. The action tables belong to the shared monster
 * AI.
 */
#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/result/brs_action.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using namespace ai_param;

// A hero acting on a monster, with the records of one hit.
class Apply : public PartyTest {
protected:
    Apply() {
        hero.unit_id = 1000;
        hero.group_id = GROUP_ID::HEROES;
        hero.sts_param.hp = {100, 100};
        hero.sts_param.mp = {30, 30};
        monster.unit_id = 120;
        monster.scene_id = 128;
        monster.group_id = GROUP_ID::MONSTERS1;
        // Ten HP is less than the 25 the damage tests deal, so a plain hit is cut short and kills.
        monster.sts_param.hp = {10, 10};
        monster.ai_params.action_count_max = 1;
        actor.SetCharaInfo(&hero);
        target.SetCharaInfo(&monster);
        calc.SetInfo(&actor, &target, &extra);
        calc.SetGenRnd(&avg);
        made.SetInfo(&act, &calc);
        CMonsterAI& ai = kx_battle::monsterAI();
        // The AI is shared, so assign replaces whatever records it held; the extra one keeps
        // kLastActionRecord itself a valid index.
        ai.m_pActionData.assign(kLastActionRecord + 1, ACTION_DATA{});
        ai.m_pActionEffectData = {{ACTION_EFFECT_E::NEMURI, ACTION_STATUS_E::SLEEP},
                                  {ACTION_EFFECT_E::EMPOWER, ACTION_STATUS_E::EMPOWR}};
        ai.m_pActionSubEffectData = {ACTION_SUBEFFECT{}};
        // Equal minimum and maximum leave 2 as the only turn count within the range.
        for (const ACTION_STATUS_E status : {ACTION_STATUS_E::SLEEP, ACTION_STATUS_E::EMPOWR})
            ai.m_pActionStatusData.push_back({.action_status_id = status, .turn_count_min = 2, .turn_count_max = 2});
        act.SetActionData(ACTION_LIST_E::ATTACK);
    }

    // Only the raw value is set here; the result value is for UpdateData to work out, so read it
    // after that call.
    brsCAction& Damage(int value) {
        brsCAction& result = CBtlActionAnalyze::NewDamageResult(list, made);
        result.GetDamageResult()->SetOriginValue(value);
        return result;
    }

    brsCAction& Status(ACTION_EFFECT_E effect = ACTION_EFFECT_E::NEMURI) {
        brsCAction& result = CBtlActionAnalyze::NewStatusOnOffResult(list, made);
        result.GetStatusResult()->SetEffectInfo(effect, ACTION_SUBEFFECT_E::NULL_);
        // The outcome is fixed as a success with chance 1, so no test of a status change hangs on
        // a roll.
        result.GetStatusResult()->SetResult(true, 1.0f);
        return result;
    }

    BTL_CHARA_INFO hero, monster;
    BTL_TARGET_INFO actor, target;
    BTL_EXTRA_INFO extra;
    bcalcRandAvg avg;
    ActCalcInfo calc;
    CActionData act;
    NEW_ACTION_INFO made;
    brsCActionResult list;
    CBtlActionAnalyze analyser;
};

TEST_F(Apply, DamageTakesWhatTheTargetHasAndKillsItLast) {
    brsCAction& result = Damage(25);
    analyser.UpdateData(result, calc);
    // The record keeps the raw 25 while the result is cut to the 10 HP left, and the counter takes
    // the cut value.
    EXPECT_EQ(result.GetDamageResult()->GetOrignValue(), 25);
    EXPECT_EQ(result.GetDamageResult()->GetResultValue(), 10);
    EXPECT_EQ(calc.GetCounterInfo().dmg_pts, 10);
    EXPECT_EQ(result.GetBeforeInfo().GetHP(), 10);
    EXPECT_EQ(result.GetActorInfo().GetHP(), 100);
    // The after snapshot is taken before the death: the hit shows the target at 0 HP, the death comes after.
    EXPECT_EQ(result.GetAfterInfo().GetHP(), 0);
    EXPECT_TRUE(monster.CheckState(BTL_STATUS_DEAD));
    EXPECT_EQ(extra.GetEffectiveActionCnt(), 1);
}

TEST_F(Apply, ReflectedAndHeldBackDamageLeaveTheTargetAlone) {
    brsCAction& reflected = Damage(25);
    reflected.GetDamageResult()->SetDmgReflect(true);
    analyser.UpdateData(reflected, calc);
    EXPECT_EQ(monster.GetHp(), 10);
    // Reflected damage never meets the monster's 10 HP, so the counter takes all 25, and the
    // action does not count as effective.
    EXPECT_EQ(calc.GetCounterInfo().dmg_pts, 25);
    EXPECT_TRUE(calc.GetCounterInfo().dmg_reflect);
    EXPECT_EQ(extra.GetEffectiveActionCnt(), 0);

    // With nothing held back the average is 0, so no caller has to check for an empty reserve
    // first.
    EXPECT_EQ(analyser.GetReserveDmgAve(), 0.0f);
    // Held damage adds up across records: 40 + 60 gives a total of 100, and over two hits an
    // average of 50.
    for (const int value : {40, 60}) {
        brsCAction& held = Damage(value);
        held.GetDamageResult()->SetReserveDmg(true);
        analyser.UpdateData(held, calc);
    }
    EXPECT_EQ(monster.GetHp(), 10);
    EXPECT_EQ(analyser.GetReserveDmgTotal(), 100.0f);
    EXPECT_EQ(analyser.GetReserveDmgAve(), 50.0f);
    analyser.ResetReserveDmg();
    EXPECT_EQ(analyser.GetReserveDmgAve(), 0.0f);
}

TEST_F(Apply, AStatusChangeDropsTensionUnlessItIsBeingCharged) {
    // Empowering itself leaves charging alone; the change of status drops the tension of one not charging.
    monster.sts_param.tame_level = 2;
    analyser.UpdateData(Status(ACTION_EFFECT_E::EMPOWER), calc);
    EXPECT_TRUE(monster.CheckState(BTL_STATUS_EMPOWR));
    EXPECT_EQ(monster.GetTameLevel(), 0);

    // This state is what spares the tension: the same effect that took level 2 to 0 above now
    // leaves it at 2.
    monster.SetState(BTL_STATUS_ACCUMULATE, AI_STATUS_CTRL_SET);
    monster.sts_param.tame_level = 2;
    brsCAction& result = Status(ACTION_EFFECT_E::EMPOWER);
    analyser.UpdateData(result, calc);
    EXPECT_TRUE(monster.CheckState(BTL_STATUS_EMPOWR));
    EXPECT_EQ(monster.GetTameLevel(), 2);
    EXPECT_EQ(result.GetStatusResult()->GetStatusOnFlag(), BTL_STATUS_EMPOWR);
    EXPECT_TRUE(result.GetStatusResult()->Success());
}

TEST_F(Apply, AFailedRevivalCountsOnlyWhenItMetTheDead) {
    for (const bool alive : {false, true}) {
        BTL_EXTRA_INFO fresh;
        // A new extra info starts the count at 0 for each pass. It lives only for that pass, so
        // calc must get the next one before UpdateData runs again.
        calc.SetExtra(&fresh);
        brsCAction& result = CBtlActionAnalyze::NewRevivalResult(list, made);
        result.GetRevivalResult()->SetResult(false, 0.0f);
        result.GetRevivalResult()->SetTargetAlive(alive);
        analyser.UpdateData(result, calc);
        // A failure on a dead target still counts as one effective action; on a living one it
        // counts as none.
        EXPECT_EQ(fresh.GetEffectiveActionCnt(), alive ? 0 : 1) << alive;
    }
}

TEST_F(Apply, TensionMovesByLevelAndMarksTheTopLevel) {
    struct Case {
        int before;
        int value;
        int result;
        SUPER_HIGH_TENSION top;
    };
    // Level 4 is the top. From 3, one more reaches it (ON); from 4, one more moves nothing
    // (ALREADY); a reset takes away the whole level and reports OFF only when it started from the
    // top.
    const Case cases[] = {
        {3, 1, 1, SUPER_HIGH_TENSION::ON},
        {4, 1, 0, SUPER_HIGH_TENSION::ALREADY},
        {4, brsCTame::TAME_RESET, -4, SUPER_HIGH_TENSION::OFF},
        {2, brsCTame::TAME_RESET, -2, SUPER_HIGH_TENSION::NONE},
    };
    for (const Case& c : cases) {
        monster.sts_param.tame_level = static_cast<int16_t>(c.before);
        brsCAction& result = CBtlActionAnalyze::NewTameResult(list, made);
        result.GetTameResult()->SetOriginValue(c.value);
        analyser.UpdateData(result, calc);
        EXPECT_EQ(result.GetTameResult()->GetResultValue(), c.result) << c.before << " " << c.value;
        EXPECT_EQ(result.GetTameResult()->GetSHTensionStatus(), c.top) << c.before << " " << c.value;
        // The effective value is the level after the change, such as 3 + 1 = 4 or 4 - 4 = 0.
        EXPECT_EQ(result.GetTameResult()->GetEffectiveTame(), c.before + c.result);
    }
}

TEST_F(Apply, ATestChangesNothingInTheBattle) {
    // The mode must be switched before the first UpdateData, or the hit below would really kill
    // the monster.
    analyser.StartAI();
    monster.sts_param.tame_level = 2;
    brsCAction& hit = Damage(25);
    analyser.UpdateData(hit, calc);
    brsCAction& sleep = Status();
    analyser.UpdateData(sleep, calc);

    // The records tell what would happen.
    EXPECT_EQ(hit.GetDamageResult()->GetResultValue(), 10);
    EXPECT_EQ(hit.GetAfterInfo().GetHP(), 0);
    EXPECT_TRUE(sleep.GetAfterInfo().GetStatus() & BTL_STATUS_SLEEP);
    // The battle is as it was.
    EXPECT_EQ(monster.GetHp(), 10);
    EXPECT_EQ(monster.GetState(), 0);
    EXPECT_EQ(monster.GetTameLevel(), 2);
    EXPECT_EQ(extra.GetEffectiveActionCnt(), 0);
    EXPECT_EQ(calc.GetCounterInfo().dmg_pts, 0);

    // The cost is still answered in a test, but the hero keeps all 30 MP.
    EXPECT_EQ(analyser.UpdateDataUseMP(BTL_CHECK_ACTSTS::OK, 12, actor), 12);
    EXPECT_EQ(hero.GetMp(), 30);
}

TEST_F(Apply, MpIsSpentOnlyForAnActionThatWasTried) {
    struct Case {
        BTL_CHECK_ACTSTS status;
        int spent;
    };
    // Being silenced or having no effect still costs the MP; lacking the MP or the team does not.
    const Case cases[] = {
        {BTL_CHECK_ACTSTS::OK, 5},        {BTL_CHECK_ACTSTS::HUSH, 5},
        {BTL_CHECK_ACTSTS::ODORIHUJI, 5}, {BTL_CHECK_ACTSTS::NOT_SPELL_EFFECTIVE, 5},
        {BTL_CHECK_ACTSTS::NGMP, 0},      {BTL_CHECK_ACTSTS::NOT_CALLTEAM, 0},
    };
    for (const Case& c : cases) {
        // Index 1 holds the current MP that GetMp reads. It is refilled because the hero carries
        // over from case to case.
        hero.sts_param.mp[1] = 30;
        analyser.UpdateDataUseMP(c.status, 5, actor);
        EXPECT_EQ(30 - hero.GetMp(), c.spent) << static_cast<int>(c.status);
    }
}

TEST_F(Apply, ARefusalMarksTheActorForTheBattleAI) {
    brsCAction& result = CBtlActionAnalyze::NewNGResult(list, made);
    result.GetNGResult()->SetNGCause(BTL_CHECK_ACTSTS::NGMP);
    analyser.UpdateDataFailedAction(result, actor);
    // The flag lands on the hero's own AI parameters, and the exact comparison shows that no other
    // flag is set with it.
    EXPECT_EQ(hero.ai_params.battleFlags, BATTLE_FLAGS_NG_MP);
}

}  // namespace
}  // namespace kx::test
