#pragma once

namespace kx {

struct BTL_CHARA_INFO;

/// The Battle AI's small shared answers about combatants, and its random numbers.
namespace kx_monster_ai {

/// A whole number from `a` to `b`, both included; `a` when they are equal.
int AIRandI(int a, int b);
/// The combatant's current hit points.
int _g_getCurrentHP(const BTL_CHARA_INFO* chara);

}  // namespace kx_monster_ai

}  // namespace kx
