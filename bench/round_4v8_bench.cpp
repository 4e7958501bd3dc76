#include <benchmark/benchmark.h>

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/action/analyze/kx_dat_def.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "port/c_runtime.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

// A round as the battle makes it: the monsters' AI decides for eight monsters in three groups, each acting twice,
// the four heroes attack, and every turn is analysed and turned into its visual commands.
// Budget: 5 milliseconds, so that the round is ready inside the frame that asks for it.
void RoundOf4HeroesAgainst8Monsters(benchmark::State& state) {
    test::TestEngine engine;
    kxCScene scene;
    CMonsterAI& ai = kx_battle::monsterAI();
    ai.m_pActionData.assign(kLastActionRecord + 1, {});
    ai.m_pDamageData.resize(4);
    // A parameter file of one unit that attacks twice a round.
    ByteArray bytes(80 + BTL_MONSTER_PARAM::kSize + BATTLE_TABLE::kSize, 0);
    const auto put = [&](size_t at, int value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    };
    put(64, 1, 4);
    put(68, 80, 4);
    put(72, 1, 4);
    put(76, 80 + BTL_MONSTER_PARAM::kSize, 4);
    put(80 + 97, pattern_ai::ROT_A, 1);
    for (int slot = 0; slot < 6; ++slot) put(80 + 98 + 2 * static_cast<size_t>(slot), ACTION_LIST_E::ATTACK, 2);
    put(80 + 116, triple_action::T2, 1);
    put(80 + 122, 101, 2);
    const int size = engine::Count(bytes);
    CMonsterParam params;
    params.BuildTable(BytePtr(std::move(bytes)), size, "bench.bin");
    ai.m_pMonsterParam = &params;
    CBattleCharaMan& men = kx_battle::btlChrMan();
    int turns = 0;
    Conversion::srand(1);
    for (auto _ : state) {
        state.PauseTiming();
        men.Initialize();
        for (int i = 0; i < 12; ++i) {
            BTL_CHARA_INFO& c = men.battle_chara[static_cast<size_t>(i)];
            const bool hero = i < 4;
            c.unit_id = c.first_unit_id = hero ? 1000 + i : 101;
            c.scene_id = static_cast<int16_t>(hero ? i : CBattleCharaMan::kMonsterSceneTop + i - 4);
            c.group_id = hero ? GROUP_ID::HEROES : static_cast<GROUP_ID>(2 + (i - 4) / 3);
            c.group_list_id = static_cast<int16_t>(hero ? i : (i - 4) % 3);
            c.sts_param.hp = {500, 500};
            c.sts_param.agility = {static_cast<int16_t>(20 + i), static_cast<int16_t>(20 + i)};
            c.ai_params.playerAIType = PLAYER_AI_TYPE::NULL_;
            if (hero) c.ai_params.action_id = ACTION_LIST_E::ATTACK;
        }
        kx_battle::BtlResult().Initialize();
        btl_playdata::InitKXActionTable();
        state.ResumeTiming();
        ai.decideMonsterAction(men.GetCharaInfoPtr());
        btl_playdata::MakeKXActionTable(scene, ai, men, kx_main::SaveData().UserData,
                                        kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN);
        turns = btl_playdata::GetCurrentTurnCnt();
    }
    ai.m_pMonsterParam = nullptr;
    state.counters["turns"] = turns;
    if (turns < 12) state.SkipWithError("the round did not take every combatant's turn");
}
BENCHMARK(RoundOf4HeroesAgainst8Monsters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
