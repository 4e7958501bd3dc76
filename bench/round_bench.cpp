#include <benchmark/benchmark.h>

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/action/analyze/kx_dat_def.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

// Hands out the combatants in slot order, as the Battle AI would after deciding the round.
class SlotOrder : public CMonsterAI {
public:
    // Points into the combatant array without owning it.
    std::vector<BTL_CHARA_INFO*> order;
    // The two cursors move independently, and -1 means before the first entry; turn is the index
    // of the next combatant to hand out.
    int current = -1, queue = -1, turn = 0;

    void rewindActionChara() override { current = -1; }
    BTL_CHARA_INFO* nextActionChara() override {
        return ++current < static_cast<int>(order.size()) ? order[current] : nullptr;
    }
    BTL_CHARA_INFO* getCurrentCharaInfo() override {
        // The range check covers both ends: before the first step and after the walk has run out.
        return current >= 0 && current < static_cast<int>(order.size()) ? order[current] : nullptr;
    }
    // The side is not needed here, since nextActionCharaQueue filters by it at each step.
    void rewindActionCharaQueue(int) override { queue = -1; }
    BTL_CHARA_INFO* nextActionCharaQueue(int side) override {
        while (++queue < static_cast<int>(order.size()))
            if (order[queue]->IsSide() == side) return order[queue];
        return nullptr;
    }
    BTL_CHARA_INFO* getActionCharacter(bool) override {
        if (turn >= static_cast<int>(order.size())) return nullptr;
        // Keeps getCurrentCharaInfo on the combatant just handed out: the first call returns
        // order[0] with current at 0 and turn at 1.
        current = turn;
        return order[turn++];
    }
};

// Budget: 200 microseconds for a round of 4 heroes and 12 monsters, with the analysis still a stub.
void RoundOf16Combatants(benchmark::State& state) {
    test::TestEngine engine;
    kxCScene scene;
    CBattleCharaMan& men = kx_battle::btlChrMan();
    kx_battle::monsterAI().m_pActionData.assign(kLastActionRecord + 1, {});
    SlotOrder ai;
    for (auto _ : state) {
        state.PauseTiming();
        men.Initialize();
        ai.order.clear();
        // Neither rewind touches turn, so without this reset getActionCharacter would return null
        // from the second iteration on.
        ai.turn = 0;
        for (int slot = 0; slot < 16; ++slot) {
            BTL_CHARA_INFO& chara = men.battle_chara[slot];
            const bool hero = slot < 4;
            chara.unit_id = chara.first_unit_id = hero ? 1000 + slot : 120;
            chara.scene_id = static_cast<int16_t>(hero ? slot : CBattleCharaMan::kMonsterSceneTop + slot - 4);
            chara.group_id = hero ? GROUP_ID::HEROES : GROUP_ID::MONSTERS1;
            chara.group_list_id = static_cast<int16_t>(hero ? slot : (slot - 4) % 8);
            chara.sts_param.hp = {100, 90};
            chara.ai_params.action_id = 75;
            ai.order.push_back(&chara);
        }
        btl_playdata::InitKXActionTable();
        state.ResumeTiming();
        btl_playdata::MakeKXActionTable(scene, ai, men, kx_main::SaveData().UserData,
                                        kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN);
    }
    // Checks the last iteration's table: one turn for each of the 16 slots.
    if (btl_playdata::GetCurrentTurnCnt() != 16) state.SkipWithError("the round did not take every order");
}
BENCHMARK(RoundOf16Combatants)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
