/*
 * Fills and draws the pages of slots an item can be passed into. Bag records become list entries
 * in SetListDataOne, empty slots are made by SetListDataNone, and SetUIRadioButtonFromListDataOne
 * draws either kind. The flags setInvalidData and setValidSpace carry over from one call to the
 * next, so slots have to be handled in order for the first free one to be the destination.
 */
#include "engine/scene/object.hpp"
#include "menu/field/party_bag_list_pages.hpp"
#include "save/item_utility.hpp"
#include "save/itemdata.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/list_page_data.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx {

bool ItemForPassListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                         int /*currentIndex*/) {
    LisItemForPassOne* const entry = dynamic_cast<LisItemForPassOne*>(orginalDat);
    if (!entry) return false;
    const std::any source = getDat(getDatIndex);
    // The pointer form of any_cast gives null for another type instead of throwing. It points into
    // source, so source has to live until the fields are copied.
    const PICKUP_ITEMINFO* const item = std::any_cast<PICKUP_ITEMINFO>(&source);
    if (!item) return false;
    entry->item_no = item->item_no;
    entry->itemType = static_cast<int>(itemdata::GetItemType(item->item_no));
    entry->optValue = item->item_no;
    // The position in the bag goes along with the item number; the drawing code hands it to the
    // panel through listItemsIndex.
    entry->optIndex = item->list_pos;
    entry->equip = item->equip == 1;
    entry->num = item->num;
    return true;
}

bool ItemForPassListPage::SetListDataNone(ListDataOne* orginalDat) {
    if (orginalDat) {
        orginalDat->Init();
        // While the flag is down, an empty slot keeps what Init left in it, and later ones are
        // marked -1. With three empty slots in a row, the first stays open and the other two are
        // barred.
        if (setInvalidData) orginalDat->item_no = -1;
    }
    setInvalidData = true;
    return true;
}

bool ItemForPassListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                                          const ListPageOne* dat, int dataIndex) {
    const Link<engine::UILabel> label = listItemTag.textList.empty() ? nullptr : listItemTag.textList[Text_Name];
    const Link<engine::UISprite> icon = listItemTag.spriteList.empty() ? nullptr : listItemTag.spriteList[Sprite_Icon];
    const Ref<ListDataOne> data =
        dat && dataIndex >= 0 && dataIndex < dat->dataPerPage() ? dat->GetData(dataIndex) : nullptr;
    const ListItemOne* const entry = dynamic_cast<const ListItemOne*>(data.get());
    const bool inPanel = engine::HasIndex(setArea.listItems, dataIndex);
    if (entry) {
        if (engine::HasIndex(setArea.listItemsOpt, dataIndex))
            setArea.listItemsOpt[static_cast<size_t>(dataIndex)] = entry->item_no;
        if (engine::HasIndex(setArea.listItemsIndex, dataIndex))
            setArea.listItemsIndex[static_cast<size_t>(dataIndex)] = entry->optIndex;
        // The sign of item_no picks the look: above zero is a real item, below zero a barred slot,
        // and zero falls through to the free slot code, as a missing entry does.
        if (entry->item_no > 0) {
            if (label) label->set_text(MsgUtility::GetNameStringForItem(entry->item_no));
            if (icon) {
                icon->spriteName = std::string(entry->equip ? ItemUtility::GetEquipIconName()
                                                            : ItemUtility::GetIconNameByItemType(entry->itemType));
                icon->object().set_active(true);
            }
            if (inPanel) setArea.DisableListbaseItem(dataIndex, true);
            return true;
        }
        if (entry->item_no < 0) {
            SetInvalidSpace(setArea, listItemTag, dataIndex);
            return true;
        }
    }
    // A free slot: only the first one drawn is a destination.
    if (setValidSpace) {
        SetInvalidSpace(setArea, listItemTag, dataIndex);
    } else {
        // With setValidSpace down at the start, item numbers 12, 0, 0, -1 draw as an item, the
        // destination, a barred slot and another barred slot.
        SetValidSpace(setArea, listItemTag, dataIndex);
    }
    setValidSpace = true;
    return true;
}

}  // namespace kx
