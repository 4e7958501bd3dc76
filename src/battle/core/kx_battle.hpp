#pragma once

#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/encount_monsters.hpp"

namespace kx {
class kxCScene;
}

namespace kx::kx_battle {

inline CMonsterAI& monsterAI() { return engine::Immortal<CMonsterAI>(); }
inline CEncountMonsters& EncountMonsters() { return engine::Immortal<CEncountMonsters>(); }
inline CBattleCharaMan& btlChrMan() { return engine::Immortal<CBattleCharaMan>(); }
inline KX_BATTLE_INFO& btlMainInfo() { return engine::Immortal<KX_BATTLE_INFO>(); }

int BuildExtMotion(kxCScene& scene, mgCStack& stack, int slot, const FileBytePtr& pack, bool del_mot_info,
                   bool texanm_rebuild);
/// The model of a party member's blade trail.
int BuildBlade(kxCScene& scene, const FileBytePtr& pack, int slot);
/// The encounter tables of the map; the null cursor releases them.
void LoadBattleDataFile(const FileBytePtr& pack);
/// The bundle of pictures that every battle uses.
std::string GetBtCommonFilename();

}  // namespace kx::kx_battle
