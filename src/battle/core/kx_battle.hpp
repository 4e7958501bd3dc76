#pragma once

#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/encount_monsters.hpp"
#include "engine/core/routine.hpp"

namespace kx {
class CKxSaveData;
class kxCScene;
}  // namespace kx

namespace kx::kx_battle {

inline CMonsterAI& monsterAI() { return engine::Immortal<CMonsterAI>(); }
inline CEncountMonsters& EncountMonsters() { return engine::Immortal<CEncountMonsters>(); }
inline CBattleCharaMan& btlChrMan() { return engine::Immortal<CBattleCharaMan>(); }
inline KX_BATTLE_INFO& btlMainInfo() { return engine::Immortal<KX_BATTLE_INFO>(); }

int BuildExtMotion(kxCScene& scene, mgCStack& stack, int slot, const FileBytePtr& pack, bool del_mot_info,
                   bool texanm_rebuild);
/// The model of a party member's blade trail.
int BuildBlade(kxCScene& scene, const FileBytePtr& pack, int slot);
/// Prepares the battles of a map from its battle data pack: the encounter engine, the booked encounter, the
/// encounter tables, the battle scripts and the party AI. For the null pack of a map without battles only the
/// encounter engine is set up, and a booked encounter stays booked.
void LoadBattleDataFile(const FileBytePtr& pack);
/// The bundle of pictures that every battle uses; the French one in French.
std::string GetBtCommonFilename();
/// Runs the language's "monster_name.txt" of `dir` (the current folder when empty), read through `read_buff`: each
/// "MN unit, "name", key;" line names a unit of the monster table when `update_monster_param`, and gives the
/// bestiary's entry its reading-order key when `update_mons_dic_info`. 1 when the text was read, else 0.
int LoadMonsterName(FileBytePtr read_buff, bool update_monster_param, bool update_mons_dic_info, std::string_view dir);

/// How many frames the battle holds its background reads back.
void SetBattleReadBGWaitCount(int count);
/// A marker of the memory log, which writes nothing.
inline void iOSMemoryLog(std::string_view /*marker*/) {}
// The booked encounter: a tile or event battle (-1 none), and a monster list (no groups: nothing booked).
int& Debug_Encount_TileNo();
ENCOUNT_MONSTER_LIST& dbg_encount_list();
int& dbg_battle_first_attack();

/// The tile (or event battle) of the battle being set up, and whether the party strikes first.
int& Encount_TileNo();
bool& first_attack();

/// Decides the battle of a tile (or event battle) at an hour of the day: the monster party and the first strike.
void SetEncountInfo(int tile, float hour);
/// Books a fixed encounter on a tile; without a list the booked list is emptied.
void SetOrderEncount(int tile, const ENCOUNT_MONSTER_LIST* list);
const ENCOUNT_MONSTER_LIST& get_encount_list();
/// The version record of the map's encounter tables; null until they are read.
const CVersionInfo* GetEncountTileVersionInfo();

/// Fills the monster groups from the booked list, or else from the encounter's; a group whose next monster cannot
/// be made stops there.
void AssignBattleMonster();
/// The guest who fights beside the party in event battles 9009 to 9012.
void AssignBattleNPC();
int is_JoinTHEWendrel();
/// Gives each party member in the party now a combatant record, in party order; nothing more without save data.
void InitBtlPartyParam(CKxSaveData* save, CBattleCharaMan& slots);
/// Direction 0 copies the party record into the battle, 1 the battle into the party record; others do nothing.
void UpdateBtlPartyParam(CKxSaveData* save, CBattleCharaMan& slots, int direction);
/// A monster value that names the party: -1 to -4 a member's maximum HP, -5 to -8 its maximum MP, -9 the hero's
/// stored level + 111; any other value as it is.
int AdjustMonsterParam(int p);
// The challenge records of the optional boss battles, in short flags of the save data.
void PrepareSpecialBattleRecordForBeginBattle();
void UpdateSpecialBattleRecordForBeginRound();
void UpdateSpecialBattleRecordForWin();
void UpdateSpecialBattleRecordForLose();
/// The battle scripts never run skipped.
int IsBattleSkipMode();
void LoadBtlCameraScript(const FileBytePtr& read_buff);
void InitBattleLoop1();
engine::Routine InitBattleLoop2();
/// One frame; not 0 once the battle has ended.
int BattleLoopMain();
void BattleLoopDraw();
void BattleLoopExit();
/// Rebuilds what the battle changed on the main characters; true when it rebuilt something.
bool BuildMainCharaExtData(kxCScene& scene);

}  // namespace kx::kx_battle
