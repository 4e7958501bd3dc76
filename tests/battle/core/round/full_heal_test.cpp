/*
 * Tests how the full heal picks its next caster, spell and target. get_action_mantanPlayer looks
 * for poison first and then for lost HP, and writes action and target into the ai_params of the
 * caster it returns, or returns null when there is nothing to do. The cost of one caster's plan is
 * tested through get_heal_action_id, and the order of two targets through
 * check_FULL_HEAL_INFO_SUB. The spells come from a table that the fixture fills with chosen costs
 * and heal ranges.
 */
#include "battle/ai/action_list.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/core/round/round_fixture.hpp"

namespace kx::test {
namespace {

using namespace btl_playdata;
using action_list::ACTION_LIST_E;

// Brumo knows the detox, mend, midmend and mendall of tests/content/party, Orvel the detox, mend, fullmend and
// fullmendall, once their bits are set.
class FullHeal : public RoundTest {
protected:
    FullHeal() {
        ChangeKXActionMode(ACT_PLAY_MODE::MANTAN, 0);
        CMonsterAI& table = kx_battle::monsterAI();
        table.m_pActionData.assign(kLastActionRecord + 1, {});
        table.m_pDamageData.assign(8, {});
        for (int cid = 0; cid < 4; ++cid) Hero(cid).sts_param.mp = {99, 99};
        Spell(ACTION_LIST_E::DETOX, 2, 0, 0, TARGET_RANGE::ONE);
    }

    // A field spell with its heal range against the party.
    void Spell(int action, int cost, int min, int max, TARGET_RANGE range = TARGET_RANGE::ONE) {
        CMonsterAI& table = kx_battle::monsterAI();
        // Each spell takes the next damage record, so no two share a range. The table has 8
        // records, 0 stays blank and the detox takes 1, which leaves a test records 2 to 7.
        const int damage = next_damage++;
        table.m_pActionData[action] = {.usedMP = static_cast<uint8_t>(cost),
                                       .range = range,
                                       .damageType = static_cast<ACTION_DAMAGE_E>(damage),
                                       .actionType = ACTION_TYPE::SPELL,
                                       .actionRadius = ACTION_RADIUS::ALL};
        table.m_pDamageData[damage].player_min = static_cast<uint16_t>(min);
        table.m_pDamageData[damage].player_max = static_cast<uint16_t>(max);
    }
    void Knows(int cid, std::initializer_list<int> bits) {
        for (int bit : bits) party.ParamData[cid].magic_bit |= uint64_t{1} << bit;
    }
    std::array<BTL_CHARA_INFO*, 4> Hurt(std::initializer_list<int> cids) {
        std::array<BTL_CHARA_INFO*, 4> list{};
        int n = 0;
        for (int cid : cids) list[n++] = &men.battle_chara[cid];
        return list;
    }

    int next_damage = 1;
};

TEST_F(FullHeal, PoisonIsCuredFirstByTheHighestPlaceThatKnowsTheDetox) {
    Knows(kBrumoId, {0});
    Knows(kOrvelId, {0});
    men.battle_chara[0].SetState(ai_param::BTL_STATUS_POISON, AI_STATUS_CTRL_OR);
    men.battle_chara[2].SetState(ai_param::BTL_STATUS_POISON_HIGH, AI_STATUS_CTRL_OR);
    men.battle_chara[1].sts_param.hp[1] = 10;  // hurt as well, but poison comes first

    BTL_CHARA_INFO* caster = get_action_mantanPlayer(men);
    // Members 0 and 2 are poisoned and both Brumo and Orvel could cure them. Orvel at place 3 is
    // taken before Brumo at place 1, and the first poisoned member is the target.
    ASSERT_EQ(caster, &men.battle_chara[3]);
    EXPECT_EQ(caster->ai_params.action_id, ACTION_LIST_E::DETOX);
    EXPECT_EQ(caster->ai_params.target_group_id, GROUP_ID::HEROES);
    EXPECT_EQ(caster->ai_params.target_group_list_id, 0);
    EXPECT_EQ(caster->ai_params.action_count_max, 1);

    men.battle_chara[3].sts_param.mp[1] = 1;  // too little for the detox: the next place casts
    EXPECT_EQ(get_action_mantanPlayer(men), &men.battle_chara[1]);
}

TEST_F(FullHeal, NobodyHurtOrPoisonedMeansNothingToDo) {
    Knows(kBrumoId, {0, 1});
    EXPECT_EQ(get_action_mantanPlayer(men), nullptr);
}

TEST_F(FullHeal, APlanTakesTheSpellOfFewestMpForAllItsCasts) {
    Spell(ACTION_LIST_E::MEND, 3, 30, 40);      // mean 35: three casts for 100
    Spell(ACTION_LIST_E::MIDMEND, 5, 80, 100);  // mean 90: two casts
    Knows(kBrumoId, {1, 2});
    men.battle_chara[0].sts_param.hp = {101, 1};

    // With 101 - 1 = 100 HP missing, the mend needs three casts for 9 MP and the midmend two for
    // 10 MP, so the weaker spell wins. In sub_info, a is the missing HP and b the number of casts.
    FULL_HEAL_INFO plan;
    EXPECT_EQ(get_heal_action_id(&men.battle_chara[1], Hurt({0}), plan), 2);
    EXPECT_EQ(plan.action_id, ACTION_LIST_E::MEND);
    EXPECT_EQ(plan.total_mp, 9);
    EXPECT_EQ(plan.sub_info[0].a, 100);
    EXPECT_EQ(plan.sub_info[0].b, 3);
}

TEST_F(FullHeal, AGroupSpellCountsItsCastsOnceForTheWholeParty) {
    Spell(ACTION_LIST_E::MEND, 2, 30, 30);
    Spell(ACTION_LIST_E::MENDALL, 5, 30, 30, TARGET_RANGE::ALL);
    Knows(kBrumoId, {1, 3});
    // Each of the three misses 30: the mend would need a cast for each, 6 MP in all, while the
    // mendall heals them together for 5.
    for (int cid : {0, 2, 3}) men.battle_chara[cid].sts_param.hp[1] = 70;

    FULL_HEAL_INFO plan;
    get_heal_action_id(&men.battle_chara[1], Hurt({0, 2, 3}), plan);
    EXPECT_EQ(plan.action_id, ACTION_LIST_E::MENDALL);
    EXPECT_EQ(plan.total_mp, 5) << "one cast, against three of the mend";
}

TEST_F(FullHeal, ASingleTargetPlanSwitchesToACheaperSpellThatCoversItsFirstTarget) {
    Spell(ACTION_LIST_E::MEND, 3, 50, 50);       // eight casts for the second target
    Spell(ACTION_LIST_E::MIDMEND, 3, 200, 200);  // one cast each
    Knows(kBrumoId, {1, 2});
    men.battle_chara[0].sts_param.hp[1] = 60;       // misses 40
    men.battle_chara[2].sts_param.hp = {500, 100};  // misses 400

    // The mend would need 1 + 8 casts for 27 MP, the midmend 1 + 2 for 9 MP, so the plan is made
    // with the midmend. As the first target's 40 missing HP are within the mend's 50, the action
    // is then switched, but total_mp keeps the 9.
    FULL_HEAL_INFO plan;
    get_heal_action_id(&men.battle_chara[1], Hurt({0, 2}), plan);
    EXPECT_EQ(plan.action_id, ACTION_LIST_E::MEND) << "the first target needs no more than the mend";
    EXPECT_EQ(plan.total_mp, 9) << "the costs stay those of the midmend's plan";
    EXPECT_EQ(plan.sub_info[0].target_id, 0);
}

TEST_F(FullHeal, EquallyCheapPlansGoToTheHigherPlaceAndASingleSpellAimsAtItsFirstTarget) {
    Spell(ACTION_LIST_E::MEND, 4, 100, 100);
    Knows(kBrumoId, {1});
    Knows(kOrvelId, {1});
    men.battle_chara[2].sts_param.hp[1] = 50;

    // Both casters would spend 4 MP on one cast, so place 3 wins over place 1.
    BTL_CHARA_INFO* caster = get_action_mantanPlayer(men);
    ASSERT_EQ(caster, &men.battle_chara[3]);
    EXPECT_EQ(caster->ai_params.action_id, ACTION_LIST_E::MEND);
    EXPECT_EQ(caster->ai_params.target_group_list_id, 2);
}

TEST(FullHealOrder, EntriesNeedingFewerCastsComeFirstThenTheMoreHurtAndEmptyOnesLast) {
    struct Case {
        FULL_HEAL_INFO_SUB s1, s2;
        bool s2_first;
    };
    // True means that s2 goes before s1. An entry with b of 0 is empty and yields to one with
    // casts; among equal casts the greater a leads, so {10, 2} gives way to {30, 2}. Equal entries
    // answer false, as a strict order for sorting must.
    const Case cases[] = {
        {{.a = 10, .b = 0}, {.a = 10, .b = 0}, false}, {{.a = 10, .b = 0}, {.a = 10, .b = 1}, true},
        {{.a = 10, .b = 1}, {.a = 10, .b = 0}, false}, {{.a = 10, .b = 3}, {.a = 10, .b = 2}, true},
        {{.a = 10, .b = 2}, {.a = 30, .b = 2}, true},  {{.a = 30, .b = 2}, {.a = 10, .b = 2}, false},
        {{.a = 10, .b = 2}, {.a = 10, .b = 3}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check_FULL_HEAL_INFO_SUB(c.s1, c.s2), c.s2_first)
            << c.s1.a << "/" << c.s1.b << " " << c.s2.a << "/" << c.s2.b;
}

}  // namespace
}  // namespace kx::test
