/*
 * Times the building of one turn's visual commands from ready-made action results. One hero
 * strikes twenty monsters, and the slots and results are filled once, then read again in every
 * round, while the command table and the message state are reset each time.
 */
#include <benchmark/benchmark.h>

#include "battle/action/result/brs_action.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/btl_viscom.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_message.hpp"

namespace kx {
namespace {

// Budget: 50 microseconds for a turn that strikes 20 combatants, narration aside (the tables are empty).
void BuildATwentyTargetTurn(benchmark::State& state) {
    const auto slots = kx_battle::btlChrMan().GetCharaInfoPtr();
    for (BTL_CHARA_INFO& slot : slots) slot.Initialize();
    constexpr int kTargets = 20;
    brsCActionResult results;
    // Slot 0 is the striker and slots 1 to 20 are the targets, hence the <=. Scene ids are 0 for
    // the striker and 128 to 147 for the targets.
    for (int i = 0; i <= kTargets; ++i) {
        BTL_CHARA_INFO& c = slots[static_cast<size_t>(i)];
        c.scene_id = static_cast<int16_t>(i == 0 ? 0 : 127 + i);
        c.unit_id = c.first_unit_id = i == 0 ? 1000 : 120;
        c.group_id = i == 0 ? GROUP_ID::HEROES : GROUP_ID::MONSTERS1;
        c.alive = true;
        c.sts_param.hp = {40, 40};
        if (i == 0) continue;
        brsCAction& r = results.NewAction();
        r.SetActId_CallNum(action_list::CINDER, 1);
        r.SetInfoID(0, c.scene_id);
        r.SetUnitID(1000, 120);
        r.InitData(brsACT_DAMAGE);
        // Targets 3, 6, 9, 12, 15 and 18 get a value of 0 and the other fourteen get 12.
        r.GetDamageResult()->SetOriginValue(i % 3 == 0 ? 0 : 12);
        r.GetBeforeInfo().SetHP(40, 40);
        r.GetAfterInfo().SetHP(28, 40);
    }
    CBtlMessage& mes = kx_battle::BtlMess();
    mes.AllocWorkOf();
    VIS_COMMAND table;
    for (auto _ : state) {
        table.Initialize();
        mes.RoundInit();
        CREATE_VIS_INFO info;
        btl_viscom::CreateVisCommand(table, results, info, nullptr);
        benchmark::DoNotOptimize(table.Action[0]);
    }
    // The twenty results must end up as one action with twenty targets; a turn that came out short
    // would give a flattering time.
    if (!table.Action[0] || table.Action[0]->target_idnum != kTargets) state.SkipWithError("the turn was not built");
}
BENCHMARK(BuildATwentyTargetTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
