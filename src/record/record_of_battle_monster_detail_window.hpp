#pragma once

#include <array>

#include "record/record_of_battle_list_pages.hpp"
#include "record/record_of_battle_window.hpp"

namespace kx {

class CMessage;
struct SUBDUE_MONSTER_LIST;

/// The page of one defeated monster: its number and name, family, experience, gold and defeats, its drops as far as
/// they have been taken, where it lives and its memo, on two physical pages that turn to the neighbouring monsters.
class RecordOfBattleMonsterDetailWindow : public RecordOfBattleListWindowBase {
public:
    using Press = nsRecordOfBattle::MonsterListPressBtnc;
    enum class ItemGetState { Nothing = 0, Unknown = 1, Normal = 2, Rare = 3, Complete = 4, AutoNormal = 5 };
    enum DetailPhysicsPage { CURRENT = 0, NEXT = 1, NUM = 2 };
    enum SpecialTweenIndex { MONSTER_DETAIL_PAGE_MOVE = 0 };
    enum ListIndex {
        CHILD_BUTTONCHANGE = 0,
        CHILD_LABELSETHEAD = 1,
        CHILD_LABELSET01 = 1,
        CHILD_LABELSET02 = 2,
        TITLE = 0,
        SERIES = 1,
        EX_KNOWLEDGE = 2,
        EXP = 3,
        MONEY = 4,
        KILL = 5,
        NORMAL_ITEM_NUM = 6,
        RARE_ITEM_NUM = 7,
        NORMAL_ITEM = 8,
        RARE_ITEM = 9,
        HABITAT1 = 10,
        HABITAT2 = 11,
        HABITAT3 = 12,
        SUBJUGATION1 = 13,
        SUBJUGATION4 = 16,
        MINI_TITLE = 17,
        KNOWLEDGE = 18,
        MAIN_HABITAT = 19,
        LABEL_NUM = 20,
        MONS_COLLIDER_01 = 0,
        COLI1_01 = 1,
        COLI2_01 = 2,
        MONS_COLLIDER_02 = 3,
        COLI1_02 = 4,
        COLI2_02 = 5,
        BTN_ROT_L01 = 6,
        BTN_ROT_R01 = 7,
        BTN_ROT_L02 = 8,
        BTN_ROT_R02 = 9,
        PANEL_NORMAL = 0,
        PANEL_RARE = 1,
        PANEL_NUM_PER_PAGE = 2,
    };
    static constexpr int CIRCULAR_MANAGER_INDEX = 0;
    static constexpr int MSG_ID_HABITAT_HEAD = 770;
    static constexpr int MSG_ID_OTHER = 745;
    static constexpr int kCommonMsgBase = 61000;
    static constexpr int kFamilyNameHead = 61820;
    static constexpr int kAutoNormalKills = 20;
    static constexpr int kMaxAreas = 32;
    static constexpr float kRotateRepeatSec = 0.01f;

    static void Describe(engine::Class<RecordOfBattleMonsterDetailWindow>& c);

    void Init() override;
    void Dispose() override;
    bool Open() override;
    bool Close() override;
    Press PressBtn() const { return pressBtn; }
    void set_PressBtn(Press value) { pressBtn = value; }

    void ResetDetailDispInfo();
    void SetDetailDispInfo(int index);
    static ItemGetState GetItemGetState(int index);
    void SetEnableItemGetStateButton(bool sw);
    void SetItemDiscription(int item_no);
    void TweenRareItemLabel(bool enb, int page);
    void SetPageNum(int curPage, int pageNum);
    void SetSubTitleLabel(int msgId);
    void PressMotionBtn() { set_PressBtn(Press::Motion); }
    void PressNormalItemBtn();
    void PressRareItemBtn();
    void PressRotateRightBtn() { set_PressBtn(Press::RotateRight); }
    void PressRotateLeftBtn() { set_PressBtn(Press::RotateLeft); }
    void OnMoveBack(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex);
    void OnMoveForward(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex);
    void CloseItemDiscription();
    /// The page's own way in and out, which nothing calls: the page move forward or back.
    void OpenDetailPage() { PlaySpecialTween(MONSTER_DETAIL_PAGE_MOVE, true); }
    void CloseDetailPage() { PlaySpecialTween(MONSTER_DETAIL_PAGE_MOVE, false); }
    void ChangeNowItemDescriptionPanel(int nextPanelIndex);
    /// The label of the label set in view, or null.
    engine::UILabel* Label(int index) const;

private:
    int PageInView() const;
    PrefabChildTag* LabelSet(int page) const;
    void SetItemGetStateLabel(int line, int itemNum, std::u16string_view name);
    void Clear(int label);
    /// Gives the label in view the message that its stored object names, before its tags are filled.
    engine::UILabel* Authored(int label);

    Press pressBtn = Press::None;
    Ref<CMessage> descriptionMsg;
    std::array<std::array<int, LABEL_NUM>, NUM> authoredMessage{};  // of each page's labels, as the page was made
    bool authoredTaken = false;                                     // once the labels' authored messages are known
};

}  // namespace kx
