#pragma once

namespace kx {

struct BATTLE_TABLE;
struct BTL_CHARA_INFO;

/// The damage and hit calculations that the checks of an action share.
namespace kx_calc_damage {

/// True when an equipped item makes the attacker's action miss.
bool g_isMissItem(BTL_CHARA_INFO* attacker);
/// True when the defender sidesteps the attacker's action.
bool g_isSuccessStepOut(BTL_CHARA_INFO* attacker, BTL_CHARA_INFO* defender, const BATTLE_TABLE* rates);

}  // namespace kx_calc_damage

}  // namespace kx
