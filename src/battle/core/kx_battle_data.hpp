#pragma once

#include "battle/core/monster_habitat.hpp"

/// The battle's tables, which live for the whole game.
namespace kx::kx_battle_data {

inline CMonsterHabitat& btlMonsterHabitat() { return engine::Immortal<CMonsterHabitat>(); }

}  // namespace kx::kx_battle_data
