#include "engine/core/pending.hpp"
#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/calc/calc_damage.hpp"
#include "battle/action/calc/kx_calc_damage.hpp"

namespace kx {

// clang-format off
int CBtlActionAnalyze::ActionAnalyze(brsCActionResult&, BTL_ORDER_INFO&, ActionEtcResult&) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::HealAction(brsCAction&, CActionData&, ActCalcInfo&, float, DMG_START, bool) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::MpDamageAction(brsCAction&, CActionData&, ActCalcInfo&, float, DMG_START) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::MpHealAction(brsCAction&, CActionData&, ActCalcInfo&, float, DMG_START) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::RevivalAction(brsCAction&, float, ActCalcInfo&) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::RevivalAction(brsCAction&, float, float, ActCalcInfo&) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::TameAction(brsCAction&, CActionData&, ActCalcInfo&, int, int) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::TameResetAction(brsCAction&, ActCalcInfo&) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::StatusOnOffAction(brsCAction&, ACTION_EFFECT_E, ACTION_DAMAGE_E, ACTION_SUBEFFECT_E, ActCalcInfo&, int) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::DeathAction(brsCAction&, ActCalcInfo&, bool) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::FailedAction(brsCAction&, ActCalcInfo&, BTL_TARGET_STAT) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::StealItemAction(brsCAction&, ActCalcInfo&, float) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::StealGoldAction(brsCAction&, ActCalcInfo&, float, int) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::StealGoldAction(brsCAction&, ActCalcInfo&, int) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::EscapeAction(brsCAction&, ActCalcInfo&) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::RevivalAction(brsCAction&, CActionData&, ActCalcInfo&) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::StatusOnOffAction(brsCAction&, CActionData&, ActCalcInfo&) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::CallFamilyAction(brsCAction&, CActionData&, ActCalcInfo&) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::CallFriendAction(brsCAction&, CActionData&, ActCalcInfo&) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::MetamorphoseAction(brsCAction&, CActionData&, ActCalcInfo&) { KX_PENDING(); return 0; }
int CBtlActionAnalyze::UseSpecialItem(brsCActionResult&, CActionData&, ActCalcInfo&, NEW_ACTION_INFO&) { KX_PENDING(); return NO_RESULT; }
void CBtlActionAnalyze::UpdateData(brsCAction&, ActCalcInfo&) { KX_PENDING(); }
void CBtlActionAnalyze::UpdateDataFailedAction(brsCAction&, BTL_TARGET_INFO&) { KX_PENDING(); }
int CBtlActionAnalyze::UpdateDataUseMP(BTL_CHECK_ACTSTS, int, BTL_TARGET_INFO&) { KX_PENDING(); return 0; }
void CBtlActionAnalyze::SetTargetInfo(brsCTargetInfo&, const BTL_TARGET_INFO&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
