/*
 * Turns picked-up items into list entries and draws those entries as rows, once for what a member
 * wears and once for what could be worn. Data goes in two steps: SetListDataOne copies a
 * PICKUP_ITEMINFO into a ListItemOne, and the SetUI and SetTactics methods later read that entry
 * back from its page to set the label, the icon and the panel values. In both lists a missing
 * entry or a negative item number gives a blank row, while item 0 counts as a real entry.
 */
#include "menu/field/equipment_list_pages.hpp"

#include "save/item_utility.hpp"
#include "save/itemdata.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx {
namespace {

/// Copies a listed item into a row's entry; false for an entry or a source of another kind.
bool CopyEntry(ListDataOne* orginalDat, const std::any& source, bool worn(const PICKUP_ITEMINFO&)) {
    ListItemOne* const entry = dynamic_cast<ListItemOne*>(orginalDat);
    // The pointer form of any_cast gives null on another type instead of throwing, so a mismatch
    // ends in false with the entry untouched.
    const PICKUP_ITEMINFO* const item = std::any_cast<PICKUP_ITEMINFO>(&source);
    if (!entry || !item) return false;
    entry->item_no = item->item_no;
    entry->itemType = itemdata::GetItemType(item->item_no);
    entry->optValue = item->item_no;
    entry->optIndex = item->list_pos;
    entry->equip = worn(*item);
    return true;
}

const ListItemOne* EntryAt(const ListPageOne* dat, int dataIndex) {
    // A null page and an index at or past totalDataNum both give null, as does an entry of another
    // kind. The result is a bare pointer that keeps nothing alive, so use it only while the page
    // holds the entry.
    const Ref<ListDataOne> data = dat && dataIndex < dat->totalDataNum ? dat->GetData(dataIndex) : nullptr;
    return dynamic_cast<const ListItemOne*>(data.get());
}

/// The row's panel values: the item and its place among the member's items.
void StoreRowValues(UIAreaItemPanelRadioButton& area, int dataIndex, const ListItemOne& entry) {
    if (engine::HasIndex(area.listItemsOpt, dataIndex))
        area.listItemsOpt[static_cast<size_t>(dataIndex)] = entry.item_no;
    if (engine::HasIndex(area.listItemsIndex, dataIndex))
        area.listItemsIndex[static_cast<size_t>(dataIndex)] = entry.optIndex;
}

/// What a worn place shows; returns whether the row holds an entry at all.
bool ShowWorn(engine::UILabel* label, engine::UISprite* icon, const ListItemOne* entry) {
    // A true result guarantees a non-null entry, and the caller dereferences it on that ground.
    // Item 0 gets past this test.
    if (!entry || entry->item_no < 0) {
        if (label) label->set_text(u"");
        if (icon) icon->object().set_active(false);
        return false;
    }
    if (label)
        label->set_text(GUIUtility::IsValidNameItemID(entry->item_no) ? MsgUtility::GetNameStringForItem(entry->item_no)
                                                                      : std::u16string(MsgUtility::MarkNone));
    if (icon) {
        icon->spriteName = std::string(ItemUtility::GetEquipIconName());
        icon->object().set_active(true);
    }
    return true;
}

}  // namespace

// What a member wears.

bool CharacterEquipmentList::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                            int /*currentIndex*/) {
    // Any nonzero equip counts as worn here, whereas the list of wearable items takes only 1: an
    // item with equip 2 would be marked worn here and not there.
    return CopyEntry(orginalDat, getDat(getDatIndex), [](const PICKUP_ITEMINFO& item) { return item.equip != 0; });
}

bool CharacterEquipmentList::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea,
                                                             ListItemTag& listItemTag, const ListPageOne* dat,
                                                             int dataIndex) {
    const ListItemOne* const entry = EntryAt(dat, dataIndex);
    if (ShowWorn(engine::EntryOr(listItemTag.textList, Text_Name).get(),
                 engine::EntryOr(listItemTag.spriteList, Sprite_Icon).get(), entry))
        StoreRowValues(setArea, dataIndex, *entry);
    return true;
}

void CharacterEquipmentList::SetTacticsEquipmentFromListPageData(std::span<const Link<PrefabChildTag>> childRows,
                                                                 const ListPageData& dat, int pageNo) {
    const Ref<ListPageOne> page = dat.GetPage(pageNo);
    // The row number doubles as the entry index, and a null row is skipped without closing the
    // gap: with row 2 missing, row 3 still shows entry 3. A missing page reaches the rows as null
    // and blanks each one.
    for (int row = 0; row < engine::Count(childRows); ++row)
        if (const Link<PrefabChildTag>& child = childRows[static_cast<size_t>(row)])
            SetTacticsEquipmentFromListDataOne(*child, page.get(), row);
}

void CharacterEquipmentList::SetTacticsEquipmentFromListDataOne(const PrefabChildTag& child, const ListPageOne* dat,
                                                                int dataIndex) {
    ShowWorn(GetItemNameUILabel(child).get(), GetItemIconUISprite(child).get(), EntryAt(dat, dataIndex));
}

Link<engine::UILabel> CharacterEquipmentList::GetItemNameUILabel(const PrefabTagBase& row) {
    return engine::EntryOr(row.textList, Text_Name);
}

Link<engine::UILabel> CharacterEquipmentList::GetSemicolonUILabel(const PrefabTagBase& row) {
    return engine::EntryOr(row.textList, Text_Semicolon);
}

Link<engine::UISprite> CharacterEquipmentList::GetItemIconUISprite(const PrefabChildTag& row) {
    return engine::EntryOr(row.spriteList, Sprite_Icon);
}

// What a member could wear.

bool CharacterEquipableItemListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat,
                                                    int getDatIndex, int /*currentIndex*/) {
    return CopyEntry(orginalDat, getDat(getDatIndex), [](const PICKUP_ITEMINFO& item) { return item.equip == 1; });
}

bool CharacterEquipableItemListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea,
                                                                     ListItemTag& listItemTag, const ListPageOne* dat,
                                                                     int dataIndex) {
    const Link<engine::UILabel> label = engine::EntryOr(listItemTag.textList, Text_Name);
    const Link<engine::UISprite> icon = engine::EntryOr(listItemTag.spriteList, Sprite_Icon);
    const ListItemOne* const entry = EntryAt(dat, dataIndex);
    const bool inPanel = engine::HasIndex(setArea.listItems, dataIndex);
    // Despite its name, DisableListbaseItem is given true for a row that should take a touch. Rows
    // beyond the panel's listItems are still drawn but skip the call.
    const auto touchable = [&](bool on) {
        if (inPanel) setArea.DisableListbaseItem(dataIndex, on);
    };
    // A blank row returns before StoreRowValues, so the panel's arrays keep their former values at
    // this index, and the row is closed to touch.
    if (!entry || entry->item_no < 0) {
        if (label) label->set_text(u"");
        if (icon) icon->object().set_active(false);
        touchable(false);
        return true;
    }
    StoreRowValues(setArea, dataIndex, *entry);
    // Item 0 has its values stored like any other item, so the panel gets 0 and its place;
    // canTouchEmptyToolItem alone decides whether the row takes a touch.
    if (entry->item_no == 0) {
        if (label) label->set_text(MsgUtility::MarkNone);
        if (icon) icon->object().set_active(false);
        touchable(canTouchEmptyToolItem);
        return true;
    }
    if (label) label->set_text(MsgUtility::GetNameStringForItem(entry->item_no));
    if (icon) {
        icon->spriteName =
            entry->equip ? ItemUtility::GetEquipIconName() : ItemUtility::GetIconNameByItemNo(entry->item_no);
        icon->object().set_active(true);
    }
    touchable(true);
    return true;
}

}  // namespace kx
