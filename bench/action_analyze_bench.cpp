/*
 * Times one call of ActionAnalyze on a battle set up by hand. The setup fills shared state first:
 * the action records of the Battle AI, the compiled effect script and the combatant slots. The
 * analyser is then bound to a random source, the slots and the AI. The passes reuse the same order
 * and result objects, so the results and the monsters' hit points are put back before each call.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/bcalc_rand.hpp"
#include "battle/action/script/kx_action_effect.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "battle/core/kx_battle.hpp"

namespace kx {
namespace {

// A hero's scripted blow that chains to ten hits (the averaged source meets every 70 % chance) on one of two
// monsters: the analysis of the whole action, its scripts and the application of its ten results, in the battle (0)
// and as the Battle AI tries it (1), on copies of the combatants.
void AnalyseTenHits(benchmark::State& state) {
    CMonsterAI& ai = kx_battle::monsterAI();
    // One more than kLastActionRecord, so that this index itself is valid; assigning also wipes
    // records left by a run before.
    ai.m_pActionData.assign(kLastActionRecord + 1, ACTION_DATA{});
    ACTION_DATA& blow = ai.m_pActionData[ACTION_LIST_E::ATTACK];
    blow.actionRadius = ACTION_RADIUS::BATTLE;
    blow.effectType = ACTION_EFFECT_E::DAMAGE;
    blow.selectType = TARGET_SELECT::D1P_3A10T;

    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // after it: joined to the next text, the last escape would swallow the A and C of
    // ACTION_EFFECT_NUM.
    const std::string table =
        "\xEF\xBB\xBF"
        "ACTION_EFFECT_NUM 1;\nACTION_EFFECT 75;\nJUDGMENT \"if tHP() > 0 { exit 1; } "
        "exit 0;\";\nSUCCESS \"ダメージ();\";\nACTION_EFFECT_END;\n";
    mgCStack stack;
    stack.SetBuffer(4096);
    kx_action_effect::g_LoadBtlActionEffectFile(BytePtr::FromText(table), 0, static_cast<int>(table.size()), &stack);

    CBattleCharaMan& slots = kx_battle::btlChrMan();
    slots.Initialize();
    BTL_CHARA_INFO& hero = slots.battle_chara[0];
    hero.Initialize();
    hero.unit_id = 1000;
    hero.scene_id = 0;
    hero.group_id = GROUP_ID::HEROES;
    hero.sts_param.hp = {100, 100};
    hero.sts_param.power = {100, 100};
    hero.sts_param.equip_item_no.fill(-1);
    hero.sts_param.use_item_no = -1;
    hero.ai_params.action_id = ACTION_LIST_E::ATTACK;
    hero.ai_params.direction = TARGET_DIR::ENEMY;
    hero.ai_params.range = TARGET_RANGE::GROUP;
    hero.ai_params.target_group_id = GROUP_ID::MONSTERS1;
    for (int place = 0; place < 2; ++place) {
        BTL_CHARA_INFO& monster = slots.battle_chara[4 + place];
        monster.Initialize();
        monster.unit_id = 120;
        monster.scene_id = static_cast<int16_t>(CBattleCharaMan::kMonsterSceneTop + place);
        monster.group_id = GROUP_ID::MONSTERS1;
        monster.group_list_id = static_cast<int16_t>(place);
        monster.sts_param.hp = {60000, 60000};
        monster.sts_param.defence = {40, 40};
        monster.sts_param.equip_item_no.fill(-1);
    }

    bcalcRandAvg avg;
    CBtlActionAnalyze analyser;
    analyser.SetRand(avg);
    analyser.SetBattleCharaMan(slots);
    if (state.range(0) == 1) analyser.StartAI();
    analyser.StartOrder(ai);
    BTL_ORDER_INFO order;
    order.SetCharaInfo(&hero);
    brsCActionResult results;
    ActionEtcResult etc;
    for (auto _ : state) {
        // Damage applied in one pass would otherwise carry over to the next, and at no hit points
        // the JUDGMENT script exits with 0 instead of 1.
        for (int place = 0; place < 2; ++place) slots.battle_chara[4 + place].sts_param.hp[1] = 60000;
        results.Reset();
        etc.Initialize();
        benchmark::DoNotOptimize(analyser.ActionAnalyze(results, order, etc));
    }
    // The results are reset at the top of each pass, so this count is that of the last pass alone.
    if (results.GetNum() != 10) state.SkipWithError("the blow did not make ten hits");
}
BENCHMARK(AnalyseTenHits)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
