/*
 * Lets the player change the battle tactics of one party member or of the whole party.
 * StrategyChange is a status flow over two windows, a top window and a tactics list. A press notes
 * the target and a Begin status, BeginChange fills the list and slides it in, and DecideTactics
 * keeps the chosen row for PressDecide to write to the party. Deciding and going back from the
 * list both run EndChange, which returns to Begin and so sets both windows up afresh. The flow
 * locks field input while windows change, and kDecideLock covers the time from a decision to
 * EndChange.
 */
#include "menu/field/strategy/strategy_change.hpp"

#include "app/input/touch_game_utility.hpp"
#include "battle/ui/battle_tactics_list_page.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/description_tag.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/list_page_data.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx {
namespace {

using Status = StrategyChangeStatus;
using Mode = StrategyChangeWindow::Mode;
using namespace menu_parts;

constexpr std::string_view kMiniFrame = "_windowMini", kMiniFrameOn = "_windowMini_a";
constexpr int kTacticsDescription = 60200;

template <class Tag>
engine::UILabel* LabelAt(const Tag* tag, int index) {
    return tag && engine::HasIndex(tag->textList, index) ? tag->textList[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace

// The top window.

void StrategyChangeTopWindow::SetPartyBattleTactics() {
    const int members = GUIUtility::GetCurrentPartyPlayerNum();
    if (members < 1 || !windowPrefabTag) return;
    // A full party needs no change of layout; each smaller one has its own.
    const int layout = members == 3 ? SPTweenNum3 : members == 2 ? SPTweenNum2 : members == 1 ? SPTweenNum1 : -1;
    // Two members pick SPTweenNum2. Four match none of the cases and leave layout at -1, which is
    // no index, so no tween is played.
    if (engine::HasIndex(windowPrefabTag->tweenSpecialPlayList, layout))
        if (TweenPlayBase* tween = windowPrefabTag->tweenSpecialPlayList[static_cast<size_t>(layout)].get())
            tween->PlayForward();
    // LabelTactics1 and LabelName1 are each the first of a run: order 2 addresses the third label
    // of either run, so those constants have to stay consecutive.
    for (int order = 0; order < members && order < kCharaCount; ++order) {
        if (engine::UILabel* label = LabelAt(windowPrefabTag.get(), LabelTactics1 + order))
            SetLabelText(label, GUIUtility::GetTacticsStringByOrder(order));
        if (engine::UILabel* name = LabelAt(windowPrefabTag.get(), LabelName1 + order))
            SetLabelText(name, GUIUtility::GetNameByOrder(order));
    }
}

// The tactics list.

void StrategyChangeWindow::Describe(engine::Class<StrategyChangeWindow>& c) {
    c.Base<ListWindowBase>();
    c.Operation("DecideTactics", &StrategyChangeWindow::DecideTactics);
}

// Runs on each pass through the flow's Begin status, so also on the return from a change and not
// just when the screen opens. What the last choice left in decideTactics and
// disableBattleTacticsIndex is dropped here, and the member labels are written again with the
// tactics now in force.
void StrategyChangeWindow::Init() {
    InitCusrorRecord();
    if (FieldMenuCursorRecordBuffer* buffer = FieldMenuCursorRecordBuffer::Get()) {
        // Each place asks for its own record by its offset from ChangeTacticsP1: i = 2 asks for
        // ChangeTacticsP1 + 2. Those record numbers therefore have to run on in the same order as
        // the array.
        for (int i = 0; i < engine::Count(recordLastCursor); ++i) {
            Ref<CursorRecordData> record =
                buffer->GetCursorRecordData(FieldMenuCursorRecordBuffer::ChangeTacticsP1 + i);
            // A place may stay without a record; SetItemList then shows page 0 and restores no
            // cursor.
            if (record) {
                record->id = i;
                record->type = TYPE_CHANGE_STRATEGY;
            }
            recordLastCursor[static_cast<size_t>(i)] = std::move(record);
        }
    }
    decideTactics = PLAYER_AI_TYPE::NULL_;
    disableBattleTacticsIndex = INVALID_INDEX;
    // Fetched before InitPartyMemberAction, which switches the frames in this child window on and
    // off and skips them when it is null.
    memberActionWindow = windowPrefabTag && engine::HasIndex(windowPrefabTag->prefabChildList, ChildMemberAction)
                             ? windowPrefabTag->prefabChildList[ChildMemberAction]
                             : nullptr;
    InitFontColorByRate();
    if (windowPrefabTag && engine::HasIndex(windowPrefabTag->areaItemPanelList, AreaItemPanel)) {
        UIAreaItemPanelRadioButton* area = windowPrefabTag->areaItemPanelList[AreaItemPanel].get();
        InitItemList(nullptr, area);
        ChangeCurrentUIAreaItemPanel(area, DescLabel);
    }
    InitPartyMemberAction();
}

// Goes through all kCharaCount slots and not just the present members, so that slots beyond the
// party are reset too. With two members, slots 0 and 1 get a name and a tactics text, and the
// frames from slot 2 on are switched off.
void StrategyChangeWindow::InitPartyMemberAction() {
    const int members = TouchGameUtility::GetCurrentPartyPlayerNum();
    for (int i = 0; i < kCharaCount; ++i) {
        const bool present = i < members;
        if (engine::UILabel* name = LabelAt(windowPrefabTag.get(), Name0 + i))
            SetLabelText(name, present ? GUIUtility::GetNameByOrder(i) : MaybeText(u""));
        if (engine::UILabel* action = LabelAt(windowPrefabTag.get(), Action0 + i))
            SetLabelText(action, present ? GUIUtility::GetTacticsStringByOrder(i) : MaybeText(u""));
        if (memberActionWindow && engine::HasIndex(memberActionWindow->spriteList, i))
            if (engine::UISprite* frame = memberActionWindow->spriteList[static_cast<size_t>(i)].get())
                frame->object().set_active(present);
    }
}

// Turns a row's number into a tactics value, checking it before the cast so that no number outside
// 0 to NULL_ gets through; NULL_ itself passes. A missing panel, a row outside the list and a
// number out of range all give nullopt, which callers treat as a row without tactics.
std::optional<PLAYER_AI_TYPE> StrategyChangeWindow::RowTactics(int row) const {
    if (!areaItemPanel || !engine::HasIndex(areaItemPanel->listItemsOpt, row)) return std::nullopt;
    const int value = areaItemPanel->listItemsOpt[static_cast<size_t>(row)];
    if (value < 0 || value > static_cast<int>(PLAYER_AI_TYPE::NULL_)) return std::nullopt;
    return static_cast<PLAYER_AI_TYPE>(value);
}

// A row without tactics yields nullopt, which equals no tactics value, so such rows are passed
// over. The first match wins.
int StrategyChangeWindow::SearchPlayerAITypeIndex(PLAYER_AI_TYPE tactics) const {
    if (!areaItemPanel) return INVALID_INDEX;
    for (int row = 0; row < engine::Count(areaItemPanel->listItemsOpt); ++row)
        if (RowTactics(row) == tactics) return row;
    return INVALID_INDEX;
}

// Prepares the list for one member or for the whole party. The caller must set changeMode
// beforehand, as it decides which of the two mode steps runs. SetItemList comes first because the
// one-member step searches the rows that it fills and uses the target index that it stores.
void StrategyChangeWindow::ChangeList(int index) {
    SetItemList(index);
    SettingItemPanelDefault();
    if (areaItemPanel) areaItemPanel->ClearTouchInfo();
    // There is room to remember one closed row only, so a row still noted is opened again and
    // forgotten before the one-member mode notes another.
    if (disableBattleTacticsIndex != INVALID_INDEX) {
        if (areaItemPanel) areaItemPanel->DisableListbaseItem(disableBattleTacticsIndex, true);
        disableBattleTacticsIndex = INVALID_INDEX;
    }
    if (changeMode == Mode::All) InitStrategyChangeAllMode();
    if (changeMode == Mode::One) InitStrategyChangeOneMode();
    ResetDescriptionWindow();
}

void StrategyChangeWindow::SetItemList(int index) {
    targetPlayerIndex = index;
    const Ref<CursorRecordData> record =
        engine::HasIndex(recordLastCursor, index) ? recordLastCursor[static_cast<size_t>(index)] : nullptr;
    SetCursorRecordData(record);
    listPageData = ListUtility::ApplyBattleTacticsList(kRowsPerPage);
    const bool member = GUIUtility::IsPlayerIndex(index);
    // For an index that is no member, no row is marked here and the font colour at the end is left
    // alone.
    if (member && listPageData) {
        // The member's present tactics is the row that cannot be chosen.
        const PLAYER_AI_TYPE current = GUIUtility::GetTacticsByOrder(index);
        if (const Ref<ListPageOne> page = listPageData->GetPage(0)) {
            for (int row = 0; row < page->totalDataNum; ++row)
                if (const Ref<ListDataOne> entry = page->GetData(row);
                    entry && entry->item_no == static_cast<int>(current))
                    entry->itemType = 1;
        }
    }
    BattleTacticsListPage adapter;
    if (listPageData && record) {
        // A record that was never set gets a starting position. One set earlier is kept when the
        // check succeeds; otherwise it is corrected by the check's result before its page and
        // cursor are used below.
        const int check = adapter.CheckCursorPosition(*listPageData, *record);
        if (!record->IsSet())
            adapter.DecideInitialCursorPosition(*listPageData, *record);
        else if (check != AbstractGetSetListPage::SUCCESS)
            adapter.CorrectCursorPosition(check, *listPageData, *record);
    }
    if (areaItemPanel && listPageData) {
        // The page has to be on the panel before the cursor can be put on one of its rows. The
        // description follows later still, because it reads the panel's selected row.
        adapter.SetUIAreaItemPanelFromListPageData(*areaItemPanel, *listPageData, record ? record->GetPage() : 0);
        if (record && record->GetCursor() >= 0) RestoreCursorOnList(record->GetCursor());
    }
    SetButtonStyle();
    SetDescriptionText();
    if (member) SetFontColorByRate(GUIUtility::GetRateByHP(index));
}

// Finds the member's present tactics among the rows and closes that row to choice, then lights the
// member's own frame alone: with targetPlayerIndex 1, frame 1 gets the lit sprite and the others
// the plain one. If the tactics is not in the list, no row is closed.
void StrategyChangeWindow::InitStrategyChangeOneMode() {
    disableBattleTacticsIndex = SearchPlayerAITypeIndex(GUIUtility::GetTacticsByOrder(targetPlayerIndex));
    if (disableBattleTacticsIndex != INVALID_INDEX && areaItemPanel)
        areaItemPanel->DisableListbaseItem(disableBattleTacticsIndex, false);
    for (int i = 0; i < kCharaCount; ++i) SetPartyMemberActionWindow(i, i == targetPlayerIndex);
}

// Members may have different tactics, so no row is closed in this mode; the list starts on row 0
// and the frames are all lit.
void StrategyChangeWindow::InitStrategyChangeAllMode() {
    if (areaItemPanel) areaItemPanel->SetFirstActiveRadioButton(0);
    for (int i = 0; i < kCharaCount; ++i) SetPartyMemberActionWindow(i, true);
}

void StrategyChangeWindow::ResetDescriptionWindow() {
    if (areaItemPanel && areaItemPanel->IsEnableMoveDescriptionWindow()) areaItemPanel->MoveDescriptionWindow(false);
}

// Leaves the shown text as it is when the selected row has no tactics. The lambda puts the tactics
// into the message and returns the number of the text to compose.
void StrategyChangeWindow::SetDescriptionText() {
    if (!areaItemPanel || !descriptionText) return;
    const std::optional<PLAYER_AI_TYPE> tactics = RowTactics(areaItemPanel->selectButtonIndex);
    if (!tactics) return;
    SetLabelText(descriptionText.get(), DescriptionMsg::ComposeText([&](CMessage& mes) {
                     DescriptionMsg::Tactics(mes, *tactics);
                     return kTacticsDescription;
                 }));
}

void StrategyChangeWindow::SetButtonStyle() {
    if (descTag) {
        // The description is no part of the window's tags, so its caption is written directly.
        if (engine::UILabel* caption = LabelAt(descTag.get(), ButtonLabel))
            caption->set_text(MessageManager::GetCommonMsgBody(kDecideMessage).value_or(u""));
        // The button names its method by this string, so it must stay the same as the operation
        // name in Describe.
        if (engine::HasIndex(descTag->setInvokeList, BtnInvoke0))
            UIButtonInvoke::SetInvokeParameter(descTag->setInvokeList[BtnInvoke0].get(), this, "DecideTactics", 0.0f);
    }
}

void StrategyChangeWindow::ActiveItemItem() {
    SetDescriptionText();
    ListWindowBase::ActiveItemItem();
}

// Takes the lock before it reports the decision, so that further input is held off while the flow
// acts on it. This window does not give the lock back itself; that is left to the flow.
void StrategyChangeWindow::DecideTactics() {
    engine::UICamera::LockInput(kDecideLock);
    if (areaItemPanel)
        if (const std::optional<PLAYER_AI_TYPE> tactics = RowTactics(areaItemPanel->selectButtonIndex))
            decideTactics = *tactics;
    SendEndInvoke();
}

// Once the base has stopped the animation, the selected row gets its colour again, provided the
// panel has such a row.
void StrategyChangeWindow::StopAnimation(bool stopColorFrom) {
    ListWindowBase::StopAnimation(stopColorFrom);
    if (!areaItemPanel) return;
    if (const Link<UIRadioButton> row = areaItemPanel->GetRadioButtonInList(areaItemPanel->selectButtonIndex))
        areaItemPanel->SetTrueColor(areaItemPanel->selectButtonIndex);
}

// Switches the sprite's name only. Whether a frame is active is set in InitPartyMemberAction, so
// lighting all frames does not bring back those of slots without a member.
void StrategyChangeWindow::SetPartyMemberActionWindow(int index, bool on) {
    if (!memberActionWindow || !engine::HasIndex(memberActionWindow->spriteList, index)) return;
    if (engine::UISprite* frame = memberActionWindow->spriteList[static_cast<size_t>(index)].get())
        frame->spriteName = std::string(on ? kMiniFrameOn : kMiniFrame);
}

void StrategyChangeWindow::InitFontColorByRate() { commonSpec03 = std::make_unique<UICommonSpecification03>(); }

// Has no effect until Init has made commonSpec03. The target is set anew at each call, so that the
// colour goes to the panel now in use.
void StrategyChangeWindow::SetFontColorByRate(float rate) {
    if (!commonSpec03 || !areaItemPanel) return;
    commonSpec03->SetTarget(areaItemPanel);
    commonSpec03->SetFontColorByRate(rate);
}

// The flow.

void StrategyChange::Describe(engine::Class<StrategyChange>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("windowControl", &StrategyChange::windowControl);
    c.Field("changeWindowControl", &StrategyChange::changeWindowControl);
    // The lambda captures i by value, so each operation keeps its own number:
    // "PressChangeOfIndex1" calls PressChangeOfIndex(1). Operations exist for all slots, and the
    // method itself refuses those that the party does not fill.
    for (int i = 0; i < kCharaCount; ++i)
        c.Operation("PressChangeOfIndex" + std::to_string(i),
                    [i](StrategyChange& flow) { flow.PressChangeOfIndex(i); });
    c.Operation("PressChangeOfAll", &StrategyChange::PressChangeOfAll);
    c.Operation("PressDecide", &StrategyChange::PressDecide);
}

void StrategyChange::StartMenu() {
    RegisterFlow(*this, object().name);
    Begin();
}

// The input lock taken here is held while the windows load and are created; BeginProc gives it
// back once both are there.
void StrategyChange::Begin() {
    StateFieldFlowBase::Begin();
    LockInputFieldFlow();
    LoadWindows(*this, {windowControl.get(), changeWindowControl.get()});
    StartStatusFromInit();
    EnableUIPanel(true);
}

void StrategyChange::End() { StateFieldFlowBase::End(); }

// Only notes the target and the next status; the change itself starts in UpdateStatus, which is
// why the index is kept in targetPlayer. With two members an index of 2 is refused. The lock
// covers the gap until BeginChange gives it back.
void StrategyChange::PressChangeOfIndex(int index) {
    if (!Awaits(Status::WaitCommand) || index < 0 || index >= GUIUtility::GetCurrentPartyPlayerNum()) return;
    LockInputFieldFlow();
    targetPlayer = index;
    SetNextStatus(Status::BeginChangeOfOne);
}

void StrategyChange::PressChangeOfAll() {
    if (!Awaits(Status::WaitCommand)) return;
    LockInputFieldFlow();
    SetNextStatus(Status::BeginChangeOfAll);
}

void StrategyChange::PressDecide() {
    // The tactics window stays touchable while it slides away, and a second tap may come before the first is taken
    // up: a decision that comes when none is awaited gives back the lock that the window took for it at once, as
    // nothing later would.
    if (!Awaits(Status::ChangeOfOne) && !Awaits(Status::ChangeOfAll)) {
        engine::UICamera::UnlockInput(StrategyChangeWindow::kDecideLock);
        return;
    }
    const PLAYER_AI_TYPE tactics =
        changeWindowControl ? changeWindowControl->GetDecideTactics() : PLAYER_AI_TYPE::NULL_;
    // The window's mode decides who is written: the noted target alone, or each current member in
    // turn.
    if (changeWindowControl && changeWindowControl->changeMode == Mode::One) {
        GUIUtility::SetTacticsByOrder(targetPlayer, tactics);
    } else if (changeWindowControl && changeWindowControl->changeMode == Mode::All) {
        for (int order = 0; order < GUIUtility::GetCurrentPartyPlayerNum(); ++order)
            GUIUtility::SetTacticsByOrder(order, tactics);
    }
    // One step on from ChangeOfOne has to be EndChangeOfOne, and likewise for the whole party, so
    // each pair must stay adjacent and in this order in StrategyChangeStatus.
    SetNextStatus(static_cast<StrategyChangeStatus>(static_cast<int>(currentStatus) + 1));
}

void StrategyChange::BackButton() {
    // A press taken up in this frame already has its way; leaving under it would keep the lock that it took.
    if (!updateStatus || nextStatus != noneStatus) return;
    switch (currentStatus) {
        case Status::WaitCommand:
            if (windowControl && windowControl->IsCreateWindow) windowControl->MoveWindowAndDisablePanel(false);
            if (const Link<FieldGUIMenu> menu = Host()) menu->BackStateFlow(StateMenu::BACKSTATE_CONFIRM, false);
            break;
        // Going back from the list takes the same closing status as a decision, but writes no
        // tactics.
        case Status::ChangeOfOne: SetNextStatus(Status::EndChangeOfOne); break;
        case Status::ChangeOfAll: SetNextStatus(Status::EndChangeOfAll); break;
        default: break;
    }
}

void StrategyChange::Quit() {
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (GUIDelayWindow* window :
         {static_cast<GUIDelayWindow*>(windowControl.get()), static_cast<GUIDelayWindow*>(changeWindowControl.get())})
        if (window && window->IsCreateWindow) window->MoveWindowAndDestroy();
}

void StrategyChange::BringInBack(int) { Slide(windowControl.get(), true); }

// The tab only marks whose tactics are being changed, so its input is switched off.
void StrategyChange::SetCharacterTab(int index) {
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->InputEnabled(false);
        tab->EnableCharacterTab(index);
    }
}

void StrategyChange::UnSetCharacterTab() {
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->InputEnabled(false);
        tab->DisableCharacterTab();
        tab->ResetCharacterTabDefaultColor();
    }
}

void StrategyChange::SetCharacterTabAll() {
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->EnableAllModeOn();
}

void StrategyChange::UnSetCharacterTabAll() {
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->EnableAllModeOff();
}

// Also the way back from a change, since EndChange returns to Begin. Both windows are set up
// before the top one slides in, and input is given back after that.
void StrategyChange::BeginProc() {
    windowControl->Init();
    changeWindowControl->Init();
    windowControl->MoveWindow(true);
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->InputEnabled(false);
    TitleBar(kTitleMessage);
    UnlockInputFieldFlow();
    SetNextStatus(Status::WaitCommand);
}

void StrategyChange::BeginChange(Mode mode, int index) {
    // EndChange undoes this marking with the matching call, so the two choices have to stay in
    // step.
    mode == Mode::One ? SetCharacterTab(index) : SetCharacterTabAll();
    windowControl->MoveWindow(false);
    // ChangeList reads changeMode, so the mode is set first; the list is filled before it slides
    // into view.
    changeWindowControl->changeMode = mode;
    changeWindowControl->ChangeList(index);
    changeWindowControl->MoveWindow(true);
    UnlockInputFieldFlow();
    SetNextStatus(mode == Mode::One ? Status::ChangeOfOne : Status::ChangeOfAll);
}

void StrategyChange::EndChange() {
    // The closing status tells which marking BeginChange made: one tab, or the mode for all.
    currentStatus == Status::EndChangeOfOne ? UnSetCharacterTab() : UnSetCharacterTabAll();
    changeWindowControl->MoveWindow(false);
    // Also on the way back, where nothing took it: the count stops at 0.
    engine::UICamera::UnlockInput(StrategyChangeWindow::kDecideLock);
    SetNextStatus(Status::Begin);
}

void StrategyChange::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init: CreateWindowsOnceLoaded({windowControl.get(), changeWindowControl.get()}); break;
        case Status::Begin:
            if (WindowsCreated({windowControl.get(), changeWindowControl.get()})) BeginProc();
            break;
        case Status::BeginChangeOfOne: BeginChange(Mode::One, targetPlayer); break;
        case Status::BeginChangeOfAll: BeginChange(Mode::All, StrategyChangeWindow::kAllIndex); break;
        case Status::EndChangeOfOne:
        case Status::EndChangeOfAll: EndChange(); break;
        // Finish adds just the slide out and then shares the handling of the remaining statuses.
        case Status::Finish: Slide(windowControl.get(), false); [[fallthrough]];
        default: UpdateFinishAndExit(); break;
    }
    // A step only notes its successor. It is taken up here, after the switch, so the successor's
    // own step runs in a later call at the earliest.
    ChangeNextStatus();
}

}  // namespace kx
