/*
 * Joins the item panels of a circular list to the selected entry's action buttons, description and
 * cursor memory. InitItemList has taps call the window by operation name;
 * ChangeCurrentUIAreaItemPanel must then supply a current panel before a tap arrives. A first tap
 * goes to ActiveItemItem, which lays the buttons out and records page and entry, and a second to
 * TwiceTapItem, which plays the selected button's invoke. StopAnimation and RestartAnimation
 * switch the cursor tweens and the page changers together.
 */
#include "ui/framework/list_window_base.hpp"

#include "app/input/flick_area.hpp"

namespace kx {
namespace {

constexpr Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};

void SetBlinking(UIRadioButton* button, bool running, Color color) {
    if (!button) return;
    if (button->targetTweenColor) button->targetTweenColor->set_enabled(running);
    if (button->target) button->SetColor(color);
}

}  // namespace

// Both names must stay equal to the strings that InitItemListItem passes, since taps find these
// methods by name.
void ListWindowBase::Describe(engine::Class<ListWindowBase>& c) {
    c.Base<GUIDelayWindow>();
    c.Operation("ActiveItemItem", &ListWindowBase::ActiveItemItem);
    c.Operation("TwiceTapItem", &ListWindowBase::TwiceTapItem);
}

void ListWindowBase::Dispose() {
    GUIDelayWindow::Dispose();
    listPageData = nullptr;
}

void ListWindowBase::InitItemList(UxCircularListManager* targetListManager,
                                  std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel) {
    circularManager = targetListManager;
    if (const auto flick = circularManager ? circularManager->object().Get<FlickArea>() : nullptr) {
        flick->disableUseFlick = true;
    }
    InitItemListItem(targetAreaItemPanel);
}

void ListWindowBase::InitItemListItem(std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel) {
    itemListItem = {};
    for (const auto& panel : targetAreaItemPanel) {
        itemListItem.SetUIAreaItemPanel(panel);
        itemListItem.SetActiveInvoke(this, "ActiveItemItem");
        itemListItem.SetTwiceTapInvoke(this, "TwiceTapItem");
        if (panel) itemListItem.SetFirstActiveItem();
    }
    // The loop leaves the helper on the last panel; with an empty span it stays as freshly made.
    if (!targetAreaItemPanel.empty()) itemListItem.SetUIAreaItemPanel(targetAreaItemPanel.front());
}

void ListWindowBase::InitItemList(UxCircularListManager* targetListManager,
                                  UIAreaItemPanelRadioButton* targetAreaItemPanel) {
    InitItemList(targetListManager, std::array{Link<UIAreaItemPanelRadioButton>(targetAreaItemPanel)});
}

// A null panel clears descTag too, which also keeps SetAnimation off the action buttons.
void ListWindowBase::ChangeCurrentUIAreaItemPanel(UIAreaItemPanelRadioButton* targetPanel, int descTextIndex) {
    areaItemPanel = targetPanel;
    descTag = targetPanel ? targetPanel->descriptionTag : nullptr;
    if (descTag && engine::HasIndex(descTag->textList, descTextIndex))
        descriptionText = descTag->textList[descTextIndex];
}

Ref<ListDataOne> ListWindowBase::GetListDataOne(int pageNo, int dataIndex) const {
    const auto page = GetListPageOne(pageNo);
    return page ? page->GetData(dataIndex) : nullptr;
}

void ListWindowBase::EnableList(bool sw) {
    if (!areaItemPanel) return;
    areaItemPanel->ListSelectEnable(sw);
    areaItemPanel->EnableListItems(sw);
}

void ListWindowBase::TwichInfoClear() {
    if (areaItemPanel) areaItemPanel->ResetNowTouchButtonFromOutside(false);
}

void ListWindowBase::ForgetFirstTap() {
    if (areaItemPanel && areaItemPanel->selectButtonIndex >= 0)
        areaItemPanel->SetSelectButton(areaItemPanel->selectButtonIndex, false, true);
}

void ListWindowBase::ActiveItemItem() {
    SetButtonStyle();
    // With no circular list the page is recorded as -1, and with nothing selected the entry is
    // too; RestoreCursorOnList ignores a negative entry.
    BackupCursor(GetCurrentPageNo(), GetCurrentSelectIndex());
    SetLastTouchListItem(GetCurrentSelectIndex());
}

// With no buttons laid out the lookup gives -1 and the tap does nothing.
void ListWindowBase::TwiceTapItem() {
    const int index = GetActiveButtonIndex(currentButtonNum);
    if (index >= 0) engine::At(buttonInvokeList, index)->PlayInvoke();
}

// The index is 0 before the first touch and -1 after a reset, so isTouchListItem is what tells
// whether a touch is remembered.
void ListWindowBase::ResetLastTouchListItem() {
    isTouchListItem = false;
    lastTouchListItemIndex = INVALID_INDEX;
}

void ListWindowBase::SetLastTouchListItem(int index) {
    isTouchListItem = true;
    lastTouchListItemIndex = index;
}

// ShowWhat passes the inverse of its argument, so its tween runs forward to hide, while those of
// ShowHow and ShowWho run forward to show.
void ListWindowBase::PlayPrompt(int tweenIndex, bool forward) {
    if (tweenIndex != INVALID_INDEX) engine::At(windowPrefabTag->tweenList, tweenIndex)->Play(forward);
}

void ListWindowBase::ShowDescriptionWindow(bool show) {
    if (!areaItemPanel) return;
    areaItemPanel->MoveDescriptionWindow(show);
    lastShowDescription = show;
    // Sticks at true until ResetShowDescriptionInfo: a show followed by a hide leaves
    // lastShowDescription false and onShowDescription true.
    onShowDescription |= show;
}

void ListWindowBase::ShowButtonsWindow(bool show) {
    if (!descButtonTweener) return;
    descButtonTweener->Play(!show);
    lastShowButtons = show;
    onShowButtons |= show;
}

Link<UIRadioButton> ListWindowBase::SelectedEntry() const {
    return areaItemPanel ? areaItemPanel->GetRadioButtonInList(areaItemPanel->selectButtonIndex) : nullptr;
}

void ListWindowBase::StopAnimation(bool stopColorFrom) {
    const auto colors = SelectedEntry() ? SelectedEntry()->trueColor : UIRadioButton::ColorFromTo();
    SetAnimation(false, stopColorFrom ? colors.from : colors.to, kTransparent);
}

void ListWindowBase::RestartAnimation() { SetAnimation(true, engine::kWhite, engine::kWhite); }

void ListWindowBase::SetAnimation(bool running, Color entryColor, Color buttonColor) {
    SetBlinking(SelectedEntry(), running, entryColor);
    if (circularManager) circularManager->PausePageCountManager(!running);
    if (descTag && currentButtonNum >= 1) SetBlinking(GetTrueActionCommandRadioButton(), running, buttonColor);
}

// The middle delegate is empty: this class restores the entry within the current panel, but no
// page.
void ListWindowBase::InitCusrorRecord() {
    cursorRecordList.InitCusrorRecord({this, &ListWindowBase::BackupCursorOnList}, {},
                                      {this, &ListWindowBase::RestoreCursorOnList});
}

void ListWindowBase::BackupCursorOnList(int lastPage, int lastCursor) {
    if (const auto record = cursorRecordList.GetLastCursorRecordData()) record->Set(lastPage, lastCursor);
}

// Needs a current panel for an index of 0 or more; a negative one means that no entry was recorded
// and leaves the selection alone.
void ListWindowBase::RestoreCursorOnList(int lastCursor) {
    if (lastCursor < 0) return;
    areaItemPanel->selectButtonIndex = lastCursor;
    areaItemPanel->SetFirstActiveRadioButton(lastCursor);
}

}  // namespace kx
