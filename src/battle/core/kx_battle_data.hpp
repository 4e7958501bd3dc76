#pragma once

#include "arena/monster_owner.hpp"
#include "battle/core/monster_habitat.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/core/monster_param.hpp"
#include "port/byte_ptr.hpp"

/// The battle's tables, which live for the whole game.
namespace kx::kx_battle_data {

inline CMonsterID& btlMonsterID() { return engine::Immortal<CMonsterID>(); }
inline CMonsterParam& btlMonsterParam() { return engine::Immortal<CMonsterParam>(); }
inline CMonsterOwner& btlMonsterOwner() { return engine::Immortal<CMonsterOwner>(); }
inline CMonsterHabitat& btlMonsterHabitat() { return engine::Immortal<CMonsterHabitat>(); }

/// The monster, habitat and owner tables.
void LoadEnemyDataFile(const FileBytePtr& buffer);

}  // namespace kx::kx_battle_data
