#pragma once

#include <any>
#include <vector>

#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/cursor_record.hpp"
#include "ui/framework/list_data_one.hpp"

namespace kx {

class ListPageOne;
class UIAreaItemPanelRadioButton;

namespace nsRecordOfBattle {

/// What the player pressed on a window of the monster screen, which its controller answers and resets.
enum class MonsterListPressBtnc : int {
    None = 0,
    AllMonster = 1,
    Habitat = 2,
    Lineage = 3,
    Select = 4,
    Disp = 5,
    PageBack = 6,
    PageForward = 7,
    Sort = 8,
    Motion = 9,
    NormalItem = 10,
    RareItem = 11,
    RotateRight = 12,
    RotateLeft = 13,
};

/// Asks how a list is to be sorted: by number or not at all where names sort as their numbers do, elsewhere also by
/// name. The captions go on after the window has taken its style, which clears them.
void OpenSortQuestion(int message, int byName, int byNumber, int cancel);

}  // namespace nsRecordOfBattle

/// Sets the option and the list place of line `index` of a panel, where the panel has them.
void SetRecordListLineOption(UIAreaItemPanelRadioButton& area, int index, int opt, int place);
/// The page's filled line `index`, or null; the page owns it.
const ListDataOne* RecordListEntry(const ListPageOne* page, int index);
/// Line `index` of the panel is chosen by a second tap, and with an entry stands for its item at its list place.
void BindRecordListLine(UIAreaItemPanelRadioButton& area, int index, const ListDataOne* entry);

/// What every page source of the record's lists shares: it reads the window's lines of `Data`, fills a page's line
/// from one of them, and empties a line that has none.
template <class Data>
class RecordOfBattleGetSetListPage : public AbstractGetSetListPage {
public:
    void SetItemData(const std::vector<Ref<Data>>* orgBuf) { pItemBuf = orgBuf; }
    /// The window's line at `index`, or nothing.
    std::any GetBagItemData(int index) const {
        if (!pItemBuf || !engine::HasIndex(*pItemBuf, index)) return {};
        return (*pItemBuf)[static_cast<size_t>(index)];
    }
    bool SetListDataNone(ListDataOne* orginalDat) override {
        if (orginalDat) orginalDat->Init();
        return true;
    }

protected:
    /// The page's filled line `dataIndex` when it is of the page's kind, else null, bound to the panel's line.
    static const Data* BindLine(UIAreaItemPanelRadioButton& setArea, const ListPageOne* dat, int dataIndex) {
        const auto* const entry = dynamic_cast<const Data*>(RecordListEntry(dat, dataIndex));
        BindRecordListLine(setArea, dataIndex, entry);
        return entry;
    }
    /// Fills the page's line from the window's line that `getDat` gives, by `fill` (line, window's line), and
    /// gives it its place `currentIndex`. False when either is missing or of another kind.
    template <class Fill>
    static bool CopyLine(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex, int currentIndex,
                         Fill fill) {
        auto* const entry = dynamic_cast<Data*>(orginalDat);
        if (!entry) return false;
        const std::any source = getDat(getDatIndex);
        const auto* const from = std::any_cast<Ref<Data>>(&source);
        if (!from || !*from) return false;
        fill(*entry, **from);
        entry->optIndex = currentIndex;
        return true;
    }

    const std::vector<Ref<Data>>* pItemBuf = nullptr;  // the window's, which outlives this
};

/// A line of the monster list: its place in the display list and the monster's unit.
class RecordOfBattleMonsterListData : public ListDataKind<RecordOfBattleMonsterListData> {
public:
    void DebugDump() const override {}
};

/// Draws the bestiary's display list into the monster list's lines.
class RecordOfBattleGetSetMonsterListPage : public RecordOfBattleGetSetListPage<RecordOfBattleMonsterListData> {
public:
    static constexpr const char* kMonsterIcon = "_iconMonster";

    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
    /// The first page and line, from the first, whose monster has the unit `monsID`; -1, -1 and false without one.
    static bool SearchItemInList(int& existpage, int& existindex, const ListPageData& dat, int monsID);
};

}  // namespace kx
