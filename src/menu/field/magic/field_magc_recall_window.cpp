/*
 * Shows the places Recall can lead to and reports the one decided. Init wires the panels, the page
 * callbacks and the cursor record, and must run before ChangeList, which builds the pages and puts
 * the cursor back. Two physical panels take turns showing any number of logical pages, and
 * SetRecallDestinationPageOne refills whichever one is brought in. Titles and decisions both start
 * from the selected row of areaItemPanel, the panel currently in use.
 */
#include "menu/field/magic/field_magc_recall_window.hpp"

#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "menu/field/action_list_pages.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "menu/field/tool/member_list_window.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "text/desc/description_tag.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
void FieldMagcRecallWindow::Describe(engine::Class<FieldMagcRecallWindow>& c) {
    c.Base<ListWindowBase>();
    c.Operation("PressDecide", &FieldMagcRecallWindow::PressDecide);
}

Link<engine::UILabel> FieldMagcRecallWindow::WindowLabel(int index) const {
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->textList, index) : nullptr;
}

Link<UIAreaItemPanelRadioButton> FieldMagcRecallWindow::Panel(int page) const {
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, page) : nullptr;
}

void FieldMagcRecallWindow::Init() {
    targetPlayerIndex = 0;
    mIsListFirstActive = false;
    InitCusrorRecord();
    if (const FieldMenuCursorRecordBuffer* const buffer = FieldMenuCursorRecordBuffer::Get()) {
        recordLastCursor = buffer->GetCursorRecordData(kCursorSlot);
        // The record lives in the shared buffer's slot, so its id and type are set afresh at each
        // Init.
        if (recordLastCursor) {
            recordLastCursor->id = 0;
            recordLastCursor->type = TYPE_MAGICRECALL_ONEPERSON;
        }
    }
    if (!windowPrefabTag) return;
    std::vector<Link<UIAreaItemPanelRadioButton>> pages;
    // A panel that is not there is left out, so the list may get fewer than two pages.
    for (const int page : {AreaPanel6x1Page1, AreaPanel6x1Page2})
        if (const auto panel = Panel(page)) pages.push_back(panel);
    InitItemList(engine::EntryOr(windowPrefabTag->circularList, ItemListCircular).get(), pages);
    ChangeCurrentUIAreaItemPanel(Panel(AreaPanel6x1Page1).get(), DescLabel);
    descButtonTweener = nullptr;
    if (circularManager) {
        // Both directions share one handler, since it is told which physical panel came in and
        // which logical page to put on it.
        circularManager->SetDelegateWhenMoveBack({this, &FieldMagcRecallWindow::SetRecallDestinationPageOne});
        circularManager->SetDelegateWhenMoveForward({this, &FieldMagcRecallWindow::SetRecallDestinationPageOne});
        circularManager->SetPhysicalPageNum(kPhysicalPages);
    }
    const auto* const desc = Panel(AreaPanel6x1Page1) ? Panel(AreaPanel6x1Page1)->descriptionTag.get() : nullptr;
    for (int icon = 0; icon < FacilitiesIconNum; ++icon) {
        const Link<engine::Object> holder = desc ? engine::EntryOr(desc->otherGameObjectList, icon) : nullptr;
        RecallDrawIcon& mark = facilitiesIcon[static_cast<size_t>(icon)];
        mark.sprite = holder ? holder->Get<engine::UISprite>() : nullptr;
        // A mark without a holder or sprite is recorded as absent, so exist can be tested without
        // touching the sprite.
        mark.exist = mark.sprite != nullptr;
    }
}

void FieldMagcRecallWindow::InitCusrorRecord() {
    cursorRecordList.InitCusrorRecord({this, &FieldMagcRecallWindow::BackupCursorOnList}, {},
                                      {this, &FieldMagcRecallWindow::RestoreCursorAndActiveFirstButtonOnList});
}

void FieldMagcRecallWindow::RestoreCursorAndActiveFirstButtonOnList(int lastCursor) {
    // A negative row means nothing was recorded, and the panel's selection is left as it is.
    if (lastCursor < 0 || !areaItemPanel) return;
    areaItemPanel->selectButtonIndex = lastCursor;
    areaItemPanel->SetFirstActiveRadioButton(lastCursor);
    areaItemPanel->activeFirstButton = areaItemPanel->GetRadioButtonInList(lastCursor);
}

void FieldMagcRecallWindow::ChangeList(int charIndex) {
    SetItemList(charIndex);
    SettingItemPanelDefault();
}

// Rebuilds the places for a character and reopens the recorded page. The page manager is reset to
// the new page count first, then the first panel is filled with the settled page, and the cursor
// is restored before the title is set, because the title is read from the selection.
void FieldMagcRecallWindow::SetItemList(int charIndex) {
    targetPlayerIndex = charIndex;
    SetCursorRecordData(recordLastCursor);
    listPageData = ListUtility::ApplyRecallDestinationList(RecallDestinationListPage::NumPerPage);
    if (circularManager) {
        circularManager->SetLogicalPageNum(listPageData->totalPageNum());
        circularManager->ResetPageManager();
        circularManager->InitPageNum({}, PageCounter::PageNumberDisp::Auto);
    }
    RecallDestinationListPage page;
    page.SetGUIWindow(this);
    const int pageNo = SettleCursorRecord(page, *listPageData, recordLastCursor.get());
    const Link<UIAreaItemPanelRadioButton> first = Panel(AreaPanel6x1Page1);
    ChangeCurrentUIAreaItemPanel(first.get(), DescLabel);
    itemListItem.SetUIAreaItemPanel(first.get());
    if (first) page.SetUIAreaItemPanelFromListPageData(*first, *listPageData, pageNo);
    if (recordLastCursor && first) RestoreCursor(recordLastCursor->GetCursor());
    if (circularManager) circularManager->SetPageNum();
    SetTargetRecallDestinationInfo();
    SetClassText();
    if (circularManager)
        circularManager->RestartInitialPanel(circularManager->GetCircularPage(0).get(), std::max(0, pageNo));
}

Ref<ListDataOne> FieldMagcRecallWindow::SelectedEntry() const {
    // Null without a panel, a selected row or a circular list, so callers need no checks of their
    // own on these.
    if (!areaItemPanel || areaItemPanel->selectButtonIndex < 0 || !circularManager) return nullptr;
    return GetListDataOne(circularManager->currentPanelIndex(), areaItemPanel->selectButtonIndex);
}

void FieldMagcRecallWindow::SetTargetRecallDestinationInfo() {
    const Link<engine::UILabel> label = WindowLabel(LocationLabel);
    if (!label) return;
    const Ref<ListDataOne> entry = SelectedEntry();
    const auto* const place = dynamic_cast<const ListRecallDestinationOne*>(entry.get());
    label->set_text(place && place->item_no > 0 ? MagicSpellUtility::GetRecallMapTitle(place->item_no) : u"");
}

void FieldMagcRecallWindow::SetClassText() {
    const Link<engine::UILabel> label = WindowLabel(ClassLabel);
    if (!label) return;
    SetTagString(label.get(), 0, GUIUtility::GetNameByOrder(targetPlayerIndex), false);
    // An ability number of 258 means the spell is used, and the heading gets the spell word and
    // the spell's name. Otherwise the item word and the item's name are taken. The three tags are
    // filled before the heading text is set.
    const bool bySpell = fldcmd_tactics::JumptoAbility() == kRecallAction;
    const MaybeText word = MessageManager::GetCommonMsgBody(bySpell ? kSpellWord : kItemWord);
    SetTagString(label.get(), 1, word, false);
    const MaybeText what = bySpell ? MsgUtility::GetMagicName(kRecallAction)
                                   : MaybeText(MsgUtility::GetNameStringForItem(fldcmd_tactics::JumptoItemNo()));
    SetTagString(label.get(), 2, what, false);
    SetLabelText(label.get(), kHeading);
}

void FieldMagcRecallWindow::SetButtonStyle() {
    if (!descTag) return;
    SetActionButtonLabel(engine::EntryOr(descTag->textList, BtnLabel).get(), kDecideLabel);
    // The button calls back by name, so the string has to match the operation registered in
    // Describe.
    if (const Link<UIButtonInvoke> decide = engine::EntryOr(descTag->setInvokeList, DecideButtonInvoke))
        UIButtonInvoke::SetInvokeParameter(decide.get(), this, "PressDecide", 0.0f);
}

void FieldMagcRecallWindow::ActiveItemItem() {
    ListWindowBase::ActiveItemItem();
    // From now on a page change also puts the touch on the new page's first row; before that it
    // just moves the selection.
    mIsListFirstActive = true;
    SetTargetRecallDestinationInfo();
    SetButtonStyle();
}

void FieldMagcRecallWindow::Decide() {
    if (!decideDelegate) return;
    Ref<ListDataOne> entry = SelectedEntry();
    // Without a selection the first page's first place is decided, which agrees with GetListIndex
    // returning 0. With no entry at all the callback gets -1.
    if (!entry && listPageData) entry = GetListDataOne(0, 0);
    decideDelegate(entry ? entry->item_no : -1);
}

void FieldMagcRecallWindow::TwiceTapItem() { Decide(); }
void FieldMagcRecallWindow::PressDecide() { Decide(); }

int FieldMagcRecallWindow::GetListIndex() const {
    // Nothing selected sends the first place: the page of a selection that is not there means nothing.
    if (!areaItemPanel || areaItemPanel->selectButtonIndex < 0 || !circularManager) return 0;
    // Page 1, row 2 gives 1 * 6 + 2 = 8. If there are just 8 places, index 8 is out of range and 0
    // is returned below.
    const int index =
        circularManager->currentPanelIndex() * RecallDestinationListPage::NumPerPage + areaItemPanel->selectButtonIndex;
    const int count = MagicSpellUtility::CheckRecallDestination(0, 0);
    return index >= 0 && index < count ? index : 0;
}

void FieldMagcRecallWindow::SetEnable(bool enable) {
    if (windowInstance) GUIUtility::EnableObject(*windowInstance, enable);
}

void FieldMagcRecallWindow::SetRecallDestinationPageOne(int /*current*/, int /*num*/, int physicalPage,
                                                        int logicalPage) {
    // Has to be read before ChangeCurrentUIAreaItemPanel, which makes areaItemPanel the incoming
    // panel and so loses the old one's selection.
    const bool wasSelected = areaItemPanel && areaItemPanel->selectButtonIndex >= 0;
    const Link<UIAreaItemPanelRadioButton> panel = Panel(physicalPage);
    if (!panel || !listPageData) return;
    ChangeCurrentUIAreaItemPanel(panel.get(), DescLabel);
    itemListItem.SetUIAreaItemPanel(panel.get());
    RecallDestinationListPage page;
    page.SetGUIWindow(this);
    page.SetUIAreaItemPanelFromListPageData(*panel, *listPageData, logicalPage);
    // With no selection on the old page, the new one is drawn and left unselected, and the title
    // and cursor record stay untouched.
    if (!wasSelected) return;
    // The row is not carried over: a selection on row 4 of one page becomes row 0 of the next, and
    // that is also what gets recorded.
    panel->selectButtonIndex = 0;
    panel->SetFirstActiveRadioButton(0);
    panel->activeFirstButton = nullptr;
    if (mIsListFirstActive) {
        panel->SetTouchButtonOnEnable(panel->GetRadioButtonInList(0).get());
        panel->SetNowTouchButtonFromOutside(0);
    }
    SetButtonStyle();
    SetTargetRecallDestinationInfo();
    BackupCursor(logicalPage, 0);
}

}  // namespace kx
