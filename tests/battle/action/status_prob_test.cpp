#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/bcalc_rand.hpp"
#include "battle/action/data/action_data.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

// A hero casting a status spell of type D on a monster without resistance.
class StatusChance : public testing::Test {
protected:
    StatusChance() {
        CMonsterAI& ai = kx_battle::monsterAI();
        ai.m_pActionTable.resize(1);
        ai.m_pActionTable[0].aSpellEffective[MAGIC_TYPE::D_ANALOG] = {80, 60, 20, 0};
        ai.m_pActionTable[0].aSpellEffective[MAGIC_TYPE::G_ANALOG] = {40, 30, 10, 0};
        for (BTL_CHARA_INFO* c : {&hero, &monster}) {
            c->sts_param.equip_item_no.fill(-1);
            c->sts_param.hp = {50, 50};
        }
        hero.unit_id = 1000;
        hero.group_id = GROUP_ID::HEROES;
        monster.unit_id = 120;
        monster.group_id = GROUP_ID::MONSTERS1;
        actor.SetCharaInfo(&hero);
        target.SetCharaInfo(&monster);
        calc.SetInfo(&actor, &target, &extra);
        calc.SetGenRnd(&rnd);
    }

    float Chance(MAGIC_SORT sort = MAGIC_SORT::LULL) {
        return analyser.GetStatusChangeProb(sort, MAGIC_TYPE::D_ANALOG, ACTION_TAME::UPDMG, calc);
    }

    BTL_CHARA_INFO hero, monster;
    BTL_TARGET_INFO actor, target;
    BTL_EXTRA_INFO extra;
    bcalcRandAvg rnd;
    ActCalcInfo calc;
    CBtlActionAnalyze analyser;
};

TEST_F(StatusChance, TheTargetsStatusesShiftTheSpellType) {
    EXPECT_EQ(Chance(MAGIC_SORT::P100), 1.0f);
    EXPECT_FLOAT_EQ(Chance(), 0.8f);
    monster.ai_params.status_flag = ai_param::BTL_STATUS_MAGICBARRIER;
    EXPECT_FLOAT_EQ(Chance(), 0.4f);  // D becomes G
    // The divine spell first turns D into E, which the barrier then turns back into D.
    monster.ai_params.status_flag |= ai_param::BTL_STATUS_DIVINE_SPELL;
    EXPECT_FLOAT_EQ(Chance(), 0.8f);
}

TEST_F(StatusChance, BlindingStatusesMakeTheActorMiss) {
    std::vector<ACTION_DATA>& actions = kx_battle::monsterAI().m_pActionData;
    actions.assign(kLastActionRecord + 1, ACTION_DATA{});
    actions[ACTION_LIST_E::ATTACK].effect_flags =
        kx_action_data::EFFECT_ACTION_MIRAGE | kx_action_data::EFFECT_WEAPON_A;
    CActionData attack;
    attack.SetActionData(ACTION_LIST_E::ATTACK);
    EXPECT_EQ(analyser.GetActionProb(attack, actor), 1.0f);  // nothing equipped
    hero.ai_params.status_flag = ai_param::BTL_STATUS_GLARE;
    EXPECT_FLOAT_EQ(analyser.GetActionProb(attack, actor), 0.375f);
    // Without the dodge effect nothing is dodged.
    EXPECT_EQ(analyser.GetMikawashiFailProb(attack, actor, target), 1.0f);
}

/// Answers each chance from a list, in order, and counts what it was asked; past the list every chance fails.
class ScriptedChances : public bcalcRand {
public:
    explicit ScriptedChances(std::vector<bool> answers) : answers(std::move(answers)) {}
    bool Prob(float p) override {
        asked.push_back(p);
        return asked.size() <= answers.size() && answers[asked.size() - 1];
    }
    std::vector<bool> answers;
    std::vector<float> asked;
};

// A spell of the hero's on the monster, and whether it reaches it.
class HitCheck : public StatusChance {
protected:
    HitCheck() {
        std::vector<ACTION_DATA>& actions = kx_battle::monsterAI().m_pActionData;
        actions.assign(kLastActionRecord + 1, ACTION_DATA{});
        actions[kSpell].effect_flags = kx_action_data::EFFECT_ACTION_SPELLMIRROR |
                                       kx_action_data::EFFECT_ACTION_MIKAWASHI | kx_action_data::EFFECT_ACTION_MIRAGE;
        actions[ACTION_LIST_E::TEAM_SHINNING_ARROW] = actions[kSpell];
        spell.SetActionData(kSpell);
        hero.scene_id = 0;
        monster.scene_id = 128;
    }

    BTL_TARGET_STAT Check(bcalcRand& source) {
        calc.SetGenRnd(&source);
        return analyser.TargetCheck(spell, calc, extra);
    }

    static constexpr int kSpell = ACTION_LIST_E::LULL;
    CActionData spell;
    bcalcRandEver0 never;
};

TEST_F(HitCheck, TheFirstReasonThatHoldsDecides) {
    EXPECT_EQ(Check(never), BTL_TARGET_STAT::OK);  // no chance below 1 is asked
    monster.ai_params.status_flag = ai_param::BTL_STATUS_SPELLMIRROR | ai_param::BTL_STATUS_DARK_BARRIER;
    EXPECT_EQ(Check(never), BTL_TARGET_STAT::DARK_BARRIER);
    hero.group_id = GROUP_ID::MONSTERS2;  // the barrier keeps out the party only
    EXPECT_EQ(Check(never), BTL_TARGET_STAT::SPELLMIRROR);
    extra.SetSpellReflect(true);  // already turned back once
    EXPECT_EQ(Check(never), BTL_TARGET_STAT::OK);
    extra.SetSpellReflect(false);
    target.SetCharaInfo(&hero);  // a spell on oneself is not turned back
    EXPECT_EQ(Check(never), BTL_TARGET_STAT::OK);
    target.SetCharaInfo(&monster);

    monster.sts_param.hp = {50, 0};
    EXPECT_EQ(Check(never), BTL_TARGET_STAT::DEAD);
    EXPECT_EQ(analyser.TargetCheckForRemove(spell, target), BTL_TARGET_STAT::DEAD);
    kx_battle::monsterAI().m_pActionData[kSpell].misc_flags = kx_action_data::MISC_EFFECTIVE_DEAD;
    spell.SetActionData(kSpell);
    EXPECT_EQ(analyser.TargetCheckForRemove(spell, target), BTL_TARGET_STAT::OK);
    EXPECT_EQ(Check(never), BTL_TARGET_STAT::SPELLMIRROR);
}

TEST_F(HitCheck, EachBouncingPieceIsAChanceInBattleOnly) {
    monster.sts_param.equip_item_no[1] = 147;
    monster.sts_param.equip_item_no[3] = 179;
    ScriptedChances outside({true});
    EXPECT_EQ(Check(outside), BTL_TARGET_STAT::OK);
    EXPECT_TRUE(outside.asked.empty());

    analyser.StartOrder(kx_battle::monsterAI());
    ScriptedChances second({false, true});
    EXPECT_EQ(Check(second), BTL_TARGET_STAT::SPELLMIRROR);
    EXPECT_THAT(second.asked, testing::ElementsAre(1.0f / 6.0f, 1.0f / 6.0f));
    // The Battle AI's trials never try the bounce; a dead target's armour never bounces.
    analyser.StartAI();
    ScriptedChances trial({true});
    EXPECT_EQ(Check(trial), BTL_TARGET_STAT::OK);
    EXPECT_TRUE(trial.asked.empty());
    analyser.m_AiTest = false;
    kx_battle::monsterAI().m_pActionData[kSpell].misc_flags = kx_action_data::MISC_EFFECTIVE_DEAD;
    spell.SetActionData(kSpell);
    monster.sts_param.hp = {50, 0};
    ScriptedChances dead({true});
    EXPECT_EQ(Check(dead), BTL_TARGET_STAT::OK);
    EXPECT_TRUE(dead.asked.empty());
}

TEST_F(HitCheck, DodgesAndMisses) {
    // A member who dodges half the blows of far weaker enemies, struck by a monster.
    BTL_CHARA_INFO member = hero, imp = monster;
    member.sts_param.level = 30;
    member.sts_param.skill_effect = BTL_STS_PARAM::SKILL_MIKAWASHI;
    imp.sts_param.level = 5;
    actor.SetCharaInfo(&imp);
    target.SetCharaInfo(&member);
    EXPECT_EQ(Check(never), BTL_TARGET_STAT::MIKAWASHI);
    // The last act of a team technique cannot be dodged, but for the shining arrow.
    extra.SetTeamTechInfo(1, 2);
    EXPECT_EQ(Check(never), BTL_TARGET_STAT::OK);
    spell.SetActionData(ACTION_LIST_E::TEAM_SHINNING_ARROW);
    EXPECT_EQ(Check(never), BTL_TARGET_STAT::MIKAWASHI);
    spell.SetActionData(kSpell);
    // A dazzled actor misses five times in eight.
    imp.ai_params.status_flag = ai_param::BTL_STATUS_GLARE;
    ScriptedChances miss({false});
    EXPECT_EQ(Check(miss), BTL_TARGET_STAT::MISS);
    EXPECT_THAT(miss.asked, testing::ElementsAre(0.375f));
}

}  // namespace
}  // namespace kx::test
