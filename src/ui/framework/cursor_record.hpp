#pragma once

#include "engine/core/delegate.hpp"
#include "port/debug.hpp"
#include "port/types.hpp"

namespace kx {

class AbstractGetSetListPage;
class ListPageData;

/// Where the player was in a list. It belongs to a buffer that outlives the windows. A subclass's member initialisers
/// must give what its Reset gives.
class CursorRecordData {
public:
    static constexpr int INVALID_PAGE = -1, INVALID_CURSOR = -1;

    virtual ~CursorRecordData() = default;

    /// Keeps `id` and `type`.
    virtual void Reset() {
        isSet = false;
        ResetPage();
        ResetCursor();
    }
    virtual void Dump() const { UIDebug::Log("record ", id, "/", type, " at ", pageIndex, ",", cursorIndex); }

    // These two leave it set.
    void ResetPage() { pageIndex = INVALID_PAGE; }
    void ResetCursor() { cursorIndex = INVALID_CURSOR; }

    void Set(int pageIdx, int cursorIdx) {
        SetPage(pageIdx);
        SetCursor(cursorIdx);
    }
    void SetPage(int value) {
        isSet = true;
        pageIndex = value;
    }
    void SetCursor(int value) {
        isSet = true;
        cursorIndex = value;
    }
    int GetPage() const { return pageIndex; }
    int GetCursor() const { return cursorIndex; }
    bool IsSet() const { return isSet; }

    int id = 0, type = 0;  ///< free for the owner

protected:
    bool isSet = false;
    int pageIndex = INVALID_PAGE;
    int cursorIndex = INVALID_CURSOR;
};

/// For a list with tabs.
class TabedCursorRecordData : public CursorRecordData {
public:
    static constexpr int INVALID_TAB = -1, DEFAULT_TAB = 0;

    using CursorRecordData::Set;

    void Reset() override {
        CursorRecordData::Reset();
        tabIndex = INVALID_TAB;
    }
    virtual void ResetTab() { tabIndex = INVALID_TAB; }
    virtual void Set(int tabIdx, int pageIdx, int cursorIdx) {
        tabIndex = tabIdx;
        Set(pageIdx, cursorIdx);
    }
    virtual void SetTab(int value) {
        isSet = true;
        tabIndex = value;
    }
    int GetTab() const { return tabIndex; }

protected:
    int tabIndex = INVALID_TAB;
};

/// For a list that can be sorted.
class CursorSortRecordData : public CursorRecordData {
public:
    enum class SetStyle { None, FollowLastSelectItem };

    void Reset() override {
        CursorRecordData::Reset();
        Style = SetStyle::None;
    }

    SetStyle Style = SetStyle::None;
};

/// The party bag's tabbed lists: the tab starts at the first one, not at none, and changing the tab alone does not
/// make the record set. `changeTab` says how the tab is to be chosen when the bag is shown again.
class ToolPartyBagTabedCursorRecordData : public TabedCursorRecordData {
public:
    enum class TabSetStyle { None = 0, PageBack = 1, PageNext = 2, FollowLastSelectItem = 3 };

    ToolPartyBagTabedCursorRecordData() { tabIndex = DEFAULT_TAB; }

    void Reset() override {
        TabedCursorRecordData::Reset();
        tabIndex = DEFAULT_TAB;
        changeTab = TabSetStyle::None;
    }
    void ResetTab() override { tabIndex = DEFAULT_TAB; }
    void SetTab(int value) override { tabIndex = value; }

    /// Finds an item's first line in a list: false, leaving page and row, when it is not there.
    using FindItemInList = bool (*)(int& page, int& row, const ListPageData& list, int item);

    /// Settles the cursor on a list just made for the tab, and clears `changeTab`. After a sort, on the first line of
    /// `followItem` (the list's first place if it is gone), but only where `findItem` is given; a place that was kept
    /// is checked against the list and mended, or dropped when it cannot be; a flick back from the next tab lands on
    /// the first line of the last page; anything else takes the list's own first place.
    void SettleCursor(AbstractGetSetListPage& page, const ListPageData& list, FindItemInList findItem = nullptr,
                      int followItem = 0);

    TabSetStyle changeTab = TabSetStyle::None;
};

/// The alchemy pot's recipe lists.
class RecipeNoteCursorRecordData : public CursorSortRecordData {};
/// The battle record's item list tabs.
class RecordOfBattleItemListCursorRecordData : public CursorSortRecordData {};
/// The battle record's monster lists.
class RecordOfBattleMonsterListCursorRecordData : public CursorSortRecordData {};

/// A window's keeper of the record in use. It never writes the record itself: its owner's callbacks do.
class CursorRecordBase {
public:
    /// Takes the page and the cursor.
    using BackupCursorDelegate = engine::Delegate<void(int, int)>;
    using RestorePageDelegate = engine::Delegate<void(int)>;
    using RestoreCursorDelegate = engine::Delegate<void(int)>;

    virtual ~CursorRecordBase() = default;

    /// Drops the record in use.
    virtual void InitCusrorRecord(BackupCursorDelegate bupDlg, RestorePageDelegate resPageDlg,
                                  RestoreCursorDelegate resCurDlg) {
        currentRecDat = nullptr;
        backupDlg = std::move(bupDlg);
        restorePageDlg = std::move(resPageDlg);
        restoreCursorDlg = std::move(resCurDlg);
    }
    /// Returns the record that it replaces; null if that is the same one.
    virtual Ref<CursorRecordData> SetCursorRecordData(Ref<CursorRecordData> dat) {
        return dat == currentRecDat ? nullptr : std::exchange(currentRecDat, dat);
    }
    virtual Ref<CursorRecordData> GetLastCursorRecordData() const { return currentRecDat; }
    virtual void BackupCursor(int lastPage, int lastCursor) { backupDlg(lastPage, lastCursor); }
    virtual void RestorePage(int lastPage) { restorePageDlg(lastPage); }
    virtual void RestoreCursor(int lastCursor) { restoreCursorDlg(lastCursor); }

private:
    Ref<CursorRecordData> currentRecDat;
    BackupCursorDelegate backupDlg;
    RestorePageDelegate restorePageDlg;
    RestoreCursorDelegate restoreCursorDlg;
};

class CursorRecordList : public CursorRecordBase {};
class CursorRecordSelector : public CursorRecordBase {};
/// Its record holds a party order as the page and a button type as the cursor.
class CursorRecordAction : public CursorRecordBase {};

/// A window or selector that remembers its cursor.
class IUICursorRecordList {
public:
    virtual void InitCusrorRecord() = 0;
    virtual Ref<CursorRecordData> SetCursorRecordData(Ref<CursorRecordData> dat) = 0;
    virtual Ref<CursorRecordData> GetLastCursorRecordData() const = 0;
    virtual void BackupCursor(int lastPage, int lastCursor) = 0;
    virtual void RestorePage(int lastPage) = 0;
    virtual void RestoreCursor(int lastCursor) = 0;

protected:
    ~IUICursorRecordList() = default;
};

}  // namespace kx
