#include "menu/field/tool_item_list_page.hpp"

#include "save/item_utility.hpp"
#include "save/itemdata.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx {

void ToolItemListPage::SetUserItemList(int /*charIndex*/, std::span<const PICKUP_ITEMINFO> list) {
    userlist.assign(list.begin(), list.end());
    setInvalidData = false;
}

std::any ToolItemListPage::GetPickUpItemData(int index) const {
    if (!engine::HasIndex(userlist, index)) return {};
    return userlist[static_cast<size_t>(index)];
}

bool ToolItemListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                      int /*currentIndex*/) {
    ListItemOne* const entry = dynamic_cast<ListItemOne*>(orginalDat);
    if (!entry) return false;
    const std::any source = getDat(getDatIndex);
    const PICKUP_ITEMINFO* const item = std::any_cast<PICKUP_ITEMINFO>(&source);
    if (!item) return false;
    entry->item_no = item->item_no;
    entry->optValue = item->item_no;
    entry->itemType = itemdata::GetItemType(item->item_no);
    entry->optIndex = item->list_pos;
    entry->equip = item->equip == 1;
    return true;
}

bool ToolItemListPage::SetListDataNone(ListDataOne* orginalDat) {
    if (orginalDat) orginalDat->Init();
    setInvalidData = true;
    return true;
}

bool ToolItemListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                                       const ListPageOne* dat, int dataIndex) {
    const Link<engine::UILabel> label = listItemTag.textList.empty() ? nullptr : listItemTag.textList[Text_Name];
    const Link<engine::UISprite> icon = listItemTag.spriteList.empty() ? nullptr : listItemTag.spriteList[Sprite_Icon];
    const Ref<ListDataOne> data = dat && dataIndex < dat->totalDataNum ? dat->GetData(dataIndex) : nullptr;
    const ListItemOne* const entry = dynamic_cast<const ListItemOne*>(data.get());
    const bool inPanel = engine::HasIndex(setArea.listItems, dataIndex);
    const auto enable = [&](bool on) {
        if (inPanel) setArea.DisableListbaseItem(dataIndex, on);
    };
    if (!entry || entry->item_no < 0) {
        if (label) label->set_text(u"");
        if (icon) icon->object().set_active(false);
        enable(false);
        return true;
    }
    if (engine::HasIndex(setArea.listItemsOpt, dataIndex))
        setArea.listItemsOpt[static_cast<size_t>(dataIndex)] = entry->item_no;
    if (engine::HasIndex(setArea.listItemsIndex, dataIndex))
        setArea.listItemsIndex[static_cast<size_t>(dataIndex)] = entry->optIndex;
    if (entry->item_no == 0) {
        if (label) label->set_text(MsgUtility::MarkNone);
        if (icon) icon->object().set_active(false);
        enable(canTouchEmptyToolItem);
        return true;
    }
    if (label) label->set_text(MsgUtility::GetNameStringForItem(entry->item_no));
    if (icon) {
        icon->spriteName =
            entry->equip ? ItemUtility::GetEquipIconName() : ItemUtility::GetIconNameByItemNo(entry->item_no);
        icon->object().set_active(true);
    }
    if (inPanel)
        if (const Link<UIRadioButton> row = setArea.listItems[static_cast<size_t>(dataIndex)])
            row->SetSeTwiceTap(true, SystemSeCall::SY_OK, SystemSeCall::SY_NG);
    enable(true);
    return true;
}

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
