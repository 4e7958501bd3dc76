#include "battle/core/kx_battle_data.hpp"
#include "port/file.hpp"
#include "support/test_engine.hpp"

#include "ai_round_fixture.hpp"

namespace kx::test {
namespace {

using A = ACTION_LIST_E;

// The sample's creatures of the Downs, choosing from the sample's own tables, every target check passing.
class SampleMonsters : public testing::Test {
protected:
    SampleMonsters() {
        kx_battle_data::LoadEnemyDataFile(BytePtr::New(1 << 17));
        file::ChangeDir("bin_ext/");
        ai.Load(FileBytePtr(), kx_battle_data::btlMonsterParam());
        file::ChangeDir();
        slots.Initialize();
        Seat(0, 1000, 0, GROUP_ID::HEROES, 0);
        slots.battle_chara[0].ai_params.playerAIType = PLAYER_AI_TYPE::NULL_;
        ai.beginBattle(FIRST_ATTACK::NG, 0);
    }
    ~SampleMonsters() override { slots.Initialize(); }

    BTL_CHARA_INFO& Seat(int slot, int unit, int scene, GROUP_ID group, int place) {
        BTL_CHARA_INFO& c = slots.battle_chara[static_cast<size_t>(slot)];
        FillCombatant(c, unit, scene, group, place, 10 + slot);
        return c;
    }
    /// One round's choices, the party member attacking.
    void Round() {
        slots.battle_chara[0].ai_params.action_id = A::ATTACK;
        ai.decideMonsterAction(slots.GetCharaInfoPtr());
    }

    TestEngine engine;
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    StandInAI ai;
};

TEST_F(SampleMonsters, BarrowCrowsPeckAndCallInTurnButOnlyOneOfAFlockCallsARound) {
    BTL_CHARA_INFO& first = Seat(4, 102, 128, GROUP_ID::MONSTERS1, 0);
    BTL_CHARA_INFO& second = Seat(5, 102, 129, GROUP_ID::MONSTERS1, 1);
    std::vector<int> firsts, seconds;
    for (int round = 0; round < 3; ++round) {
        Round();
        firsts.push_back(first.ai_params.act_action_id[0]);
        seconds.push_back(second.ai_params.act_action_id[0]);
    }
    const std::vector<int> rotation{A::ATTACK_2, A::NEMURI_ATTACK, A::ATTACK_2};
    EXPECT_EQ(firsts, rotation);
    EXPECT_EQ(seconds, rotation);
    // The fourth slot is the flock's call: whoever chooses first in the round takes it, the other goes on.
    Round();
    const std::vector<int> calls{first.ai_params.act_action_id[0], second.ai_params.act_action_id[0]};
    EXPECT_TRUE(calls == (std::vector<int>{A::YOBI_DOUSHU_1, A::ATTACK_2}) ||
                calls == (std::vector<int>{A::ATTACK_2, A::YOBI_DOUSHU_1}));
}

TEST_F(SampleMonsters, TussockHoppersMostlyButtAndNowAndThenBreatheSeed) {
    BTL_CHARA_INFO& hopper = Seat(4, 101, 128, GROUP_ID::MONSTERS1, 0);
    Conversion::srand(4);
    int breaths = 0;
    constexpr int kRounds = 800;
    for (int round = 0; round < kRounds; ++round) {
        Round();
        const int chosen = hopper.ai_params.act_action_id[0];
        ASSERT_TRUE(chosen == A::ATTACK_2 || chosen == A::AMAI_IKI) << chosen;
        breaths += chosen == A::AMAI_IKI;
    }
    // The last two slots weigh 32 of 256 in the sample's first pattern row.
    EXPECT_NEAR(breaths / static_cast<double>(kRounds), 32.0 / 256.0, 0.04);
}

}  // namespace
}  // namespace kx::test
