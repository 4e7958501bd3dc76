#pragma once

#include "battle/ai/monster_ai.hpp"
#include "battle/core/encount_monsters.hpp"

namespace kx::kx_battle {

inline CMonsterAI& monsterAI() { return engine::Immortal<CMonsterAI>(); }
inline CEncountMonsters& EncountMonsters() { return engine::Immortal<CEncountMonsters>(); }

}  // namespace kx::kx_battle
