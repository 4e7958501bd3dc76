/*
 * Checks the score the party AI gives to one trial of an action on one target. The fixture builds
 * a battle of two fighters, hands it to CPlayerAI2 and keeps one candidate and one trial record;
 * Score fills in both and returns what CalcScoreInternal_TOUCH makes of them. The tests then vary
 * the weapon, the wielder's HP, the MP cost or the target's tension and compare the result with a
 * sum worked out by hand.
 */
#include "battle/action/result/brs_action.hpp"
#include "battle/ai/player_ai2.hpp"
#include "battle/ai/player_ai_calc_stack.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/playerai_data.hpp"
#include "support/party_ai_battle.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using A = ACTION_LIST_E;

/// The ferry hand at half his HP and without MP strikes a monster; the score's calculation is the damage.
class Scoring : public PartyTest {
protected:
    Scoring() {
        kx_battle::monsterAI().m_pActionData.resize(ACTION_LIST_E::COUNT_C);
        CCalcStack::normal_action_id = A::ATTACK;
        actor = &battle.Add(GROUP_ID::HEROES, 0, 30, 60);
        actor->sts_param.mp = {20, 0};
        target = &battle.Add(GROUP_ID::MONSTERS1, 0, 100);
        ai.SetArgs(nullptr, battle.head(), nullptr);
        // Nodes follow the order of the Add calls: 0 is the actor and 1, used for the candidate
        // below, is the target.
        ai.m_act_char = battle.node(0);
        calc.data = Items("F502");
        calc.length = 1;
        candidate.pTarCharInfo = battle.node(1);
        trial.SetInfoID(actor->scene_id, target->scene_id);
        trial.GetBeforeInfo().SetHP(100, 100);
    }
    // The action goes into both the candidate and the trial so that the two agree. A negative
    // damage writes no damage result at all, which differs from passing 0, where a result holding
    // 0 is created.
    float Score(int action, int damage = -1) {
        candidate.action_id = static_cast<ACTION_LIST_E>(action);
        trial.SetActId_CallNum(candidate.action_id, 0);
        if (damage >= 0) {
            trial.InitData(brsACT_DAMAGE);
            trial.GetDamageResult()->SetOriginValue(damage);
        }
        return ai.CalcScoreInternal_TOUCH(stack, calc, candidate, trial);
    }

    PartyAIBattle battle;
    CPlayerAI2 ai;
    CCalcStack stack;
    CPlayerAICalc calc;
    KX_AI_THINK_PARAM candidate;
    brsCAction trial;
    BTL_CHARA_INFO* actor = nullptr;
    BTL_CHARA_INFO* target = nullptr;
};

TEST_F(Scoring, AWeaponSkillWithTheWrongWeaponScoresMinusOne) {
    Wear(0, kSpear);
    EXPECT_EQ(Score(A::MIRACLE_SWORD), -1.0f) << "even without a damage result";
    EXPECT_EQ(Score(A::MIRACLE_SWORD, 40), -1.0f);
    EXPECT_EQ(Score(A::NAGE_KISS, 40), 40.0f) << "any weapon will do; the target has no tension";
}

TEST_F(Scoring, AHealingSwordAddsWhatItMendsByHowHurtTheWielderIs) {
    Wear(0, kSword);
    EXPECT_EQ(Score(A::MIRACLE_SWORD), 0.0f) << "no damage result: the calculation alone";
    kx_battle::monsterAI().m_pActionData[A::MIRACLE_SWORD].usedMP = 3;
    // 40 + min(40 / 2, 30 missing) × 1.2 (at half HP) − 2 × 3 MP.
    EXPECT_EQ(Score(A::MIRACLE_SWORD, 40), 40.0f + 20.0f * 1.2f - 6.0f);
    // With no HP missing the healing term is min(20, 0) = 0, which leaves 40 - 2 × 3 = 34.
    actor->sts_param.hp[1] = 60;
    EXPECT_EQ(Score(A::MIRACLE_SWORD, 40), 34.0f) << "at full HP only the cost counts";
}

TEST_F(Scoring, SideEffectsGrowWithTheTargetsTension) {
    target->sts_param.tame_level = 2;
    EXPECT_EQ(Score(A::SEXY_BEAM, 50), 50.0f * (1.0f + 0.4f * 1.0f * 2.0f));
    // A blow that may make its target skip a turn counts for each monster still able to act.
    battle.Add(GROUP_ID::MONSTERS1, 1, 10).SetState(ai_param::BTL_STATUS_SLEEP, AI_STATUS_CTRL_OR);
    // Two monsters stand but one sleeps, so the last factor is 1 and the score is 50 × 1.125 =
    // 56.25.
    EXPECT_EQ(Score(A::NAGE_KISS, 50), 50.0f * (1.0f + 0.5f * 0.125f * 2.0f * 1.0f));
}

TEST_F(Scoring, ThePlainAttackGoesByTheWeaponItem) {
    EXPECT_EQ(Score(A::ATTACK, 30), 30.0f);
    actor->sts_param.equip_item_no[EQUIP_ITEM_WEAPON] = 37;  // a knife that drinks MP
    EXPECT_EQ(Score(A::ATTACK, 30), 34.0f) << "at most 8 × 2 × 0.25 over the calculation";
    actor->sts_param.equip_item_no[EQUIP_ITEM_WEAPON] = 19;
    // This weapon gives 30 × 1.25 = 37.5. It stays equipped for the next check, so SEAR's plain 30
    // shows that the bonus belongs to the attack command alone.
    EXPECT_EQ(Score(A::ATTACK, 30), 37.5f);
    EXPECT_EQ(Score(A::SEAR, 30), 30.0f) << "not the plain attack";
}

}  // namespace
}  // namespace kx::test
