#include "battle/action/calc/calc_damage.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/monster_param.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

// The hero (attack 100) strikes a monster (defence 40) with a plain blow, the calculator in average mode without
// critical hits, so that every estimate is exact.
class DamageEstimate : public testing::Test {
protected:
    DamageEstimate() {
        kx_battle::monsterAI().m_pActionTable.resize(1);
        for (BTL_CHARA_INFO* c : {&hero, &monster}) {
            c->sts_param.equip_item_no.fill(-1);
            c->sts_param.hp = {50, 50};
        }
        hero.unit_id = 1000;
        hero.group_id = GROUP_ID::HEROES;
        hero.sts_param.power = {100, 100};
        hero.ai_params.action_id = ACTION_LIST_E::ATTACK;
        hero.ai_params.p_action_data = &action;
        hero.ai_params.p_damage_data = &damage;
        monster.unit_id = 120;
        monster.group_id = GROUP_ID::MONSTERS1;
        monster.sts_param.defence = {40, 40};
        monster.ai_params.p_monster_data = &param;
        action.effectType = ACTION_EFFECT_E::DAMAGE;
    }

    int Estimate(bool& critical, int total = 1, int order = 0) {
        CCalcDamage calc;
        calc.setCharacter(&hero, &monster);
        calc.setCharaOrderNo(total, order);
        calc.SetModeBit(CCalcDamage::MODE_AVERAGE | CCalcDamage::MODE_NO_KAISHIN);
        return calc.getFinalDamage(critical);
    }
    int Estimate() {
        bool critical = false;
        return Estimate(critical);
    }

    BTL_CHARA_INFO hero, monster;
    BTL_MONSTER_PARAM param;
    ACTION_DATA action;
    ACTION_DAMAGE damage;
};

TEST_F(DamageEstimate, APlainBlowAndWhatGivesNothing) {
    EXPECT_EQ(Estimate(), 40);

    bool critical = true;
    action.effectType = ACTION_EFFECT_E::KAIFUKU;
    EXPECT_EQ(Estimate(critical), 0);
    EXPECT_TRUE(critical);  // left untouched

    action.effectType = ACTION_EFFECT_E::DAMAGE;
    CCalcDamage calc;
    calc.setCharacter(&hero, nullptr);
    EXPECT_EQ(calc.getFinalDamage(critical), 0);
}

TEST_F(DamageEstimate, TensionDefenceRacesAndActionFactors) {
    param.aTensionDefence = 2;
    EXPECT_EQ(Estimate(), 16);
    param.aTensionDefence = 0;

    // A metal monster takes the half-way draw of 0 to 1, whatever came before: 0.5 rounds up to 1.
    param.series = SERIES_FLAGS::METAL;
    hero.ai_params.action_id = ACTION_LIST_E::METAL_GIRI;
    EXPECT_EQ(Estimate(), 1);
    param.series = SERIES_FLAGS::DEVIL;
    hero.ai_params.action_id = ACTION_LIST_E::DEVIL_CRUSH;
    EXPECT_EQ(Estimate(), 60);
    hero.ai_params.action_id = ACTION_LIST_E::MOON_SALT;
    bool critical = false;
    EXPECT_EQ(Estimate(critical, 3, 0), 30);  // 40 × 3 / 4
    hero.ai_params.action_id = ACTION_LIST_E::BAKURETSUKEN;
    EXPECT_EQ(Estimate(), 13);  // 40 / 3 = 13.33
    // A third exactly as a float: 4.5 / 3 is 1.5 and rounds up; six decimals would give 1.4999985 and round down.
    hero.sts_param.power = {9, 9};
    monster.sts_param.defence = {0, 0};
    EXPECT_EQ(Estimate(), 2);
}

TEST_F(DamageEstimate, SpellDamageAndItsLimit) {
    action.damageType = static_cast<ACTION_DAMAGE_E>(1);
    damage = {.monster_min = 20, .monster_max = 40, .player_min = 5, .player_max = 7};
    EXPECT_EQ(Estimate(), 30);
    damage.monster_limit = 25;
    EXPECT_EQ(Estimate(), 25);
    damage.monster_limit = 0;  // no cap, not a cap of nothing
    EXPECT_EQ(Estimate(), 30);

    // The wisdom line of a hero's spell, with the differences divided as floats.
    action.effect_flags = kx_action_data::EFFECT_PARAM_WISDOM;
    damage = {.monster_min = 10, .monster_max = 30, .wisdom_min = 0, .wisdom_max = 3};
    hero.sts_param.wisdom = {1, 1};
    EXPECT_EQ(Estimate(), 17);  // 20 / 3 + 10 = 16.67
}

TEST_F(DamageEstimate, GuardsAndSpread) {
    action.effect_flags = kx_action_data::EFFECT_ACTION_GUARD;
    monster.ai_params.action_id = ACTION_LIST_E::GUARD;
    EXPECT_EQ(Estimate(), 20);
    monster.ai_params.action_id = ACTION_LIST_E::GUARD_ATTACK;  // not one of this estimate's guards
    EXPECT_EQ(Estimate(), 40);
    monster.sts_param.tame_level = 4;
    EXPECT_EQ(Estimate(), 28);
}

TEST_F(DamageEstimate, OnlyAverageModeAndNoCriticalGiveOneAnswer) {
    action.effect_flags = kx_action_data::EFFECT_ACTION_CRITICAL_HIT;
    Conversion::srand(7);
    for (int i = 0; i < 20; ++i) {
        bool critical = true;
        EXPECT_EQ(Estimate(critical), 40);
        EXPECT_FALSE(critical);
    }
    // Real draws: the base damage stays within its spread, or is a critical blow of 95 to 105.
    for (int i = 0; i < 200; ++i) {
        CCalcDamage calc;
        calc.setCharacter(&hero, &monster);
        bool critical = false;
        const int hit = calc.getFinalDamage(critical);
        if (critical) {
            EXPECT_GE(hit, 95);
            EXPECT_LE(hit, 105);
        } else {
            EXPECT_GE(hit, 37);
            EXPECT_LE(hit, 44);
        }
    }
}

}  // namespace
}  // namespace kx::test
