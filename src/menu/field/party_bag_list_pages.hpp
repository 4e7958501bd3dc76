#pragma once

#include <vector>

#include "menu/field/tool_item_list_page.hpp"

namespace kx {

/// The stacks in the bag: name, count and the icon of the item's kind, six rows a page.
class PartyBagListPage : public AbstractGetSetListPage {
public:
    static constexpr int NumPerPage = 6;
    /// Places in a bag row's ListItemTag.
    enum PartyBagTagIndex { Text_Name = 0, Text_Point = 1, Text_GPoint = 2, Sprite_Icon = 0 };

    void SetNarrowDownItemData(std::span<const PARTYBAG_USER_ITEM_DATA> orgBuf);
    /// Empty outside the buffer.
    std::any GetPartyBagNarrowDownItemData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
    /// The first entry with the item, page by page; page and row -1 when there is none.
    static bool SearchItemInList(int& pageNo, int& cursorNo, const ListPageData& dat, int itemNo);

    std::vector<PARTYBAG_USER_ITEM_DATA> narrowDownItemBuf;
};

/// The slots of the member who is to receive an item: the carried items, then one free slot that takes a touch, and
/// closed rows below it.
class ItemForPassListPage : public ToolItemListPage {
public:
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    /// The first entry cleared after the list was handed over is the free slot (item 0); later ones are -1.
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;

    bool setValidSpace = false;  ///< a free slot has been drawn as a destination
};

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
