#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "save/item_def.hpp"
#include "save/itemdata.hpp"
#include "save/party_def.hpp"
#include "save/party_item_data.hpp"

namespace kx {
class CUserData;
}

/// What the shop windows show about one item, and what they ask of the party about it. One cache serves every window:
/// a window calls GetInfo for its own item before it reads a field. The buy price is that of the shop open when the
/// item was read, so a shop, exchange or sale starts by emptying the cache with Init.
namespace kx::nameShop::sItemInfo {

inline constexpr int NoEquip = 255;

struct Cache {
    int itemId = -1;  ///< -1 while empty
    std::u16string itemName, itemComment;
    int buyMoney = 0;   ///< in the open shop
    int sellMoney = 0;  ///< of the next unit the party sells
    int iconNo = 0;
    std::string iconName;
    ITEMTYPE itemType = ITEMTYPE_NONE;
    std::uint8_t equipType = 0;  ///< the weapon's EQUIPTYPE
    int equipItem = -1;          ///< the EQUIP_ITEM place, -1 for anything that is not worn
    bool IsImportant = false, IsValuable = false, IsCurse = false;
    ITEM_EFFECT_VALUE effectValue;
};

/// Empties the cache. The party is always that of the active save data.
void Init();
void Term();
/// The cached item's fields.
const Cache& info();
CUserData& pUserMan();
CPartyItemData& pPartyItemData();
/// The bag's entries.
std::span<USER_ITEM_DATA> bagTbl();

/// Reads `item` into the cache; false, reading nothing, when it is cached already and `reset` is not set.
bool GetInfo(int item, bool reset = false);
/// Whether the cached item is worn at all.
bool IsEquip();
inline int GetItemID() { return info().itemId; }
inline int Attack() { return info().effectValue.value[ITEMVAL_ATK]; }
inline int Defense() { return info().effectValue.value[ITEMVAL_DEF]; }
inline int Speed() { return info().effectValue.value[ITEMVAL_SPD]; }
inline int Iq() { return info().effectValue.value[ITEMVAL_IQ]; }

// `item` below 1 stands for the cached item; `unit` is a character id, or kBagHolder where the bag is allowed.
int GetPartyItemNum(int unit, int item = 0);
bool CanPartyEquip(int unit, int item = 0);
bool IsPartyEquip(int unit, int item = 0);
/// The item worn in the place of an ITEMTYPE; -1 for a type that is not worn.
int GetPartyEquipItem(int unit, int itemType);
/// The bag takes anything; a member holds at most twelve items.
bool CanPartyHave(int unit, int item, int add);

}  // namespace kx::nameShop::sItemInfo
