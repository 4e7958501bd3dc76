/*
 * Defines members of `CBtlActionAnalyze` whose bodies consist of `KX_PENDING`, followed by a
 * return of 0 where an int is due. They name no parameters, so the records passed by reference are
 * not written here.
 */
#include "engine/core/pending.hpp"
#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/calc/calc_damage.hpp"
#include "battle/action/calc/kx_calc_damage.hpp"

namespace kx {

// clang-format off
int CBtlActionAnalyze::ActionAnalyze(brsCActionResult&, BTL_ORDER_INFO&, ActionEtcResult&) { KX_PENDING(); return 0; }
void CBtlActionAnalyze::UpdateData(brsCAction&, ActCalcInfo&) { KX_PENDING(); }
void CBtlActionAnalyze::UpdateDataFailedAction(brsCAction&, BTL_TARGET_INFO&) { KX_PENDING(); }
int CBtlActionAnalyze::UpdateDataUseMP(BTL_CHECK_ACTSTS, int, BTL_TARGET_INFO&) { KX_PENDING(); return 0; }
void CBtlActionAnalyze::SetTargetInfo(brsCTargetInfo&, const BTL_TARGET_INFO&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
