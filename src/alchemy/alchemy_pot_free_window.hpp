#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "alchemy/alchemy_pot_list_page.hpp"
#include "alchemy/alchemy_pot_window_utility.hpp"
#include "menu/field/tool/common_item_window.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/list_data_one.hpp"

namespace kx {

class PartyBagAlchemyPotFreeInner;

/// A line of the pot's bag list: a thing of the bag and how many of it the bag holds.
class AlchemyPotBagItemData : public ListDataKind<AlchemyPotBagItemData> {
public:
    void DebugDump() const override {}

    int item_num = 0;
};

/// Fills the pot's bag lines: the name, what is left of it beside the pot's, and its kind's icon. A thing that is in
/// the pot already is cyan; one that the pot may not take at its level is grey and cannot be touched.
class AlchemyPotFreeGetSetListPage : public AlchemyPotListPage<AlchemyPotBagItemData, AlchemyPotBagItemData> {
public:
    enum Tag { Text_Name = 0, Text_Count = 1, Sprite_Icon = 0 };

    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
};

/// The tools screen's tabbed bag window as one of the pot's windows: it opens, closes and dims through the pot's
/// window utility, and its lines through its companion.
class AlchemyPotFreePartyBagWindow : public CommonItemWindow {
public:
    static void Describe(engine::Class<AlchemyPotFreePartyBagWindow>& c);
    AlchemyPotFreePartyBagWindow();
    ~AlchemyPotFreePartyBagWindow() override;

    void Init() override { windowUtility.set_Window(this); }
    AlchemyPotWindowUtility& WindowUtility() { return windowUtility; }

    bool IsMove() const { return windowUtility.IsMove(); }
    bool IsOpen() const { return windowUtility.IsOpen(); }
    void MoveFinishCallback() { windowUtility.MoveFinishCallback(); }
    void Destroy() { windowUtility.Destroy(); }
    void SetActivity(bool active) { windowUtility.SetActivity(active); }

    // Through the companion; nothing before it is made.
    void SetEnableListLine(UIAreaItemPanelRadioButton& panel, int line, bool colorEnable, bool touchEnable);
    bool RestartCursorBlinkAll();
    void EnableObject(engine::Object& target, bool enable);
    void SetEnable(bool enable);
    void SetListFlickAreaEnable(bool enable);

    using ListWindowBase::InitItemList;
    void InitItemList(UxCircularListManager* targetListManager,
                      std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel) override;
    void InitListItem(std::span<const Link<UIAreaItemPanelRadioButton>> panels);
    void ActiveItemItem() override { ListWindowBase::ActiveItemItem(); }
    void TwiceTapItem() override {}
    void CreateInner();

protected:
    void Dispose() override;

    AlchemyPotWindowUtility windowUtility;
    std::unique_ptr<PartyBagAlchemyPotFreeInner> inner;
};

/// Free mixing's window: the bag by kind in pages of six, the pot's places in a formula with what they would make,
/// the scrolling line at the top, and the mix and candidate buttons. A line tapped twice asks to go into the pot; a
/// place tapped asks to come out. It reports presses and decides nothing.
class AlchemyPotFreeWindow : public AlchemyPotFreePartyBagWindow {
public:
    enum class FreePressBtn {
        PutIn,
        Remove,
        ActivateRadioBtn,  // a line tapped twice
        Alchemy,
        Unfinished,
        Material1,
        Material2,
        Material3,
        Sort,
        Candidate,
        Num,
        None
    };
    enum FreeFirstChild { Telop = 0, Formula, ItemList, Description, UseButton, Characteres };
    enum FreeItemListChild { Tabset = 0 };
    enum FreeFormulaChild { AlchemyBtn = 0, List03, EqualSet, AlchemyCandidateBtn };
    enum FreeFormulaTextList {
        Pluss1 = 0,
        Pluss2,
        Equal,
        Material1,  // to Material3
        Finish = Material1 + 3,
        Title,
        LabelAlchemy,
        Incomplete
    };
    enum FreeFormulaTweenList {
        Dummy1 = 0,
        Dummy2,
        Dummy3,
        EqualSetTween,
        List03Tween,
        NormalBgMaterial1,
        NormalBgMaterial2,
        NormalBgMaterial3,
        CyanBgMaterial1,
        CyanBgMaterial2,
        CyanBgMaterial3,
        LightBgMaterial1,
        LightBgMaterial2,
        LightBgMaterial3,
        tab
    };
    enum FreeFormulaInvokeList { BtnRenkin = 0, IconRenkin, List02, List03Invoke, List01, BtnRenkinCandidate };
    enum FreeSpecialTween { IndexMaterialList = 0, DescriptionWidndowOpen = 0, Position_List1List2 = 2 };
    enum FreeWindowSelectTab { Invalid = -1, Item, Weapon, Armor, Accessory, Important };
    /// The window's own invoke that starts the unfinished recipes' note.
    static constexpr int kUnfinishedInvoke = 2;

    static constexpr int RESET_CURSOR_LINE = 0;
    static constexpr int TAKE_OVER_CURSOR_LINE = 1;
    static constexpr int CHANGE_LIST_ARG_DUMMY = 0;
    static constexpr int ITEM_NUM_PAR_PAGE = 6;
    static constexpr float NORMAL_LABEL_SCALE = 25.0f;
    static constexpr float SMALL_LAVEL_SCALE = 20.0f;
    static constexpr int kItemBufferSize = 480;
    static constexpr int kTelopStillLength = 36;
    static constexpr std::string_view kLockName = "kx.AlchemyPotFreeWindow";

    static void Describe(engine::Class<AlchemyPotFreeWindow>& c);

    void Init() override;
    void InitCusrorRecord() override;
    /// Also opens the touch areas under the window.
    bool Open(int move_no = 0);
    bool Close(int move_no = 0);
    FreePressBtn PressBtn() const { return pressBtn; }
    void set_PressBtn(FreePressBtn press) { pressBtn = press; }
    /// Forgets a press that nobody will take, giving back the lock that a button's press took.
    void DropPress();
    /// The window takes a new empty cursor record: what it touches from now on is not remembered for the next visit.
    void ForgetCursor();

    /// Reads the bag again on the chosen tab and puts the cursor back where its record says.
    void ChangeList() { ChangeList(CHANGE_LIST_ARG_DUMMY); }
    void ChangeList(int opt) override;
    void SetItemList(int charIndex) override;
    void SettingItemPanelDefault() override {}
    void SetNoItemPageForBag(bool show, int page);
    void CallBackChangeSelectTabIndex(int tab) override;
    void SetSelectTabIndexInner() override;
    int GetChild02ItemListIndex() const override { return ItemList; }
    int GetChildTabSetIndex() const override { return Tabset; }
    int GetSortItemButtonInvokeIndex() const override { return 17; }
    void SetPageOne(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) override;
    void SetPageOneBag(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex);
    void RestoreCursorAndActiveFirstButtonOnList(int row);
    void TwiceTapItem() override;

    /// The thing under the list cursor; 0 for none.
    int GetItemCursorOn() const;
    /// Two places at the small pot, three at the big one.
    void SetAlchemyPotInWindow(bool levelUp);
    void SetLabelAlchemyPotInWindow(const std::array<std::u16string, 3>& names, std::u16string_view result, int count);
    /// The place's light ping-pongs, or goes out.
    void LightAlchemyPotInLabel(bool light, int place);
    void LightCursor(bool enable, int count);
    /// The candidates are offered while the pot is neither empty nor full.
    void SetCandidateBtn(int count, int most);
    void SetEnableCandidateBtn(bool enable);
    void SetEnableAlchemyBtn(bool enable);
    void SetLabelAlchemyPotInWindowPos(bool show);
    /// The line at the top, which scrolls when it is longer than 36 characters and stands still and centred
    /// otherwise.
    void SetTelop(std::u16string_view text);
    void ClearTelop() { SetTelop(u""); }
    /// Scrolls or stops the line; true when it scrolls.
    bool PlayTelop(bool play);
    /// What the line showed before the last SetTelop.
    const std::u16string& LastTelopString() const { return lastTelopString; }

    // Bound by name in the stored object.
    void PressPutInBtn() { pressBtn = FreePressBtn::PutIn; }
    void PressRemoveBtn() { pressBtn = FreePressBtn::Remove; }
    void PressMaterial1Btn() { pressBtn = FreePressBtn::Material1; }
    void PressMaterial2Btn() { pressBtn = FreePressBtn::Material2; }
    void PressMaterial3Btn() { pressBtn = FreePressBtn::Material3; }
    void PressAlchemyBtn() { PressLocked(FreePressBtn::Alchemy); }
    void PressUnfinishedBtn() { PressLocked(FreePressBtn::Unfinished); }
    void PressCandidateBtn() { PressLocked(FreePressBtn::Candidate); }
    void PressSortBtn() { PressLocked(FreePressBtn::Sort); }
    /// Also keeps the thing under the cursor, for the cursor to follow through the sort.
    void PressSortItem();

protected:
    void PostCreate() override;

private:
    void PressLocked(FreePressBtn press);
    Link<engine::UILabel> FormulaText(int index) const;
    Link<engine::UITweener> FormulaTween(int index) const;
    Link<UIButtonInvoke> FormulaInvoke(int index) const;
    Link<PrefabChildTag> FormulaChild(int index) const;
    Link<engine::UILabel> TelopLabel() const;
    Link<engine::UITweener> TelopTween() const;

    std::vector<AlchemyPotBagItemData> mItemBuf;
    Ref<ToolPartyBagTabedCursorRecordData> recordLastCursor;
    [[maybe_unused]] bool isPutInFlg = false;
    Link<PrefabChildTag> telop, formula;
    std::vector<Link<engine::UILabel>> textListAlchemyPotIn;
    std::u16string lastTelopString;
    FreePressBtn pressBtn = FreePressBtn::None;
};

}  // namespace kx
