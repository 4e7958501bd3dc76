/*
 * Checks the small battle formulas one at a time: chances, rounding and caps, base and spell
 * damage, tension, guards, spell type shifts and packed resistance grades. Formulas that roll take
 * a random source by reference, so fixed sources give exact results and seeded ones are held to
 * bounds. Others read the shared action table of kx_battle::monsterAI(), which the first fixture
 * fills. The second fixture adds two linked combatants for the checks that take whole characters.
 */
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/calc/bcalc_rand.hpp"
#include "battle/action/calc/kx_calc_damage.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/battle_table.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/monster_param.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

using namespace btl_calc;

// The battle constants as the action data file would give them.
class BattleCalc : public testing::Test {
protected:
    // The tension and effectiveness formulas read this shared table instead of taking it as an
    // argument, so it has to be filled before they run. Level 0 of the first row is 0.8, which
    // brings the lower bound of 1 in bcalcActorTameRate into play.
    BattleCalc() {
        CMonsterAI& ai = kx_battle::monsterAI();
        ai.m_pActionTable.resize(1);
        ai.m_pActionTable[0].aTamePower[0] = {0.8f, 1.5f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
        ai.m_pActionTable[0].aTamePower[1] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f};
        ai.m_pActionTable[0].aSpellEffective[MAGIC_TYPE::D_ANALOG] = {100, 50, 25, 0};
    }
};

TEST_F(BattleCalc, ChancesBeyondTheThresholdsDrawNothing) {
    bcalcRand source(99);
    EXPECT_FALSE(bcalcProbability(source, 0.00009f));
    EXPECT_TRUE(bcalcProbability(source, 0.99995f));
    EXPECT_FALSE(bcalcKaishinProb(source, 0.0f));
    // The three answers above came from the thresholds alone, so the generator has not moved. An
    // extra draw here would shift every later result of a seeded sequence.
    EXPECT_EQ(source.seed, 99u);
    // The twin starts from the same seed, so its single Prob call gives the answer that the
    // formula must reach with its own draw.
    bcalcRand twin(99);
    const bool expected = twin.Prob(0.5f);
    EXPECT_EQ(bcalcProbability(source, 0.5f), expected);
    EXPECT_NE(source.seed, 99u);
    bcalcRandEver0 never;
    EXPECT_FALSE(bcalcProbability(never, 0.9f));
}

TEST_F(BattleCalc, RoundingAndLimits) {
    struct Case {
        float in;
        int out;
    };
    // The results match adding a half and cutting toward zero: 16.5 becomes 17, where rounding
    // halves to even would give 16, and -1.6 becomes -1.1 and then -1. Values too large for an int
    // stop at INT32_MAX, since converting them directly would be undefined.
    for (const Case c : {Case{2.5f, 3}, {16.5f, 17}, {-0.7f, 0}, {-1.6f, -1}, {0.49f, 0}, {1e12f, INT32_MAX}}) {
        EXPECT_EQ(bcalcDamageFtoI(c.in), c.out) << c.in;
    }
    EXPECT_EQ(bcalcDamageFtoI(std::numeric_limits<float>::quiet_NaN()), 0);

    ACTION_DAMAGE record;
    EXPECT_EQ(bcalcLimitDamage(150.0f, &record, false), 150.0f);  // a limit of 0 is no cap
    record.monster_limit = 100;
    record.player_limit = 30;
    // The flag picks the side: false takes monster_limit, true takes player_limit.
    EXPECT_EQ(bcalcLimitDamage(150.0f, &record, false), 100.0f);
    EXPECT_EQ(bcalcLimitDamage(150.0f, &record, true), 30.0f);
    EXPECT_EQ(bcalcLimitDamage(-3.0f, &record, true), 0.0f);
    // Without a record the general cap of 9999 still holds. Infinity ends at the same cap, while
    // NaN, which fails every ordered comparison, has to be turned into 0.
    EXPECT_EQ(bcalcLimitDamage(12000.0f, nullptr, true), 9999.0f);
    EXPECT_EQ(bcalcLimitDamage0(std::numeric_limits<float>::infinity()), 9999.0f);
    EXPECT_EQ(bcalcLimitDamage0(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(bcalcLimitProb(1.5f), 1.0f);
    EXPECT_EQ(bcalcLimitProb(-0.5f), 0.0f);
    // The product would be 0.005, yet the answer is 0: a chance this small counts as none before
    // the rate can raise it. Below, 0.6 × 2 = 1.2 is cut to 1.
    EXPECT_EQ(bcalcProbMulTameRate(0.00005f, 100.0f), 0.0f);
    EXPECT_EQ(bcalcProbMulTameRate(0.6f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(bcalcProbMulTameRate(0.3f, 2.0f), 0.6f);
}

TEST_F(BattleCalc, PhysicalBaseDamage) {
    bcalcRandAvg avg;
    // 40 is (100 - 40 / 2) / 2: half the defence comes off the attack, and half of the rest is the
    // blow. Real draws stay within 3.5 of it.
    EXPECT_EQ(bcalcBaseDamage(avg, 100.0f, 40.0f), 40.0f);
    bcalcRand source(4242);
    for (int i = 0; i < 200; ++i) {
        const float hit = bcalcBaseDamage(source, 100.0f, 40.0f);
        EXPECT_GE(hit, 36.5f);
        EXPECT_LE(hit, 43.5f);
        // Here the same sum leaves only (100 - 90) / 2 = 5, and the roll runs from 0 up to 6.25, a
        // sixteenth of the attack.
        const float weak = bcalcBaseDamage(source, 100.0f, 180.0f);
        EXPECT_GE(weak, 0.0f);
        EXPECT_LE(weak, 6.25f);
        // Half of 60 is more than the attack of 20, so nothing is left and the blow is a roll
        // between 0 and 1.
        const float none = bcalcBaseDamage(source, 20.0f, 60.0f);
        EXPECT_GE(none, 0.0f);
        EXPECT_LE(none, 1.0f);
    }
}

TEST_F(BattleCalc, SpellDamageFollowsTheWisdomLine) {
    const ACTION_DAMAGE fire{.monster_min = 10,
                             .monster_max = 30,
                             .monster_alpha = 2,
                             .wisdom_min = 0,
                             .wisdom_max = 3,
                             .player_min = 5,
                             .player_max = 9};
    bcalcRandAvg avg;
    // On the player side the wisdom of 500 plays no part: the result is the middle of 5 to 9.
    EXPECT_EQ(bcalcSpellDamage(avg, fire, true, 500), 7.0f);
    // A wisdom of -1 leaves the wisdom line out and gives the middle of 10 to 30. From 0 on the
    // line applies, and it is flat past wisdom_max, so 7 gives no more than 3 would.
    EXPECT_EQ(bcalcSpellDamage(avg, fire, false, -1), 20.0f);
    EXPECT_EQ(bcalcSpellDamage(avg, fire, false, 0), 10.0f);
    EXPECT_EQ(bcalcSpellDamage(avg, fire, false, 7), 30.0f);
    // The slope is 20 / 3 as a float, not the whole quotient 6.
    EXPECT_EQ(bcalcSpellDamage(avg, fire, false, 1), 1.0f * (20.0f / 3.0f) + 10.0f);
    bcalcRandEver0 low;
    // At wisdom 3 the line gives 30, and the low source takes the bottom of a spread of
    // monster_alpha to either side: 30 - 2 = 28. The averaged source adds 0 there.
    EXPECT_EQ(bcalcSpellDamage(low, fire, false, 3), 28.0f);
}

TEST_F(BattleCalc, TensionPowerAndGuards) {
    // A level outside 0 to 6 is brought to the nearest column, so 9 reads the last value of the
    // first row.
    EXPECT_EQ(bcalcActorTameRate(9, true), 6.0f);    // column 6
    EXPECT_EQ(bcalcActorTameRate(-1, false), 1.0f);  // column 0
    EXPECT_EQ(bcalcActorTameRate(0, true), 1.0f);    // 0.8 is raised to 1
    EXPECT_EQ(bcalcActorTameRate(2, true), 2.0f);
    EXPECT_EQ(kx_calc_damage::get_TamePowerRate(0, 6), 4.0f);  // this one stops at level 4
    EXPECT_EQ(kx_calc_damage::get_TamePowerRate(2, 3), 1.0f);

    EXPECT_EQ(bcalcGuardMulDamage(ACTION_LIST_E::GUARD, 0, true), 0.5f);
    // The level makes a guard stronger: GUARD_3 lets 0.1 through without tension, and the 2.0 of
    // level 2 halves that to 0.05. GUARD_ATTACK below stays at 0.5 even at level 4.
    EXPECT_FLOAT_EQ(bcalcGuardMulDamage(ACTION_LIST_E::GUARD_3, 2, true), 0.05f);
    EXPECT_FLOAT_EQ(bcalcGuardMulDamage(ACTION_LIST_E::GUARD_2, 1, false), 1.0f / 6.0f);
    EXPECT_EQ(bcalcGuardMulDamage(ACTION_LIST_E::GUARD_ATTACK, 4, true), 0.5f);
    EXPECT_EQ(bcalcGuardMulDamage(ACTION_LIST_E::ATTACK, 4, true), 1.0f);
    EXPECT_EQ(bcalcActorTameAdd(2, 14), 6.0f);

    EXPECT_EQ(baclMonsterTameMulDamage(0, 2), 0.4f);
    // Class 7 lies beyond the known classes and is answered with 0.1, the same factor as class 3.
    // The next check shows that an attacker with tension is not weakened at all.
    EXPECT_EQ(baclMonsterTameMulDamage(0, 7), 0.1f);
    EXPECT_EQ(baclMonsterTameMulDamage(1, 3), 1.0f);
    EXPECT_EQ(baclTargetTameMulDamage(4), 0.7f);
    EXPECT_EQ(baclTargetTameMulProb(3), 1.0f);
    // Neither result can be -1, so the checks prove that both outputs were written.
    float prob = -1.0f, rate = -1.0f;
    bcalcGetRousingProbHpRate(prob, rate);
    EXPECT_EQ(prob, 0.6f);
    EXPECT_EQ(rate, 0.5f);
}

TEST_F(BattleCalc, SpreadRatesAndTypeShifts) {
    // The argument is the hit's place among the targets. Places below 0 count as the first, with
    // full damage, and places past the end keep the last rate of 0.2.
    EXPECT_EQ(bcalcMutiBActionDamageRate(-2), 1.0f);
    EXPECT_EQ(bcalcMutiBActionDamageRate(3), 0.5f);
    EXPECT_EQ(bcalcMutiBActionDamageRate(9), 0.2f);
    EXPECT_EQ(kx_calc_damage::get_MutiBActionDamageRate(9), 0.2f);
    EXPECT_EQ(kx_calc_damage::get_MutiBActionDamageRate(1), 0.8f);

    // A map, not a chain: E goes to D and stops there.
    EXPECT_EQ(bcalcMagicBarrierEffect(MAGIC_TYPE::E_ANALOG), MAGIC_TYPE::D_ANALOG);
    EXPECT_EQ(bcalcMagicBarrierEffect(MAGIC_TYPE::D_ANALOG), MAGIC_TYPE::G_ANALOG);
    EXPECT_EQ(bcalcMagicBarrierEffect(MAGIC_TYPE::C_DIGITAL), MAGIC_TYPE::C_DIGITAL);
    EXPECT_EQ(bcalcMagicBarrierEffect(MAGIC_TYPE::P_DIGITAL), MAGIC_TYPE::O_DIGITAL);
    EXPECT_EQ(bcalcDivineSpellEffect(MAGIC_TYPE::E_ANALOG), MAGIC_TYPE::I_ANALOG);
    EXPECT_EQ(bcalcBukimiEffect(MAGIC_TYPE::A_DIGITAL), MAGIC_TYPE::B_DIGITAL);
    EXPECT_EQ(bcalcDivineSpellEffect(MAGIC_TYPE::P_DIGITAL), MAGIC_TYPE::P_DIGITAL);
    EXPECT_EQ(bcalcDivineSpellEffect(0x102), MAGIC_TYPE::B_DIGITAL);  // taken as a byte
    // A number outside the type table comes back unchanged instead of being looked up.
    EXPECT_EQ(bcalcMagicBarrierEffect(40), 40);
}

TEST_F(BattleCalc, LineGraphAndPackedGrades) {
    const LINE_GRAPH points[] = {{0, 10}, {100, 110}};
    // Halfway between the points at 0 and 100 the value is halfway between 10 and 110. Outside the
    // points the nearest end value holds, so 250 gives 110 and not 260.
    EXPECT_EQ(kx_calc_damage::g_getLineGraph(points, 50), 60.0f);
    EXPECT_EQ(kx_calc_damage::g_getLineGraph(points, 0), 10.0f);
    EXPECT_EQ(kx_calc_damage::g_getLineGraph(points, 250), 110.0f);
    const LINE_GRAPH falling[] = {{10, 200}, {20, 100}};
    EXPECT_EQ(kx_calc_damage::g_getLineGraph(falling, 15), 150.0f);
    EXPECT_EQ(kx_calc_damage::g_getLineGraph(falling, 5), 200.0f);
    EXPECT_EQ(kx_calc_damage::g_getLineGraph({}, 5), 0.0f);

    // Each grade takes two bits, four to a byte, the first in the highest bits. Index 5 is the
    // second slot of byte 1, so grade 2 becomes 2 << 4 = 0x20; index 24 opens byte 6.
    std::array<uint8_t, 7> packed{};
    kx_calc_damage::setSpelldef(packed, 0, 3);
    kx_calc_damage::setSpelldef(packed, 5, 2);
    kx_calc_damage::setSpelldef(packed, 24, 1);
    kx_calc_damage::setSpelldef(packed, 40, 3);  // outside the row: nothing
    EXPECT_EQ(packed[0], 0xC0);
    EXPECT_EQ(packed[1], 0x20);
    EXPECT_EQ(packed[6], 0x40);
    EXPECT_EQ(kx_calc_damage::getSpelldef(packed, 5), 2);
    // Writing 1 over 2 must clear the old bits first; merely adding bits would leave 3.
    kx_calc_damage::setSpelldef(packed, 5, 1);
    EXPECT_EQ(kx_calc_damage::getSpelldef(packed, 5), 1);
    EXPECT_EQ(kx_calc_damage::getSpelldef(packed, 24), 1);
    EXPECT_EQ(kx_calc_damage::getSpelldef(packed, 99), 0);
}

// Two combatants facing each other with nothing equipped.
class CalcChecks : public BattleCalc {
protected:
    // An item number of -1 marks an empty slot. The action and monster records are linked by
    // pointer, so a test can change action or param afterwards and the next call sees it.
    CalcChecks() {
        for (BTL_CHARA_INFO* c : {&hero, &monster}) {
            c->sts_param.equip_item_no.fill(-1);
            c->sts_param.hp = {50, 50};
        }
        hero.unit_id = 1000;
        hero.group_id = GROUP_ID::HEROES;
        monster.unit_id = 120;
        monster.group_id = GROUP_ID::MONSTERS1;
        monster.ai_params.p_monster_data = &param;
        hero.ai_params.p_action_data = &action;
        monster.ai_params.p_action_data = &action;
        // Indexed by the monster's sidestep class. Class 1 always succeeds and class 0 never does,
        // so the sidestep test needs no control over the random draw.
        table.aStepOutRate = {0, 1, 4, 8, 16};
    }

    BTL_CHARA_INFO hero, monster;
    BTL_MONSTER_PARAM param;
    ACTION_DATA action;
    BATTLE_TABLE table;
};

TEST_F(CalcChecks, SidestepByMonsterClass) {
    action.effect_flags = kx_action_data::EFFECT_ACTION_MIKAWASHI;
    param.mikawashi = 1;
    EXPECT_TRUE(kx_calc_damage::g_isSuccessStepOut(&hero, &monster, &table));
    param.mikawashi = 0;
    EXPECT_FALSE(kx_calc_damage::g_isSuccessStepOut(&hero, &monster, &table));
    param.mikawashi = 200;  // a class from the file beyond the table never sidesteps
    EXPECT_FALSE(kx_calc_damage::g_isSuccessStepOut(&hero, &monster, &table));
    param.mikawashi = 1;
    // Entry 1 of hp is the one that counts as current health. Each condition is restored before
    // the next is broken, so every refusal has a single cause.
    monster.sts_param.hp[1] = 0;  // a fallen defender cannot step aside
    EXPECT_FALSE(kx_calc_damage::g_isSuccessStepOut(&hero, &monster, &table));
    monster.sts_param.hp[1] = 50;
    action.effect_flags = 0;
    EXPECT_FALSE(kx_calc_damage::g_isSuccessStepOut(&hero, &monster, &table));
}

TEST_F(CalcChecks, ItemMissNeedsTheWeaponEffect) {
    EXPECT_FALSE(kx_calc_damage::g_isMissItem(&hero));
    action.effect_flags = kx_action_data::EFFECT_WEAPON_A;
    EXPECT_FALSE(kx_calc_damage::g_isMissItem(&hero));  // nothing equipped
    EXPECT_FALSE(kx_calc_damage::g_isMissItem(nullptr));
}

TEST_F(CalcChecks, SpellEffectiveness) {
    action.magicSort = MAGIC_SORT::EO;
    action.magicType = MAGIC_TYPE::D_ANALOG;
    // Effectiveness 100 at grade 0 always takes, 0 at grade 3 (the hero's packed row) never does, whatever the draw.
    kx_battle::monsterAI().m_pActionTable[0].aSpellDefence[0].fill(0xFF);
    // The two directions differ only in the defender: the monster has grade 0, while the hero's
    // row of set bits reads as grade 3 for every spell. Many rounds show that the draw cannot
    // change either answer.
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(kx_calc_damage::g_isEffectiveSpell(&hero, &monster));
        EXPECT_FALSE(kx_calc_damage::g_isEffectiveSpell(&monster, &hero));
    }
    EXPECT_EQ(kx_calc_damage::get_SpellDefence(&hero, MAGIC_SORT::EO), 3);
    EXPECT_EQ(kx_calc_damage::get_SpellDefence(nullptr, MAGIC_SORT::EO), 0);
    // Tension defence only weakens an attacker without tension.
    param.aTensionDefence = 3;
    EXPECT_FLOAT_EQ(kx_calc_damage::calcTameDefenceRate(&hero, &monster), 0.1f);
    hero.sts_param.tame_level = 1;
    EXPECT_EQ(kx_calc_damage::calcTameDefenceRate(&hero, &monster), 1.0f);
    // With the roles swapped the target is the hero, who has no monster record in this fixture, so
    // the factor stays 1.
    EXPECT_EQ(kx_calc_damage::calcTameDefenceRate(&monster, &hero), 1.0f);
}

}  // namespace
}  // namespace kx::test
