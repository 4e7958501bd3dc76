#pragma once

#include <any>

#include "ui/framework/cursor_record.hpp"
#include "ui/framework/list_page_data.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {

/// The base of a list's adapter, a short-lived object that fills list data from a source, shows a page of it in an
/// item panel and checks a remembered cursor against it.
class AbstractGetSetListPage {
public:
    /// Places in a row's ListItemTag.
    enum ListItemTagIndex { Text_Name = 0, Sprite_Icon = 0 };
    enum ERR_CURSOR { SUCCESS, NODATA, PAGE_OUT_OF_RANGE, CURSOR_OUT_OF_RANGE };

    /// The source's item at an index: a record or a number, as the adapter expects.
    using GetSourceData = engine::Delegate<std::any(int)>;
    /// Takes whether the page is blank, and its number.
    using SetBlankPage = engine::Delegate<void(bool, int)>;
    /// Whether the cursor may stop on an entry.
    using SearchListDataOne = engine::Delegate<bool(const ListDataOne&)>;

    virtual ~AbstractGetSetListPage() = default;

    void SetGUIWindow(Link<GUIWindow> window) { guiWindow = window; }

    /// Lays `count` source items out row by row and clears the rest.
    virtual void SetListPageData(ListPageData& dat, const GetSourceData& getDat, int count);
    /// `currentIndex` is the entry's row. False for an entry or a source item of the wrong kind.
    virtual bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                int currentIndex) = 0;
    virtual bool SetListDataNone(ListDataOne* orginalDat) = 0;

    /// Resets the panel and shows a page in it; a negative one is the first. True if the page is missing or empty.
    bool SetUIAreaItemPanelFromListPageData(UIAreaItemPanelRadioButton& area, const ListPageData& dat, int pageNo,
                                            SetBlankPage blankMethod = {});
    /// `dat` is null for a missing page.
    virtual bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                                 const ListPageOne* dat, int dataIndex) = 0;
    virtual void CallBlankPageDelegate(bool sw, int setPageNo) { blankPageSetMethod(sw, setPageNo); }

    // Those that return false leave the record as it is.

    virtual bool DecideInitialCursorPosition(const ListPageData& dat, CursorRecordData& cursorDat);
    /// An ERR_CURSOR.
    virtual int CheckCursorPosition(const ListPageData& dat, const CursorRecordData& cursorDat);
    /// Mends what CheckCursorPosition found; in a list that shrank, the cursor goes to the last entry.
    virtual bool CorrectCursorPosition(int result, const ListPageData& dat, CursorRecordData& cursorDat);

protected:
    /// Moves the record to the nearest accepted entry at or before it; with `overPage` also on earlier pages.
    virtual bool SearchListPageDataToPrevious(const ListPageData& dat, CursorRecordData& cursorDat, bool overPage,
                                              const SearchListDataOne& chkDelegate);
    static bool DefaultCheckDataOne(const ListDataOne&) { return true; }

    Link<GUIWindow> guiWindow;
    SetBlankPage blankPageSetMethod;
};

}  // namespace kx
