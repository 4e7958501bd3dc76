#pragma once

#include <vector>

#include "save/party_item_data.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"

namespace kx {

/// A member's items: name and icon (the equipment mark when worn), a dash for an empty slot.
class ToolItemListPage : public AbstractGetSetListPage {
public:
    static constexpr int FieldNumPerPage = 12;

    void SetUserItemList(int charIndex, std::span<const PICKUP_ITEMINFO> list);
    std::any GetPickUpItemData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
    /// The first item that is not worn on page 0, or row 0 when all are.
    bool DecideInitialCursorPosition(const ListPageData& dat, CursorRecordData& cursorDat) override;

    /// An empty slot: a dash, no icon, and a touch only when empty slots take one.
    void SetValidSpace(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag, int dataIndex) const;
    /// A row with nothing to show: no text, no icon, no touch.
    static void SetInvalidSpace(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag, int dataIndex);

    std::vector<PICKUP_ITEMINFO> userlist;
    bool setInvalidData = false;
    bool canTouchEmptyToolItem = true;
};

/// The same rows; an empty slot never takes a touch.
class ToolItemNoTouchEmptyListPage : public ToolItemListPage {
public:
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override {
        canTouchEmptyToolItem = false;
        return ToolItemListPage::SetUIRadioButtonFromListDataOne(setArea, listItemTag, dat, dataIndex);
    }
};

}  // namespace kx
