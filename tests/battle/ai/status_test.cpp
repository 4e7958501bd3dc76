/*
 * Checks how the battle AI judges statuses, puts them on combatants, times them and takes them
 * off, along with its random draws, value accessors and table clearing. The Statuses fixture
 * writes small tables into the AI that kx_battle::monsterAI() returns, so the expected timers and
 * refusals can be traced to rows in its constructor. An effect leads to a status and a sub-effect
 * to a sub-status; statTurnOn then records flag, timer, cause and sub-status in the target's
 * ai_params. Timers hold turns as negative numbers. Tests that depend on a draw seed
 * Conversion::srand first.
 */
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "port/c_runtime.hpp"

namespace kx::test {
namespace {

using S = ACTION_STATUS_E;
using E = ACTION_EFFECT_E;
using SE = ACTION_SUBEFFECT_E;
using SS = ACTION_SUBSTATUS_E;

int64_t Bits(std::initializer_list<int> statuses) {
    int64_t bits = 0;
    for (const int status : statuses) bits |= StatusBit(status);
    return bits;
}

// The battle AI's tables with a few statuses and the skip-turn sub-statuses; a monster and a party member.
class Statuses : public testing::Test {
protected:
    Statuses() {
        ai.m_pActionData.resize(ACTION_LIST_E::COUNT_C);
        ai.m_pActionEffectData = {{E::NEMURI, S::SLEEP}, {E::PATH_1, S::SKIPTURN}, {E::DOKU, S::POISON}};
        ai.m_pActionSubEffectData = {{SE::NULL_, E::NULL_, SUBEFFECT_TYPE::NONE, SS::NULL_},
                                     {SE::ODOROKI, E::PATH_1, SUBEFFECT_TYPE::NONE, SS::ODOROKI},
                                     {SE::ODOROKI2, E::PATH_1, SUBEFFECT_TYPE::NONE, SS::ODOROKI2},
                                     {SE::ODOROKI3, E::PATH_1, SUBEFFECT_TYPE::NONE, SS::ODOROKI3},
                                     {SE::AI_NO_MONOGATARI, E::PATH_1, SUBEFFECT_TYPE::NONE, SS::UTTORI},
                                     {SE::WARAI, E::PATH_1, SUBEFFECT_TYPE::NONE, SS::WARAI},
                                     {SE::UTTORI2, E::PATH_1, SUBEFFECT_TYPE::NONE, SS::UTTORI2},
                                     {SE::KOROBI, E::PATH_1, SUBEFFECT_TYPE::EFFECTIVE_OMIT_HERO, SS::KOROBI}};
        // SLEEP has equal bounds, so it lasts a fixed 3 turns. SKIPTURN has 1 turn here but 2 in
        // its sub-status rows, which lets a test see whose count was used. CONFUSE has its bounds
        // reversed, 5 and 2, for the duration test.
        ai.m_pActionStatusData = {{.action_status_id = S::SLEEP, .turn_count_min = 3, .turn_count_max = 3},
                                  {.action_status_id = S::SKIPTURN,
                                   .action_substatustype_id = ACTION_SUBSTATUSTYPE_E::SKIPTURN,
                                   .turn_count_min = 1,
                                   .turn_count_max = 1},
                                  {.action_status_id = S::POISON, .turn_count_min = 2, .turn_count_max = 5},
                                  {.action_status_id = S::CONFUSE, .turn_count_min = 5, .turn_count_max = 2}};
        for (const int id : {SS::ODOROKI, SS::UTTORI, SS::WARAI, SS::ODOROKI2, SS::ODOROKI3, SS::UTTORI2, SS::KOROBI}) {
            ai.m_pActionSubStatusData.push_back({.action_substatus_id = static_cast<ACTION_SUBSTATUS_E>(id),
                                                 .action_substatustype_id = ACTION_SUBSTATUSTYPE_E::SKIPTURN,
                                                 .priority = static_cast<uint8_t>(id == SS::KOROBI ? 1 : 2),
                                                 .turn_count_min = 2,
                                                 .turn_count_max = 2});
        }
        hero.unit_id = 1000;
        hero.scene_id = 0;
        monster.unit_id = 150;
        monster.scene_id = 128;
    }

    bool On(BTL_CHARA_INFO& chara, int status, STATUS_EFFECT_TYPE type = STATUS_EFFECT_TYPE::NORMAL,
            BTL_CHARA_INFO* by = nullptr) {
        return ai.statTurnOn(&chara, static_cast<ACTION_STATUS_E>(status), 0, by, type);
    }

    // A reference, so rows written by the constructor go into the shared AI and outlive the test,
    // while hero and monster are new for each one.
    CMonsterAI& ai = kx_battle::monsterAI();
    BTL_CHARA_INFO hero, monster;
};

TEST_F(Statuses, AStatusRemovesAndIsBlockedByItsRow) {
    ASSERT_TRUE(On(monster, S::POISON_HIGH));
    EXPECT_FALSE(ai.judgeStatusOn(&monster, S::POISON));
    // Overwriting the whole word also drops the POISON_HIGH put on above, so the next call starts
    // from plain POISON.
    monster.ai_params.status_flag = Bits({S::POISON, S::BREATHWARD, S::ICESHIELD, S::EMPOWR});
    ASSERT_TRUE(On(monster, S::POISON_HIGH));
    ASSERT_TRUE(On(monster, S::FIRESHIELD));
    ASSERT_TRUE(On(monster, S::HALFMIGHT));
    EXPECT_EQ(monster.GetState(), Bits({S::POISON_HIGH, S::FIRESHIELD, S::HALFMIGHT}));

    int64_t on = 0, off = 0;
    kx_monster_ai::GetStatusOnOff(S::DEAD, on, off);
    EXPECT_EQ(on, 2);
    EXPECT_EQ(off, -1);
    // Both variables still hold 2 and -1 from the call before, so a zero here shows that the
    // function overwrites them even for a status that has nothing to switch.
    kx_monster_ai::GetStatusOnOff(39, on, off);
    EXPECT_EQ(on | off, 0);
}

// The state is written straight into the fields, so what death has to reset starts away from its
// cleared value, such as a sleep timer of -2.
TEST_F(Statuses, DeathClearsEverythingElse) {
    monster.ai_params.status_flag = Bits({S::CHG_DEFENCE, S::SLEEP, S::SKIPTURN});
    monster.ai_params.status_timer[S::SLEEP] = -2;
    monster.ai_params.cause_stat_chg[S::SLEEP] = ACTION_LIST_E::LULL;
    monster.ai_params.substatus[ACTION_SUBSTATUSTYPE_E::SKIPTURN] = SS::ODOROKI;
    monster.sts_param.defence_mod = -10;
    monster.sts_param.tame_level = 2;
    ASSERT_TRUE(On(monster, S::DEAD));
    EXPECT_EQ(monster.GetState(), StatusBit(S::DEAD));
    EXPECT_EQ(monster.sts_param.defence_mod, 0);
    EXPECT_EQ(monster.GetTameLevel(), 0);
    EXPECT_EQ(monster.ai_params.status_timer[S::SLEEP], 0);
    EXPECT_EQ(monster.ai_params.cause_stat_chg[S::SLEEP], 0);
    EXPECT_EQ(monster.ai_params.substatus[ACTION_SUBSTATUSTYPE_E::SKIPTURN], SS::NULL_);
    EXPECT_FALSE(ai.judgeStatusOn(&monster, S::SLEEP));
}

TEST_F(Statuses, OnesOwnStatusLastsATurnLonger) {
    // SLEEP lasts 3 turns by its row. As NORMAL from the target itself it gains one, 3 + 1 = 4,
    // stored as -4. REFLECT and SELF stay at -3, although the target is the cause there too.
    struct Case {
        int status;
        STATUS_EFFECT_TYPE type;
        int timer;
    } cases[] = {{S::SLEEP, STATUS_EFFECT_TYPE::NORMAL, -4},
                 {S::SLEEP, STATUS_EFFECT_TYPE::REFLECT, -3},
                 {S::SLEEP, STATUS_EFFECT_TYPE::SELF, -3}};
    for (const Case& c : cases) {
        BTL_CHARA_INFO self = monster;
        ASSERT_TRUE(On(self, c.status, c.type, &self));
        EXPECT_EQ(self.ai_params.status_timer[static_cast<size_t>(c.status)], c.timer);
        EXPECT_EQ(self.ai_params.stat_chg_by[static_cast<size_t>(c.status)], &self);
    }
    // A status without a record lasts no turn, and nothing is added to none.
    ASSERT_TRUE(On(monster, S::HUSH, STATUS_EFFECT_TYPE::NORMAL, &monster));
    EXPECT_EQ(monster.ai_params.status_timer[S::HUSH], 0);
}

TEST_F(Statuses, TheDurationIsDrawnBetweenTheBounds) {
    std::set<int> turns;
    for (int seed = 1; seed <= 60; ++seed) {
        Conversion::srand(seed);
        BTL_CHARA_INFO target = monster;
        ASSERT_TRUE(On(target, S::POISON));
        turns.insert(-target.ai_params.status_timer[S::POISON]);
        BTL_CHARA_INFO other = monster;
        ASSERT_TRUE(On(other, S::CONFUSE));  // bounds written high to low
        // With 5 as minimum and 2 as maximum the timer is -5 for each seed, so a duration with
        // reversed bounds takes the minimum field and is not drawn, although AIRandI itself
        // accepts either order.
        EXPECT_EQ(other.ai_params.status_timer[S::CONFUSE], -5);
    }
    EXPECT_EQ(turns, (std::set<int>{2, 3, 4, 5}));
}

TEST_F(Statuses, ASubStatusGivesWayByPriority) {
    const ACTION_STATUS* status = nullptr;
    const ACTION_SUBSTATUS* substatus = nullptr;
    monster.ai_params.substatus[ACTION_SUBSTATUSTYPE_E::SKIPTURN] = SS::ODOROKI3;  // priority 2
    // The same sub-status at the same priority fails; a lower one fails; another of the same priority takes over.
    EXPECT_FALSE(ai.judgeEffect(&monster, E::PATH_1, SE::ODOROKI, status, substatus));  // ODOROKI3 for a monster
    // The pointer is filled even though the judgement was false, so a caller has to go by the
    // return value and not by the pointer.
    EXPECT_EQ(substatus->action_substatus_id, SS::ODOROKI3);
    EXPECT_FALSE(ai.judgeEffect(&monster, E::PATH_1, SE::KOROBI, status, substatus));
    EXPECT_TRUE(ai.judgeEffect(&monster, E::PATH_1, SE::WARAI, status, substatus));
    EXPECT_EQ(status->action_status_id, S::SKIPTURN);
    monster.ai_params.substatus[ACTION_SUBSTATUSTYPE_E::SKIPTURN] = SS::KOROBI;  // priority 1
    EXPECT_TRUE(ai.judgeEffect(&monster, E::PATH_1, SE::WARAI, status, substatus));

    // KOROBI spares the hero.
    EXPECT_FALSE(ai.judgeEffect(&hero, E::PATH_1, SE::KOROBI, status, substatus));
    // The hero carries no sub-status, so priority plays no part here: KOROBI was turned down by
    // EFFECTIVE_OMIT_HERO in its sub-effect row, while ODOROKI goes through and becomes ODOROKI2
    // for a party member.
    EXPECT_TRUE(ai.judgeEffect(&hero, E::PATH_1, SE::ODOROKI, status, substatus));
    EXPECT_EQ(substatus->action_substatus_id, SS::ODOROKI2);
}

TEST_F(Statuses, TheStoryOfLoveMovesEachListenerDifferently) {
    struct Case {
        int scene;
        int substatus;
    } cases[] = {{0, SS::UTTORI}, {3, SS::UTTORI}, {1, SS::WARAI}, {2, SS::UTTORI2}, {128, SS::UTTORI2}};
    for (const Case& c : cases) {
        // The unit_id stays 1000 for scene slots 0 to 3, so the differing sub-statuses come from
        // scene_id.
        BTL_CHARA_INFO listener = c.scene < 4 ? hero : monster;
        listener.scene_id = static_cast<int16_t>(c.scene);
        const ACTION_STATUS* status = nullptr;
        const ACTION_SUBSTATUS* substatus = nullptr;
        EXPECT_TRUE(ai.judgeEffect(&listener, E::PATH_1, SE::AI_NO_MONOGATARI, status, substatus));
        ASSERT_NE(substatus, nullptr);
        EXPECT_EQ(substatus->action_substatus_id, c.substatus) << c.scene;
    }
    // These functions go by unit id instead. The same sub-effect turns the effect into KONRAN for
    // 1000 and NEMURI for 1003, and for 1001 it is the sub-effect that becomes WARAI.
    EXPECT_EQ(kx_monster_ai::convert_effect(1000, E::PATH_1, SE::AI_NO_MONOGATARI), E::KONRAN);
    EXPECT_EQ(kx_monster_ai::convert_effect(1003, E::PATH_1, SE::AI_NO_MONOGATARI), E::NEMURI);
    EXPECT_EQ(kx_monster_ai::convert_subeffect(1001, E::PATH_1, SE::AI_NO_MONOGATARI), SE::WARAI);
    EXPECT_EQ(kx_monster_ai::convert_subeffect(150, E::PATH_1, SE::ODOROKI), SE::ODOROKI3);
    EXPECT_EQ(kx_monster_ai::convert_substatus(1002, S::SKIPTURN, SS::ODOROKI), SS::ODOROKI2);
}

TEST_F(Statuses, ASkipTurnPutOnAndTakenOffWithItsSubStatus) {
    int64_t word = 0;
    int sub = 0;
    // The true argument makes this a trial: judgement and conversion run, ODOROKI becoming
    // ODOROKI3, but the outcome goes to word and sub alone.
    ASSERT_TRUE(ai.statTurnOn(&monster, ACTION_LIST_E::IKAKU_KOUDOU, E::PATH_1, SE::ODOROKI, &hero,
                              STATUS_EFFECT_TYPE::NORMAL, true, word, sub));
    EXPECT_EQ(word, StatusBit(S::SKIPTURN));
    EXPECT_EQ(sub, SS::ODOROKI3);
    EXPECT_EQ(monster.GetState(), 0);  // a test changes nothing

    ASSERT_TRUE(ai.statTurnOn(&monster, ACTION_LIST_E::IKAKU_KOUDOU, E::PATH_1, SE::ODOROKI, &hero));
    EXPECT_EQ(monster.ai_params.substatus[ACTION_SUBSTATUSTYPE_E::SKIPTURN], SS::ODOROKI3);
    // The SKIPTURN row says 1 turn and the ODOROKI3 row 2, so the sub-status wins. The hero is the
    // cause, so no extra turn is added.
    EXPECT_EQ(monster.ai_params.status_timer[S::SKIPTURN], -2);  // the sub-status's turns
    EXPECT_EQ(monster.ai_params.cause_stat_chg[S::SKIPTURN], ACTION_LIST_E::IKAKU_KOUDOU);
    EXPECT_EQ(kx_monster_ai::_g_getCurrentSubstatus(&monster, S::SKIPTURN), SS::ODOROKI3);
    EXPECT_EQ(kx_monster_ai::_g_getCurrentSubstatus(&monster, S::HUSH), 0);

    // Removal has to clear the sub-status as well as the flag, because judgeEffect weighs the
    // stored sub-status by priority even when the flag is not set; one left behind could refuse
    // the next.
    EXPECT_TRUE(ai.statTurnOff(&monster, S::SKIPTURN));
    EXPECT_EQ(monster.GetState(), 0);
    EXPECT_EQ(monster.ai_params.substatus[ACTION_SUBSTATUSTYPE_E::SKIPTURN], SS::NULL_);
    EXPECT_EQ(monster.ai_params.stat_chg_by[S::SKIPTURN], nullptr);
    EXPECT_FALSE(ai.statTurnOff(&monster, S::SKIPTURN));
    EXPECT_FALSE(ai.statTurnOn(nullptr, S::SLEEP, 0, nullptr, STATUS_EFFECT_TYPE::SELF));
    // Without a combatant, the forms that judge the change first refuse it too.
    EXPECT_FALSE(ai.statTurnOn(nullptr, ACTION_LIST_E::IKAKU_KOUDOU, E::NEMURI, SE::NULL_, &hero));
    const ACTION_STATUS* status = nullptr;
    const ACTION_SUBSTATUS* substatus = nullptr;
    EXPECT_FALSE(ai.statIsPossibleChg(nullptr, S::SLEEP, 0, status, substatus));
}

// A sub-status name depends on the pair: MITORERU is known under SKIPTURN and unknown under SLEEP.
// Marks come out poison before sleep, whatever order Bits() was given.
TEST_F(Statuses, NamesAndMarks) {
    EXPECT_EQ(CMonsterAI::GetStatusName(S::SLEEP), "眠り");
    EXPECT_EQ(CMonsterAI::GetStatusName(0), std::nullopt);
    EXPECT_EQ(CMonsterAI::GetSubstatusName(S::SKIPTURN, SS::MITORERU), "みとれる");
    EXPECT_EQ(CMonsterAI::GetSubstatusName(S::SLEEP, SS::MITORERU), std::nullopt);
    EXPECT_EQ(CMonsterAI::GetStatusMarkAll(Bits({S::SLEEP, S::POISON})), "毒眠");
    EXPECT_EQ(CMonsterAI::GetStatusMarkAll(Bits({S::IRONHIDE})), "");
}

// Seeding with 3 twice makes the generator repeat itself. Had either call with equal bounds drawn
// a number, the last draw would be a later one in the sequence and not match first.
TEST(AIRandom, BoundsInEitherOrderAndNoDrawForEqualOnes) {
    Conversion::srand(3);
    const int first = Conversion::rand();
    Conversion::srand(3);
    EXPECT_EQ(kx_monster_ai::AIRandI(5, 5), 5);
    EXPECT_EQ(kx_monster_ai::AIRandF(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(Conversion::rand(), first);  // nothing was drawn

    for (int seed = 1; seed <= 400; ++seed) {
        Conversion::srand(seed);
        const int r = Conversion::rand();
        // A call uses up its draw, so the seed is set again before the next one and r is the value
        // the function works from. A draw of 16391 makes AIRandI(0, 1) give 0 and 16392 gives 1;
        // the top of the range 1 to 8 needs 28675 or more.
        Conversion::srand(seed);
        EXPECT_EQ(kx_monster_ai::AIRandI(0, 1), r >= 16392 ? 1 : 0) << r;
        Conversion::srand(seed);
        const int low_high = kx_monster_ai::AIRandI(1, 8);
        Conversion::srand(seed);
        EXPECT_EQ(kx_monster_ai::AIRandI(8, 1), low_high);
        EXPECT_EQ(low_high == 8, r >= 28675) << r;
        Conversion::srand(seed);
        EXPECT_LT(kx_monster_ai::AIRandF(0.0f, 1.0f), 1.0f);
    }
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// In a pair the first number is the maximum or base and the second the current value. HP stays
// between 0 and its maximum: 25 - 100 ends at 0, then 0 + 100 at 40. Current strength may exceed
// its base, here 30 over 12.
TEST(CombatantValues, TheAccessorsReadTheirPairs) {
    BTL_CHARA_INFO monster;
    monster.unit_id = 150;
    monster.sts_param.hp = {40, 25};
    monster.sts_param.tikara = {12, 30};
    monster.sts_param.defence = {8, 4};
    kx_monster_ai::_g_addHP(&monster, -100);
    EXPECT_EQ(kx_monster_ai::_g_getCurrentHP(&monster), 0);
    kx_monster_ai::_g_addHP(&monster, 100);
    EXPECT_EQ(kx_monster_ai::_g_getCurrentHP(&monster), 40);
    EXPECT_EQ(kx_monster_ai::_g_getStrengthOrg(&monster), kx_monster_ai::_g_getStrength(&monster));
    EXPECT_EQ(kx_monster_ai::_g_getCurrentStrength(&monster), 30);
    EXPECT_EQ(kx_monster_ai::_g_getDefence(&monster), 8);
    EXPECT_EQ(kx_monster_ai::_g_getCurrentDefence(&monster), 4);
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// Works on its own CMonsterAI, so the shared tables stay as they are. Index 0 was valid among
// three rows before, and answers null once they are gone.
TEST(MonsterAITables, ClearingEmptiesTheTables) {
    CMonsterAI ai;
    ai.m_pActionData.resize(3);
    ai.m_pActionEffectData = {{ACTION_EFFECT_E::NEMURI, ACTION_STATUS_E::SLEEP}};
    ai.Clear();
    EXPECT_EQ(ai.getActionDataPtr(0), nullptr);
    EXPECT_EQ(ai.getActionEffectDataPtr(ACTION_EFFECT_E::NEMURI), nullptr);
}

}  // namespace
}  // namespace kx::test
