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

}  // namespace
}  // namespace kx::test
