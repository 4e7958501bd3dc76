/*
 * Checks how a monster comes to its action slot: by a table of chances, by rotation, by a debug
 * setting, and through the tests that can refuse a slot. The fixture lets the chosen slot be read
 * off the action, while ai.checks keeps the slots that were put to the test, in order. Cases
 * replace ai.accept to decide which slots pass. Where chance matters, a case seeds Conversion,
 * takes the draw itself and seeds again, so that the code under test meets the same numbers.
 */
#include "ai_round_fixture.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/data/battle_table.hpp"
#include "debug/battle_debug.hpp"

namespace kx::test {
namespace {

using A = ACTION_LIST_E;

class MonsterChoice : public MonsterAITest {
protected:
    MonsterChoice() {
        Hero(0, 10);
        for (int slot = 0; slot < 6; ++slot) monster(101).aAction[static_cast<size_t>(slot)] = kSlotActions[slot];
        for (const int id : kSlotActions) action(id).direction = TARGET_DIR::ENEMY;
    }
    // Slot n holds an action of its own, so that the chosen slot can be read off the action.
    static constexpr int kSlotActions[6] = {A::CINDER, A::SEAR, A::GALE, A::RIME, A::MIDBOLT, A::MIDCINDER};

    // The action count is set to 1 so that the monster stands at its first action of the round.
    // The cases that call _patternTable or _checkAction directly need this, because a later count
    // makes some slots fail.
    BTL_CHARA_INFO& Chooser(int slot = 4, GROUP_ID group = GROUP_ID::MONSTERS1, int place = 0) {
        BTL_CHARA_INFO& m = Monster(slot, 101, group, place);
        ai._makeChara(&m, 100);
        m.ai_params.action_count = 1;
        return m;
    }
    std::vector<int> TriedSlots() {
        std::vector<int> slots_tried;
        for (const StandInAI::Check& c : ai.checks) slots_tried.push_back(c.action_no);
        return slots_tried;
    }
};

TEST_F(MonsterChoice, AChanceTableTakesTheSlotItsDrawFallsInAndOtherwiseWalksDownThenUp) {
    // The draw runs from 1 to 256. Slot 0 holds 1 to 255, and a draw of 256 lies past the sum of
    // the shares, which takes the last slot, 5.
    rates().aActionPatternRate[0] = {255, 0, 0, 0, 0, 0};
    BTL_CHARA_INFO& m = Chooser();
    int last_slot_draws = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        Conversion::srand(seed);
        const bool last = Conversion::rand() % 256 + 1 == 256;
        Conversion::srand(seed);
        ai._patternTable(0, &m, false);
        ASSERT_EQ(m.ai_params.action_no, last ? 5 : 0) << "seed " << seed;
        last_slot_draws += last;
    }
    // Without this the loop could pass on slot 0 alone. About 8 of 2000 seeds should draw 256.
    EXPECT_GT(last_slot_draws, 0);

    // With no share at all the walk starts at slot 5 and goes down to 0. Nothing is left above the
    // start to try afterwards.
    rates().aActionPatternRate[0] = {0, 0, 0, 0, 0, 0};
    ai.accept = [](const BTL_CHARA_INFO&) { return false; };
    ai.checks.clear();
    ai._patternTable(0, &m, false);
    EXPECT_EQ(TriedSlots(), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(m.ai_params.action_id, A::ATTACK_2) << "no slot passes: the normal attack";

    // Draws 1 to 128 fall in slot 2 and 129 to 256 in slot 3. From slot 2 the walk is 2, 1, 0 and
    // then upward from the start: 3, 4, 5.
    rates().aActionPatternRate[0] = {0, 0, 128, 128, 0, 0};
    ai.checks.clear();
    Conversion::srand(1);
    const int draw = Conversion::rand() % 256 + 1;
    Conversion::srand(1);
    ai._patternTable(0, &m, false);
    EXPECT_EQ(TriedSlots(), draw <= 128 ? (std::vector<int>{2, 1, 0, 3, 4, 5}) : (std::vector<int>{3, 2, 1, 0, 4, 5}));
}

TEST_F(MonsterChoice, RotationATakesTheOnlyPassingSlotEveryRoundAndMovesOnFromIt) {
    monster(101).pattern = pattern_ai::ROT_A;
    BTL_CHARA_INFO& m = Chooser();
    ai.accept = [](const BTL_CHARA_INFO& c) { return c.ai_params.action_no == 4; };
    const int node = ai.GetCharListIndex(&m);
    for (int round = 0; round < 3; ++round) {
        // Clearing the list every round means that the check after the loop sees only the third
        // round, which starts at counter 5, wraps to 0 and stops at 4.
        ai.checks.clear();
        ai._execMonsterAI(&m, 1, false);
        EXPECT_EQ(m.ai_params.act_action_id[0], A::MIDBOLT);
        EXPECT_EQ(ai.m_aActionCounter[static_cast<size_t>(node)], 5) << "one past the slot last tried";
    }
    EXPECT_EQ(TriedSlots(), (std::vector<int>{5, 0, 1, 2, 3, 4})) << "the next choice starts after slot 4";
    ai.resetActionRotateCounter(&m);
    EXPECT_EQ(ai.m_aActionCounter[static_cast<size_t>(node)], 0);
}

TEST_F(MonsterChoice, RotationCTakesSlotZeroThenTheOthersFromARandomStart) {
    monster(101).pattern = pattern_ai::ROT_C;
    BTL_CHARA_INFO& m = Chooser();
    ai.accept = [](const BTL_CHARA_INFO& c) { return c.ai_params.action_no == 3; };
    Conversion::srand(9);
    const int start = Conversion::rand() % 5 + 1;
    Conversion::srand(9);
    ai._execMonsterAI(&m, 1, false);
    std::vector<int> expected{0};
    // Slot 0 has its try first, so the wrap goes from 5 back to 1 and leaves it out. A start of 5
    // gives 0, 5, 1, 2, 3; a start of 3 gives 0, 3.
    for (int slot = start; slot != 3; slot = slot % 5 + 1) expected.push_back(slot);
    expected.push_back(3);
    EXPECT_EQ(TriedSlots(), expected);
}

TEST_F(MonsterChoice, AGroupActionServesOneMonsterOfAGroupARound) {
    monster(101).aGroup[3] = 1;
    BTL_CHARA_INFO& first = Chooser(4, GROUP_ID::MONSTERS1, 0);
    BTL_CHARA_INFO& second = Chooser(5, GROUP_ID::MONSTERS1, 1);
    BTL_CHARA_INFO& other = Chooser(6, GROUP_ID::MONSTERS2, 0);
    EXPECT_TRUE(ai._checkAction(3, &first, false));
    EXPECT_FALSE(ai._checkAction(3, &second, false));
    EXPECT_TRUE(ai._checkAction(3, &other, false));
    // Giving slot 3 back on behalf of the first monster opens it to the second, which was refused
    // just before.
    ai.recoverGroupControl(&first, 3);
    EXPECT_TRUE(ai._checkAction(3, &second, false));
    // Slot 6 lies past the six slots, 0 to 5; the call only has to get through.
    ai.recoverGroupControl(&first, 6);
    ai.m_aGroup[2][2] = false;
    ai.recoverGroupControl(&first, 2);
    EXPECT_FALSE(ai.m_aGroup[2][2]) << "a slot that is no group action is not reopened";
}

TEST_F(MonsterChoice, SlotTestsRefuseWhatTheTurnForbids) {
    BTL_CHARA_INFO& m = Chooser();
    action(A::CINDER).priority = 30;
    m.ai_params.action_count = 2;
    EXPECT_FALSE(ai._checkAction(0, &m, false)) << "an early action only as the first of the round";
    m.ai_params.action_count = 1;
    EXPECT_TRUE(ai._checkAction(0, &m, false));

    action(A::SEAR).effectType = ACTION_EFFECT_E::PARAMETER_HENKA;
    EXPECT_FALSE(ai._checkAction(1, &m, true)) << "no transformation while it is denied";

    action(A::GALE).direction = TARGET_DIR::SIDE;
    m.ai_params.threaten = THREATEN::ATTACK;
    EXPECT_FALSE(ai._checkAction(2, &m, false)) << "a threatened monster only attacks";
    // The threat is lifted first, since it would refuse this slot whatever its effect type.
    m.ai_params.threaten = THREATEN::NONE;
    ai.m_firstAtk = FIRST_ATTACK::MONSTER;
    action(A::GALE).effectType = ACTION_EFFECT_E::DOUSHU_NAKAMA_YOBI;
    EXPECT_TRUE(ai._checkAction(2, &m, false)) << "calling for help is allowed in a first strike";

    monster(101).aAction[5] = 701;
    EXPECT_FALSE(ai._checkAction(5, &m, false));
}

TEST_F(MonsterChoice, IntelligenceChoosesTheChecksAndAnUnknownByteCountsAsTheSimplest) {
    BTL_CHARA_INFO& m = Chooser();
    for (const auto& [value, asked] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 0}, {200, 0}}) {
        monster(101).intelligence = static_cast<INTELLIGENCE>(value);
        ai.checks.clear();
        m.ai_params.action_count = 1;
        ai._checkAction(0, &m, false);
        ASSERT_EQ(ai.checks.size(), 1u);
        EXPECT_EQ(ai.checks[0].intelligence, asked) << "intelligence byte " << value;
    }
}

TEST_F(MonsterChoice, AThreatenedMonsterOfARotationUsesTheFirstTable) {
    monster(101).pattern = pattern_ai::ROT_B;
    // Empty shares make the table walk easy to recognise: it starts at slot 5 and stops at 4, the
    // first slot that passes.
    rates().aActionPatternRate[0] = {0, 0, 0, 0, 0, 0};
    BTL_CHARA_INFO& m = Chooser();
    m.ai_params.threaten = THREATEN::ATTACK;
    ai.accept = [](const BTL_CHARA_INFO& c) { return c.ai_params.action_no == 4; };
    ai._execMonsterAI(&m, 1, false);
    EXPECT_EQ(TriedSlots(), (std::vector<int>{5, 4}));
}

TEST_F(MonsterChoice, TheDebugMenuForcesASlotAndAnAllysPlaceBeyondItsSettingsIsNotForced) {
    // The setting is the slot counted from 0, so 2 gives GALE, while act_action_no holds one more,
    // 3. A forced slot skips the slot tests, which is why no check is recorded.
    BattleDebug::settings().MonsterActIdx[0] = 2;
    BTL_CHARA_INFO& m = Chooser();
    ai._execMonsterAI(&m, 1, false);
    EXPECT_EQ(m.ai_params.act_action_id[0], A::GALE);
    EXPECT_EQ(m.ai_params.act_action_no[0], 3);
    EXPECT_EQ(m.ai_params.act_target_group_id[0], GROUP_ID::HEROES);
    EXPECT_TRUE(ai.checks.empty());

    BattleDebug::settings().TeamMonsterActIdx = {1, 1, 1};
    BTL_CHARA_INFO& ally = Chooser(7, GROUP_ID::NPC, 5);
    ai._execMonsterAI(&ally, 1, false);
    EXPECT_EQ(ai.checks.size(), 1u) << "place 5 has no setting: the ally chooses for itself";
    // The settings are reached from outside the fixture, so they are put back to keep later cases
    // from having their slots forced.
    BattleDebug::settings() = {};
}

TEST_F(MonsterChoice, ARoundLongActionPutsItsStatusOnTheActor) {
    // The status is found by way of the effect type: the action names the GUARD effect, and this
    // row ties that effect to the GUARD status.
    ai.m_pActionEffectData = {{ACTION_EFFECT_E::GUARD, ACTION_STATUS_E::GUARD}};
    action(A::GUARD).effectType = ACTION_EFFECT_E::GUARD;
    action(A::GUARD).effect_flags = kx_action_data::EFFECT_FLAGS_ALL_OF_ROUND;
    BTL_CHARA_INFO& m = Chooser();
    m.ai_params.action_id = A::GUARD;
    m.ai_params.p_action_data = ai.getActionDataPtr(A::GUARD);
    EXPECT_TRUE(ai.adjustActionStatus(&m));
    EXPECT_TRUE(m.CheckState(ai_param::BTL_STATUS_GUARD));
    EXPECT_EQ(m.ai_params.while_round_action_status, ACTION_STATUS_E::GUARD);

    // The round-end recovery works on m_pCurrent, so the monster has to be made current first. The
    // result is the set of status bits that ended.
    ai.m_pCurrent = ai.GetCharListNode(&m);
    EXPECT_EQ(ai.checkStatusRecovery_forRoundEnd2(), ai_param::BTL_STATUS_GUARD);
    EXPECT_FALSE(m.ai_params.while_round_action);
}

}  // namespace
}  // namespace kx::test
