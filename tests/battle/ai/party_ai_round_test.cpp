#include "ai_round_fixture.hpp"
#include "battle/ai/kx_player_ai.hpp"
#include "battle/ai/player_ai2.hpp"
#include "battle/ai/player_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/playerai_data.hpp"
#include "port/file.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

using A = ACTION_LIST_E;

/// Rounds of the Battle AI with the sample's actions and party AI, a member under the balanced tactic and a
/// monster of the Downs.
class TacticsInTheRound : public MonsterAITest {
protected:
    TacticsInTheRound() {
        const FileBytePtr actions = file::LoadFile2("bin_ext/btl_action_def_18.bin");
        for (CMonsterAI* tables : {static_cast<CMonsterAI*>(&ai), &kx_battle::monsterAI()}) {
            tables->BuildTables(actions, actions.filesize, "actions");
        }
        playerai_data::LoadAIFile({});
        kx_player_ai::PlayerAIParam().InitBattle();
    }

    TestEngine engine;

    /// Starts a round of the real Battle AI and asks the party AI for `member`'s best action from a table of four,
    /// the last of them an item when `last_item` is set.
    KX_AI_THINK_PARAM BestActionOf(BTL_CHARA_INFO& member, const std::array<A, 4>& actions, int last_item = 0) {
        CMonsterAI& real = kx_battle::monsterAI();
        real.m_pMonsterParam = &params;
        real.beginBattle(FIRST_ATTACK::NG, 0);
        real._beginRound();
        real.decideMonsterAction(slots.GetCharaInfoPtr());
        user_param::KX_AI_PARAM table;
        table.action_num = 4;
        std::ranges::copy(actions, table.action_id.begin());
        if (last_item) table.use_item_no[3] = last_item;
        CPlayerAI2 party_ai;
        party_ai.SetArgs(nullptr, &real.m_head, &table);
        return party_ai.CalcBestAct2(&member);
    }
};

TEST_F(TacticsInTheRound, AMemberUnderTacticsActsByItsFlowAndRemembersEachAction) {
    BTL_CHARA_INFO& hero = Hero(0, 10, -1);
    hero.ai_params.playerAIType = PLAYER_AI_TYPE::BALANCE;
    hero.sts_param.power = {40, 40};
    Monster(4, 101, GROUP_ID::MONSTERS1, 0).sts_param.hp = {500, 500};
    for (int round = 1; round <= 2; ++round) {
        ai._beginRound();
        ai.decideMonsterAction(slots.GetCharaInfoPtr());
        int turns = 0;
        while (BTL_CHARA_INFO* chara = ai.getActionCharacter(false)) {
            if (chara != &hero) continue;
            ++turns;
            EXPECT_EQ(hero.ai_params.action_id, A::ATTACK) << "nobody is hurt: it strikes";
            EXPECT_EQ(hero.ai_params.target_group_id, GROUP_ID::MONSTERS1);
        }
        EXPECT_EQ(turns, 1);
        EXPECT_EQ(kx_player_ai::PlayerAIParam().AICommandHistory[0].size(), static_cast<size_t>(round));
        EXPECT_EQ(kx_player_ai::PlayerAIParam().GetAICommandHistory(0, 0), A::ATTACK);
        EXPECT_EQ(slots.battle_chara[4].GetHp(), 500) << "the trials struck nobody";
    }
}

TEST_F(TacticsInTheRound, TheRealSecondChecksLetAMemberMendAHurtAlly) {
    BTL_CHARA_INFO& hero = Hero(0, 10, -1);
    BTL_CHARA_INFO& brumo = Hero(1, 5, -1);
    for (BTL_CHARA_INFO* member : {&hero, &brumo}) {
        member->ai_params.playerAIType = PLAYER_AI_TYPE::BALANCE;
        member->sts_param.mp = {20, 20};
    }
    brumo.sts_param.hp[1] = 15;
    Monster(4, 101, GROUP_ID::MONSTERS1, 0);
    const KX_AI_THINK_PARAM mend = BestActionOf(hero, {A::ATTACK, A::GUARD, A::ACCMULATE, A::MEND});
    EXPECT_EQ(mend.action_id, A::MEND);
    EXPECT_EQ(mend.target_group_list_id, 1);
}

// The other three have fallen, so the flow's mending steps hold and a herb is offered on them; a sleeping monster is
// still the one thing worth a blow.
TEST_F(TacticsInTheRound, ALoneMemberStrikesALoneSleepingMonster) {
    BTL_CHARA_INFO& brumo = Hero(1, 5, -1);
    for (int fallen : {0, 2, 3}) Hero(fallen, 10, -1).sts_param.hp[1] = 0;
    brumo.ai_params.playerAIType = PLAYER_AI_TYPE::BALANCE;
    brumo.sts_param.power = {40, 40};
    BTL_CHARA_INFO& newt = Monster(4, 101, GROUP_ID::MONSTERS1, 0);
    newt.SetState(ai_param::BTL_STATUS_SLEEP, AI_STATUS_CTRL_OR);
    const KX_AI_THINK_PARAM blow = BestActionOf(brumo, {A::ATTACK, A::GUARD, A::ACCMULATE, A::YAKUSOU}, 1);
    EXPECT_EQ(blow.action_id, A::ATTACK);
    EXPECT_EQ(blow.target_group_id, GROUP_ID::MONSTERS1);
}

}  // namespace
}  // namespace kx::test
