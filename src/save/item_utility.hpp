#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "save/item_def.hpp"
#include "save/party_item_data.hpp"

namespace kx {

/// What the touch menus ask about the items of the active party.
namespace ItemUtility {

// Sprite names.
std::string_view GetIconNameByItemType(int itemType);
std::string_view GetIconNameByItemNo(int itemNo);
constexpr std::string_view GetEquipIconName() { return "_iconEquip"; }
std::string_view GetIconNameByEffect(int actEffType);

bool IsEquip(int unitId, int itemListIndex);
/// The EQUIPTYPE of the worn weapon.
int GetEquipType(int unitId);

/// Sorts the bag.
int HUKURO_SEIRI_EXE(int hukuroSeiriType);
/// Lists the bag's stacks of these types, or all of them, as far as `dst` has room; returns how many it wrote.
int HUKURO_SHIBORIKOMI_EXE(std::span<PARTYBAG_USER_ITEM_DATA> dst, std::optional<std::span<const ITEMTYPE>> targetType);
/// Counts the bag's stacks by ITEMTYPE. Does nothing to a table that lacks a place for each type.
void HUKURO_SHIBORIKOMI_GET_NUM_EXE(std::span<int> typeNum);
/// Lists the items of the member at a party position; `pickupNum` is not read.
int GetUserItemDataForPass(std::span<PICKUP_ITEMINFO> list, int playerIndex, int pickupNum);

template <class T = PARTYBAG_USER_ITEM_DATA>
std::vector<T> DimCreate(int length) {
    return std::vector<T>(std::max(length, 0));
}
/// Copies up to `srcLength` entries and returns how many.
int DimCopy(std::span<USER_ITEM_DATA> dst, std::span<const USER_ITEM_DATA> src, int srcLength);

void DebugPrintFukuro();
void DebugPrintITEMDATA(std::span<const USER_ITEM_DATA> dat);

}  // namespace ItemUtility

namespace ItemParamUtility {

bool IsArms(int item_no);

}  // namespace ItemParamUtility
}  // namespace kx
