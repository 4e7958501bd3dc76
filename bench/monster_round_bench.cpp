#include <benchmark/benchmark.h>

#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/monster_param.hpp"
#include "port/c_runtime.hpp"

namespace kx {
namespace {

// A full field: four party members and twelve monsters in four groups, each monster with three actions a round,
// all of them decided at round start by a rotation through six slots, then every turn handed out.
void DecideAFullRound(benchmark::State& state) {
    CMonsterAI& ai = kx_battle::monsterAI();
    ai.m_pActionData.resize(ACTION_LIST_E::COUNT_C);
    ai.m_pDamageData.resize(4);
    // A parameter file of one unit that rotates through six slots and acts three times a round.
    ByteArray bytes(80 + BTL_MONSTER_PARAM::kSize + BATTLE_TABLE::kSize, 0);
    const auto put = [&](size_t at, int value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    };
    put(64, 1, 4);
    put(68, 80, 4);
    put(72, 1, 4);
    put(76, 80 + BTL_MONSTER_PARAM::kSize, 4);
    put(80 + 97, pattern_ai::ROT_A, 1);
    const int actions[] = {0, 1, 4, 10, 13, 0};
    for (int slot = 0; slot < 6; ++slot) put(80 + 98 + 2 * static_cast<size_t>(slot), actions[slot], 2);
    put(80 + 116, triple_action::T3, 1);
    put(80 + 122, 101, 2);
    const int size = engine::Count(bytes);
    CMonsterParam params;
    params.BuildTable(BytePtr(std::move(bytes)), size, "bench.bin");
    ai.m_pMonsterParam = &params;
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    slots.Initialize();
    for (int i = 0; i < 16; ++i) {
        BTL_CHARA_INFO& c = slots.battle_chara[static_cast<size_t>(i)];
        const bool hero = i < 4;
        c.unit_id = c.first_unit_id = hero ? 1000 + i : 101;
        c.scene_id = static_cast<int16_t>(hero ? i : 128 + i - 4);
        c.group_id = hero ? GROUP_ID::HEROES : static_cast<GROUP_ID>(2 + (i - 4) / 3);
        c.group_list_id = static_cast<int16_t>(hero ? i : (i - 4) % 3);
        c.sts_param.hp = {100, 100};
        c.sts_param.agility = {static_cast<int16_t>(20 + i), static_cast<int16_t>(20 + i)};
        c.ai_params.playerAIType = PLAYER_AI_TYPE::NULL_;
    }
    Conversion::srand(1);
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) slots.battle_chara[static_cast<size_t>(i)].ai_params.action_id = 75;
        ai.decideMonsterAction(slots.GetCharaInfoPtr());
        int turns = 0;
        while (ai.getActionCharacter(false)) ++turns;
        benchmark::DoNotOptimize(turns);
    }
    ai.m_pMonsterParam = nullptr;
}
BENCHMARK(DecideAFullRound)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
