#include <benchmark/benchmark.h>

#include "battle/ai/monster_ai.hpp"
#include "battle/ai/player_ai2.hpp"
#include "battle/ai/player_ai_param.hpp"
#include "battle/core/playerai_data.hpp"
#include "port/file.hpp"
#include "support/party_ai_battle.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

/// Second checks that accept every action on every target, so that every candidate is tried.
class AcceptingAI : public CMonsterAI {
public:
    int SecondCheck(BTL_CHARA_INFO*, int) override {
        for (ACTION_CHAR_LIST* n = head; n; n = n->nextQueue) n->mark = n->pCharInfo != nullptr;
        return 1;
    }
    ACTION_CHAR_LIST* head = nullptr;
};

// One decision of a member under the sample's balanced tactic who can strike with 30 actions at 8 monsters: 240
// candidates, each a trial and a scoring.
void DecideWithThirtyActionsOnEightTargets(benchmark::State& state) {
    test::TestEngine engine;
    playerai_data::LoadAIFile({});
    CMonsterAI& actions = kx_battle::monsterAI();
    const FileBytePtr sample = file::LoadFile2("bin_ext/btl_action_def_18.bin");
    actions.BuildTables(sample, sample.filesize, "actions");
    // Thirty blows as the sample's plain attack strikes.
    user_param::KX_AI_PARAM table;
    const ACTION_DATA blow = *actions.getActionDataPtr(ACTION_LIST_E::ATTACK);
    for (int id = 1; id <= 30; ++id) {
        actions.m_pActionData[static_cast<size_t>(id)] = blow;
        table.action_id[static_cast<size_t>(table.action_num++)] = id;
    }
    AcceptingAI checks;
    checks.m_pActionData = actions.m_pActionData;
    test::PartyAIBattle battle;
    BTL_CHARA_INFO& hero = battle.Add(GROUP_ID::HEROES, 0, 60);
    hero.ai_params.playerAIType = PLAYER_AI_TYPE::BALANCE;
    hero.sts_param.power = {60, 60};
    for (int i = 0; i < 8; ++i) battle.Add(static_cast<GROUP_ID>(2 + i / 2), i % 2, 50);
    checks.head = battle.head();
    for (auto _ : state) {
        CPlayerAI2 ai;
        ai.m_pMonsterAI = &checks;
        ai.SetArgs(nullptr, battle.head(), &table);
        state.counters["best_score"] = ai.CalcBestAct2(&hero).score;
    }
}
BENCHMARK(DecideWithThirtyActionsOnEightTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
