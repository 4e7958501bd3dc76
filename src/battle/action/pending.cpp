#include "engine/core/pending.hpp"
#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/calc/calc_damage.hpp"
#include "battle/action/calc/kx_calc_damage.hpp"

namespace kx {

// clang-format off
int CBtlActionAnalyze::ActionAnalyze(brsCActionResult&, BTL_ORDER_INFO&, ActionEtcResult&) { KX_PENDING(); return 0; }
bool btl_calc::bcalcProbability(bcalcRand&, float) { KX_PENDING(); return false; }
float btl_calc::bcalcProbRange(bcalcRand&, float, float) { KX_PENDING(); return 0.0f; }
float btl_calc::bcalcActorTameRate(int, bool) { KX_PENDING(); return 1.0f; }
void btl_calc::bcalcGetRousingProbHpRate(float& prob, float& hp_rate) { KX_PENDING(); prob = 0.0f; hp_rate = 0.0f; }
int CBtlActionAnalyze::DamageAction(brsCAction&, CActionData&, ActCalcInfo&, float, DMG_START, float, bool) { KX_PENDING(); return 0; }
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
float CBtlActionAnalyze::GetBaseDamage(CActionData&, ActCalcInfo&) { KX_PENDING(); return 0.0f; }
float CBtlActionAnalyze::GetStatusChangeProb(CActionData&, ActCalcInfo&) { KX_PENDING(); return 0.0f; }
float CBtlActionAnalyze::GetStatusChangeProb(MAGIC_SORT, MAGIC_TYPE, ACTION_TAME, ActCalcInfo&) { KX_PENDING(); return 0.0f; }
bool kx_calc_damage::g_isMissItem(BTL_CHARA_INFO*) { KX_PENDING(); return false; }
bool kx_calc_damage::g_isSuccessStepOut(BTL_CHARA_INFO*, BTL_CHARA_INFO*, const BATTLE_TABLE*) { KX_PENDING(); return false; }
int CCalcDamage::getFinalDamage(bool&) { KX_PENDING(); return 0; }
// clang-format on

}  // namespace kx
