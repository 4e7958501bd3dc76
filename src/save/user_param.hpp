#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "battle/ai/action_def.hpp"
#include "save/itemdata.hpp"
#include "save/party_def.hpp"
#include "save/party_item_data.hpp"
#include "save/person_status_param.hpp"

namespace kx {

class CKxSaveData;

/// The reordering of a character's list that equipping has left to do.
struct EQUIP_SORT {
    int32_t Chr_ID = 0;
    int32_t PurgeItemListID = 0;  // the slot to move
    int32_t EquipNum = 0;         // how many places are worn
    int32_t EquipReload = 0;      // EQUIP_RELOAD_ON while it is to do
};

struct _ACTION_SUBINFO {
    int32_t item_spend_check = 0;
    ITEM_EFFECT_VALUE item_value;
};

/// Small party utilities. Those that take no record work on the party of the active save root.
namespace user_param {

constexpr int ITEM_NULL = 0;
constexpr int EQUIP_OFF = -1;
constexpr int EQUIP_RELOAD_OFF = 0;
constexpr int EQUIP_RELOAD_ON = 1;

// Healing options.
constexpr int UNIT_PARAM_RCV_HP = 1;  // also revives
constexpr int UNIT_PARAM_RCV_MP = 2;
constexpr int UNIT_PARAM_RCV_STS = 4;
constexpr int UNIT_PARAM_RCV_INN = 8;  // HP and MP of the living only
constexpr int UNIT_PARAM_RCV_RECOVER_HP1 = 16;
constexpr int UNIT_PARAM_RCV_RECOVER_HPHALF = 32;
constexpr int UNIT_PARAM_RCV_ALL = 7;

constexpr int AI_PARAM_ACTION_LIST_MAX = 196;

/// The actions that the battle AI may choose from for one member.
struct KX_AI_PARAM {
    int32_t action_num = 0;
    std::array<int32_t, AI_PARAM_ACTION_LIST_MAX> action_id{};
    std::array<int16_t, AI_PARAM_ACTION_LIST_MAX> use_item_no{};       // the item that the action uses
    std::array<int16_t, AI_PARAM_ACTION_LIST_MAX> use_have_item_no{};  // and its slot
};

/// The built-in names, at language * 4 + character id.
extern const std::array<std::u16string_view, 40> main_chara_name;
/// The swords that Tansy's skills can open to her.
extern const std::array<int, 19> CheckTansyEnableSwordTbl;

/// The first of `num` entries with the item, or null.
USER_ITEM_DATA* SearchUSER_ITEM_DATA(int item_no, std::span<USER_ITEM_DATA> top, int num);
/// The first empty one of `num` entries, cleared, or null.
USER_ITEM_DATA* SpaceUSER_ITEM_DATA(std::span<USER_ITEM_DATA> top, int num);
inline void SwapUSER_ITEM_DATA(USER_ITEM_DATA& src, USER_ITEM_DATA& des) { std::swap(src, des); }
inline void SwapUSER_PERSON_ITEM_DATA(USER_PERSON_ITEM_DATA& src, USER_PERSON_ITEM_DATA& des) { std::swap(src, des); }

// Conversions; -1 for none.

/// An item's effect type to the KX_PERSON parameter.
int convert_userparam_voltype(int effective_type);
/// An equipment place to the KX_PERSON parameter shown while it is empty.
int equip_param_convert(int equip_type);
/// An ITEMTYPE to its equipment place.
int equip_type_convert(int item_src_type);
/// An item number to its equipment place.
int equip_type_convert2(int item_no);
inline float Get2ValueRate(COMMON_GAGE_INT cgi) { return KX_PERSON_STATUS_PARAM::Get2ValueRate(cgi); }

const EQUIP_SORT& Equip_Sort();
void EquipSort_InitStruct();
/// Notes that the item pushed into slot `now` is to move up behind the worn items.
void PrintNowEquipList(int cid, int now, int now_set);
/// Carries that out, once.
void ItemListReload();

/// Heals a member by the UNIT_PARAM_RCV_ bits. A worn cursed item brings the curse back.
void HealPartyAllParam(int unit_id, int recv_option);
void HealPartyAllParamAll(int recv_option);

/// The hero is never cursed unless `p1_check_off` is set.
bool NowCurseEquip(int unit_id, int equip_type, bool p1_check_off);
/// The number of cursed items worn.
int NowCurseEquipAll(int unit_id);
/// Whether a living member is poisoned.
bool CheckPartyPoisonStatus();

int GetPartyMoney();
int CheckNowPartyExistNum();
int CheckPartyExistNumOnSaveData(const CKxSaveData& svd);
bool CheckCharaNowParty(int unit_id);
/// As `CUserData::GetPartyOrder`; `livecheck` is not read.
int GetPartyCharaID(int no, int livecheck = 0);
/// By party position.
int GetPartyHp(int no);
/// True when nobody alive stands at position 0..3.
bool CheckPartyStatus(int no);
/// The first living member, or 0.
int GetPartyLiveTop();
int GetPlayerLiveNum();

/// By party position: none for an empty one, the empty text outside 0..3.
std::optional<std::u16string> GetCharacterPartyName(int party_id);
/// By character id: the empty text outside 0..3.
std::u16string GetNameregistUnit(int unit_id);

/// Fills the characters' lists from one of two built-in patterns.
void DebugGetItem(CPartyItemData& itemman, int patturnNo);

// Levels and actions (user_param_actions.cpp). No list is written beyond its end.

/// Sets a character up from scratch at level `lv` as shown, healed and with the spells of that level.
void PlayerLevelUp(int unit_id, int lv);
/// Learns the actions of one type that the level allows, lists the new ones and returns their number.
int CheckUserActMagicTable(int cid, KX_PERSON_STATUS_PARAM* chara_info, std::span<int> action_id, ACTION_TYPE type);
/// Lists the actions that become stronger at `level` as shown.
int CheckPowerupUserAct(int cid, int level, std::span<int> powerup_action_table, int powerup_action_table_num,
                        ACTION_TYPE type);
/// Lists, from `arg_ofs` on, the actions that the character can use in a scene, zero-fills up to `num` entries and
/// returns their number. `ACTION_TYPE::NONE` takes every type.
int GetUseableActMagicList(int chara_id, ACTION_RADIUS use_scene, std::span<int> arg_tbl, int arg_ofs, int num,
                           ACTION_TYPE action_Type, bool now_equip_check);
bool _check_sameinfo(std::span<const int> tbl, int arg_ofs, int total, int target);
/// Fills the table and returns the number of actions; `tactics` is not read.
int GetPlayerAiActionParam(int unit_id, KX_AI_PARAM& ai_table, int tactics, bool useItem);

}  // namespace user_param
}  // namespace kx
