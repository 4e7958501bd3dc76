#include "app/scene/kx_scene.hpp"
#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/chara/vis_com.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/core/round/round_fixture.hpp"
#include "battle/playseq/vis_command.hpp"
#include "engine/core/pending.hpp"
#include "port/conversion.hpp"

namespace kx::test {
namespace {

using namespace btl_playdata;
using namespace ai_param;
using action_list::ACTION_LIST_E;
constexpr auto kUnknown = kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN;

class Round : public RoundTest {
protected:
    Round() {
        kx_battle::monsterAI().m_pActionData.assign(kLastActionRecord + 1, {});
        kx_battle::monsterAI().m_pActionData[ACTION_LIST_E::ATTACK].actionRadius = ACTION_RADIUS::BATTLE;
        InitKXActionTable();
    }
    BTL_CHARA_INFO& Actor(int cid, uint32_t round_flags, BTL_END_STAT end) {
        BTL_CHARA_INFO& chara = Hero(cid);
        chara.ai_params.action_id = ACTION_LIST_E::ATTACK;
        chara.ai_params.roundFlags = round_flags;
        chara.ai_params.end_status = end;
        return chara;
    }
    void Play() { MakeKXActionTable(scene, ai, men, party, kUnknown); }
    // The commands of the round before its end mark.
    std::vector<Ref<VIS_COMMAND_OBJ>> Commands() {
        std::vector<Ref<VIS_COMMAND_OBJ>> list;
        VIS_COMMAND& table = KXActionTable();
        for (int i = 0; i < table.end_action_tblno; ++i)
            if (Ref<VIS_COMMAND_OBJ> entry = table.GetVISCOMMAND(i); entry && !entry->IsFree()) list.push_back(entry);
        return list;
    }
    bool EndsWithTheMark() {
        VIS_COMMAND& table = KXActionTable();
        Ref<VIS_COMMAND_OBJ> mark = table.GetVISCOMMAND(table.end_action_tblno);
        return mark && mark->IsFree();
    }

    kxCScene scene;
};

TEST_F(Round, RoundFlagsSkipAnActorUnlessAnotherStatusEndsItsTurn) {
    Actor(0, ROUND_FLAGS_PARALYSIS, BTL_END_STAT::NONE);      // skipped
    Actor(1, ROUND_FLAGS_PARALYSIS, BTL_END_STAT::SLEEP);     // acts, to be told it sleeps
    Actor(2, ROUND_FLAGS_TURN_END, BTL_END_STAT::SLEEP);      // skipped whatever its end status
    Actor(3, ROUND_FLAGS_PARALYSIS, BTL_END_STAT::RECOVERY);  // skipped
    Play();
    const auto commands = Commands();
    ASSERT_FALSE(commands.empty());
    for (const auto& command : commands) EXPECT_EQ(command->act_scene_id, 1) << "only the sleeper is analysed";
    EXPECT_EQ(GetCurrentTurnCnt(), 4) << "skipped orders count as turns taken";
    EXPECT_TRUE(EndsWithTheMark());
}

TEST_F(Round, AStatusThatWearsOffAtTheEndOfATurnGetsItsNotice) {
    BTL_CHARA_INFO& sleeper = Actor(0, 0, BTL_END_STAT::NONE);
    sleeper.SetState(BTL_STATUS_SLEEP, AI_STATUS_CTRL_OR);
    Monster(4, 120, 50, 50);  // standing by, so that the attack does not end the battle
    ai.order.pop_back();
    ai.turn_end_bits = BTL_STATUS_SLEEP;
    Play();
    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 2u);  // the attack, then the notice
    EXPECT_EQ(commands[0]->action_tagid, ACTION_LIST_E::ATTACK);
    EXPECT_EQ(commands[1]->act_scene_id, 0);
    EXPECT_EQ(commands[1]->status_error_action, vis_com::KX_ACT_STERR_RECOVER);
    EXPECT_EQ(commands[1]->status_error_info_result, 0);
    EXPECT_EQ(commands[1]->target_idnum, 1);
    EXPECT_TRUE(EndsWithTheMark());
}

TEST_F(Round, AFullHealWithNothingToDoTakesNoOrderAndLeavesOnlyTheEndMark) {
    for (int cid = 0; cid < 4; ++cid) Hero(cid);
    ChangeKXActionMode(ACT_PLAY_MODE::MANTAN, 0);
    Play();
    EXPECT_EQ(GetCurrentTurnCnt(), 0);
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(EndsWithTheMark());
}

TEST_F(Round, AFullTableGivesUpItsLastCommandToTheEndMark) {
    VIS_COMMAND& table = KXActionTable();
    BTL_CHARA_INFO& hero = Hero(0);
    for (int i = 0; i < VIS_COMMAND::kSlots; ++i)
        table.InitVISCOMMAND(table.SearchSpaceVISCOMMAND(0, 0).get(), nullptr, &hero, i);
    ChangeKXActionMode(ACT_PLAY_MODE::MANTAN, 0);
    Play();
    EXPECT_EQ(table.end_action_tblno, VIS_COMMAND::kSlots - 1);
    EXPECT_TRUE(EndsWithTheMark());
    EXPECT_EQ(Commands().size(), static_cast<size_t>(VIS_COMMAND::kSlots - 1));
}

// The Battle AI decides the round from the game's generator; the round's own source is seeded only after that, so a
// seeded battle draws its AI choices and its calculations in the same order every time.
TEST_F(Round, TheRoundSeedsItsCalculationsAfterTheAiHasDecided) {
    struct DecidingAI : OrderAI {
        int drawn = -1;
        void decideMonsterAction(std::span<BTL_CHARA_INFO>) override { drawn = Conversion::rand(); }
    } deciding;
    deciding.order = ai.order;
    Conversion::srand(11);
    const int first = Conversion::rand();
    Conversion::srand(11);
    MakeKXActionTable(scene, deciding, men, party, kUnknown);
    EXPECT_EQ(deciding.drawn, first) << "nothing draws before the AI";
}

// An arena round without a result becomes a draw once the battle's round has reached the limit.
TEST_F(Round, AnArenaRoundAtItsLimitIsADraw) {
    Hero(0);
    Monster(4, 120, 50, 50);
    ai.turn = static_cast<int>(ai.order.size());  // nobody acts
    for (const auto& [limit, result] : {std::pair{2, BTL_ROUND_RESULT::NONE}, {1, BTL_ROUND_RESULT::HIKIWAKE}}) {
        kx_battle::BtlResult().Initialize();
        InitKXActionTable();
        ChangeKXActionMode(ACT_PLAY_MODE::KAKUTOJYO, limit);
        Play();
        EXPECT_EQ(kx_battle::BtlResult().GetResultCode(), result) << "limit " << limit << " in round 1";
    }
}

// A defeat while the party's monster team stands in the field does not end the battle: the team fights on.
TEST_F(Round, ADefeatWhileTheMonsterTeamStandsDoesNotFinishTheBattle) {
    Hero(0, 0);
    Monster(4, 120, 50, 50);
    ai.turn = static_cast<int>(ai.order.size());  // nobody acts
    party.set_Money(1000);
    for (const auto& [team_called, money] : {std::pair{true, 1000}, {false, 500}}) {
        kx_battle::BtlResult().Initialize();
        InitKXActionTable();
        battle_cmd::KXCmdBattleMan().now_monsteam_called = team_called;
        Play();
        EXPECT_EQ(kx_battle::BtlResult().GetResultCode(), BTL_ROUND_RESULT::LOSE);
        EXPECT_EQ(party.Money(), money) << (team_called ? "the team stands" : "a plain defeat costs half");
    }
}

}  // namespace
}  // namespace kx::test
