#pragma once

#include "menu/field/tool_method.hpp"
#include "ui/framework/cursor_record.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/list_utility.hpp"
#include "ui/framework/ui_area_item_panel_utility.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {

/// The base of every list window: paged list data in the item panels of a circular list, a description, up to three
/// action buttons for the selected entry, and the memory of the cursor and of the last action.
///
/// A subclass describes the operation of each button type that it offers: "PressUse", "PressEquip", "PressUnEquip",
/// "PressPass", "PressThrough".
class ListWindowBase : public GUIDelayWindow, public IUICursorRecordList {
public:
    using ButtonType = ToolMethod::ButtonType;
    using OnActiveDelegate = UIAreaItemPanelRadioButton::OnActiveDelegate;

    struct ActionButotnSetting {
        int buttonMsgID;  ///< a common message
        std::string_view invokeString;
    };

    static constexpr int INVALID_INDEX = -1;
    /// The last argument of GetButtonSettingIndex.
    static constexpr int kCaptionIndex = 0, kButtonIndex = 1;

    static void Describe(engine::Class<ListWindowBase>& c);

    void Dispose() override;

    // Hooks.

    virtual void ChangeList(int /*opt*/) {}
    virtual void SetItemList(int /*opt*/) {}
    /// The party order whose list is shown.
    virtual int GetCharIndex() { return INVALID_INDEX; }
    virtual void SetDescriptionText() {}
    /// Replaces the types with the selected entry's, and returns how many are not None. At most three count.
    virtual int GetButtonStyle(std::vector<ButtonType>& /*setButtons*/) { return 0; }
    virtual void SetButtonArrangement(int /*num*/) {}
    /// Where button `y` of an arrangement of `x` is in `buttonTextList` or `buttonInvokeList`, as `z` says.
    virtual int GetButtonSettingIndex(int /*x*/, int /*y*/, int /*z*/) { return 0; }
    /// Fills the arriving page; the arguments are those of WhenChangePage.
    virtual void SetPageOne(int /*current*/, int /*num*/, int /*setPhysicalPageIndex*/,
                            int /*currentLogicalPageIndex*/) {}
    virtual void InitDisplayTagIndex() {}
    virtual void SettingItemPanelDefault() {}

    // The list.

    /// Has the panels' taps call this window, and turns the list's flicks off. It chooses no current panel.
    virtual void InitItemList(UxCircularListManager* targetListManager,
                              std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel);
    virtual void InitItemList(UxCircularListManager* targetListManager,
                              UIAreaItemPanelRadioButton* targetAreaItemPanel);
    /// Has each panel's first and second taps call this window and lights its first item; the first panel is
    /// current at the end.
    void InitItemListItem(std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel);
    /// Keeps the description label if the panel's tag has none at `descTextIndex`.
    virtual void ChangeCurrentUIAreaItemPanel(UIAreaItemPanelRadioButton* targetPanel, int descTextIndex);
    virtual void SetPageBack(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) {
        SetPageOne(current, num, setPhysicalPageIndex, currentLogicalPageIndex);
    }
    virtual void SetPageNext(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) {
        SetPageOne(current, num, setPhysicalPageIndex, currentLogicalPageIndex);
    }
    virtual void EnableList(bool sw);
    virtual void ResetListDecision() { areaItemPanel->ResetAlreadyTwiceTaped(); }
    virtual void SetOnTriggerOnceTapAction(OnActiveDelegate dlg) { areaItemPanel->SetOnceTapDelegate(dlg); }
    virtual void SetOnTriggerTwiceTapAction(OnActiveDelegate dlg) { areaItemPanel->SetTwiceTapDelegate(dlg); }
    void TwichInfoClear();
    /// The chosen entry stays chosen and lit, but the next tap on it is a first tap again: stepping back out of what
    /// it led to must not leave it one tap away from being used once more.
    void ForgetFirstTap();
    /// A tap on an entry.
    virtual void ActiveItemItem();
    /// A second tap, which presses the selected action button.
    virtual void TwiceTapItem();

    // Null or -1 for what is not there.
    virtual int GetCurrentPageNo() { return circularManager ? circularManager->currentPanelIndex() : INVALID_INDEX; }
    virtual int GetCurrentSelectIndex() { return areaItemPanel ? areaItemPanel->selectButtonIndex : INVALID_INDEX; }
    virtual Ref<ListPageData> GetCurrentListPageData() { return listPageData; }
    Ref<ListPageOne> GetListPageOne(int pageNo) const { return listPageData ? listPageData->GetPage(pageNo) : nullptr; }
    Ref<ListDataOne> GetListDataOne(int pageNo, int dataIndex) const;

    virtual void ResetLastTouchListItem();
    virtual void SetLastTouchListItem(int index);
    virtual bool IsTouchListItem() { return isTouchListItem; }
    virtual int GetLastTouchListItemIndex() { return lastTouchListItemIndex; }

    // Prompts and sub-windows. One that the window lacks is skipped.

    virtual void ShowWhat(bool show) { PlayPrompt(whatTweenIndex, !show); }
    /// Uses `whoTweenIndex`.
    virtual void ShowHow(bool show) { PlayPrompt(whoTweenIndex, show); }
    /// Uses `whichTweenIndex`.
    virtual void ShowWho(bool show) { PlayPrompt(whichTweenIndex, show); }
    virtual void ShowDescriptionWindow(bool show);
    virtual void ShowButtonsWindow(bool show);
    virtual void ResetShowDescriptionInfo() { lastShowDescription = onShowDescription = false; }
    virtual void ResetShowButtonsInfo() { lastShowButtons = onShowButtons = false; }

    /// Freezes the cursors and the page changers while something covers the list.
    virtual void StopAnimation(bool stopColorFrom);
    virtual void RestartAnimation();

    // The list cursor.

    void InitCusrorRecord() override;
    Ref<CursorRecordData> SetCursorRecordData(Ref<CursorRecordData> dat) override {
        return cursorRecordList.SetCursorRecordData(dat);
    }
    Ref<CursorRecordData> GetLastCursorRecordData() const override {
        return cursorRecordList.GetLastCursorRecordData();
    }
    void BackupCursor(int lastPage, int lastCursor) override { cursorRecordList.BackupCursor(lastPage, lastCursor); }
    void RestorePage(int lastPage) override { cursorRecordList.RestorePage(lastPage); }
    void RestoreCursor(int lastCursor) override { cursorRecordList.RestoreCursor(lastCursor); }

    // The action buttons (list_window_base_buttons.cpp).

    virtual void SetButtonSettingTargetList(std::vector<Link<engine::UILabel>> textList,
                                            std::vector<Link<UIButtonInvoke>> invokeList);
    /// Lays the selected entry's buttons out and, with the history on, selects the remembered one.
    virtual void SetButtonStyle();
    void SetButtonOne(int i, int& tagIndex, Link<UIButtonInvoke>& targetInvoke);
    void GetButtonInvoke(int index, int& tagIndex, Link<UIButtonInvoke>& targetInvoke);
    virtual void SetActionButtonText(engine::UILabel* label, int msgID);
    /// For a label that the window's tags list.
    virtual void SetActionButtonLabel(engine::UILabel* label, int msgID) { SetLabelText(label, msgID); }
    // Places in `buttonInvokeList`, or -1.
    virtual int GetLeftButtonIndex(int btnNum);
    virtual int GetActiveButtonIndex(int btnNum);
    /// The selected action button, or null.
    virtual Link<UIRadioButton> GetTrueActionCommandRadioButton();
    virtual void EnableActionCommandRadioButton(bool sw);

    /// With the field menu's shared record.
    void EnableActionCommandHistroy(bool sw);
    void EnableActionCommandHistroy(bool sw, Ref<CursorRecordData> getBuf);
    void InitActionCusrorRecord();
    Ref<CursorRecordData> SetActionCursorRecordData(Ref<CursorRecordData> dat) {
        return cursorRecordAction.SetCursorRecordData(dat);
    }
    Ref<CursorRecordData> GetLastActionCursorRecordData() const { return cursorRecordAction.GetLastCursorRecordData(); }
    void BackupActionCursor(int lastPage, int lastCursor) { cursorRecordAction.BackupCursor(lastPage, lastCursor); }

    bool UseActionHistory = false;
    // What was last asked for, and whether it was asked to show since the last reset.
    bool lastShowDescription = false, onShowDescription = false;
    bool lastShowButtons = false, onShowButtons = false;

protected:
    void BackupCursorOnList(int lastPage, int lastCursor);
    void RestoreCursorOnList(int lastCursor);

    Ref<ListPageData> listPageData;
    Link<UIAreaItemPanelRadioButton> areaItemPanel;  ///< of the current page
    Link<DescriptionTag> descTag;
    Link<engine::UILabel> descriptionText;
    std::vector<ButtonType> setButtonType;
    // Of all arrangements; the buttons are one radio group.
    std::vector<Link<engine::UILabel>> buttonTextList;
    std::vector<Link<UIButtonInvoke>> buttonInvokeList;
    int currentButtonNum = 0;
    UIAreaItemPanelUtility itemListItem;
    std::array<int, 3> leftButtonIndex{0, 1, 4};
    ListUtility utility;
    Link<UxCircularListManager> circularManager;
    // Places in the tag's `tweenList`.
    int whatTweenIndex = INVALID_INDEX, whoTweenIndex = INVALID_INDEX, whichTweenIndex = INVALID_INDEX;
    Link<engine::UITweener> descButtonTweener;  ///< runs forward to hide the buttons
    bool isTouchListItem = false;
    int lastTouchListItemIndex = 0;
    CursorRecordAction cursorRecordAction;
    CursorRecordList cursorRecordList;

private:
    void PlayPrompt(int tweenIndex, bool forward);
    Link<UIRadioButton> SelectedEntry() const;
    void SetAnimation(bool running, Color entryColor, Color buttonColor);

    Link<UIRadioButton> RadioButtonAt(int tagIndex) const;
    Link<IRadioButton> SelectedInGroupOf(int tagIndex) const;
    ButtonType RememberedButtonType() const;
    void WatchActionButton(UIRadioButton& button, bool select);
    void WhenChangedActionButton(UIRadioButton& obj);
    void BackupCursorOnActionCmd(int lastPage, int lastCursor);
};

}  // namespace kx
