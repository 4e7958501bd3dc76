#include "engine/core/pending.hpp"
#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/btl_act.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/calc/calc_damage.hpp"
#include "battle/action/calc/kx_calc_damage.hpp"

namespace kx {

// clang-format off
void btl_act::LoadActionEffectData(const FileBytePtr&, mgCStack&) { KX_PENDING(); }
int CBtlActionAnalyze::ActionAnalyze(brsCActionResult&, BTL_ORDER_INFO&, ActionEtcResult&) { KX_PENDING(); return 0; }
bool btl_calc::bcalcProbability(bcalcRand&, float) { KX_PENDING(); return false; }
bool kx_calc_damage::g_isMissItem(BTL_CHARA_INFO*) { KX_PENDING(); return false; }
bool kx_calc_damage::g_isSuccessStepOut(BTL_CHARA_INFO*, BTL_CHARA_INFO*, const BATTLE_TABLE*) { KX_PENDING(); return false; }
int CCalcDamage::getFinalDamage(bool&) { KX_PENDING(); return 0; }
// clang-format on

}  // namespace kx
