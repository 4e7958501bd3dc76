#pragma once

#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/encount_monsters.hpp"
#include "engine/core/routine.hpp"

namespace kx {
class CKxSaveData;
class kxCScene;
struct KX_CHARA_POINT_LIGHT_INFO;
}  // namespace kx

namespace kx::kx_battle {

inline constexpr int MAINCHARA_NUM = 4;
inline constexpr int KX_BATTLE_SCENE_ENEMY_OFFSET = 128, KX_BATTLE_MONSTER_TOPID = 128;
inline constexpr int KX_BATTLE_MONSTER_NUM = 16;
inline constexpr int KX_BATTLE_EFFECT_SCENE_TOPID = 144, KX_BATTLE_EFFECT_SCENE_NUM = 8;
inline constexpr int MAP_LIGHT_ANIM_OFF = 0, MAP_LIGHT_ANIM_IN = 1, MAP_LIGHT_ANIM_OUT = 2;
// Memory in units of 16 bytes, but for the main stack's bytes.
inline constexpr int EXTMOT_DATA_BUFFSIZE_ALL = 15040;
inline constexpr int EXTMOT_DATA_BUFFSIZE = 1920;
inline constexpr int EXTMOTCOM_DATA_BUFFSIZE = 320;
inline constexpr int BLADE_DATA_BUFFSIZE = 320;
inline constexpr int BATTLE_MAIN_STACK_BUFFER_SIZE = 752640;
inline constexpr int BATTLE_MONSTER_STACK_SIZE = 64;
inline constexpr int BATTLE_READ_BUFFER_SIZE = 106432, BATTLE_READ_BUFFER_OFFSET = 106432;
inline constexpr int DELAY_EFFECT_NUM = 8;
// The tens of the state machine's progress.
inline constexpr int PRG_START_START = 0, PRG_START_WAIT = 10, PRG_START_KEY_INPUT = 20, PRG_BATTLE_LOOP = 30,
                     PRG_BATTLE_LOOP_END = 40, PRG_EVENT_LOOP = 50, PRG_BATTLE_EXIT_ROUND = 60,
                     PRG_MONSTERTEAM_END = 70, PRG_BATTLE_IN = 80, PRG_CHANGE_SKIN = 90, PRG_CHANGE_SKIN2 = 100;

/// A character booked to turn towards the camera; `sceneid` -1 is a free slot.
struct DELAY_EFFECT_INFO {
    int32_t sceneid = -1;
    int32_t count = 0;
};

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

/// Whether a file of `size` bytes fits in the rest of the battle's read stack, taken as `Alloc64` takes it. A file that
/// does not is reported with its path, and the caller leaves it unread.
bool FitsReadStack(std::string_view name, int size);
/// The same for another stack that the battle reads files into.
bool FitsReadStack(const mgCStack& stack, std::string_view name, int size);
/// Whether a file of `size` bytes, which takes `units` of the stack when read, fits in `room` units of a stack that
/// the battle reads files into; reported and refused as above, the report naming the stack as `memory`. A read that
/// keeps no room of its own takes `size` / 16 + 1 units, its bytes and the terminating unit.
bool FitsReadRoom(std::string_view name, int size, int units, int room,
                  std::string_view memory = "the battle's read memory");
/// The units that a file of `size` bytes takes when its read keeps no room of its own.
constexpr int ReadUnits(int size) { return size / 16 + 1; }
/// Whether `name` may be read to the free address of `stack` by a read that keeps no room of its own. A missing
/// file fails at its read, and a stack without a buffer has the file read into a place of its own: both pass.
bool FitsReadAt(const mgCStack& stack, std::string_view name, std::string_view memory = "the battle's read memory");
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
/// The event battle's own step in the command turn; in event battle 9004 it may switch to the event loop.
void _EventBattleStep(kxCScene& scene);
/// The battle scripts never run skipped.
int IsBattleSkipMode();
void LoadBtlCameraScript(const FileBytePtr& read_buff);

// ---- The battle loop ----

/// Makes the maps' table and empties the round results.
void InitInstance();
void ExitInstance();
/// The first entry stage: resets the battle record and makes the main stack.
void InitBattleLoop1();
/// The second entry stage, a step a frame: the party, the monsters, the stacks, managers and map parts; it ends
/// with the data-load task started.
engine::Routine InitBattleLoop2();
/// One frame; 1 once the battle has ended, else 0.
int BattleLoopMain();
void BattleLoopDraw();
/// The final clean-up: stacks, models and effects go, and the AI, messages and slots start clean.
void BattleLoopExit();
/// The clean-up that the state machine runs before the result screens.
void common_battle_exit_func(kxCScene& scene);
/// The battle's scene state machine, one step.
void RunBattleScene(kxCScene& scene);
/// One step of the data-load task.
void BattleInitDataLoadThread(kxCScene& scene);

// The leader change: when the battle changed the party's first living member, the field needs its pack.
/// 0 without a scene or with a controlled character above 4; else 1, and a read is booked when the leader changed.
int CheckBattlePartyLine(kxCScene* scene, FileBytePtr read_adr, int loadbg);
/// Starts the booked read; 1 when it did.
int BeginMainCharaExtLoad();
/// Builds the read pack of the new leader and makes it the controlled character; true when it did. The chain is
/// reset in every case.
bool BuildMainCharaExtData(kxCScene& scene);
/// The new leader after a change, -1 none.
int GetBattleNewPartyTop();

/// What a party member takes back to the field of its battle statuses: deadly poison becomes ordinary poison, the
/// round-bound statuses go, a cursed wearer stays cursed and a member with HP above 0 is not dead.
int64_t FieldStatusAfterBattle(int64_t status, bool cursed, int hp);

// Pre-battle builders.
void StartLoadBgPcExtMot(kxCScene& scene);
void BuildLoadBgPcExtMot(kxCScene& scene, int member);
void BuildLoadBgPcExtMot(kxCScene& scene);
int BuildExtMotionBG(kxCScene& scene, mgCStack& stack, int slot, std::string_view file_name, bool del_mot_info,
                     bool texanm_rebuild);
int BuildEffectInPreBattle(kxCScene& scene);
int BuildBattleEffectInPreBattle(kxCScene& scene);

// ---- Drawing ----

void DrawTargetCursor(kxCScene& scene);
void DrawSceneMessageBtl(kxCScene& scene);
void ResetDrawTarget();
/// Books a character to turn to the camera on the second frame; nothing when the 8 slots are busy.
void AddDelayRotate(int scene_id);
void DelayRotate(kxCScene& scene);
void switchMalgrimBarrier(kxCScene& scene);
/// The target scene ids of the next command that has an actor and an action, at most `size`; the count.
int GetNextTargetList(std::span<int> list, int size);
/// Where the monsters that carry a point light stand: their mean position drawn in by 3%, at twice their mean height.
/// Copies the last such monster's light record; the number of monsters used, 0 (and a zero position) for none.
int GetEnemyStayLightPosition(kxCScene& scene, Vec3& position, KX_CHARA_POINT_LIGHT_INFO& light);
/// The delayed-turn slots; empty once the state machine has dropped them.
std::vector<DELAY_EFFECT_INFO>& DelayEffectList();
/// The proximity fade of a combatant: 0 within its body, rising over the next 5 units to 1.
float ProximityFade(float d, float r, float c);

inline void Dummy(std::string_view /*tag*/) {}
inline void SequenceLog(std::string_view /*tag*/) {}

}  // namespace kx::kx_battle
