#pragma once

#include <array>
#include <vector>

#include "record/record_of_battle_list_pages.hpp"
#include "record/record_of_battle_monster_list_window_base.hpp"

namespace kx {

class TweenPlayBase;

/// The monster screen's top window: the category buttons, the title, the count of kinds defeated and the star of a
/// complete bestiary.
class RecordOfBattleMonsterListTopWindow : public RecordOfBattleMonsterListWindowBase {
public:
    enum SpecialTweenIndex { BTN_MOVE2 = 0, BTN_MOVE3 = 1 };
    static constexpr int kHabitatBtnTween = 2, kCompleteStarTween = 5;
    static constexpr int kKillKindsMsg = 61731;
    static constexpr const char* labelSetPath = "Clip/MonsterList_Top/Label_Set";
    static constexpr const char* titleLabelRelativePath = "00_Label_title";
    static constexpr const char* killKindsLabelRelativePath = "label_item00";
    static constexpr const char* killKindsNumLabelRelativePath = "Label_Num";

    static void Describe(engine::Class<RecordOfBattleMonsterListTopWindow>& c);

    void Init() override;
    void Dispose() override;
    bool Open() override;
    bool Close() override;

    /// Brings the category buttons in: the row of three while the party holds the chart, else the row of two.
    void OpenTopBtn();
    void CloseTopBtn();
    void PressAllMonsterBtn();
    void PressHabitatBtn();
    void PressLineageBtn();
    /// Takes the count out of view (true) or brings it in, and the star the other way.
    void TweenKillKindsLabel(bool enb);
    void TweenCompleteStar(bool enb);
    void SetKillKindsNum(int num);
    void TweenHabitatBtn(bool enb);
    void ActiveTitleLabel(bool active);

private:
    TweenPlayBase* SpecialTween(int index) const;
    void PlayTween(int index, bool forward);

    Link<engine::Object> labelSet;
    Link<engine::Object> titleLabel;
    Link<engine::Object> killKindsLabel;
    Link<engine::Object> killKindsNumLabel;
    int rowShown = BTN_MOVE2;
};

/// The list of the bestiary's display list, twelve lines a page, with a details button, a sort button and one
/// remembered cursor for each list category.
class RecordOfBattleMonsterListWindow : public RecordOfBattleMonsterListWindowBase {
public:
    enum SpecialTweenIndex { MONSTER_LIST_MOVE = 0 };
    static constexpr int ITEM_NUM_PER_PAGE = 12;
    static constexpr int kCategories = 58;
    static constexpr int kCategoryAll = 57;
    static constexpr int kCategoryHabitatFirst = 14;
    static constexpr const char* sortBtnPath = "Panel_CharaList_mons/Bottom/btn_11b";
    static constexpr const char* dispBtnPath = "Panel_CharaList_mons/Panel_Discription/btn_01blink";
    static constexpr const char* dispBtnRelativePath = "Background";
    static constexpr const char* subTitlePath = "Clip/MiniTitle/Label_MiniTitle";

    static void Describe(engine::Class<RecordOfBattleMonsterListWindow>& c);

    void Init() override;
    void Dispose() override;
    bool Open() override;
    bool Close() override;

    int RecordCursorCategory() const { return recordCursorCategory; }
    void set_RecordCursorCategory(int value) { recordCursorCategory = value; }
    int SortType() const { return sortType; }
    void set_SortType(int value) { sortType = value; }

    /// Builds the list from the bestiary's display list and puts the cursor back.
    void SetMonsterList();
    /// The current page times twelve plus the selected line; -1 counts as 0.
    int GetSelectIndex() const;
    void UpdateDispBtnState();
    void EnableDispBtn(bool enabled);
    void PressDispBtn() { set_PressBtn(Press::Disp); }
    void PressSortBtn() { set_PressBtn(Press::Sort); }
    void PressSortItem();
    /// The next list keeps the cursor on the monster selected when sorting began.
    void SortedItem();
    void ActiveItemItem() override;
    void TwiceTapItem() override;
    void ChangePageAndIndex(int monsterNo);
    void ChangePage(int monsterNo);
    void ChangeIndex(int monsterNo);
    void InitSortItemButton();
    bool EnableSortItemButton() const { return enableSortItemButton; }
    void set_EnableSortItemButton(bool value);
    void SetDispSortItemButton(bool sw, int totalIndex, int currentIndex);
    void OnChangePage(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex);
    void OnNoKillMonster(bool sw, int pageNo);
    void InitCusrorRecord() override;
    void RestoreCursorAndActiveFirstButtonOnList(int lastCursor);
    void ResetListTouch() { ResetLastTouchListItem(); }
    void SetSubTitleLabel(int msgId);
    int SubTitleMsgId() const { return subTitleMsgId; }
    int LastSelectItem() const { return lastSelectItem; }
    const std::vector<Ref<RecordOfBattleMonsterListData>>& MonsterListData() const { return monsterListData; }

private:
    void DrawPage(UIAreaItemPanelRadioButton& panel, int page, bool blankHandler) override;

    std::vector<Ref<RecordOfBattleMonsterListData>> monsterListData;
    std::array<Ref<RecordOfBattleMonsterListCursorRecordData>, kCategories> recordLastCursor{};
    int recordCursorCategory = -1;
    Link<engine::Object> sortBtn;
    bool enableSortItemButton = true;
    int sortType = 0;
    int lastSelectItem = 0;
    Link<engine::Object> dispBtn;
    Link<engine::Object> dispBtnbackGround;
    Link<engine::Object> subTitle;
    int subTitleMsgId = 0;
};

}  // namespace kx
