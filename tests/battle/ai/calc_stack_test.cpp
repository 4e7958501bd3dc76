/*
 * Checks the postfix calculator with which the party AI scores its choices. A line of text becomes
 * a list of items, Calc runs them over a small stack, and the value left in the bottom slot is the
 * outcome. The first tests need only numbers and operators; Sentences adds combatants, so that
 * conditions can be counted over a side, and TrialValues adds the result of a tried action. The
 * calculator also draws on shared state, namely the battle's action data, the party AI's memory
 * and its own static members, which the TrialValues fixture sets again before each test.
 */
#include <cmath>

#include "battle/action/result/brs_action.hpp"
#include "battle/ai/kx_player_ai.hpp"
#include "battle/ai/player_ai_calc_stack.hpp"
#include "battle/ai/player_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "support/party_ai_battle.hpp"

namespace kx::test {
namespace {

using T = VARIANT_DATA::TYPE;
using V = KX_PLAYERAI_VALUE;

// The stack is passed in so that a test can look at its slots afterwards. Combatants and trial
// default to null, which is enough for plain arithmetic.
VARIANT_DATA Evaluate(CCalcStack& stack, std::string_view text, ACTION_CHAR_LIST* head = nullptr,
                      ACTION_CHAR_LIST* actor = nullptr, ACTION_CHAR_LIST* target = nullptr,
                      const brsCAction* trial = nullptr) {
    const std::vector<VARIANT_DATA> items = Items(text);
    return stack.Calc(items, static_cast<int>(items.size()), head, actor, target, trial);
}

// Uses a fresh stack, so nothing but the returned outcome can be examined.
VARIANT_DATA Evaluate(std::string_view text) {
    CCalcStack stack;
    return Evaluate(stack, text);
}

// The expected type matters as much as the value: 6 / 3 stays INT, but 7 / 2 and 5 / 0 turn FLOAT.
// PERCENT makes its number a negative fraction, 50 becoming -0.5, and a sentence can so tell a
// share from a plain count. NOT takes any value other than 0 as true, which is why 0.25 gives 0.
TEST(CalcStack, OperatorsComputeLeftOperandFirstAndKeepIntegersWhole) {
    struct Case {
        std::string_view items;
        float value;
        T type;
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c : {
             Case{"", 0.0f, T::FLOAT},
             Case{"7 2 DIV", 3.5f, T::FLOAT},
             Case{"6 3 DIV", 2.0f, T::INT},
             Case{"0 0 DIV", 0.0f, T::INT},
             Case{"5 0 DIV", inf, T::FLOAT},
             Case{"2.5 2 ADD", 4.5f, T::FLOAT},
             Case{"3 2 SUB", 1.0f, T::INT},
             Case{"3 4 MUL", 12.0f, T::INT},
             Case{"1 2 LESS", 1.0f, T::INT},
             Case{"2 1 LESS", 0.0f, T::INT},
             Case{"1.9 1 MORE", 1.0f, T::INT},
             Case{"2 2 LESSEQ 1 AND", 1.0f, T::INT},
             Case{"1 0 XOR 0 0 OR EQ", 0.0f, T::INT},
             Case{"50 PERCENT", -0.5f, T::FLOAT},
             Case{"0 NOT", 1.0f, T::INT},
             Case{"0.25 NOT", 0.0f, T::INT},
             Case{"1 2 3", 1.0f, T::INT},       // the bottom slot is the outcome
             Case{"SUB", 0.0f, T::FLOAT},       // short of operands: nothing pushed
             Case{"4 SUB", 0.0f, T::FLOAT},     // and the operand it took is gone
             Case{"F600 1 ADD", 1.0f, T::INT},  // a value that names nothing is 0
         }) {
        SCOPED_TRACE(c.items);
        const VARIANT_DATA outcome = Evaluate(c.items);
        EXPECT_EQ(outcome.GetFloat(), c.value);
        EXPECT_EQ(outcome.GetType(), c.type);
    }
}

TEST(CalcStack, UnknownItemsAndAFullStackChangeNothing) {
    // Operator 17 and item type 9 are both unknown. They are skipped without touching the 8
    // beneath them.
    std::vector<VARIANT_DATA> items = {VARIANT_DATA(8), VARIANT_DATA(17, T::OPERATOR), VARIANT_DATA(3, T(9))};
    CCalcStack stack;
    EXPECT_EQ(stack.Calc(items, 3, nullptr, nullptr, nullptr, nullptr).GetFloat(), 8.0f);
    EXPECT_EQ(stack.stack_num, 1);

    // The stack has 32 slots, so the 33rd number is lost. ADD then takes 32 and 31 and leaves 63
    // in slot 30, with 31 slots in use.
    std::string many;
    for (int i = 1; i <= 33; ++i) many += std::to_string(i) + " ";
    Evaluate(stack, many + "ADD");
    EXPECT_EQ(stack.stack_num, 31) << "the 33rd was dropped, the last two were added";
    EXPECT_EQ(stack.stack[30].GetFloat(), 63.0f);
    // This leaves a full stack with 1 at the bottom. That the next run on it gives 8 shows that
    // Calc starts from empty each time.
    EXPECT_EQ(Evaluate(stack, many).GetFloat(), 1.0f);
    // A count beyond the items reads only the items.
    EXPECT_EQ(stack.Calc(items, 99, nullptr, nullptr, nullptr, nullptr).GetFloat(), 8.0f);
}

// F104 is bit 4, or 16, and F131 is bit 31, which comes out positive although it would not fit a
// signed int. F135 is bit 3 of its half, 35 less 32, but F153 is bit 1, so the bit can't always be
// worked out from the number.
TEST(CalcStack, StatusConstantsHoldTheirBitOfTheirHalf) {
    EXPECT_EQ(Evaluate("F104").GetFloat(), 16.0f);
    EXPECT_EQ(Evaluate("F131").GetFloat(), 2147483648.0f);
    EXPECT_EQ(Evaluate("F135").GetFloat(), 8.0f);
    EXPECT_EQ(Evaluate("F153").GetFloat(), 2.0f);
    // An INT sum shows that F318 pushes an INT even with no combatant to read. Had it pushed
    // nothing, ADD would have lacked an operand and left a FLOAT 0.
    EXPECT_EQ(Evaluate("F140 F318 ADD").GetType(), T::INT);
}

class Sentences : public testing::Test {
protected:
    /// Party members of the given HPs (of 100), then a monster.
    void Party(std::initializer_list<int> hps) {
        // Members take their places in the order of the list, and the first one is the node that
        // Run uses as both actor and target.
        int slot = 0;
        for (const int hp : hps) battle.Add(GROUP_ID::HEROES, slot++, hp, 100);
        battle.Add(GROUP_ID::MONSTERS1, 0, 40, 40);
    }
    float Run(std::string_view text) {
        return Evaluate(stack, text, battle.head(), battle.node(0), battle.node(0)).GetFloat();
    }

    PartyAIBattle battle;
    CCalcStack stack;
};

TEST_F(Sentences, APartySentenceStopsAtTheFirstMemberThatMakesTheCount) {
    Party({60, 10, 70});
    // The number after PARTY is how many members must meet the condition. HPs of 60 and 70 exceed
    // 50, which makes two, enough for a threshold of 2 but not of 3. The sentence leaves only its
    // 1 or 0 on the stack.
    EXPECT_EQ(Run("PARTY 2 F201 50 MORE END"), 1.0f);
    EXPECT_EQ(stack.stack_num, 1);
    EXPECT_EQ(Run("PARTY 3 F201 50 MORE END"), 0.0f);
    EXPECT_EQ(Run("PARTY 0 0 END"), 1.0f) << "a threshold of 0 is met at once";
    EXPECT_EQ(Run("PARTY END"), 1.0f) << "a missing threshold counts as 0";
    EXPECT_EQ(Run("ENEMY 1 F201 40 EQ END"), 1.0f);
}

TEST_F(Sentences, APercentThresholdIsAShareOfTheLivingMembers) {
    Party({60, 10, 70, 20});
    // Half of four living members is two. Above 50 there are 60 and 70, so the share is reached;
    // above 65 there is only 70.
    EXPECT_EQ(Run("PARTY 50 PERCENT F201 50 MORE END"), 1.0f);
    EXPECT_EQ(Run("PARTY 50 PERCENT F201 65 MORE END"), 0.0f);
}

TEST_F(Sentences, TheDeadAndTheStandbyAreNeitherVisitedNorCounted) {
    Party({60, 0, 70});
    // An HP of 0 is also more than -1, so the condition would let the fallen member through. The
    // count stays at two only because he is never visited.
    EXPECT_EQ(Run("PARTY 3 F201 -1 MORE END"), 0.0f) << "the fallen member is passed over";
    kx_battle::btlChrMan().battle_chara[2].is_standby = true;
    EXPECT_EQ(Run("PARTY 50 PERCENT F201 65 MORE END"), 1.0f) << "one of the one member present";
    EXPECT_EQ(Run("F12"), 1.0f);
    EXPECT_EQ(Run("F11"), 1.0f);
    EXPECT_EQ(Run("F13"), 2.0f);
}

TEST_F(Sentences, ActorAndTargetSentencesReadOneCombatant) {
    Party({60, 10});
    const std::vector<VARIANT_DATA> items = Items("ACTOR F201 END F201");
    // The actor has 60 HP and the target 10, so the two slots show whose HP each F201 read.
    stack.Calc(items, 4, battle.head(), battle.node(0), battle.node(1), nullptr);
    EXPECT_EQ(stack.stack[0].GetFloat(), 60.0f);
    EXPECT_EQ(stack.stack[1].GetFloat(), 10.0f) << "after the sentence the subject is the target again";
}

TEST_F(Sentences, AKindBeyondTheSentencesOpensNothing) {
    Party({60});
    // Neither S7 opens or closes anything, so what stands between them runs once as plain items.
    // The 0 stays at the bottom, and above it the 0 from 60 < 10.
    EXPECT_EQ(Run("S7 0 F201 10 LESS S7"), 0.0f);
    EXPECT_EQ(stack.stack_num, 2);
}

TEST_F(Sentences, InformationValuesNeedAnActorAndASubject) {
    Party({60});
    const std::vector<VARIANT_DATA> items = Items("F12 F201");
    EXPECT_EQ(stack.Calc(items, 2, battle.head(), nullptr, nullptr, nullptr).GetFloat(), 0.0f);
    EXPECT_EQ(stack.stack_num, 1) << "the information value pushed nothing, the subject's HP pushed 0";
}

// The values of a trial result.
class TrialValues : public testing::Test {
protected:
    // The static members, the action table and the AI's memory outlive a test, so values left by
    // an earlier one would change the scores. The trial carries the ids of the same two combatants
    // that Run passes as actor and target, and it starts with the target at 40 of 40 HP before and
    // after.
    TrialValues() {
        ai.m_pActionData.resize(ACTION_LIST_E::COUNT_C);
        CCalcStack::normal_action_id = ACTION_LIST_E::ATTACK;
        CCalcStack::ai_used_mp = 0;
        kx_player_ai::PlayerAIParam().InitBattle();
        actor = &battle.Add(GROUP_ID::HEROES, 0, 50);
        target = &battle.Add(GROUP_ID::MONSTERS1, 0, 40);
        trial.SetInfoID(actor->scene_id, target->scene_id);
        trial.SetUnitID(actor->unit_id, target->unit_id);
        trial.GetBeforeInfo().SetHP(40, 40);
        trial.GetAfterInfo().SetHP(40, 40);
    }
    void Act(int action) { trial.SetActId_CallNum(static_cast<ACTION_LIST_E>(action), 0); }
    // InitData picks the kind of record and has to come before the record is fetched and filled.
    // Calling this again starts a new damage record.
    brsCDamage& Damage(int origin, int result) {
        trial.InitData(brsACT_DAMAGE);
        trial.GetDamageResult()->SetOriginValue(origin);
        trial.GetDamageResult()->SetResultValue(result);
        return *trial.GetDamageResult();
    }
    float Run(std::string_view text) {
        return Evaluate(stack, text, battle.head(), battle.node(0), battle.node(1), &trial).GetFloat();
    }

    CMonsterAI& ai = kx_battle::monsterAI();
    PartyAIBattle battle;
    BTL_CHARA_INFO* actor = nullptr;
    BTL_CHARA_INFO* target = nullptr;
    brsCAction trial;
    CCalcStack stack;
};

TEST_F(TrialValues, WithoutATrialTheyReadZero) {
    const std::vector<VARIANT_DATA> items = Items("F502 F533 ADD");
    EXPECT_EQ(stack.Calc(items, 3, battle.head(), battle.node(0), battle.node(1), nullptr).GetFloat(), 0.0f);
    EXPECT_EQ(stack.stack[0].GetType(), T::INT);
}

TEST_F(TrialValues, DamageCountsAtLeastOneForThePlainAttack) {
    // A damage of 0 is raised to 1 only for the action set as normal_action_id. F503 gives that 1
    // as a share of the target's 40 HP, or 0.025, while the same empty record under SEAR stays 0.
    Act(ACTION_LIST_E::ATTACK);
    EXPECT_EQ(Run("F502"), 0.0f) << "without a damage record";
    Damage(0, 0);
    EXPECT_EQ(Run("F502"), 1.0f);
    EXPECT_EQ(Run("F503"), 0.025f);
    Act(ACTION_LIST_E::SEAR);
    EXPECT_EQ(Run("F502"), 0.0f);
    Damage(30, 30);
    EXPECT_EQ(Run("F502"), 30.0f);
}

TEST_F(TrialValues, AMetalCutterCountsTwoOnMetal) {
    // Monster 150 is of the metal series, 151 is not; 152 has no record.
    ByteArray file(80);
    // Copies the lowest `width` bytes of the value, which relies on a machine that stores the low
    // byte first.
    const auto put = [&](ByteArray& bytes, size_t at, int32_t v, size_t width) { std::memcpy(&bytes[at], &v, width); };
    put(file, 64, 2, 4);
    put(file, 68, 80, 4);
    for (const int unit : {150, 151}) {
        ByteArray record(128);
        put(record, 36, unit == 150 ? SERIES_FLAGS::METAL : SERIES_FLAGS::BEAST, 2);
        put(record, 122, unit, 2);
        file.insert(file.end(), record.begin(), record.end());
    }
    // The file goes in as a copy, because arguments may be evaluated in either order and Count
    // must still find all its bytes.
    ASSERT_TRUE(kx_battle_data::btlMonsterParam().BuildTable(BytePtr(ByteArray(file)), engine::Count(file), "p.bin"));
    Act(ACTION_LIST_E::METAL_GIRI);
    Damage(1, 1);
    EXPECT_EQ(Run("F502"), 2.0f);
    // The unit is changed in both the combatant and the trial, so that they keep describing the
    // same target. The damage of 1 then counts once for 151, and not at all for 152, which has no
    // record.
    for (const auto& [unit, value] : {std::pair{151, 1.0f}, std::pair{152, 0.0f}}) {
        target->unit_id = unit;
        trial.SetUnitID(actor->unit_id, unit);
        EXPECT_EQ(Run("F502"), value) << unit;
    }
}

TEST_F(TrialValues, AHalvingBlowEstimatesWhetherItFells) {
    // The damage result is 0, so the felling has to come from the estimate. 150 / 4 is cut to 37,
    // which is enough for 37 HP and falls short of 38. The plain attack makes no such estimate and
    // looks only at whether the target is dead afterwards.
    Act(ACTION_LIST_E::MAJINGIRI);
    Damage(100, 0);
    actor->sts_param.power = {150, 150};
    trial.GetBeforeInfo().SetHP(37, 40);
    EXPECT_EQ(Run("F504"), 1.0f) << "(150 + 0) / 4 is 37";
    trial.GetBeforeInfo().SetHP(38, 40);
    EXPECT_EQ(Run("F504"), 0.0f);
    Act(ACTION_LIST_E::ATTACK);
    EXPECT_EQ(Run("F504"), 0.0f);
    trial.GetAfterInfo().Dead();
    EXPECT_EQ(Run("F504"), 1.0f);
}

TEST_F(TrialValues, RepeatedCommandsAndStackedSpellsScoreLess) {
    CPlayerAIParam& memory = kx_player_ai::PlayerAIParam();
    ai.m_pActionData[ACTION_LIST_E::HARDEN].effectType = ACTION_EFFECT_E::DEFENCE_UP;
    // The newest command costs the most: ATTACK scores 0.8, MEND before it 0.9, and SEAR, the
    // oldest, 0.95.
    memory.AddAICommandHistory(0, ACTION_LIST_E::SEAR);
    memory.AddAICommandHistory(0, ACTION_LIST_E::MEND);
    memory.AddAICommandHistory(0, ACTION_LIST_E::ATTACK);
    Act(ACTION_LIST_E::SEAR);
    EXPECT_EQ(Run("F534"), 0.95f);
    Act(ACTION_LIST_E::MEND);
    EXPECT_EQ(Run("F534"), 0.9f);
    Act(ACTION_LIST_E::ATTACK);
    EXPECT_EQ(Run("F534"), 0.8f);
    // HARDEN is not in the history yet, so its factor follows from the effect type and the count
    // of earlier uses: 1.2 with none, 1.5 after one. Once it is the newest command it scores 0.8,
    // where multiplying the two factors would have given 1.2.
    Act(ACTION_LIST_E::HARDEN);
    EXPECT_EQ(Run("F534"), 1.2f);
    memory.AddEffectiveHardenCount(0);
    EXPECT_EQ(Run("F534"), 1.5f);
    memory.AddAICommandHistory(0, ACTION_LIST_E::HARDEN);
    EXPECT_EQ(Run("F534"), 0.8f) << "the history replaces the spell's factor";
    // Another actor is no party member: no counts, no history.
    trial.SetUnitID(150, target->unit_id);
    EXPECT_EQ(Run("F534"), 1.2f);
}

TEST_F(TrialValues, SubjectValuesReadStrengthAsAttackAndStaminaAsDefence) {
    constexpr int kBreath = ACTION_LIST_E::SEAR;
    ai.m_pActionData[kBreath].effect_flags = kx_action_data::EFFECT_ACTION_BREATHWARD;
    // The target holds only a pointer to this record, so the record must live until the last Run.
    BTL_MONSTER_PARAM breathes;
    breathes.aAction = {ACTION_LIST_E::ATTACK, kBreath};
    target->ai_params.p_monster_data = &breathes;
    // In these pairs the maximum comes first and the current value second. F205 therefore reads 35
    // and F206 reads 30.
    target->sts_param.tikara = {30, 35};
    target->sts_param.stamina = {20, 15};
    target->sts_param.power = {70, 80};
    target->sts_param.defence = {40, 45};
    target->sts_param.tame_level = 4;
    target->sts_param.tame_before = 2;
    target->ai_params.status_flag = ai_param::BTL_STATUS_CONFUSE | ai_param::BTL_STATUS_FIRESHIELD;
    struct Case {
        std::string_view items;
        float value;
    };
    for (const Case& c : {
             Case{"F205", 35.0f},  // strength, not attack
             Case{"F206", 30.0f},
             Case{"F207", 15.0f},  // stamina, not defence
             Case{"F208", 20.0f},
             Case{"F310", 0.0f},
             Case{"F311", 1.0f},
             Case{"F211", 150.0f},
             Case{"F212 F215 ADD F318 ADD F319 ADD", 0.0f},
             Case{"F304", 1.0f},
             Case{"F305", 1.0f},
             Case{"F315", 1.0f},
             Case{"F317", 0.0f},
             Case{"F320", 1.0f},  // confusion counts as unable to act
             Case{"F210", 4.0f},
             Case{"F326", 1.0f},
             Case{"F328", 1.0f},
             Case{"F321", 1.0f},            // a monster's own actions
             Case{"ACTOR F321 END", 0.0f},  // a party member has no table here
             Case{"F213", 1.0f},
         }) {
        EXPECT_EQ(Run(c.items), c.value) << c.items;
    }
    // With the confusion gone the target can act again. Its breath now costs 12 MP, and it has 10.
    target->ai_params.status_flag = 0;
    target->sts_param.mp = {10, 10};
    ai.m_pActionData[kBreath].usedMP = 12;
    EXPECT_EQ(Run("F320"), 0.0f);
    EXPECT_EQ(Run("F321"), 0.0f) << "short of the MP for its breath";
}

TEST_F(TrialValues, RecordsReadByKind) {
    Act(ACTION_LIST_E::LULL);
    trial.InitData(brsACT_ST_ONOFF);
    brsCStatusOnOff& status = *trial.GetStatusOnOffResult();
    status.SetResult(true, 0.25f);
    status.SetOnStatus(ai_param::BTL_STATUS_SLEEP);
    trial.GetAfterInfo().SetStatus(ai_param::BTL_STATUS_TREMBLE | ai_param::BTL_STATUS_SLEEP);
    // F501 reads the rate of whichever record the trial holds: 0.25 from the status change here,
    // and 0.5 once the trial is set up again as a revival.
    EXPECT_EQ(Run("F501"), 0.25f);
    EXPECT_EQ(Run("F510"), 1.0f);
    EXPECT_EQ(Run("F511"), 0.0f);
    EXPECT_EQ(Run("F527"), 8.0f);
    EXPECT_EQ(Run("F526"), 16.0f);
    trial.GetBeforeInfo().SetStatus(ai_param::BTL_STATUS_SLEEP);
    EXPECT_EQ(Run("F510"), 0.0f) << "the target slept already";

    trial.InitData(brsACT_REVIVAL);
    trial.GetRevivalResult()->SetHealHpRate(0.5f);
    EXPECT_EQ(Run("F501"), 0.5f);
    EXPECT_EQ(Run("F509"), 0.5f);
    // The MP used comes from the calculator's static member and not from the trial. F514 gives it
    // as it is, and F515 gives 0.12 for 12.
    CCalcStack::ai_used_mp = 12;
    EXPECT_EQ(Run("F515"), 0.12f);
    EXPECT_EQ(Run("F514"), 12.0f);
}

TEST_F(TrialValues, RevivingValuesTheAbilitiesOfTheRevived) {
    Act(ACTION_LIST_E::ROUSE);
    trial.InitData(brsACT_REVIVAL);
    BTL_MONSTER_PARAM knows_rouse;
    knows_rouse.aAction = {ACTION_LIST_E::ATTACK, ACTION_LIST_E::ROUSE};
    target->ai_params.p_monster_data = &knows_rouse;
    ai.m_pActionData[ACTION_LIST_E::ROUSE].usedMP = 10;
    target->sts_param.mp = {20, 20};
    // The revived target knows ROUSE and its 20 MP cover the cost of 10, which raises the value to
    // 2.9. With 5 MP the ability no longer counts and 0.5 remains. A target that was alive already
    // is worth 0.
    EXPECT_EQ(Run("F508"), 2.9f);
    target->sts_param.mp = {20, 5};
    EXPECT_EQ(Run("F508"), 0.5f) << "without the MP for it";
    trial.GetRevivalResult()->SetTargetAlive(true);
    EXPECT_EQ(Run("F508"), 0.0f);
}

TEST_F(TrialValues, CountsAndMaximaOfTheLiving) {
    // The current value, 33, stands second and the maximum of 0 first, so F19 must be reading the
    // current one. Setting hp[1], the current HP, to 0 takes the monster out of both the maximum
    // and the count.
    target->sts_param.power = {0, 33};
    EXPECT_EQ(Run("F19"), 33.0f);
    target->sts_param.hp[1] = 0;
    EXPECT_EQ(Run("F19"), 0.0f);
    EXPECT_EQ(Run("F14"), 0.0f);
}

}  // namespace
}  // namespace kx::test
