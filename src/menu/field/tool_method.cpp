/*
 * Turns a place on the tools screen into a character and an item, then works out buttons, curse
 * states and changes from the two. The screen speaks in party orders and the party record in
 * character ids, so the methods that read a member's slot begin with UnitOf and go on through
 * ItemAt, CanEquip and IsWorn. Those helpers answer a negative unit or a slot out of range with 0
 * or false, which lets callers chain them without tests of their own. The button rows come from
 * the tables in the class; the code here picks the row.
 */
#include "menu/field/tool_method.hpp"

#include <algorithm>

#include "app/field/kx_main_save.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

constexpr int kBag = 4;             // the bag, as the item command names holders
constexpr int kAimedBagItem = 228;  // a bag item that is always aimed at one member
constexpr int kSlots = CPartyItemData::kSlotCount;

CUserData& User() { return kx_main::SaveData().UserData; }

/// The member's character id, or -1 for the bag or an empty place.
int UnitOf(int charIndex) {
    return GUIUtility::IsPlayerIndex(charIndex) ? GUIUtility::GetUnitIDByOrder(charIndex) : -1;
}

// 0 stands for a place that cannot be read. Callers test for more than 0, so an empty slot and a
// bad index come out alike.
int ItemAt(int unit, int insideIndex) {
    if (unit < 0 || insideIndex < 0 || insideIndex >= kSlots) return 0;
    return User().PartyItemData.GetItemListNo(unit, insideIndex);
}

bool CanEquip(int unit, int item) { return unit >= 0 && item > 0 && itemdata::CheckEquipItemChara(item, unit) != 0; }

bool IsWorn(int unit, int insideIndex) {
    return unit >= 0 && insideIndex >= 0 && insideIndex < kSlots && User().CheckEquipListNo(unit, insideIndex);
}

// Counts the places that hold a button, wherever they stand. The NoHave row of
// equipmentButtonStyle is None, Through, None: the count is 1 although its button stands in place
// 1.
int CountButtons(const ToolMethod::Buttons& buttons) {
    return static_cast<int>(std::ranges::count_if(buttons, [](auto b) { return b != ToolMethod::ButtonType::None; }));
}

}  // namespace

int ToolMethod::GetToolButtonStyle(int charIndex, int insideIndex, Buttons& setButtons) const {
    if (charIndex > 3) {
        setButtons = fieldToolButtonStyleForBag;
        return CountButtons(setButtons);
    }
    const int unit = UnitOf(charIndex);
    const int item = ItemAt(unit, insideIndex);
    // Disequipable also covers an empty slot and an empty party place, since CanEquip is false for
    // both. A living member's worn item reads row [0][0], Use, UnEquip, Pass, and gives 3; a dead
    // member's item that cannot be worn reads [1][2] and gives 1, Pass alone.
    ToolButtonStatus status = ToolButtonStatus::Disequipable;
    if (CanEquip(unit, item))
        status = IsWorn(unit, insideIndex) ? ToolButtonStatus::EquipableEquiped : ToolButtonStatus::EquipableNoEquip;
    const bool dead = unit < 0 || User().GetHp(unit) < 1;
    setButtons = fieldToolButtonStyle[dead ? 1 : 0][static_cast<int>(status)];
    return CountButtons(setButtons);
}

int ToolMethod::GetEquipmentButtonStyle(int charIndex, int insideIndex, Buttons& setButtons) const {
    if (charIndex > 3) return 0;
    const int unit = UnitOf(charIndex);
    EquipmentButtonStatus status = EquipmentButtonStatus::NoHave;
    if (insideIndex >= 0 && CanEquip(unit, ItemAt(unit, insideIndex)))
        status = IsWorn(unit, insideIndex) ? EquipmentButtonStatus::Equiped : EquipmentButtonStatus::NoEquip;
    setButtons = equipmentButtonStyle[static_cast<int>(status)];
    return CountButtons(setButtons);
}

ToolMethod::ButtonPassType ToolMethod::GetButtonPassType(int charIndex, int insideIndex) const {
    if (charIndex > 3) return ButtonPassType::Add;
    // A slot out of range counts as empty here and gives Pass.
    return ItemAt(UnitOf(charIndex), insideIndex) > 0 ? ButtonPassType::Exchange : ButtonPassType::Pass;
}

ToolMethod::EquipInfo ToolMethod::GetItemEquipInfo(int charIndex, int insideIndex) const {
    const int unit = UnitOf(charIndex);
    const int item = ItemAt(unit, insideIndex);
    if (!CanEquip(unit, item)) return EquipInfo::None;
    // The curse is asked about for a worn item alone: a cursed one that is still off reports
    // NoEquipNoCurse.
    if (!IsWorn(unit, insideIndex)) return EquipInfo::NoEquipNoCurse;
    return kx_menu_sub::IsCheckItemCurse(CHK_CURSE_PLAYER, unit, item) ? EquipInfo::EquipCurse
                                                                       : EquipInfo::EquipNoCurse;
}

bool ToolMethod::IsEquipedTargetInsideIndexItem(int charIndex, int insideIndex) const {
    return IsWorn(UnitOf(charIndex), insideIndex);
}

bool ToolMethod::IsCursedPlayerCarryItem(int charIndex, int insideIndex) const {
    const int unit = UnitOf(charIndex);
    const int item = ItemAt(unit, insideIndex);
    return item > 0 && kx_menu_sub::IsCheckItemCurse(CHK_CURSE_PLAYER, unit, item) != 0;
}

bool ToolMethod::CanTargetPlayerIndexBeCursed(int charIndex) const {
    return CanTargetPlayerIDBeCursed(GUIUtility::GetUnitIDByOrder(charIndex));
}

bool ToolMethod::EquipPlayerCarryItem(int charIndex, int insideIndex) const {
    const int unit = UnitOf(charIndex);
    // The record's two calls report success differently: EquipItem by a result of 0 or more,
    // RemoveEquip by exactly 1.
    return unit >= 0 && ItemAt(unit, insideIndex) > 0 && User().EquipItem(unit, insideIndex) >= 0;
}

bool ToolMethod::UnEquipPlayerCarryItem(int charIndex, int insideIndex) const {
    const int unit = UnitOf(charIndex);
    return unit >= 0 && insideIndex >= 0 && insideIndex < kSlots && User().RemoveEquip(unit, insideIndex) == 1;
}

bool ToolMethod::UnEquipAndEquipPlayerCarryItem(int charIndex, int insideIndex) const {
    const int unit = UnitOf(charIndex);
    // With a negative place nothing is taken off. The result returned is that of the wearing
    // alone.
    const int place = user_param::equip_type_convert2(ItemAt(unit, insideIndex));
    if (unit >= 0 && place >= 0) User().RemoveEquipType(unit, place);
    return EquipPlayerCarryItem(charIndex, insideIndex);
}

int ToolMethod::ExchangePlayerCarryItem(int charIndex, int insideIndex, int toCharIndex, int toInsideIndex,
                                        int& exchange) const {
    // Orders above 3 become the bag's number and the others a character id, the form in which
    // item_exchange_mesno takes both ends.
    const auto holder = [](int order) { return order > 3 ? kBag : GUIUtility::GetUnitIDByOrder(order); };
    const int source = holder(charIndex);
    PICKUP_ITEMINFO item;
    if (source == kBag) {
        const auto bag = User().PartyItemData.Bag();
        // An index past the bag's end leaves item as it was constructed, and the message call
        // still gets it.
        if (insideIndex >= 0 && insideIndex < static_cast<int>(bag.size())) {
            item.item_no = static_cast<int16_t>(bag[static_cast<size_t>(insideIndex)].item_no);
            item.list_pos = static_cast<int16_t>(insideIndex);
        }
    } else if (source >= 0) {
        User().GetPersonItemInfoPos(source, insideIndex, item);
    }
    return fldcmd_item::item_exchange_mesno(source, item, holder(toCharIndex), toInsideIndex, exchange);
}

ToolMethod::ToolUseTarget ToolMethod::GetItemUseTargetInfo(int charIndex, int itemNo) const {
    if (charIndex == kBag && itemNo == kAimedBagItem) return ToolUseTarget::ToPlayer;
    const ACTION_DATA* const action = btl_act::bactGetActionData(itemdata::GetActionNormalID(itemNo));
    if (action && action->direction == TARGET_DIR::SIDE && action->range == TARGET_RANGE::ONE)
        return ToolUseTarget::ToPlayer;
    return ToolUseTarget::None;
}

bool ToolMethod::IsDisplayDisposeItemButton(int charIndex) const {
    const int unit = UnitOf(charIndex);
    if (unit < 0) return false;
    int carried = 0, worn = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Empty slots are passed over before the worn test, so worn cannot exceed carried. With 5
        // items carried and 2 worn the difference is 3 and the button shows; with 3 of 3 worn it
        // does not.
        if (ItemAt(unit, slot) <= 0) continue;
        ++carried;
        worn += IsWorn(unit, slot);
    }
    return carried - worn > 0;
}

}  // namespace kx
