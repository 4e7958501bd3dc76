/*
 * Keeps a window that lists the party bag in step with its tabs, pages and sort button. The tab
 * control reports a new tab to CallBackChangeSelectTabIndex, which passes it to
 * set_SelectTabIndex; that prepares the cursor record and lets the derived window refill its list.
 * Paging past either end of a tab takes the same route through TurnTab, while paging within a tab
 * fills one panel in SetPageOne. The cursor record carries how a tab was reached, so it has to be
 * marked before the tab control is told to move.
 */
#include "menu/field/tool/common_item_window.hpp"

#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "menu/field/party_bag_list_pages.hpp"
#include "menu/field/tool/field_tool_common_item_windows_tab_ctrl.hpp"
#include "menu/field/tool/member_list_window.hpp"
#include "text/desc/description_tag.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
void CommonItemWindow::Describe(engine::Class<CommonItemWindow>& c) { c.Base<FieldToolWindowBase>(); }

ToolPartyBagTabedCursorRecordData* CommonItemWindow::BagRecord() const {
    return dynamic_cast<ToolPartyBagTabedCursorRecordData*>(GetLastCursorRecordData().get());
}

Link<engine::UILabel> CommonItemWindow::EmptyPageLabel() const {
    return child02ItemList ? engine::EntryOr(child02ItemList->textList, EmptyLabel) : nullptr;
}

// Finds the tab set through the item-list child. A control from an earlier call is kept and set up
// again, so a repeated call adds no second component; without a tab set on the first call the
// window simply has no tabs to turn.
void CommonItemWindow::InitItemBagTab() {
    child02ItemList =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, GetChild02ItemListIndex()) : nullptr;
    childTabSet = child02ItemList ? engine::EntryOr(child02ItemList->prefabChildList, GetChildTabSetIndex()) : nullptr;
    if (!tabCtrl && childTabSet) {
        tabCtrl = childTabSet->object().GetInTree<FieldToolCommonItemWindowsTabCtrl>(engine::Search::InactiveToo);
        if (!tabCtrl) tabCtrl = childTabSet->object().Add<FieldToolCommonItemWindowsTabCtrl>();
    }
    if (!tabCtrl) return;
    tabCtrl->Init();
    tabCtrl->SetPrefabChildTag(childTabSet.get());
    // On the first call no handler is attached yet, so choosing tab 0 here does not refill a list
    // that is still being set up.
    tabCtrl->set_SelectIndex(0);
    tabCtrl->ChangeSelectTabMethod = {this, &CommonItemWindow::CallBackChangeSelectTabIndex};
    tabCtrl->InitTabInf();
}

void CommonItemWindow::set_SelectTabIndex(int tab) {
    if (tab == selectTabIndex) return;
    selectTabIndex = tab;
    // -1 is only stored: it means no tab, and makes the next real tab count as a change, so that
    // the list is filled again even for the tab shown before.
    if (tab == -1) return;
    // Only an unmarked record is cleared. One marked by TurnTab or SortedItem still has to tell
    // the next fill where the cursor goes.
    if (ToolPartyBagTabedCursorRecordData* const record = BagRecord();
        record && record->changeTab == ToolPartyBagTabedCursorRecordData::TabSetStyle::None) {
        record->Reset();
        record->SetTab(tab);
    }
    SetSelectTabIndexInner();
}

void CommonItemWindow::SetSelectTabIndex(int tab) {
    if (tabCtrl) tabCtrl->set_SelectIndex(tab);
}

void CommonItemWindow::CallBackChangeSelectTabIndex(int tab) {
    set_SelectTabIndex(tab);
    SetDescriptionText();
}

// Returns false when there is no other tab to turn to, which tells the caller to turn the page
// within the tab instead.
bool CommonItemWindow::TurnTab(bool next) {
    if (!tabCtrl) return false;
    const int tab = tabCtrl->GetValidTab(next, selectTabIndex);
    if (tab < 0 || tab == selectTabIndex) return false;
    // The mark must be in place before SetSelectTabIndex, whose handler ends in set_SelectTabIndex
    // and would clear an unmarked record.
    if (ToolPartyBagTabedCursorRecordData* const record = BagRecord()) {
        record->Reset();
        record->SetTab(tab);
        record->changeTab = next ? ToolPartyBagTabedCursorRecordData::TabSetStyle::PageNext
                                 : ToolPartyBagTabedCursorRecordData::TabSetStyle::PageBack;
    }
    SetSelectTabIndex(tab);
    return true;
}

void CommonItemWindow::SetPageBack(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) {
    if (current == 0 && TabBack()) return;
    SetPageOne(current, num, setPhysicalPageIndex, currentLogicalPageIndex);
}

void CommonItemWindow::SetPageNext(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) {
    // With 3 pages the last is number 2, so going on from 2 tries the next tab first; from 0 or 1
    // it goes straight to the page.
    if (current == num - 1 && TabNext()) return;
    SetPageOne(current, num, setPhysicalPageIndex, currentLogicalPageIndex);
}

void CommonItemWindow::SetPageOne(int /*current*/, int /*num*/, int setPhysicalPageIndex, int currentLogicalPageIndex) {
    // Read before the panel is exchanged below, because it asks about the page being left.
    const bool wasSelected = areaItemPanel && areaItemPanel->selectButtonIndex >= 0;
    const Link<UIAreaItemPanelRadioButton> panel =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, setPhysicalPageIndex) : nullptr;
    if (!panel || !listPageData) return;
    ChangeCurrentUIAreaItemPanel(panel.get(), DescLabel);
    itemListItem.SetUIAreaItemPanel(panel.get());
    PartyBagListPage page;
    page.SetGUIWindow(this);
    page.SetNarrowDownItemData(narrowDownItemBuf);
    page.SetUIAreaItemPanelFromListPageData(*panel, *listPageData, currentLogicalPageIndex);
    // A selection on the old page moves to the first row of the new one; without one the new page
    // starts with nothing chosen.
    if (wasSelected) {
        panel->selectButtonIndex = 0;
        panel->SetFirstActiveRadioButton(0);
        panel->activeFirstButton = nullptr;
        if (IsTouchListItem()) panel->SetTouchButtonOnEnable(panel->GetRadioButtonInList(0).get());
        if (IsTouchListItem()) {
            ActiveItemItem();
            SetButtonStyle();
        } else {
            SetButtonStyle();
            BackupCursor(GetCurrentPageNo(), GetCurrentSelectIndex());
            SetDescriptionText();
        }
    }
}

// For 3 pages shown as Text this gives text and other but no mark; for 0 pages all three are off.
void CommonItemWindow::PageCounterActiveObject(PageCounter::PageNumberDisp disp, int pageCount, bool& text, bool& mark,
                                               bool& other) const {
    const bool pages = pageCount > 0;
    const bool number = disp == PageCounter::PageNumberDisp::Text;
    text = pages && number;
    mark = pages && !number;
    other = pages;
}

void CommonItemWindow::InitDisplayTagIndex() {
    descButtonTweener = useButtonChild ? engine::EntryOr(useButtonChild->tweenList, UseMoveTween) : nullptr;
}

void CommonItemWindow::SettingItemPanelFirst() { ShowFirstPanels(*this, requestShowWindow && !isPageNoItem); }

void CommonItemWindow::SettingItemPanelDefault() { ShowDefaultPanels(*this); }

void CommonItemWindow::SettingItemPanelWhenTabChange() {
    ShowWhat(true);
    ShowHow(false);
    ShowWho(false);
    // Without a request to show, the captions are reset but the last row, description and buttons
    // are left alone.
    if (!requestShowWindow) return;
    RestoreLastIndex(true, true);
    ShowDescriptionWindow(true);
    ShowButtonsWindow(true);
}

void CommonItemWindow::InitSortItemButton() {
    const Link<UIButtonInvoke> invoke =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->setInvokeList, GetSortItemButtonInvokeIndex()) : nullptr;
    if (invoke) {
        UIButtonInvoke::SetInvokeParameter(invoke.get(), this, "PressSortItem", 0.0f);
        sortItemButtonObj = &invoke->object();
    }
    // As the flag starts out true, this shows the button only if it had been turned off before.
    set_EnableSortItemButton(true);
    lastSelectItem = 0;
}

void CommonItemWindow::set_EnableSortItemButton(bool value) {
    if (value == enableSortItemButton) return;
    enableSortItemButton = value;
    if (sortItemButtonObj) sortItemButtonObj->set_active(value);
}

void CommonItemWindow::SetDispSortItemButton(bool on, int /*pageCount*/, int /*page*/) {
    if (sortItemButtonObj) sortItemButtonObj->set_active(on);
}

void CommonItemWindow::InitBagPageList() {
    // The list data has to be made first, since the number of logical pages comes from it.
    if (!circularManager || !listPageData) return;
    circularManager->SetLogicalPageNum(listPageData->totalPageNum());
    circularManager->ResetPageManager();
    circularManager->InitPageNum({this, &CommonItemWindow::SetDispSortItemButton}, PageCounter::PageNumberDisp::Text,
                                 [this] { return IsEnableDispPageChanger(); },
                                 {this, &CommonItemWindow::PageCounterActiveObject});
}

void CommonItemWindow::SortedItem() {
    if (ToolPartyBagTabedCursorRecordData* const record = BagRecord())
        record->changeTab = ToolPartyBagTabedCursorRecordData::TabSetStyle::FollowLastSelectItem;
}

}  // namespace kx
