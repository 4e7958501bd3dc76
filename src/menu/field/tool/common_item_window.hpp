#pragma once

#include <array>
#include <vector>

#include "menu/field/tool/field_tool_window_base.hpp"
#include "save/party_item_data.hpp"

namespace kx {

class FieldToolCommonItemWindowsTabCtrl;
class ToolPartyBagTabedCursorRecordData;

/// The base of every window that lists the party bag (the tools screen's, the shop's sell screen's and the alchemy
/// pot's): five item-kind tabs, pages that turn on across a tab's ends, the sort button, and the show and hide rules
/// of its captions, description and buttons.
class CommonItemWindow : public FieldToolWindowBase {
public:
    enum ListIndex {
        MoveTween = 0,
        ListPos01 = 0,
        ListPos06 = 5,
        Invoke_Btn_Btn01L = 0,
        Invoke_Btn_Btn01R = 1,
        Invoke_Btn_11A = 2,
        Child02ItemList = 0,
        Child04UseButton = 1,
        Child05Characters = 2,
        AreaPanel6x1Page1 = 0,
        AreaPanel6x1Page2 = 1,
        ItemListCircular = 0,
        TweenSpecial = 0,
    };
    enum Child02ItemListIndex { WhatLabel = 0, EmptyLabel = 1, ChildTabSet = 0 };
    enum UseButtonChildTagIndex {
        LabelTitle01 = 0,
        Label1Button = 1,
        Label2ButtonLeft = 2,
        Label2ButtonRight = 3,
        Label3ButtonCenter = 4,
        Label3ButtonLeft = 5,
        Label3ButtonRight = 6,
        Title01Tween = 0,
        UseMoveTween = 1,
        Tween1Button = 2,
        Tween2Buttons = 3,
        Tween3Buttons = 4,
        Invoke2ButtonLeft = 0,
        Invoke2ButtonRight = 1,
        Invoke1Button = 2,
        Invoke3ButtonCenter = 3,
        Invoke3ButtonLeft = 4,
        Invoke3ButtonRight = 5,
    };
    enum DescIndex { DescMoveTween = 0, DescLabel = 0 };

    static void Describe(engine::Class<CommonItemWindow>& c);

    /// For 1, 2 and 3 buttons, the invoke through which the buttons' group is found.
    CommonItemWindow() { leftButtonIndex = {2, 0, 4}; }

    /// The tab control on the item-list child's tab set, on tab 0, with CallBackChangeSelectTabIndex as its handler.
    virtual void InitItemBagTab();
    virtual void CallBackChangeSelectTabIndex(int tab);
    virtual int GetChild02ItemListIndex() const { return Child02ItemList; }
    virtual int GetChildTabSetIndex() const { return ChildTabSet; }
    /// Nothing here: the derived windows refill their list.
    virtual void SetSelectTabIndexInner() {}
    virtual void InitSortItemButton();
    virtual int GetSortItemButtonInvokeIndex() const { return Invoke_Btn_11A; }

    int SelectTabIndex() const { return selectTabIndex; }
    void set_SelectTabIndex(int tab);
    /// Through the tab control, which updates the looks and runs the handler.
    void SetSelectTabIndex(int tab);
    bool TabBack() { return TurnTab(false); }
    bool TabNext() { return TurnTab(true); }
    // The page list's callbacks.
    void SetTabBack(int, int, int, int) { TabBack(); }
    void SetTabNext(int, int, int, int) { TabNext(); }
    void SetPageBack(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) override;
    void SetPageNext(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) override;
    void SetPageOne(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) override;
    bool IsEnableDispPageChanger() const { return true; }
    void PageCounterActiveObject(PageCounter::PageNumberDisp disp, int pageCount, bool& text, bool& mark,
                                 bool& other) const;
    void InitDisplayTagIndex() override;
    /// The use-button child's tween runs forward to show the buttons.
    void ShowButtonsWindow(bool show) override { FieldToolWindowBase::ShowButtonsWindow(!show); }
    void SettingItemPanelFirst();
    void SettingItemPanelDefault() override;
    void SettingItemPanelWhenTabChange();
    bool EnableSortItemButton() const { return enableSortItemButton; }
    /// Only a change of value shows or hides the button.
    void set_EnableSortItemButton(bool value);
    /// The page counter's control-other callback; the flag stays as it is.
    void SetDispSortItemButton(bool on, int pageCount, int page);
    /// The next fill puts the cursor on `lastSelectItem`.
    void SortedItem();
    /// Starts the page list over on the pages of the list just made, with the sort button on the counter's show.
    void InitBagPageList();
    int GetCharIndex() override { return 0; }

    Link<FieldToolCommonItemWindowsTabCtrl> tabCtrl;
    Link<PrefabChildTag> child02ItemList, childTabSet, useButtonChild;
    std::vector<PARTYBAG_USER_ITEM_DATA> narrowDownItemBuf;
    int selectTabIndex = -1;
    int lastSelectItem = 0;
    Link<engine::Object> sortItemButtonObj;
    bool enableSortItemButton = true;

protected:
    /// The record in use when it is the bag's tabbed one, else null.
    ToolPartyBagTabedCursorRecordData* BagRecord() const;
    Link<engine::UILabel> EmptyPageLabel() const;

private:
    bool TurnTab(bool next);
};

}  // namespace kx
