#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "record/record_of_battle_list_pages.hpp"
#include "record/record_of_battle_monster_list_window_base.hpp"

namespace kx {

/// A line of the habitat list: an area number.
class RecordOfBattleHabitatListData : public ListDataKind<RecordOfBattleHabitatListData> {
public:
    void DebugDump() const override {}
};

/// A line of the lineage list: its line, 0 to 13.
class RecordOfBattleLineageListData : public ListDataKind<RecordOfBattleLineageListData> {
public:
    void DebugDump() const override {}
};

/// Where an area stands on the habitat map, and the offset of its name among the common messages from 61770.
inline constexpr std::array<int, 43> habitat_msg_console_to_touch_conv_tbl = {
    0, 2, 4, 6,  9,  11, 13, 14, 15, 17, 19, 21, 23, 25, 26, 32, 27, 28, 30, 33, 34, 1,
    3, 5, 7, 10, 29, 24, 18, 20, 22, 35, 31, 12, 8,  16, 36, 37, 38, 39, 40, 41, 42};

/// Draws the habitat list's lines: each visited area's name and mark.
class RecordOfBattleGetSetHabitatListPage : public RecordOfBattleGetSetListPage<RecordOfBattleHabitatListData> {
public:
    static constexpr int MSG_ID_HABITAT_HEAD = 770;

    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
    /// The castle for areas 0 to 15 and 18, the cave for the others.
    static std::string_view GetMapIconName(int areaNo);
    /// The area's position on the map and its name's offset; the area itself outside the table.
    static int Position(int areaNo);
};

/// Draws the lineage list's lines: the families, the hidden one only once its key monster has been defeated.
class RecordOfBattleGetSetLineageListPage : public RecordOfBattleGetSetListPage<RecordOfBattleLineageListData> {
public:
    static constexpr int MSG_ID_LINEAGE_HEAD = 820;

    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
    /// Whether the key monster of the hidden family has been defeated.
    static bool IsKillVaskulV2();
};

/// The areas where the party has fought, four a page, beside the map with their marks and the selected one lit.
class RecordOfBattleHabitatListWindow : public RecordOfBattleMonsterListWindowBase {
public:
    enum SpecialTweenIndex { HABITAT_LIST_MOVE = 0 };
    enum ListIndex { OFF_MAP = 36 };
    static constexpr int ITEM_NUM_PER_PAGE = 4;
    static constexpr int kSubTitleMsg = 61738;
    static constexpr const char* mapObjPath = "Clip/Map";
    static constexpr const char* subTitlePath = "Clip/MiniTitle/Label_MiniTitle";

    static void Describe(engine::Class<RecordOfBattleHabitatListWindow>& c);

    void Init() override;
    void Dispose() override;
    bool Open() override;
    bool Close() override;
    static int GetDispNum() { return dispNum; }
    void SetHabitatList();
    void SetHomeListIcon();
    void SetActiveArea();
    void OnChangePage(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex);
    void OnNoHabitatDat(bool sw, int pageNo);
    void OpenHabitatList();
    void CloseHabitatList();
    int GetSelectIndex() const;
    void PressDispBtn() { set_PressBtn(Press::Disp); }
    void ActiveItemItem() override;
    void TwiceTapItem() override { set_PressBtn(Press::Disp); }
    int GatLastCursorIndex() const { return lastCursorIndex; }
    void InitCusrorRecord() override;
    void RestoreCursorAndActiveFirstButtonOnList(int lastCursor);
    void ResetListTouch() { ResetLastTouchListItem(); }
    void SetSubTitleLabel();
    int GetAreaCode(int selected) const;
    int GetAreaId(int selected) const;

private:
    PrefabChildTag* MapTag() const;
    void DrawPage(UIAreaItemPanelRadioButton& panel, int page, bool blankHandler) override;
    void StopHighlight(int position);

    static inline int dispNum = 0;
    Ref<CursorRecordData> recordLastCursor;
    int lastCursorIndex = 0;
    std::vector<Ref<RecordOfBattleHabitatListData>> habitatListData;
    Link<engine::Object> mapObj;
    Link<engine::Object> subTitle;
};

/// The fourteen monster families on one page.
class RecordOfBattleLineageListWindow : public RecordOfBattleMonsterListWindowBase {
public:
    enum SpecialTweenIndex { LINEAGE_LIST_MOVE = 0 };
    static constexpr int ITEM_NUM_PER_PAGE = 14;
    static constexpr int kSubTitleMsg = 61739;
    static constexpr const char* subTitlePath = "Clip/MiniTitle/Label_MiniTitle";

    static void Describe(engine::Class<RecordOfBattleLineageListWindow>& c);

    void Init() override;
    void Dispose() override;
    bool Open() override;
    bool Close() override;
    void SetLineageList();
    int GetSelectIndex() const;
    void PressDispBtn() { set_PressBtn(Press::Disp); }
    void ActiveItemItem() override;
    void TwiceTapItem() override { set_PressBtn(Press::Disp); }
    void SetSubTitleLabel();

private:
    Ref<CursorRecordData> recordLastCursor;
    std::vector<Ref<RecordOfBattleLineageListData>> lineageListData;
    Link<engine::Object> subTitle;
};

}  // namespace kx
