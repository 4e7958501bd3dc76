#pragma once

#include <cstdint>
#include <span>

#include "battle/ai/action_def.hpp"

namespace kx {
struct BATTLE_TABLE;
struct BTL_MONSTER_PARAM;
}  // namespace kx

/// Short ways from the action resolution into the action data, and the fixed classifications of actions and effects.
namespace kx::btl_act {

/// The record of an action (record 0 for an identifier without one); null before the action data loads.
const ACTION_DATA* bactGetActionData(int action_id);
/// Record 0 for a type outside the damage table; null before the action data loads.
const ACTION_DAMAGE* bactGetActionDamage(int damage_type);
/// The first record of the battle constant tables; null before the action data loads.
const ACTION_TABLE* bactGetActionTable();
/// The battle parameters of a monster unit; null for a unit without them.
const BTL_MONSTER_PARAM* bactGetMonsterParam(int unit_id);
/// The monsters' battle rate table; null before the monster parameters load.
const BATTLE_TABLE* bactGetBattleTable();
/// The item a defeated or robbed monster yields at `adjust_rate` (a percentage, 100 the table's chance), 0 for none.
/// A drop slot of class 0 that names an item yields nothing, at once, and sets `sure_class` to say so.
int bactJudgeDropItem(int unit_id, int adjust_rate, bool& sure_class);

/// `RUNAWAY_M`, `NIGERU`, `CALL_NIGERU` and `KONRAN_NIGEDASU`.
bool bactIsEscapeAction(int action_id);
/// `SELFBLAST`, `MARTYR`, `MARTYR_DANCE`, `SYOU_BAKUHATSU` and `SELFBLAST_M`.
bool bactIsZibakuAction(int action_id);
/// The percent of effect of a spell type (taken as a byte) against a resistance grade; 0 for a grade above 3, a type
/// above 15, or before the action data loads.
float bactGetSpellProbRate(int spell_type, int grade);
/// Whether bit (magic sort mod 32) of `bits` is set.
bool bactCheckMagicSortBit(int magic_sort, uint32_t bits);
/// The status that an effect puts on, from its effect record; 0 when it has none.
int bactGetChangeStatusID(int effect_type);
/// The status bits that a curing effect switches off; 0 for any other effect.
int64_t bactGetStatusOffFlag(int effect_type);
/// The defence and agility steps of the four effects that change them: true for those, with both steps 0 otherwise.
bool bactChangeStatusParam(int effect_type, int& defence, int& agility);
/// The resistance grade of a kind in a packed row of 2-bit grades.
int getSpelldef(std::span<const uint8_t> packed, int kind);

}  // namespace kx::btl_act
