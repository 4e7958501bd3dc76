#pragma once

#include "menu/field/tool_item_list_page.hpp"

namespace kx {

/// The stacks in the bag.
class PartyBagListPage : public AbstractGetSetListPage {
public:
    void SetNarrowDownItemData(std::span<const PARTYBAG_USER_ITEM_DATA> orgBuf);
    std::any GetPartyBagNarrowDownItemData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
};

/// The slots of the member who is to receive an item.
class ItemForPassListPage : public ToolItemListPage {};

/// The bag as the one place to pass an item to.
class ItemForPassToBagListPage : public AbstractGetSetListPage {
public:
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
};

}  // namespace kx
