#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kx {

struct BATTLE_TABLE;
struct BTL_CHARA_INFO;
struct LINE_GRAPH;

/// The damage and hit checks that work directly on the combatant records. Their random draws come from the game's
/// generator, not from the calculation's source.
namespace kx_calc_damage {

/// Whether a spell-like action of the attacker takes effect on the defender. Draws once from the game's generator
/// (twice for rousing).
bool g_isEffectiveSpell(BTL_CHARA_INFO* attacker, BTL_CHARA_INFO* defender);
/// The tension power rate of a side (0 party, 1 monsters) at a level clamped to 0-4; at least 1, and 1 for any other
/// side.
float get_TamePowerRate(int side, int tension_level);
/// The share of damage an attacker without tension deals to a monster with tension defence; 1 otherwise.
float calcTameDefenceRate(BTL_CHARA_INFO* attacker, BTL_CHARA_INFO* defender);
/// True when an equipped item makes the attacker's action miss.
bool g_isMissItem(BTL_CHARA_INFO* attacker);
/// True when the defender sidesteps the attacker's action. A monster whose sidestep class lies outside the table never
/// sidesteps.
bool g_isSuccessStepOut(BTL_CHARA_INFO* attacker, BTL_CHARA_INFO* defender, const BATTLE_TABLE* rates);
/// The value of a line graph at `x`, points in ascending `param`: the end rates outside them, the straight line between
/// two of them. No points give 0.
float g_getLineGraph(std::span<const LINE_GRAPH> points, int x);
/// The spread-damage rate of a hit's position among the targets; 0.2 beyond the fifth.
float get_MutiBActionDamageRate(int position);
/// The resistance grade 0-3 of a combatant to a spell kind; 0 for none, and a kind above 24 reads kind 0.
int get_SpellDefence(const BTL_CHARA_INFO* chara, int kind);
/// The 2-bit grade of kind `kind` in a packed row: byte kind / 4, shift 6 - 2 × (kind mod 4). A kind outside the row
/// reads 0.
int getSpelldef(std::span<const uint8_t> packed, int kind);
/// Puts `grade` (taken modulo 4) into the two bits of `kind`; nothing for a kind outside the row.
void setSpelldef(std::span<uint8_t> packed, int kind, int grade);

template <class T, std::size_t N>
constexpr int NELEMS(const T (&)[N]) {
    return static_cast<int>(N);
}

}  // namespace kx_calc_damage

}  // namespace kx
