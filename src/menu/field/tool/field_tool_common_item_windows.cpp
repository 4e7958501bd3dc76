/*
 * Builds and refills the bag list of the tools screen. Init binds the tag's parts once, and after
 * that ChangeList and a change of tab both go through SetItemList, which filters the bag by the
 * tab's item kinds, settles the remembered cursor and fills the panel. The state that ties these
 * together is recordLastCursor (page and cursor), selectTabIndex, narrowDownItemBuf with
 * listPageData, and isPageNoItem, which says whether the last fill found nothing to show. Presses
 * that need the whole screen, such as sorting, are handed to FieldTool.
 */
#include "menu/field/tool/field_tool_common_item_windows.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "menu/field/field_menu_resident_cursor_record_buffer.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/field/party_bag_list_pages.hpp"
#include "menu/field/tool/field_menu_party_select_window.hpp"
#include "menu/field/tool/field_tool_common_item_windows_tab_ctrl.hpp"
#include "menu/field/tool/recorded_bag_tab.hpp"
#include "save/item_utility.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/description_tag.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {
namespace {

// The bag's place in the party order, after the members at 0 to 3.
constexpr int kBagOrder = 4;
constexpr int kEmptyBagMessages = 61000;  // + the entry for the tab
/// By tab + 1; the first is a bag with nothing in it at all.
constexpr std::array<int, 6> kEmptyTabEntries{216, 218, 219, 220, 221, 222};

}  // namespace

void FieldToolCommonItemWindows::Describe(engine::Class<FieldToolCommonItemWindows>& c) {
    c.Base<CommonItemWindow>();
    c.Operation("PressSortItem", &FieldToolCommonItemWindows::PressSortItem);
}

void FieldToolCommonItemWindows::InitCusrorRecord() {
    // The empty pair in the middle leaves that callback unset; the first saves the cursor and the
    // last puts it back.
    cursorRecordList.InitCusrorRecord({this, &FieldToolCommonItemWindows::BackupCursorOnList}, {},
                                      {this, &FieldToolCommonItemWindows::RestoreCursorAndActiveFirstButtonOnList});
}

void FieldToolCommonItemWindows::Init() {
    InitCusrorRecord();
    FieldMenuResidentCursorRecordBuffer* const resident = FieldMenuResidentCursorRecordBuffer::Get();
    // The record belongs to the resident buffer, so writes to it outlast this window. Without a
    // resident buffer, a fresh record is made below, and the cursor is then remembered just as
    // long as that record is held.
    recordLastCursor =
        resident ? resident->GetToolPartyBagTabedCursorRecordData(FieldMenuResidentCursorRecordBuffer::ToolPartyBag)
                 : nullptr;
    if (!recordLastCursor) recordLastCursor = MakeRef<ToolPartyBagTabedCursorRecordData>();
    recordLastCursor->id = 0;
    recordLastCursor->type = TYPE_TOOL_PARTYBAG;
    ResetShowDescriptionInfo();
    ResetShowButtonsInfo();
    ResetShowCharacterInfo();
    isPageNoItem = false;
    ResetLastTouchListItem();
    useButtonChild = windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, Child04UseButton) : nullptr;
    sortItemButtonObj = nullptr;
    // Has to exist before the first SetItemList, which filters into this buffer and lets the page
    // read from it.
    narrowDownItemBuf = ItemUtility::DimCreate<PARTYBAG_USER_ITEM_DATA>(kBagBufferSize);
    InitFontColorByRate();
    CreateToolMethod();
    // The steps above work without a tag. Everything below binds parts of it, so a window without
    // one keeps its records and buffer but gets no list, tabs or buttons.
    if (!windowPrefabTag) return;
    const auto& panels = windowPrefabTag->areaItemPanelList;
    // A stored object without its panels lists nothing, rather than stopping here.
    std::vector<Link<UIAreaItemPanelRadioButton>> pages;
    for (const int page : {AreaPanel6x1Page1, AreaPanel6x1Page2})
        if (const auto panel = engine::EntryOr(panels, page)) pages.push_back(panel);
    InitItemList(engine::EntryOr(windowPrefabTag->circularList, ItemListCircular).get(), pages);
    ChangeCurrentUIAreaItemPanel(engine::EntryOr(panels, AreaPanel6x1Page1).get(), DescLabel);
    InitDisplayTagIndex();
    InitSortItemButton();
    CreatePartyPlayerTargetSelector();
    partyPlayerTargetSelector()->SetUseTargetButton(
        engine::EntryOr(windowPrefabTag->prefabChildList, Child05Characters).get(), this, nullptr, "ToUseMessage");
    InitItemBagTab();
    if (useButtonChild) SetButtonSettingTargetList(useButtonChild->textList, useButtonChild->setInvokeList);
    // A move that finds a page turns the page; a move past either end of the pages changes the tab
    // instead.
    if (circularManager) {
        circularManager->SetDelegateWhenMoveBack({this, &FieldToolCommonItemWindows::SetPageBack});
        circularManager->SetDelegateWhenMoveForward({this, &FieldToolCommonItemWindows::SetPageNext});
        circularManager->SetDelegateWhenNoMoveBack({this, &FieldToolCommonItemWindows::SetTabBack});
        circularManager->SetDelegateWhenNoMoveForward({this, &FieldToolCommonItemWindows::SetTabNext});
    }
    EnableActionCommandHistroy(
        true,
        resident ? resident->GetCursorRecordData(FieldMenuResidentCursorRecordBuffer::ActionCmdForToolBag) : nullptr);
}

void FieldToolCommonItemWindows::ChangeList(int opt) {
    // The tab has to be turned first, because SetItemList takes its item kinds from
    // selectTabIndex. The panel is set up last, once it has rows.
    TurnToRecordedBagTab(*this, recordLastCursor);
    SetItemList(opt);
    SettingItemPanelFirst();
}

void FieldToolCommonItemWindows::SetItemList(int /*opt*/) {
    SetCursorRecordData(recordLastCursor);
    // The span views the tab control's own table, so it is copied into a vector that can be added
    // to.
    const std::span<const ITEMTYPE> kinds =
        tabCtrl ? tabCtrl->GetTabITEMTYPEInfo(selectTabIndex) : std::span<const ITEMTYPE>();
    std::vector<ITEMTYPE> wanted(kinds.begin(), kinds.end());
    // A missing tab control or a tab outside the table still passes one kind, so the filter does
    // not receive an empty list.
    if (wanted.empty()) wanted.push_back(ITEMTYPE_NONE);
    listPageData = ListUtility::ApplyItemListForBag(narrowDownItemBuf, PartyBagListPage::NumPerPage, wanted);
    InitBagPageList();
    PartyBagListPage page;
    page.SetGUIWindow(this);
    page.SetNarrowDownItemData(narrowDownItemBuf);
    // SettleCursor may change the recorded page and cursor to suit the new list, looking for
    // lastSelectItem with SearchItemInList. It must therefore run before GetPage and GetCursor are
    // read below.
    if (recordLastCursor)
        recordLastCursor->SettleCursor(page, *listPageData, &PartyBagListPage::SearchItemInList, lastSelectItem);
    const Link<UIAreaItemPanelRadioButton> first =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, AreaPanel6x1Page1) : nullptr;
    ChangeCurrentUIAreaItemPanel(first.get(), DescLabel);
    itemListItem.SetUIAreaItemPanel(first.get());
    // A record with no page yet gives a negative number, which counts as page 0.
    const int pageNo = recordLastCursor && recordLastCursor->GetPage() >= 0 ? recordLastCursor->GetPage() : 0;
    if (first) {
        // The callback writes or clears the empty-page message during the fill, and the result is
        // kept for SetSelectTabIndexInner.
        isPageNoItem = page.SetUIAreaItemPanelFromListPageData(
            *first, *listPageData, pageNo, {this, &FieldToolCommonItemWindows::SetNoItemPageForBag});
    }
    // The cursor goes back after the rows are filled, since it selects one of the panel's buttons.
    if (recordLastCursor && first) RestoreCursor(recordLastCursor->GetCursor());
    if (circularManager) circularManager->SetPageNum();
    if (areaItemPanel) SetButtonStyle();
    SetDescriptionText();
    ResetFontColorByRate();
    if (circularManager)
        circularManager->RestartInitialPanel(circularManager->GetCircularPage(0).get(), std::max(0, pageNo));
}

void FieldToolCommonItemWindows::SetNoItemPageForBag(bool empty, int /*page*/) {
    const Link<engine::UILabel> label = EmptyPageLabel();
    if (!label) return;
    // Clears a message left by an earlier empty tab, which would otherwise stay over the rows.
    if (!empty) {
        label->set_text(u"");
        return;
    }
    // An empty bag gives -1 whatever tab is open. For example, tab 0 without items of its kind
    // reads entry 1 and shows 61000 + 218 = 61218, while a wholly empty bag reads entry 0 and
    // shows 61216.
    const int tab = kx_main::SaveData().UserData.CountNumChara(kBagOrder) > 0 ? selectTabIndex : -1;
    // A tab beyond the table shows the whole bag's message.
    const int entry = engine::HasIndex(kEmptyTabEntries, tab + 1) ? engine::At(kEmptyTabEntries, tab + 1)
                                                                  : engine::At(kEmptyTabEntries, 0);
    SetLabelText(label.get(), kEmptyBagMessages + entry);
    if (areaItemPanel) areaItemPanel->ClearTouchInfo();
}

void FieldToolCommonItemWindows::SetSelectTabIndexInner() {
    // Must come first, because it sets the isPageNoItem tested next. An empty tab gets the default
    // panel with its colours off; a list already being touched keeps its description and buttons
    // open on the new tab; otherwise the panel starts as after a plain tab change.
    SetItemList(0);
    if (isPageNoItem) {
        SettingItemPanelDefault();
        if (areaItemPanel) areaItemPanel->SetAllFalseColor();
    } else if (IsTouchListItem()) {
        SetButtonStyle();
        ShowDescriptionWindow(true);
        ShowCharacterWindow(false);
        ShowButtonsWindow(true);
        TakeOverLastIndex(true);
    } else {
        SettingItemPanelWhenTabChange();
    }
}

void FieldToolCommonItemWindows::EnableList(bool sw) {
    FieldToolWindowBase::EnableList(sw);
    if (tabCtrl) tabCtrl->EnableTouchTab(sw);
}

void FieldToolCommonItemWindows::ActiveItemItem() {
    FieldToolWindowBase::ActiveItemItem();
    if (FieldTool* const tool = FieldTool::Get()) tool->SettingActiveListTouch();
    SetDescriptionText();
}

void FieldToolCommonItemWindows::SetDescriptionText() {
    SetDescriptionItemBag(descriptionText.get());
    FieldTool* const tool = FieldTool::Get();
    if (tool && tool->partySelect) {
        // The party select window gets a function instead of finished text, so the description is
        // built from whatever item is selected when it is called. The link is tested there because
        // this window may be gone by then.
        tool->partySelect->DescriptionSetMethod(
            [window = Link<FieldToolCommonItemWindows>(this)](engine::UILabel* label) {
                if (window) window->SetDescriptionItemBag(label);
            });
    }
}

void FieldToolCommonItemWindows::SetDescriptionItemBag(engine::UILabel* label) {
    if (!label) return;
    const int item = GetSelectedCarryItemID();
    const Ref<CMessage> mes = DescriptionMsg::AddLabel(*label);
    // Equippable items get the bag item text; all others, an invalid selection included, take the
    // other branch.
    if (itemdata::IsEnableEquipItem(item)) {
        DescriptionMsg::ItemInBag(*mes, item);
    } else {
        DescriptionMsg::ItemPrecious(*mes, item);
    }
}

int FieldToolCommonItemWindows::GetButtonStyle(std::vector<ButtonType>& setButtons) {
    ToolMethod::Buttons buttons{};
    // Without a tool method the count is 0 and no buttons are copied.
    const int count = toolMethod ? toolMethod->GetToolButtonStyle(kBagOrder, 0, buttons) : 0;
    return CopyButtons(buttons, count, setButtons);
}

void FieldToolCommonItemWindows::SetButtonArrangement(int num) {
    if (num < 1 || num > 3 || !useButtonChild) return;
    // Plays the tween for num forward and the other two backward, so a layout from an earlier
    // selection is undone. With num 2, the second tween runs forward and the first and third run
    // back.
    for (int tween = Tween1Button; tween <= Tween3Buttons; ++tween)
        if (const Link<engine::UITweener> t = engine::EntryOr(useButtonChild->tweenList, tween))
            t->Play(tween - Tween1Button + 1 == num);
}

int FieldToolCommonItemWindows::GetButtonSettingIndex(int x, int y, int z) {
    // The row is the number of buttons shown. For example, two buttons, second place gives 3 for
    // the label and 1 for the invoke.
    if (!engine::HasIndex(toolBtnSettingIndex, x) || y < 0 || y > 2 || z < 0 || z > 1) return 0;
    return toolBtnSettingIndex[static_cast<size_t>(x)][static_cast<size_t>(y)][static_cast<size_t>(z)];
}

void FieldToolCommonItemWindows::PressSortItem() {
    // Remembers the item by id, since sorting can move it to another row or page; the next
    // SetItemList passes the id to SettleCursor.
    lastSelectItem = GetSelectedCarryItemID();
    if (FieldTool* const tool = FieldTool::Get()) tool->InvokeFieldTool(FieldMenuCommand::Sub::Sort);
}

void FieldToolCommonItemWindows::RestoreCursorAndActiveFirstButtonOnList(int lastCursor) {
    // A negative cursor means that nothing was recorded, and the panel is left as it is.
    if (lastCursor < 0 || !areaItemPanel) return;
    areaItemPanel->selectButtonIndex = lastCursor;
    areaItemPanel->SetFirstActiveRadioButton(lastCursor);
    areaItemPanel->activeFirstButton = areaItemPanel->GetRadioButtonInList(areaItemPanel->selectButtonIndex);
    // If the list was already under touch, the restored button also becomes the touched one, so
    // that touch and selection agree.
    if (IsTouchListItem()) areaItemPanel->SetNowTouchButtonFromOutside(areaItemPanel->selectButtonIndex);
}

}  // namespace kx
