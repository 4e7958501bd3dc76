/*
 * Drives the field's tool screen as a state machine: UpdateStatus runs the step of the current
 * status on each update, and steps name their successor with SetNextStatus. The screen loads its
 * windows, slides in, waits for the player, and hands a chosen action to InvokeFieldTool, whose
 * StartXxxCmd, RunXxxCmd and end steps lead back to waiting. Two item windows share the work,
 * panelTop for the members and commonItem for the bag, with currentWindow pointing at the one in
 * use. Choices are also copied into the older menu's key positions. Input is locked while steps
 * run and must be given back on every way out.
 */
#include "menu/field/field_tool.hpp"

#include "app/input/touch_game_utility.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/field/magic/field_magc_recall_window.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/field/tool/field_menu_party_select_window.hpp"
#include "menu/field/tool/field_party_bag_window.hpp"
#include "menu/field/tool/field_tool_chara_select_window.hpp"
#include "menu/field/tool/field_tool_common_item_windows.hpp"
#include "menu/field/tool/field_tool_panel_top_window.hpp"
#include "menu/legacy/fieldcmd/normal_cmd_state.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {

using Status = FieldToolStatus;
using namespace menu_parts;

namespace field_tool {

// Keys of the older menu's cursors: the first holds the chosen tab, the second the row in the item
// list, the third the action.
constexpr std::string_view kItemMain = "k_fld_item_main";
constexpr std::string_view kItemSel = "k_fld_itemsel";
constexpr std::string_view kItemCmd = "k_fld_itemcmd";

CMenuPartsCtrlIF* Keys() { return kx_menu::GetMenuCtrlIF(); }

// Null when the menu control does not exist, so callers test the result before they write a
// position.
MKEY_CTRL_ENV* Env(std::string_view key) {
    CMenuPartsCtrlIF* const keys = Keys();
    return keys ? keys->GetEnvOrder(key) : nullptr;
}

void SetPosY(std::string_view key, int y) {
    if (MKEY_CTRL_ENV* env = Env(key)) env->pos.y = static_cast<std::int16_t>(y);
}

// The view refers to the name inside the definition and copies nothing, so it is meant for use at
// once. It is empty when no key is active.
std::string_view ActiveKeyName() {
    const CMenuPartsCtrlIF* const keys = Keys();
    const MKEY_CTRL_DEF* const def = keys ? keys->GetDef() : nullptr;
    return def ? std::string_view(def->name) : std::string_view();
}

bool IsReady(std::string_view key) {
    const CMenuPartsCtrlIF* const keys = Keys();
    return keys && keys->IsActiveKeyReadyToUse(key);
}

// Gives the bag's tab only once its window is created, so a single null test is enough for
// callers.
FieldPartyBagWindow* BagTab() {
    FieldCharacterTab* const tabs = Tabs();
    const auto bag = tabs ? tabs->partyBag.As<FieldPartyBagWindow>() : nullptr;
    return bag && bag->IsCreateWindow ? bag.get() : nullptr;
}

bool Created(const GUIDelayWindow* window) { return window && window->IsCreateWindow && window->windowInstance; }

/// Loaded, or known never to load.
bool Settled(const GUIDelayWindow* window) { return !window || window->IsLoadSettled(); }
// A missing window counts both as settled and as failed. Init therefore does not wait for it for
// ever but takes the way out.
bool Failed(const GUIDelayWindow* window) { return !window || window->IsLoadFailed(); }

}  // namespace field_tool

using namespace field_tool;

void FieldTool::Describe(engine::Class<FieldTool>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("magicRecallWindow", &FieldTool::magicRecallWindow);
    c.Field("characterSelect", &FieldTool::characterSelect);
    c.Field("commonItem", &FieldTool::commonItem);
    c.Field("panelTop", &FieldTool::panelTop);
    c.Field("partySelect", &FieldTool::partySelect);
    c.Operation("UIMoveFinished", &FieldTool::UIMoveFinished);
}

void FieldTool::OnCreate() {
    InitInstance(this);
    currentStatus = Status::None;
}

void FieldTool::StartMenu() {
    RegisterFlow(*this, "kx::FieldTool");
    Begin();
}

void FieldTool::Begin() {
    // A fresh record for each visit; End lets it go again.
    recordLastPassCursor = MakeRef<CursorRecordData>();
    recordLastPassCursor->Reset();
    // This lock lasts through loading and sliding in, until SyncWaitCommand gives it back.
    LockInputFieldFlow();
    usedItemNo = 0;
    StateFieldFlowBase::Begin();
    LoadWindows(*this, {commonItem.get(), panelTop.get(), partySelect.get()});
    StartStatusFromInit();
    EnableUIPanel(true);
}

void FieldTool::End() {
    recordLastPassCursor = nullptr;
    StateFieldFlowBase::End();
    updateStatus = false;
}

// The screen comes up.

void FieldTool::InitProc() {
    // The windows are used here without a null test because UpdateStatus gets this far only when
    // none of them counts as failed.
    for (GUIDelayWindow* window :
         {static_cast<GUIDelayWindow*>(panelTop.get()), static_cast<GUIDelayWindow*>(commonItem.get())})
        if (!window->IsCreateWindow) window->CreateStart();
    selectedTab = oldTargetPlayerIndex = 0;
    latestAction = Sub::None;
    useTargetSelectWindow = false;
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        // The tabs are visible but closed to touch until BeginProc, when the windows that a tap
        // would switch exist.
        tab->InputEnabled(false);
        tab->Enabled(true);
        tab->ShowChar(true);
        tab->Selected(0);
    }
    SetPosY(kItemMain, 0);
    if (FieldPartyBagWindow* bag = BagTab()) {
        bag->ShowBag(true);
        bag->Enabled(true);
        bag->InputEnabled(false);
        // The members' tabs and the bag's are separate windows, so choosing tab 0 there does not
        // turn the bag off by itself.
        bag->SelectClear();
    }
    SetNextStatus(Status::Begin);
}

// Runs once both item windows exist. They are set up before the taps are connected, and the list
// of member 0 is filled before its window slides in.
void FieldTool::BeginProc() {
    panelTop->Init();
    commonItem->Init();
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->InputEnabled(true);
        tab->SetTapCharacterTabDelegate({this, &FieldTool::TapCharacterTab});
    }
    if (FieldPartyBagWindow* bag = BagTab()) {
        bag->InputEnabled(true);
        bag->SetTapCharacterTabDelegate({this, &FieldTool::TapCharacterTab});
    }
    panelTop->ChangeList(0);
    SetPosY(kItemMain, 0);
    panelTop->MoveWindow(true);
    currentWindow = panelTop.get();
    SettingWaitCommandDefault();
    TitleBar(kTitleMessage);
    SetNextStatus(Status::SyncWaitCommand);
}

void FieldTool::SyncWaitCommand() {
    // Asked again on each update until the item list's key is ready. Unlocking earlier would let
    // the player act before the older menu can take a choice.
    if (!IsItemSelReady()) return;
    UnlockInputFieldFlow();
    if (currentWindow) currentWindow->EnableActionCommandRadioButton(true);
    SetNextStatus(Status::WaitCommand);
}

// The screen goes.

void FieldTool::SlideItemWindowsOut() {
    for (GUIDelayWindow* window :
         {static_cast<GUIDelayWindow*>(commonItem.get()), static_cast<GUIDelayWindow*>(panelTop.get())}) {
        if (Created(window)) {
            // Each window that slides reports by name to UIMoveFinished, so after both have ended
            // the count stands at 2 whether they slid or were absent.
            window->MoveWindowAndFinished(false, &object(), "UIMoveFinished");
        } else {
            ++UIMoveEndCount;  // a window that is not there has nothing to slide
        }
    }
}

void FieldTool::Leave() {
    LockInputFieldFlow();
    // Must come before SlideItemWindowsOut, which may count absent windows at once; a later reset
    // would lose them and EndProc would wait without end.
    UIMoveEndCount = 0;
    SendCancel();
    DestroyPassWindow();
    SlideItemWindowsOut();
    if (Created(partySelect.get())) partySelect->MoveWindowAndDestroy();
    if (magicRecallWindow) {
        // The delegate goes first, so that a touch during the slide cannot decide a spell for a
        // screen that is closing.
        magicRecallWindow->SetDecideRecallDelegate({});
        if (magicRecallWindow->IsCreateWindow) magicRecallWindow->MoveWindowAndDestroy();
    }
    SetNextStatus(Status::End);
}

void FieldTool::EndProc() {
    // Waits for two different things: the extra windows must be destroyed, while the two item
    // windows only have to finish their slide and are therefore counted.
    const auto gone = [](const GUIWindow* window) { return !window || !window->IsCreateWindow; };
    if (!gone(magicRecallWindow.get()) || !gone(characterSelect.get()) || !gone(partySelect.get())) return;
    if (UIMoveEndCount < 2) return;
    EnableUIPanel(false);
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->InputEnabled(false);
        tab->Enabled(false);
    }
    if (FieldPartyBagWindow* bag = BagTab()) {
        bag->ShowBag(false);
        bag->Enabled(false);
        bag->InputEnabled(false);
    }
    SetNextStatus(Status::Finish);
}

void FieldTool::DestroyPassWindow() {
    if (!characterSelect || !characterSelect->IsCreateWindow) return;
    // Taps are disconnected before the slide starts, as the window remains for a while after this
    // call.
    characterSelect->SetOnTriggerOnceTapAction({});
    characterSelect->MoveWindowAndDestroy();
}

// Unlike Leave, this also destroys the two item windows, because the whole menu is going.
// IsQuitEnd then tells when the last of them has gone.
void FieldTool::DestroyWindows() {
    DestroyPassWindow();
    for (GUIDelayWindow* window :
         {static_cast<GUIDelayWindow*>(commonItem.get()), static_cast<GUIDelayWindow*>(panelTop.get()),
          static_cast<GUIDelayWindow*>(partySelect.get())})
        if (window && window->IsCreateWindow) window->MoveWindowAndDestroy();
    if (magicRecallWindow) {
        magicRecallWindow->SetDecideRecallDelegate({});
        if (magicRecallWindow->IsCreateWindow) magicRecallWindow->MoveWindowAndDestroy();
    }
}

void FieldTool::Quit() {
    ForceResetScreenBrightness();
    // If the event has not yet begun its ending, that is marked and locked here; the test of the
    // flag keeps the lock from being taken twice.
    if ((currentStatus == Status::DriveEvent || currentStatus == Status::DriveEventEnd) && !endMenuEventBegin) {
        endMenuEventBegin = true;
        LockInputFieldFlow();
    }
    // The sort's question is the screen's own: nothing would read its answer once the menu has gone.
    if (currentStatus == Status::DispMessageSelect2 || currentStatus == Status::DispMessageSelect3) {
        dispMessageSelect2Proces = dispMessageSelect3Proces = {};
        MessageWindowUtility::Close(false);
    }
    DestroyWindows();
}

bool FieldTool::IsQuitEnd() {
    for (const GUIWindow* window :
         {static_cast<const GUIWindow*>(commonItem.get()), static_cast<const GUIWindow*>(panelTop.get()),
          static_cast<const GUIWindow*>(partySelect.get()), static_cast<const GUIWindow*>(characterSelect.get()),
          static_cast<const GUIWindow*>(magicRecallWindow.get())})
        if (window && window->IsCreateWindow) return false;
    return true;
}

void FieldTool::CloseButton() { StateFieldFlowBase::CloseButton(); }

void FieldTool::BackButton() {
    // Only these statuses answer the button. In the others an operation is under way and has to
    // reach its own end.
    switch (currentStatus) {
        case Status::WaitCommand: Leave(); break;
        case Status::UseCmdTargetSelect: BackFromUseTarget(); break;
        case Status::Pass:
            // Backing out of the hand-over returns to the buttons of the same item, not to the top
            // of the menu.
            SettingPassToHow();
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::MagicRecall: BackFromMagicRecall(); break;
        default: break;
    }
}

void FieldTool::BringInBack(int type) {
    // The other screen has put up its own title, so this one is restored whichever way the player
    // comes back.
    TitleBar(kTitleMessage);
    if (type == static_cast<int>(BIB::SkillDivideup)) {
        BackFromStrategySkillDivideUp();
    } else if (type == static_cast<int>(BIB::VarroMemo)) {
        BackFromVarroMemo();
    }
}

// What every operation shares.

bool FieldTool::IsItemSelReady() const { return IsReady(kItemSel); }

void FieldTool::SetConsoleMainCharacterID() { SetPosY(kItemMain, selectedTab); }

// Copies the chosen row to the older menu. The third row of the second page gives x 2 and y 0 in
// the key, with the page number 1 kept apart in item_page_no.
void FieldTool::SetConsoleSelectItemID() {
    if (!currentWindow) return;
    // With nothing chosen the index can be -1; it is raised to 0, as are negative pages.
    const int page = std::max(0, currentWindow->GetCurrentPageNo());
    if (MKEY_CTRL_ENV* env = Env(kItemSel)) {
        env->pos.x = static_cast<std::int16_t>(std::max(0, currentWindow->GetCurrentSelectIndex()));
        env->pos.y = 0;
        env->wpos = {};
    }
    normal_cmd::state().item_page_no = static_cast<std::int16_t>(page);
}

// The enum's number is used directly as the row, so reordering Sub would change the action that
// the older menu sees.
void FieldTool::SetConsoleActionCommand(Sub action) { SetPosY(kItemCmd, static_cast<int>(action)); }

// All three positions have to be written before a confirm is sent, since the older menu reads its
// choice from them.
void FieldTool::WriteConsoleIds(Sub action) {
    SetConsoleMainCharacterID();
    SetConsoleSelectItemID();
    SetConsoleActionCommand(action);
}

void FieldTool::SendConfirm() {
    if (FieldMenuCommand* bridge = FieldMenuCommand::Get()) bridge->SendBtnCmdOK2();
}

void FieldTool::SendCancel() {
    if (FieldMenuCommand* bridge = FieldMenuCommand::Get()) bridge->SendBtnCmdCancel2();
}

void FieldTool::RevertTabs() {
    if (FieldCharacterTab* tabs = Tabs()) tabs->RevertCharacterTabStatus(selectedTab);
}

void FieldTool::DisableTabs() {
    if (FieldCharacterTab* tabs = Tabs()) tabs->DisableAndDarknessCharacterTab();
}

void FieldTool::HideCloseButtons() {
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseOutBackClose();
}

void FieldTool::ShowCloseButtons(bool backClose) {
    if (FieldCharacterTab* tabs = Tabs()) backClose ? tabs->SetOutCloseInBackClose() : tabs->SetInCloseOutBackClose();
}

void FieldTool::StopListAnimation() {
    if (currentWindow) currentWindow->StopAnimation(false);
}

void FieldTool::SettingWaitCommandDefault() {
    if (currentWindow) currentWindow->SettingItemPanelDefault();
}

// Returns the window to the question of what to do with the chosen item: the buttons come back,
// the characters go, and the tabs are restored.
void FieldTool::SettingUseToHow() {
    if (!currentWindow) return;
    currentWindow->ShowHow(true);
    currentWindow->ShowWhat(false);
    currentWindow->ShowWho(false);
    currentWindow->ShowCharacterWindow(false);
    currentWindow->ShowButtonsWindow(true);
    RevertTabs();
    currentWindow->TwichInfoClear();
    currentWindow->ForgetFirstTap();
}

// Brings the list back after an operation. The item may have been used up, so the list is filled
// again and the old row restored only as far as the new content allows.
void FieldTool::ActionEndMessageFlow(bool forceTakeOver) {
    ResetScreenBrightness();
    RevertTabs();
    ShowCloseButtons(true);
    if (currentWindow) {
        currentWindow->RestartAnimation();
        // Taken before SetItemList, because the refill can change what the window remembers as its
        // last row.
        const int lastIndex = currentWindow->GetLastIndex();
        currentWindow->SetItemList(selectedTab);
        bool chosen = false;
        if (currentWindow->isPageNoItem) {
            currentWindow->ShowDescriptionWindow(false);
            currentWindow->ShowButtonsWindow(false);
        } else {
            // With last row 2 and forceTakeOver the item counts as chosen and the How caption
            // shows. With -1, or without both force and a touched row, the What caption shows.
            chosen = lastIndex != -1 && (forceTakeOver || currentWindow->IsTouchListItem());
            currentWindow->RestoreLastIndex(lastIndex, forceTakeOver);
        }
        // The caption says what the list is waiting for: what to do with the item chosen again with its buttons,
        // or which item, once none is.
        currentWindow->ShowHow(chosen);
        currentWindow->ShowWhat(!chosen);
        currentWindow->ShowWho(false);
    }
    // Until this is None again, InvokeFieldTool turns new actions away.
    latestAction = Sub::None;
}

void FieldTool::RunSyncOpenStarted() {
    if (!syncOpenStartedDelegate) return;
    // Goes on when either the message window has opened or the item list is ready, as a step may
    // follow from both.
    if (!TouchGameUtility::messageWindowOpened && !IsItemSelReady()) return;
    // The step is taken out before it runs, so it runs once and is free to store the next one.
    const SyncOpenStartedDelegate step = std::exchange(syncOpenStartedDelegate, {});
    step(0);
}

// The way back for an operation that cannot go on: input, brightness, list, buttons and tabs all
// return to the state before the action was chosen.
void FieldTool::AbandonOperation() {
    UnlockInputFieldFlow();
    ResetScreenBrightness();
    if (currentWindow) {
        currentWindow->MoveWindowImmediate(true);
        currentWindow->EnableList(true);
        currentWindow->RestartAnimation();
    }
    SettingUseToHow();
    if (currentWindow) currentWindow->EnableActionCommandRadioButton(true);
    ShowCloseButtons(true);
    latestAction = Sub::None;
}

// Dispatch.

void FieldTool::InvokeFieldTool(Sub nextAct) {
    // The one action accepted while another is running: a hand-over starts with Transfer and is
    // completed by TransferDone once the receiver is chosen.
    if (latestAction == Sub::Transfer && nextAct == Sub::TransferDone) {
        latestAction = nextAct;
        SetScreenTransferCmd();
        return;
    }
    // A second press during an operation is dropped here, before it could take another lock.
    if (latestAction != Sub::None) return;
    latestAction = nextAct;
    switch (nextAct) {
        case Sub::Use: LockInputFieldFlow(), StartUseCmd(); break;
        case Sub::Transfer: LockInputFieldFlow(), StartTransferCmd(); break;
        case Sub::Equip: LockInputFieldFlow(), StartEquipCmd(); break;
        case Sub::Remove: LockInputFieldFlow(), StartRemoveCmd(); break;
        case Sub::Dispose: LockInputFieldFlow(), StartDisposeCmd(); break;
        // Sorting takes no lock at this point, unlike the actions above.
        case Sub::Sort: StartSortCmd(); break;
        case Sub::TransferDone: SetScreenTransferCmd(); break;
        // An unknown action is forgotten at once; if it stayed in latestAction, every later one
        // would be refused.
        default: latestAction = Sub::None; break;
    }
}

void FieldTool::BranchFlow() {
    switch (latestAction) {
        case Sub::Use: RunUseCmd(); break;
        case Sub::Equip: RunEquipCmd(); break;
        case Sub::Remove: RunRemoveCmd(); break;
        case Sub::Dispose: RunDisposeCmd(); break;
        case Sub::Sort: RunSortCmd(); break;
        case Sub::TransferDone: RunTransferDoneCmd(); break;
        // Transfer has no step here, since it waits for a receiver and goes on as TransferDone.
        default: break;
    }
}

void FieldTool::SettingActiveListTouch() {
    // Only the player's touch, while the screen waits for one: a row that the list turns on by itself while an
    // operation ends must not take the screen out of the statuses that end it and unlock its input.
    if (!currentWindow || currentStatus != Status::WaitCommand) return;
    currentWindow->ShowDescriptionWindow(true);
    currentWindow->ShowCharacterWindow(false);
    currentWindow->ShowButtonsWindow(true);
    currentWindow->ShowWhat(false);
    currentWindow->ShowWho(false);
    currentWindow->ShowHow(true);
    SetNextStatus(Status::WaitCommand);
}

// The tabs.

void FieldTool::TapCharacterTab(UIRadioButton& button) {
    if (currentStatus != Status::WaitCommand) return;
    const int tab = button.Data();
    // The numbers below kBagTab are members and kBagTab itself is the bag; anything else is
    // ignored.
    if (tab < 0 || tab > kBagTab) return;
    selectedTab = tab;
    // Read before the windows change places. If a row was chosen in either list, the new list
    // opens with its description and buttons as well.
    const bool touched = (panelTop && panelTop->IsTouchListItem()) || (commonItem && commonItem->IsTouchListItem());
    FieldMenuCommand* const bridge = FieldMenuCommand::Get();
    FieldToolWindowBase *shown = nullptr, *hidden = nullptr;
    if (tab < kBagTab) {
        shown = panelTop.get(), hidden = commonItem.get();
        // Choosing in one tab window does not clear the other, so the opposite one is cleared by
        // hand.
        if (FieldPartyBagWindow* bag = BagTab()) bag->SelectClear();
    } else {
        shown = commonItem.get(), hidden = panelTop.get();
        if (FieldCharacterTabWindow* tabs = TabWindow()) tabs->SelectClear();
    }
    if (Created(hidden)) hidden->MoveWindow(false);
    if (Created(shown)) {
        shown->MoveWindow(true);
        // Set before ChangeList, because the rules that lay out the new list read this flag while
        // it is being filled.
        shown->requestShowWindow = touched;
        shown->ChangeList(tab);
        if (touched) shown->TakeOverLastIndex(true);
        currentWindow = shown;
    }
    if (bridge) {
        // The older menu is told as well: a member goes as a command with its order index, the bag
        // through a call of its own.
        if (tab < kBagTab) {
            MCParam param{};
            param.type = MCParam::MCType::Command;
            param.mainCmd = FieldMenuCommand::Main::Tool;
            param.fromOrderIndex = selectedTab;
            bridge->SendChangeCharacter(param);
        } else {
            bridge->SendChangeHukuroCommand();
        }
    }
    SetPosY(kItemMain, selectedTab);
}

// The message window.

void FieldTool::StartMessage(std::span<const int> msgNos, MessageWindow::Style style,
                             MessageWindow::Position position) {
    MessageWindowUtility::Open(msgNos, style, position, false, true);
    HideCloseButtons();
}

void FieldTool::StartMessage(int msgNo, MessageWindow::Style style) {
    // The span points at the parameter itself, which lasts only until this call returns.
    StartMessage(std::span<const int>(&msgNo, 1), style, MessageWindow::Position::Upper);
}

void FieldTool::EndMessage() { MessageWindowUtility::Close(); }

void FieldTool::AddMessage(int msgNo) { MessageWindowUtility::AddMessage(msgNo); }

void FieldTool::AddMessage(std::span<const int> msgNos) { MessageWindowUtility::AddMessage(msgNos); }

void FieldTool::DispMessageSelect(MessageSelectProcess& process) {
    // Nothing happens until the player has answered; the status stays and the question is asked
    // again on the next update.
    if (MessageWindowUtility::GetInputResult() == MessageWindowUtility::InputResult::None) return;
    const auto control = MessageWindowUtility::Control();
    const InputStyle answer = control ? control->GetInputStyle() : InputStyle::None;
    // Emptied before it runs, so an answer is handled once and the handler can set up a further
    // question in the same slot.
    if (const MessageSelectProcess run = std::exchange(process, {})) run(answer);
}

// The item events' flags.

void FieldTool::SetStartMenuEventDrivenBegin(bool resetUnlock) {
    if (startMenuEventBegin) return;
    // Gives back the lock held by the operation that used the item, so that the event's own lock
    // below takes its place.
    if (resetUnlock) UnlockInputFieldFlow();
    startMenuEventBegin = true;
    LockInputFieldFlow();
}

void FieldTool::SetStartMenuMapEventDrivenBegin() {
    if (startMenuEventBegin) return;
    // The item kWorldMapLight is the exception: for it no earlier lock is given back before the
    // event takes its own.
    if (usedItemNo != kWorldMapLight) UnlockInputFieldFlow();
    startMenuEventBegin = true;
    LockInputFieldFlow();
}

void FieldTool::SetEndMenuEventDrivenBegin() {
    // The flag lets the closing lock be taken once, even when both the map's fade and another step
    // announce the end.
    if (endMenuEventBegin) return;
    endMenuEventBegin = true;
    LockInputFieldFlow();
}

// Has to run between two events: a begin flag left set would make the next event skip its lock.
void FieldTool::ResetMenuEventDriven() {
    startMenuEventBegin = startMenuEventEnd = endMenuEventBegin = endMenuEventEnd = false;
}

// The map's fades reach the screen only while an item of it has the map open. A map that an event opens after an
// item's map has the item's entrance still, and finds the screen closed: it must take no lock that nothing would
// give back.
bool FieldTool::RunsItemEvent() const { return updateStatus && startMenuEventBegin; }

void FieldTool::DisableFieldToolUI() {
    if (!RunsItemEvent()) return;
    // The fade out has hidden the screen, so the opening part of the event counts as finished.
    startMenuEventEnd = true;
    EnableDisplayFieldTool(false);
}

void FieldTool::EnableFieldToolUI() {
    if (!RunsItemEvent()) return;
    // The lock comes before the windows return, so that they cannot be touched while the event is
    // still ending.
    SetEndMenuEventDrivenBegin();
    EnableDisplayFieldTool(true);
}

void FieldTool::EnableDisplayFieldTool(bool show) {
    // Repeated fades in the same direction end here, so the windows are moved once for each
    // change.
    if (show == enableDisplayUI) return;
    if (Created(currentWindow.get())) currentWindow->MoveWindowImmediate(show);
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->ShowChar(show);
    if (FieldPartyBagWindow* bag = BagTab()) bag->ShowBag(show);
    enableDisplayUI = show;
}

// Turns a place in the shown list into a place in the bag; the two can differ because a tab lists
// only its kind of item. An absent window, another kind of entry or an empty row gives -1.
int FieldTool::GetCommonItemHukuroIndex(int page, int index) const {
    if (!commonItem) return -1;
    const Ref<ListDataOne> entry = commonItem->GetListDataOne(page, index);
    const auto* const item = dynamic_cast<const ListPartyBagItemOne*>(entry.get());
    return item && item->item_no > 0 ? item->hukuroIndex : -1;
}

// The frame.

void FieldTool::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            // All three must have settled before failure is judged, so the screen is not given up
            // while a layout is still loading.
            if (!Settled(commonItem.get()) || !Settled(panelTop.get()) || !Settled(partySelect.get())) break;
            if (Failed(commonItem.get()) || Failed(panelTop.get()) || Failed(partySelect.get())) {
                // A layout that cannot be read has been reported: the screen gives the menu back to the top page.
                UIMoveEndCount = 2;
                // No window will slide on this way out, which is why the count was filled in by
                // hand to satisfy EndProc.
                SetNextStatus(Status::End);
            } else {
                InitProc();
            }
            break;
        case Status::Begin:
            if (Created(panelTop.get()) && Created(commonItem.get())) BeginProc();
            break;
        case Status::SyncWaitCommand: SyncWaitCommand(); break;
        case Status::WaitSyncFlow:
            // The action's second half starts only after the older menu has reached the key that
            // this action waits for.
            if (WaitFlowSync(GetTargetActiveKey())) BranchFlow();
            break;
        case Status::WaitUseCmd: WaitUseCmd(); break;
        case Status::UseCmd: UseCmd(); break;
        case Status::Equip: SetScreenEquipCmd(); break;
        case Status::EquipEnd: EquipCmdEnd(); break;
        case Status::Remove: SetScreenRemoveCmd(); break;
        case Status::RemoveEnd: RemoveCmdEnd(); break;
        case Status::PassLoad: PassLoad(); break;
        case Status::PassCreate: PassCreate(); break;
        case Status::PassEnd: TransferDoneCmdEnd(); break;
        case Status::Dispose: SetScreenDisposeCmd(); break;
        case Status::DisposeEnd: DisposeCmdEnd(); break;
        case Status::Sort: SetScreenSortCmd(); break;
        case Status::SortEnd: SortCmdEnd(); break;
        case Status::SyncMessageWindowOpenStarted: RunSyncOpenStarted(); break;
        case Status::DispMessageSelect2: DispMessageSelect(dispMessageSelect2Proces); break;
        case Status::DispMessageSelect3: DispMessageSelect(dispMessageSelect3Proces); break;
        case Status::LoadMagicRecall: LoadMagicRecall(); break;
        case Status::PreMagicRecall: PreMagicRecall(); break;
        case Status::MagicRecallCmdEnd: MagicRecallCmdEnd(); break;
        case Status::DriveEvent: DriveEvent(); break;
        case Status::DriveEventEnd: DriveEventEnd(); break;
        case Status::End: EndProc(); break;
        case Status::Finish:
            if (const Link<FieldGUIMenu> menu = Host()) menu->BackStateFlow(StateMenu::BACKSTATE_CONFIRM, false);
            // Answers the lock taken by Leave, or the one from Begin if a layout failed and the
            // screen never began to wait for the player.
            UnlockInputFieldFlow();
            SetNextStatus(Status::Exit);
            break;
        // Statuses without a step of their own, Exit among them, are left to the shared handling.
        default: UpdateFinishAndExit(); break;
    }
    // Carried out after the step, so a status requested above gets its first run on the next
    // update.
    ChangeNextStatus();
}

}  // namespace kx
