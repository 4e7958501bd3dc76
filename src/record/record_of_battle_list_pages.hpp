#pragma once

#include <vector>

#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/cursor_record.hpp"
#include "ui/framework/list_data_one.hpp"

namespace kx {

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

}  // namespace nsRecordOfBattle

/// A line of the monster list: its place in the display list and the monster's unit.
class RecordOfBattleMonsterListData : public ListDataKind<RecordOfBattleMonsterListData> {
public:
    void DebugDump() const override {}
};

/// Draws the bestiary's display list into the monster list's lines.
class RecordOfBattleGetSetMonsterListPage : public AbstractGetSetListPage {
public:
    static constexpr const char* kMonsterIcon = "_iconMonster";

    void SetItemData(const std::vector<Ref<RecordOfBattleMonsterListData>>* orgBuf) { pItemBuf = orgBuf; }
    /// The window's record at `index`, or nothing.
    std::any GetBagItemData(int index) const;

    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
    /// The first page and line, from the first, whose monster has the unit `monsID`; -1, -1 and false without one.
    static bool SearchItemInList(int& existpage, int& existindex, const ListPageData& dat, int monsID);

private:
    const std::vector<Ref<RecordOfBattleMonsterListData>>* pItemBuf = nullptr;  // the window's, which outlives this
};

}  // namespace kx
