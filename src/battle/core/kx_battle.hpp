#pragma once

#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/encount_monsters.hpp"
#include "engine/core/routine.hpp"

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

/// How many frames the battle holds its background reads back.
void SetBattleReadBGWaitCount(int count);
/// A marker of the memory log, which writes nothing.
inline void iOSMemoryLog(std::string_view /*marker*/) {}
/// Decides the monsters of the encounter from a tile or a group, at that hour.
void SetEncountInfo(int tile, int hour);
void InitBattleLoop1();
engine::Routine InitBattleLoop2();
/// One frame; not 0 once the battle has ended.
int BattleLoopMain();
void BattleLoopDraw();
void BattleLoopExit();
/// Rebuilds what the battle changed on the main characters; true when it rebuilt something.
bool BuildMainCharaExtData(kxCScene& scene);

}  // namespace kx::kx_battle
