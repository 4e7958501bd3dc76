#pragma once

#include "menu/field/pick_up_item_list_page.hpp"
#include "ui/framework/empty_rows_closed.hpp"

namespace kx {

/// A member's items: name and icon (the equipment mark when worn), a dash for an empty slot.
class ToolItemListPage : public PickUpItemListPage {
public:
    static constexpr int FieldNumPerPage = 12;

    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
    /// The first item that is not worn on page 0, or row 0 when all are.
    bool DecideInitialCursorPosition(const ListPageData& dat, CursorRecordData& cursorDat) override;

    /// An empty slot: a dash, no icon, and a touch only when empty slots take one.
    void SetValidSpace(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag, int dataIndex) const;
    /// A row with nothing to show: no text, no icon, no touch.
    static void SetInvalidSpace(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag, int dataIndex);

    bool canTouchEmptyToolItem = true;
};

/// The same rows; an empty slot never takes a touch.
class ToolItemNoTouchEmptyListPage : public EmptyRowsClosed<ToolItemListPage> {};

}  // namespace kx
