/*
 * Spreads a flat source list over fixed-size pages, shows one page in a panel and keeps a
 * remembered cursor on an existing entry. SetListPageData has to run first, because the blank test
 * and the cursor checks rely on the totalDataNum it stores in each page. CheckCursorPosition
 * classifies a cursor, and CorrectCursorPosition takes that result to repair it.
 */
#include "ui/framework/abstract_get_set_list_page.hpp"

#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx {

// Entries fill the pages from the front: 7 entries on two pages of 5 rows give totals of 5 and 2,
// and the last three rows are set to none. Entries beyond the last page are not placed, so
// totalValidDataNum can be less than count.
void AbstractGetSetListPage::SetListPageData(ListPageData& dat, const GetSourceData& getDat, int count) {
    int source = 0;
    for (int pageNo = 0; pageNo < dat.totalPageNum(); ++pageNo) {
        const auto page = dat.GetPage(pageNo);
        const int first = source;
        for (int row = 0; row < dat.dataNumPerPage(); ++row) {
            if (source < count) {
                SetListDataOne(page->GetData(row).get(), getDat, source++, row);
            } else {
                SetListDataNone(page->GetData(row).get());
            }
        }
        page->totalDataNum = source - first;
    }
    dat.totalValidDataNum = source;
}

bool AbstractGetSetListPage::SetUIAreaItemPanelFromListPageData(UIAreaItemPanelRadioButton& area,
                                                                const ListPageData& dat, int pageNo,
                                                                SetBlankPage blankMethod) {
    blankPageSetMethod = std::move(blankMethod);
    area.object().set_active(true);
    const int rows = engine::Count(area.listItems);
    // The optional lists are sized only while empty, so entries already set up in them are kept.
    if (area.listItemsOpt.empty()) area.listItemsOpt.resize(rows);
    if (area.listItemsIndex.empty()) area.listItemsIndex.resize(rows);
    area.DisableListbaseItem(true);
    area.Reset();

    pageNo = std::max(pageNo, 0);
    const auto page = dat.GetPage(pageNo);
    // Runs over all rows even when the page is missing; the row setter then receives a null page
    // and must cope with it.
    for (int row = 0; row < rows; ++row) {
        const auto tag = area.listItems[row]->object().Get<ListItemTag>();
        if (tag) SetUIRadioButtonFromListDataOne(area, *tag, page.get(), row);
    }
    const bool blank = !page || page->totalDataNum == 0;
    CallBlankPageDelegate(blank, pageNo);
    return blank;
}

bool AbstractGetSetListPage::DecideInitialCursorPosition(const ListPageData& dat, CursorRecordData& cursorDat) {
    const auto first = dat.GetPage(0);
    if (!first || first->totalDataNum < 1) return false;
    cursorDat.Set(0, 0);
    return true;
}

int AbstractGetSetListPage::CheckCursorPosition(const ListPageData& dat, const CursorRecordData& cursorDat) {
    if (!cursorDat.IsSet()) return NODATA;
    const auto page = dat.GetPage(cursorDat.GetPage());
    if (!page) return PAGE_OUT_OF_RANGE;
    // Valid rows run from 0 to totalDataNum - 1: with 2 entries, cursor 1 passes and cursor 2 is
    // out of range.
    return cursorDat.GetCursor() < 0 || cursorDat.GetCursor() >= page->totalDataNum ? CURSOR_OUT_OF_RANGE : SUCCESS;
}

// A result of SUCCESS also returns false, since nothing was corrected; false alone does not mean
// that the cursor is bad.
bool AbstractGetSetListPage::CorrectCursorPosition(int result, const ListPageData& dat, CursorRecordData& cursorDat) {
    if (result == NODATA) return DecideInitialCursorPosition(dat, cursorDat);
    if (result != PAGE_OUT_OF_RANGE && result != CURSOR_OUT_OF_RANGE) return false;
    return SearchListPageDataToPrevious(dat, cursorDat, true, &DefaultCheckDataOne);
}

// Searches backwards only and leaves the cursor untouched if nothing is accepted. From row 4 of a
// page with 2 entries it starts at row 1, then goes on from the last entry of the page before.
bool AbstractGetSetListPage::SearchListPageDataToPrevious(const ListPageData& dat, CursorRecordData& cursorDat,
                                                          bool overPage, const SearchListDataOne& chkDelegate) {
    int from = cursorDat.GetCursor();  // negative for a page's last entry
    for (int pageNo = cursorDat.GetPage(); pageNo >= 0; --pageNo, from = -1) {
        const auto page = dat.GetPage(pageNo);
        // A missing or empty page gives -1, so the row loop is skipped and a null page is not
        // read.
        const int last = page ? page->totalDataNum - 1 : -1;
        for (int row = from < 0 ? last : std::min(from, last); row >= 0; --row) {
            const auto entry = page->GetData(row);
            if (!entry || !chkDelegate(*entry)) continue;
            cursorDat.Set(pageNo, row);
            return true;
        }
        if (!overPage) break;
    }
    return false;
}

}  // namespace kx
