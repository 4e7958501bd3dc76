/*
 * Picks where a party bag list opens, and uses up the pending `changeTab` in doing so.
 */
#include "ui/framework/cursor_record.hpp"

#include "ui/framework/abstract_get_set_list_page.hpp"

namespace kx {

void ToolPartyBagTabedCursorRecordData::SettleCursor(AbstractGetSetListPage& page, const ListPageData& list,
                                                     FindItemInList findItem, int followItem) {
    if (IsSet() && findItem && changeTab == TabSetStyle::FollowLastSelectItem) {
        int pageNo = 0, row = 0;
        if (!findItem(pageNo, row, list, followItem)) pageNo = row = 0;
        Set(GetTab(), pageNo, row);
    } else if (IsSet()) {
        // A kept place may no longer fit the new list, so it is dropped only when mending fails.
        const int check = page.CheckCursorPosition(list, *this);
        if (check != AbstractGetSetListPage::SUCCESS && !page.CorrectCursorPosition(check, list, *this)) Reset();
    } else if (changeTab == TabSetStyle::PageBack) {
        const int pages = list.totalPageNum();
        // With 3 pages this gives page 2, row 0; with none, -1 and -1, though the record still
        // counts as set.
        Set(GetTab(), pages - 1, pages > 0 ? 0 : -1);
    } else {
        page.DecideInitialCursorPosition(list, *this);
    }
    changeTab = TabSetStyle::None;
}

}  // namespace kx
