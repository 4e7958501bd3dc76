#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "port/byte_ptr.hpp"
#include "save/item_def.hpp"
#include "save/party_def.hpp"

namespace kx {

/// One record of the item table; docs/formats/party-tables.md has its layout.
struct ITEM_LIST_INFO {
    int16_t unique_no = 0;  // the item number
    uint8_t type1 = 0;      // ITEMTYPE
    uint8_t type2 = 0;      // EQUIPTYPE
    int32_t money_buy = 0;
    int16_t collecter_id = 0;  // above 0 when the item collection counts it
    uint8_t equip_bit = 0;
    uint8_t enable_spend = 0;  // used up by use
    int8_t skill_type = 0;     // SKILL_INDEX_ID
    int8_t souba_hendou = 0;   // how the sell price moves with the number sold
    std::array<uint8_t, ITEMVAL_NUM> effective_value{};
    std::u16string name;           // from the text file
    int16_t action_id = 0;         // used in battle
    int16_t action_id_normal = 0;  // used in the field
    int16_t battle_item_id = 0;
    int16_t seiton_id_aiueo = 0;     // sort id by name
    int16_t seiton_id_syubetsu = 0;  // sort id by kind
    int16_t action_id_equip = 0;
    uint16_t sub_bit = 0;  // ITEMBIT_ bits
    int16_t icon_no = 0;
    int32_t money_sell = 0;

    void Load(BytePtr& p);
};

/// A description that takes over once chapter `progress` has reached step `chapter` or, with `progress` -1, once
/// story flag `chapter` is set.
struct ITEM_MESINFO_FLG {
    int16_t progress = 0;
    int16_t chapter = 0;
    std::u16string comment;
};

struct ITEM_MESINFO {
    int16_t item_no = 0;
    int8_t type = 0;  // ITEMSUBCOMMENT_TYPE
    std::u16string comment;
    std::vector<ITEM_MESINFO_FLG> flag_mesdata;
};

struct ITEM_MODELINFO {
    int16_t item_no = 0;
    std::optional<std::string> model;
    std::array<std::optional<std::string>, 2> model_battle;
};

struct ITEM_EFFECT_VALUE {
    int32_t type = ITEM_EFFECTIVE_NONE;  // of the largest of attack, defence, speed and wisdom
    std::array<int32_t, ITEMVAL_NUM> value{};
    int32_t max_type = 0;
    int32_t max_vol = 0;  // that largest value
};

/// The table of all items. For an item without a record every query gives 0, false or null unless stated.
/// Each load of the base data replaces the records: keep item numbers, never pointers.
namespace itemdata {

constexpr const char* ITEM_MODEL_DATAPATH = "item/";

constexpr int ITEMBIT_CURSE = 1;
constexpr int ITEMBIT_SEIRI = 2;     // goes to the bag when a character's items are tidied
constexpr int ITEMBIT_URIGATAI = 4;  // valuable: the menus ask before it is thrown away
constexpr int ITEMBIT_IMPORTANT = 8;

constexpr int GETITEMNAME_BIT_CAP = 1;
constexpr int GETITEMNAME_BIT_DEFCONV = 2;         // with the definite article
constexpr int GETITEMNAME_BIT_CONV_SGL_INDEF = 4;  // with the indefinite article
constexpr int GETITEM_COMMENT_CRLFOFF = 1;
constexpr int GETITEMTYPE_STR_WEPSKILL = 1;  // name a weapon by its skill line

enum ITEMPARAM_DISPLAYCODE : int32_t {
    IP_CODE_NONE,
    IP_CODE_EQUIPED,
    IP_CODE_EQUIP_ENABLE,
    IP_CODE_EQUIP_DISABLE,
    IP_CODE_ITEM_COMMENT,
    IP_CODE_PARAMVOL,
};

struct ITEMPARAM_DISPLAYDATA {
    int16_t para_type = 0;
    int16_t para_vol = 0;
    int16_t para_vol_sub = 0;
    int16_t code = IP_CODE_NONE;
};

/// Drops everything and loads the records. A missing file leaves the table empty.
void LoadItemListFile(FileBytePtr read_buff);
/// Then loads names, descriptions, models and the name order in the current language, and the battle item file.
void LoadAnalyzeItemString(FileBytePtr buff);

int GetItemListNum();
/// How many items the collection counts.
int GetEnableItemCount();
const ITEM_LIST_INFO* GetItemListInfo(int item_no);
const ITEM_LIST_INFO* GetItemListInfoIndex(int index_no);
const ITEM_MESINFO* GetItemMesInfo(int item_no);
/// No item has any.
inline const ITEMPARAM_DISPLAYDATA* GetItemParamDisplayData(int /*unit_id*/, int /*item_no*/) { return nullptr; }

bool IsExistItem(int item_no);
ITEMTYPE GetItemType(int item_no);
EQUIPTYPE GetItemType2(int item_no);
inline EQUIPTYPE GetWepEquipType(int item_no) { return GetItemType2(item_no); }
SKILL_INDEX_ID GetItemSkillType(int item_no);
int GetItemIconNo(int item_no);
bool IsEnableEquipItem(int item_no);
/// The wear bits, with Tansy's added for a sword that her skills allow.
int IsEquipWeaponItem(int item_no);
/// Not 0 when the character may wear the item.
int CheckEquipItemChara(int item_no, int unit_id);
/// The item's bits that are also in `chk_bit`.
int IsCheckItemBit(int item_no, int chk_bit);
/// True for an important item, which cannot be thrown away.
inline bool IsItemTrush(int item_no) { return IsCheckItemBit(item_no, ITEMBIT_IMPORTANT) != 0; }
inline bool IsItemSort(int item_no) { return IsCheckItemBit(item_no, ITEMBIT_SEIRI) != 0; }
bool IsItemSpend(int item_no);

/// An ITEM_PRICE. `sellnum` is the number of this item sold so far plus one.
int GetItemMoney(int item_no, int buysell, int sellnum);
ITEM_EFFECT_VALUE GetItemEffectiveValue(int item_no);
/// The one value that a piece of equipment shows.
bool GetItemValue(int itemNo, int& num);

/// The id in an ITEM_SEIRI order, or -1.
int GetItemSeitonID(int item_no, int type);
int GetItemNoBySeitonID(int seiri_id, int type);
int GetActionBattleID(int item_no);
int GetActionNormalID(int item_no);
int GetItemNoFromActionID(int action_id);
/// -1 without a record.
int GetBtlItemNo(int item_no);

/// The model of kind `type` (ITEM_MD); `arg_no` picks one of the two battle models. Empties `buff` on failure.
bool GetItemModelInfo(int item_no, int type, std::string& buff, int arg_no);

/// The name with the GETITEMNAME_ bits applied. Both forms leave the text as it was when there is no name.
bool GetItemNameString(int item_no, std::u16string& buff, int bit);
void GetItemNameString(int item_no, std::u16string& itemName);
/// The number by which message texts refer to the item's name.
constexpr int GetItemNameSystemNo(int item_no) { return item_no + 10000; }

// These empty the text on failure.

/// The description that holds at this point of the story.
bool GetItemCommentString(int item_no, std::u16string& buff, int bit);
bool GetItemTypeString(int item_no, std::u16string& buff, int flags);
bool GetItemSubCommentString2(int item_no, std::u16string& buff);
/// The text is always empty.
bool GetItemSubCommentString(int item_no, std::u16string& buff, const std::u16string& addstr, int bit);
inline bool GetItemSubCommentStringType(int /*type*/, std::u16string& /*buff*/, const std::u16string& /*addstr*/,
                                        int /*bit*/) {
    return false;
}

/// Turns each backslash followed by "n" into an ideographic space and returns the new length.
int convert_lcf(std::u16string& buff);

}  // namespace itemdata
}  // namespace kx
