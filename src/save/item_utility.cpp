/*
 * Answers menu questions by combining the party's stacks from the current save data with the item
 * table. Sorting and equipment checks are passed on to the user data, while the bag filters walk
 * the stacks here through ForEachStack. Nothing is cached, so each call sees the bag as it is at
 * that moment.
 */
#include "save/item_utility.hpp"

#include "app/field/kx_main_save.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "port/debug.hpp"
#include "save/itemdata.hpp"
#include "text/desc/msg_utility.hpp"

namespace kx::ItemUtility {
namespace {

// Indexed by ITEMTYPE, so the order must follow that enumeration.
constexpr std::array<std::string_view, ITEMTYPE_NUM> ITEM_ICON_SPRITE_NAME = {
    "_air",        "_iconArms",      "_iconArmor",   "_iconShield",
    "_iconHelmet", "_iconAccessory", "_iconYakusou", "_iconImportant"};

CUserData& Party() { return kx_main::SaveData().UserData; }

void ForEachStack(std::span<const USER_ITEM_DATA> stacks, auto visit) {
    // Empty slots are skipped but still counted, so `visit` gets the real slot index.
    for (int index = 0; index < engine::Count(stacks); ++index) {
        if (stacks[index].item_no > 0) visit(stacks[index], index);
    }
}

}  // namespace

std::string_view GetIconNameByItemType(int itemType) {
    // A type outside the table gets the sprite of ITEMTYPE_NONE, "_air".
    return ITEM_ICON_SPRITE_NAME[engine::HasIndex(ITEM_ICON_SPRITE_NAME, itemType) ? itemType : ITEMTYPE_NONE];
}

std::string_view GetIconNameByItemNo(int itemNo) { return GetIconNameByItemType(itemdata::GetItemType(itemNo)); }

std::string_view GetIconNameByEffect(int actEffType) { return MagicSpellUtility::GetIconName(actEffType); }

bool IsEquip(int unitId, int itemListIndex) { return Party().CheckEquipListNo(unitId, itemListIndex); }

int GetEquipType(int unitId) { return Party().CheckSwordType(unitId); }

int HUKURO_SEIRI_EXE(int hukuroSeiriType) { return Party().SeiriHukuro(hukuroSeiriType); }

int HUKURO_SHIBORIKOMI_EXE(std::span<PARTYBAG_USER_ITEM_DATA> dst,
                           std::optional<std::span<const ITEMTYPE>> targetType) {
    int count = 0;
    ForEachStack(Party().PartyItemData.Bag(), [&](const USER_ITEM_DATA& stack, int index) {
        // No list at all means every type, whereas an empty list matches nothing.
        const bool wanted = !targetType || std::ranges::count(*targetType, itemdata::GetItemType(stack.item_no)) > 0;
        // The bag index is stored with the stack so that a filtered row can be traced back to its
        // slot. Once `dst` is full, further matches are dropped and not counted.
        if (wanted && count < engine::Count(dst)) dst[count++] = {stack, index};
    });
    return count;
}

void HUKURO_SHIBORIKOMI_GET_NUM_EXE(std::span<int> typeNum) {
    if (typeNum.size() < ITEMTYPE_NUM) return;
    std::ranges::fill(typeNum, 0);
    ForEachStack(Party().PartyItemData.Bag(),
                 [&](const USER_ITEM_DATA& stack, int) { ++typeNum[itemdata::GetItemType(stack.item_no)]; });
}

int GetUserItemDataForPass(std::span<PICKUP_ITEMINFO> list, int playerIndex, int /*pickupNum*/) {
    // `playerIndex` is a place in the party order and must be turned into a character first.
    return Party().GetPersonItemInfo(Party().GetPartyOrder(playerIndex), list, engine::Count(list));
}

int DimCopy(std::span<USER_ITEM_DATA> dst, std::span<const USER_ITEM_DATA> src, int srcLength) {
    // Limits the count to both spans, and a negative length to 0: asking for 99 from 10 entries
    // into room for 4 copies 4.
    const int count = std::clamp(srcLength, 0, std::min(engine::Count(dst), engine::Count(src)));
    std::copy_n(src.begin(), count, dst.begin());
    return count;
}

void DebugPrintFukuro() {
    ForEachStack(Party().PartyItemData.GetItemAdrHukuro(), [](const USER_ITEM_DATA& stack, int index) {
        Debug::Log(index, ":", stack.item_no, ":(", stack.num, ")");
    });
}

void DebugPrintITEMDATA(std::span<const USER_ITEM_DATA> dat) {
    ForEachStack(dat, [](const USER_ITEM_DATA& stack, int index) {
        Debug::Log(index, ":", MsgUtility::GetNameStringForItem(stack.item_no), "(", stack.item_no, "):num(", stack.num,
                   ")");
    });
}

}  // namespace kx::ItemUtility

// An item without a record has type ITEMTYPE_NONE and so is not a weapon.
bool kx::ItemParamUtility::IsArms(int item_no) { return itemdata::GetItemType(item_no) == ITEMTYPE_WEP; }
