/*
 * Declares the battle record's item list in layers: a line type, a page class that fills and draws
 * lines, a window with the widgets, counts and remembered cursors, and a controller that steps
 * through choosing a category, viewing items and sorting. Button handlers all go through
 * set_PressBtn in the window, and PressBtn reads the current value back. The controller refers to
 * the window and the back/close button and keeps its own current and next step. Its owner starts
 * it with InitCommand, then calls UpdateCommand until the result is no longer 0.
 */
#pragma once

#include <array>
#include <vector>

#include "menu/legacy/fieldcmd/c_listmenu.hpp"
#include "record/record_of_battle_list_pages.hpp"
#include "record/record_of_battle_window.hpp"
#include "text/text_ops.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/list_data_one.hpp"

namespace kx {

// A declaration is enough here, because the window only holds this type through a Ref; code that
// uses the object itself needs the full definition.
class CMessage;
class FieldBackCloseButtonWindow;

namespace nsRecordOfBattle {

/// The item list controller's steps.
enum class eRecordOfBattleItemListStatus : int {
    // Apart from None and the closing Term, the steps come in triples of Init, Update and Term,
    // one triple each for category choice, item view and sorting.
    None = 0,
    InitCategorySelect,
    UpdateCategorySelect,
    TermCategorySelect,
    InitItemVeiw,
    UpdateItemVeiw,
    TermItemVeiw,
    InitSort,
    UpdateSort,
    TermSort,
    Term,
};

/// The item list's buttons; 0 to 7 are also its categories and the collection's item kinds.
enum class ItemListPressBtnc : int {
    // Zero-based so that a button value from All to Important can serve directly as a category
    // index, for example Shield is 3. Inserting a value before Sort would shift this mapping and
    // has to go with kCategories.
    All = 0,
    Weapon,
    Armor,
    Shield,
    Helm,
    Accessory,
    Item,
    Important,
    // First value that is not a category: at 8 it lies just past the last index of an array sized
    // by kCategories.
    Sort,
    // Equals 9, the number of real buttons, as long as it stays directly behind the last of them.
    Num,
    // Means that no button is pressed. It is 10, so it must be ruled out before a press is used as
    // an index.
    None,
};

}  // namespace nsRecordOfBattle

/// A line of the item list: an item ever obtained.
class RecordOfBattleItemListData : public ListDataKind<RecordOfBattleItemListData> {
public:
    // The body is empty, so dumping a line of this list prints nothing.
    void DebugDump() const override {}
};

/// Draws the item list's lines: the item's icon and name.
class RecordOfBattleGetSetItemListPage : public RecordOfBattleGetSetListPage<RecordOfBattleItemListData> {
public:
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
    /// The first page and line of the item; -1, -1 and false without one.
    static bool SearchItemInList(int& existpage, int& existindex, const ListPageData& dat, int itemID);
};

/// The items ever obtained: the eight categories with their counts and stars, and the list of the chosen one,
/// twelve a page, with the description of the item under the cursor.
class RecordOfBattleItemListWindow : public RecordOfBattleListWindowBase {
public:
    using Press = nsRecordOfBattle::ItemListPressBtnc;
    // Matches the values All (0) to Important (7) of the button enum and sizes recordLastCursor;
    // all three have to change together.
    static constexpr int kCategories = 8;
    // With 25 items the list takes three pages: two of twelve lines and a last one with a single
    // line.
    static constexpr int ITEM_NUM_PAR_PAGE = 12;
    static constexpr int ITEM_LIST_MOVE = 0;
    static constexpr int SELECTED_CATEGORY_SUBJECTION_LABEL = 1;
    static constexpr int SELECTED_CATEGORY_NUM_LABEL = 0;
    static constexpr int COMPLETE_STAR_TWEEN_HEAD = 1;
    static constexpr int SELECT_CATEGORY_COMPLETE_STAR_TWEEN = 8;
    static constexpr int kSelectedStarTween = 9;
    static constexpr int kNoItemTween = 3;
    static constexpr int kOneItemMsg = 61857, kItemsMsg = 61858;
    static constexpr const char* CollectionNumAllLabelSetPath = "ItemList_Top/Label_Set";
    static constexpr const char* SelectCategoryLabelSetPath = "ItemList_Top/Label_Set/label_item09";
    static constexpr const char* SubTitlePath = "ItemList_Top/MiniTitle/Label_MiniTitle";
    static constexpr const char* SortBtnPath = "Panel_CharaList_item/Bottom/btn_11b";
    static constexpr const char* ItemDescriptionPath = "Panel_CharaList_item/Panel_Discription";
    static constexpr const char* ItemDescriptionLabelPath = "Panel_CharaList_item/Panel_Discription/win_05/Label";

    static void Describe(engine::Class<RecordOfBattleItemListWindow>& c);

    void Init() override;
    void Dispose() override;
    bool Open() override;
    bool Close() override;

    void InitSortItemButton();
    /// Counts every category into the collection state and shows the counts.
    void SetItemCollectionDispNum();
    static bool IsUseTwoLabelForDispNum();
    void EnableDispCompletionStar();
    void EnableDispCompletionStarSelect(int category_select);
    /// Every widget of the tag's first child part turned black.
    void ChangeLabelColorBlack();
    void SetSelectCategory(MaybeTextView category_subjection_select, int msg_id, int category_num_select);
    void SetSubTitleWindow(MaybeTextView sub_title, int msg_id);
    // This and SetSortMode are static, so neither setting is kept in the fields of a window
    // object.
    static void SetListType(int type);
    static void SetSortMode(C_LISTMENU::MSORT sort);
    /// Builds the list of the chosen category and puts the cursor back.
    void SetItemCollecttionList();
    void SetItemDescriptionLabel();
    /// The item under the cursor; -1 reads the first.
    int16_t GetItemCursorOn() const;
    void CloseItemDesctiption();
    void OpenItemList();
    void CloseItemList();
    void OnChangePage(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex);
    void LightCursor(bool enb, int set_cursor);

    Press PressBtn() const { return pressBtn; }
    void set_PressBtn(Press value);
    // The parameterless press handlers differ only in the constant they pass on, so any behaviour
    // common to all buttons belongs in set_PressBtn.
    void PressAllBtn() { set_PressBtn(Press::All); }
    void PressWeaponBtn() { set_PressBtn(Press::Weapon); }
    void PressArmorBtn() { set_PressBtn(Press::Armor); }
    void PressShieldBtn() { set_PressBtn(Press::Shield); }
    void PressHelmBtn() { set_PressBtn(Press::Helm); }
    void PressAccessoryBtn() { set_PressBtn(Press::Accessory); }
    void PressItemBtn() { set_PressBtn(Press::Item); }
    void PressImportantBtn() { set_PressBtn(Press::Important); }
    void PressSortBtn() { set_PressBtn(Press::Sort); }
    void PressSortItem();
    void SortedItem();
    bool EnableSortItemButton() const { return enableSortItemButton; }
    void set_EnableSortItemButton(bool value);
    void SetDispSortItemButton(bool sw, int totalIndex, int currentIndex);
    void SetNoItemPageForBag(bool sw, int pageNo);
    void InitCusrorRecord() override;
    void RestoreCursorAndActiveFirstButtonOnList(int lastCursor);
    int SelectedCategory() const { return selectedCategory; }
    // Stores the number without a range check and does nothing else; the list of the new category
    // is built by SetItemCollecttionList.
    void set_SelectedCategory(int value) { selectedCategory = value; }
    bool IsNoItemCategory() const { return isNoItemCategory; }
    // Returns the window's own vector, not a copy. Iterators and element references taken from it
    // may become invalid when the list is rebuilt, so copy what has to outlive that.
    const std::vector<int>& ItemCollectionList() const { return ItemCollectionListData; }

private:
    PrefabChildTag* CountLabels() const;
    engine::UILabel* CountLabel(int index) const;
    void PlayStar(int tween, bool forward);
    // Private here, yet still reached through the virtual function of the base class.
    void DrawPage(UIAreaItemPanelRadioButton& panel, int page, bool blankHandler) override;

    // Starts as None, so reading it before the first press yields no button.
    Press pressBtn = Press::None;
    bool enableSortItemButton = true;
    bool isNoItemCategory = false;
    Link<engine::Object> CollectionNumAllLabelSet;
    Link<engine::Object> SelectCategoryLabelSet;
    Link<engine::Object> SubTitle;
    Link<engine::Object> SortBtn;
    Link<engine::Object> ItemDescription;
    Link<engine::Object> ItemDescriptionLabel;
    std::vector<int> ItemCollectionListData;
    std::vector<Ref<RecordOfBattleItemListData>> itemListData;
    // One remembered cursor for each category, indexed 0 to 7. The slots start empty, so a
    // category without a record has to be handled before its slot is read.
    std::array<Ref<RecordOfBattleItemListCursorRecordData>, kCategories> recordLastCursor{};
    // No category is chosen while this is -1; it must not index recordLastCursor until it has been
    // set to 0 to 7.
    int selectedCategory = -1;
    int lastSelectItem = 0;
    Ref<CMessage> descriptionMsg;
    int describedItem = -1;
};

/// The item list's controller.
class CtrlRecordOfBattleItemList {
public:
    using Status = nsRecordOfBattle::eRecordOfBattleItemListStatus;
    static constexpr int MSG_ID_ITEM_CATEGORY_HEAD = 841;
    static constexpr int MSG_ID_ITEM_CATEGORY_STRIP = 2;
    static constexpr int kCommonMsgBase = 61000;
    static constexpr int kSortQuestion = 1271, kSortedByNumber = 1275, kSortedByName = 1276;
    // Passed to OpenSortQuestion in this order, by name, by number, cancel, they give the buttons
    // 60404, 60405 and 60402, or just 60405 and 60402 where the box has two.
    static constexpr int kByNameBtn = 60404, kByNumberBtn = 60405, kCancelBtn = 60402;

    CtrlRecordOfBattleItemList(RecordOfBattleItemListWindow* itemListWindow, FieldBackCloseButtonWindow* backCloseBtn);
    void InitCommand();
    /// 0 to stay, else the screen status to go to.
    int UpdateCommand();
    // Nothing is done here, so ending the command relies on the steps having finished their own
    // work.
    void TermCommand() {}
    // Only reads the stored status, so it can be called repeatedly without changing the
    // controller.
    int Term() const { return termStatus; }
    Status CurrentStatus() const { return itemListStatus; }

private:
    void StepUpdateCategorySelect();
    void StepUpdateItemView();
    void InitSortFunc();
    // The meaning of a button position depends on the language: OpenSortQuestion drops the by-name
    // button for LANG_KAN and LANG_HAN, so the first button is by number there and by name
    // elsewhere.
    void UpdateSortFunc();
    void TermSortFunc();
    void SlideBackClose(bool in);

    Link<RecordOfBattleItemListWindow> pItemListWindow;
    Link<FieldBackCloseButtonWindow> pBackCloseBtn;
    Status itemListStatus = Status::None;
    Status nextStatus = Status::None;
    int termStatus = 0;
    // The starting value 10 equals Press::None and lies outside the categories 0 to 7.
    int category_select = 10;
    bool sortChosen = false;
};

}  // namespace kx
