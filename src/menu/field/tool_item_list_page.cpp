/*
 * Turns a list of picked-up items into page entries and draws those entries on the rows of a radio
 * button panel. SetUserItemList takes the source, GetPickUpItemData wraps one item in a std::any,
 * and SetListDataOne unpacks such a value into a ListItemOne. Drawing then depends on item_no:
 * negative gives a blank row, 0 a dash for an empty slot, and anything above 0 a name and an icon.
 */
#include "menu/field/tool_item_list_page.hpp"

#include "save/item_utility.hpp"
#include "save/itemdata.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx {

// The items are copied, so the caller's span need not outlive the call. This also clears the flag
// that SetListDataNone sets.
void PickUpItemListPage::SetUserItemList(int /*charIndex*/, std::span<const PICKUP_ITEMINFO> list) {
    userlist.assign(list.begin(), list.end());
    setInvalidData = false;
}

std::any PickUpItemListPage::GetPickUpItemData(int index) const {
    if (!engine::HasIndex(userlist, index)) return {};
    return userlist[static_cast<size_t>(index)];
}

// Reports success even without an entry; setInvalidData then stays set until the next
// SetUserItemList.
bool PickUpItemListPage::SetListDataNone(ListDataOne* orginalDat) {
    if (orginalDat) orginalDat->Init();
    setInvalidData = true;
    return true;
}

bool ToolItemListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                      int /*currentIndex*/) {
    ListItemOne* const entry = dynamic_cast<ListItemOne*>(orginalDat);
    if (!entry) return false;
    const std::any source = getDat(getDatIndex);
    // The pointer form of any_cast gives null instead of throwing, so the empty value that
    // GetPickUpItemData returns for a bad index ends in false with the entry unchanged.
    const PICKUP_ITEMINFO* const item = std::any_cast<PICKUP_ITEMINFO>(&source);
    if (!item) return false;
    entry->item_no = item->item_no;
    entry->optValue = item->item_no;
    entry->itemType = itemdata::GetItemType(item->item_no);
    // The item's position in its source list travels with the entry into listItemsIndex, where
    // GetSelectedCarryItemInsideIndex reads it back.
    entry->optIndex = item->list_pos;
    entry->equip = item->equip == 1;
    return true;
}

namespace {

Link<engine::UILabel> NameOf(const ListItemTag& tag) {
    return tag.textList.empty() ? nullptr : tag.textList[AbstractGetSetListPage::Text_Name];
}

Link<engine::UISprite> IconOf(const ListItemTag& tag) {
    return tag.spriteList.empty() ? nullptr : tag.spriteList[AbstractGetSetListPage::Sprite_Icon];
}

// Shared by both kinds of empty row: `dash` picks the none mark or no text, and `touch` says
// whether the row still answers touches. The icon is hidden either way.
void Space(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag, int dataIndex, bool dash, bool touch) {
    if (const Link<engine::UILabel> label = NameOf(listItemTag))
        label->set_text(dash ? std::u16string(MsgUtility::MarkNone) : u"");
    if (const Link<engine::UISprite> icon = IconOf(listItemTag)) icon->object().set_active(false);
    if (engine::HasIndex(setArea.listItems, dataIndex)) setArea.DisableListbaseItem(dataIndex, touch);
}

}  // namespace

void ToolItemListPage::SetValidSpace(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                     int dataIndex) const {
    Space(setArea, listItemTag, dataIndex, true, canTouchEmptyToolItem);
}

void ToolItemListPage::SetInvalidSpace(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag, int dataIndex) {
    Space(setArea, listItemTag, dataIndex, false, false);
}

bool ToolItemListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                                       const ListPageOne* dat, int dataIndex) {
    // On a page with 3 entries, row 3 and later get no data and are drawn blank.
    const Ref<ListDataOne> data = dat && dataIndex < dat->totalDataNum ? dat->GetData(dataIndex) : nullptr;
    const ListItemOne* const entry = dynamic_cast<const ListItemOne*>(data.get());
    if (!entry || entry->item_no < 0) {
        SetInvalidSpace(setArea, listItemTag, dataIndex);
        return true;
    }
    // Written before the check for item 0, so an empty slot also reports its item number and
    // position when selected.
    if (engine::HasIndex(setArea.listItemsOpt, dataIndex))
        setArea.listItemsOpt[static_cast<size_t>(dataIndex)] = entry->item_no;
    if (engine::HasIndex(setArea.listItemsIndex, dataIndex))
        setArea.listItemsIndex[static_cast<size_t>(dataIndex)] = entry->optIndex;
    if (entry->item_no == 0) {
        SetValidSpace(setArea, listItemTag, dataIndex);
        return true;
    }
    if (const Link<engine::UILabel> label = NameOf(listItemTag))
        label->set_text(MsgUtility::GetNameStringForItem(entry->item_no));
    if (const Link<engine::UISprite> icon = IconOf(listItemTag)) {
        // An equipped item shows the equip mark in place of its own icon.
        icon->spriteName =
            entry->equip ? ItemUtility::GetEquipIconName() : ItemUtility::GetIconNameByItemNo(entry->item_no);
        // Needed because a blank or dashed row drawn here earlier left the icon inactive.
        icon->object().set_active(true);
    }
    if (engine::HasIndex(setArea.listItems, dataIndex)) {
        if (const Link<UIRadioButton> row = setArea.listItems[static_cast<size_t>(dataIndex)])
            row->SetSeTwiceTap(true, SystemSeCall::SY_OK, SystemSeCall::SY_NG);
        // The second argument is the touch flag, so true keeps this row selectable.
        setArea.DisableListbaseItem(dataIndex, true);
    }
    return true;
}

// Starts on the first entry of page 0 that is not equipped: equipped, equipped, free gives row 2.
// If all are equipped, row 0 is used. An empty first page returns false and leaves the record as
// it was.
bool ToolItemListPage::DecideInitialCursorPosition(const ListPageData& dat, CursorRecordData& cursorDat) {
    const Ref<ListPageOne> first = dat.GetPage(0);
    if (!first || first->totalDataNum <= 0) return false;
    int row = 0;
    for (int index = 0; index < first->totalDataNum; ++index) {
        const auto* const entry = dynamic_cast<const ListItemOne*>(first->GetData(index).get());
        if (entry && !entry->equip) {
            row = index;
            break;
        }
    }
    cursorDat.Set(0, row);
    return true;
}

}  // namespace kx
