#pragma once

#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/encount_monsters.hpp"

namespace kx::kx_battle {

inline CBattleCharaMan& btlChrMan() { return engine::Immortal<CBattleCharaMan>(); }
inline CMonsterAI& monsterAI() { return engine::Immortal<CMonsterAI>(); }
inline CEncountMonsters& EncountMonsters() { return engine::Immortal<CEncountMonsters>(); }

}  // namespace kx::kx_battle
