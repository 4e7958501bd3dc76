#pragma once

#include "arena/monster_owner.hpp"
#include "battle/core/data/event_battle_info.hpp"
#include "battle/core/data/spell_color.hpp"
#include "battle/core/monster_habitat.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/core/monster_param.hpp"
#include "port/byte_ptr.hpp"

namespace kx {
class CBattleMotionParam;
class CMonsterTeamInfoEx;
}  // namespace kx

/// The battle's tables, which live for the whole game, and the vocabulary of names and numbers the battle shares.
namespace kx::kx_battle_data {

inline constexpr const char* BTL_DATAPACK_FILEPATH = "chara/battle.pac";
inline constexpr const char* BTL_MONSTER_ENCOUNT_FILENAME = "TileData_10.bin";
inline constexpr const char* BTL_MONSTER_ENCOUNT_FILEPATH = "bin_ext/TileData_10.bin";
inline constexpr const char* BTL_MONSTER_ID_FILEPATH = "btl_monster_id_6.bin";
inline constexpr const char* BTL_MONSTER_MEM_FILEPATH = "mons_mem.txt";
inline constexpr const char* BTL_MOTION_PARAM_FILEPATH = "btl_motion_8.bin";
inline constexpr const char* BTL_MONSTER_PARAM_FILEPATH = "btl_monster_param_10.bin";
inline constexpr const char* BTL_ACTION_DEF_FILEPATH = "btl_action_def_18.bin";
inline constexpr const char* BTL_MONSTER_TEAM_EX_FILEPATH = "btl_monster_team_ex_5.bin";
inline constexpr const char* BTL_MONSTER_TECH_FILEPATH = "mos_tec_6.bin";
inline constexpr const char* BTL_MONSTER_OWNER_FILEPATH = "mos_owner_1.bin";
inline constexpr const char* BTL_MONSTER_HABITAT_FILEPATH = "Habitat_2.bin";
inline constexpr const char* BTL_MONSTER_SLAY_LIST_FILEPATH = "bin_ext/slay_monster_list_3.bin";
inline constexpr const char* BTL_EVENT_BATTLE_INFO_FILEPATH = "btl_eventinfo.bin";
inline constexpr const char* BTL_MONS_SPELL_COLOR_FILEPATH = "btl_splcolor.bin";

// The sizes that the files are laid out for, in bytes; a larger one is read all the same.
inline constexpr int BTL_MONSTER_ID_BUFFSIZE = 81920;
inline constexpr int BTL_MONSTER_MEM_TABLE_NUM = kx::BTL_MONSTER_MEM_TABLE_NUM;
inline constexpr int BTL_ACTION_PARAM_BUFFSIZE = 43008;
inline constexpr int BTL_MONSTER_PARAM_BUFFSIZE = 98304;
inline constexpr int BTL_MONSTER_TEAM_EX_BUFFSIZE = 16384;
inline constexpr int BTL_MONSTER_TECH_FILESIZE = 40960;
inline constexpr int BTL_MONSTER_OWNER_FILESIZE = 4096;
inline constexpr int BTL_MONSTER_HABITAT_FILESIZE = 4096;
inline constexpr int BTL_MONSTER_ENCOUNT_FILESIZE = 30720;
inline constexpr int BTL_MONSTER_SLAY_LIST_FILESIZE = 137216;
inline constexpr int BTL_EVENT_BATTLE_INFO_FILESIZE = 1024;
inline constexpr int BTL_MONS_SPELL_COLOR_FILESIZE = 1024;

// Unit ids: the first of each range, and the party.
inline constexpr int BTL_CHR_ID_UNKNOWN = -1;
inline constexpr int BTL_CHR_TOPID_MONSTER = 100;
inline constexpr int BTL_CHR_TOPID_MONSTER_EX = 500;
inline constexpr int BTL_CHR_TOPID_ANIMAL = 601;
inline constexpr int BTL_CHR_TOPID_SPECIAL = 801;
inline constexpr int BTL_CHR_TOPID_NPC = 901;
inline constexpr int BTL_CHR_TOPID_HERO = 1000;
inline constexpr int BTL_CHR_ENDID_HERO = 1003;
inline constexpr int BTL_CHR_ID_PLAYER = 1000, BTL_CHR_ID_BRUMO = 1001, BTL_CHR_ID_TANSY = 1002,
                     BTL_CHR_ID_ORVEL = 1003;
inline constexpr int BTL_SCENE_ID_PLAYER = 0, BTL_SCENE_ID_BRUMO = 1, BTL_SCENE_ID_TANSY = 2, BTL_SCENE_ID_ORVEL = 3;

inline constexpr int KX_ACTION_ESC_NORMAL = 0, KX_ACTION_ESC_TURN = 1, KX_ACTION_ESC_NIGE_TURN = 2,
                     KX_ACTION_ESC_NIGE_LOOP = 3;
inline constexpr int KX_ACTION_FRM_WAIT = 0, KX_ACTION_FRM_STEP = 2, KX_ACTION_FRM_IMPACT = 4, KX_ACTION_FRM_BACK = 6,
                     KX_ACTION_FRM_END = 8;
inline constexpr int KX_ACTION_FRM_ATK_MOTION = 0, KX_ACTION_FRM_BACK_MOTION = 1, KX_ACTION_FRM_MOVE_START = 2,
                     KX_ACTION_FRM_MOVE_END = 3, KX_ACTION_FRM_BACK_START = 4, KX_ACTION_FRM_BACK_END = 5,
                     KX_ACTION_FRM_END_WAIT = 6;
// Flags of a motion parameter record.
inline constexpr int BTL_MPRM_FLAG_CENTER = 1, BTL_MPRM_FLAG_METAL_SE = 2, BTL_MPRM_FLAG_IMPACT_ROT = 4,
                     BTL_MPRM_FLAG_CLIP_OFF = 8, BTL_MPRM_FLAG_RESET_PUT = 16;

inline CMonsterID& btlMonsterID() { return engine::Immortal<CMonsterID>(); }
inline CMonsterParam& btlMonsterParam() { return engine::Immortal<CMonsterParam>(); }
inline CMonsterOwner& btlMonsterOwner() { return engine::Immortal<CMonsterOwner>(); }
inline CMonsterHabitat& btlMonsterHabitat() { return engine::Immortal<CMonsterHabitat>(); }
inline CEventBattleInfo& btlEventInfo() { return engine::Immortal<CEventBattleInfo>(); }
inline CMonsSpelColorInfo& btlSplColor() { return engine::Immortal<CMonsSpelColorInfo>(); }
CBattleMotionParam& btlActParam();
CMonsterTeamInfoEx& btlMonsterTeamInfoEx();

/// Reads the battle's fixed tables at base-data load, in their order, through the one read buffer: the event
/// battles, spell colours, motion parameters, monster models and memory list, monster parameters and names, team
/// data, habitats, arena owners, field monster names, action data and names, action messages and monster techniques.
/// A file that cannot be read leaves its table as it was. Nothing for a null buffer.
void LoadEnemyDataFile(const FileBytePtr& buffer);

}  // namespace kx::kx_battle_data
