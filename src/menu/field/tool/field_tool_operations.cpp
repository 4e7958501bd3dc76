// The tools screen's other operations: equip, unequip, pass, arranging a member's items and sorting the bag.
#include "menu/field/field_tool.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/field/tool/field_party_bag_window.hpp"
#include "menu/field/tool/field_tool_chara_select_window.hpp"
#include "menu/field/tool/field_tool_common_item_windows.hpp"
#include "menu/field/tool/field_tool_panel_top_window.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {

using Status = FieldToolStatus;
using namespace menu_parts;

namespace field_tool {
bool Created(const GUIDelayWindow* window);
bool Failed(const GUIDelayWindow* window);
void SetPosY(std::string_view key, int y);
MKEY_CTRL_ENV* Env(std::string_view key);
}  // namespace field_tool

namespace {

using namespace field_tool;
using Style = MessageWindow::Style;

// Message numbers for the answer buttons of the sort question.
constexpr int kSortByName = 60404, kSortByKind = 60403, kSortCancel = 60402;

void MakeActive(std::string_view key) {
    // Makes the named menu entry the active one; without a menu control nothing happens.
    if (CMenuPartsCtrlIF* keys = kx_menu::GetMenuCtrlIF()) keys->SetActiveKey(key, false);
}

}  // namespace

// Equip and unequip.

void FieldTool::BackToPrevious() {
    // Returns to the item list with the action buttons and the target choice hidden, and lets the
    // tabs be used again.
    if (currentWindow) {
        currentWindow->ShowWhat(true);
        currentWindow->ShowHow(false);
        currentWindow->ShowWho(false);
    }
    RevertTabs();
}

void FieldTool::StartEquipCmd() {
    // Closes all three parts of the window and blocks the action buttons, so no second command can
    // be chosen while this one runs. EquipCmdEnd frees the buttons again.
    if (currentWindow) {
        currentWindow->ShowWhat(false);
        currentWindow->ShowHow(false);
        currentWindow->ShowWho(false);
        currentWindow->EnableActionCommandRadioButton(false);
    }
    DisableTabs();
    SetNextStatus(Status::Equip);
}

void FieldTool::SetScreenEquipCmd() {
    // The list comes back before the screen darkens, undoing the hiding and the tab block of
    // StartEquipCmd.
    BackToPrevious();
    DownScreenBrightness();
    StopListAnimation();
    SetNextStatus(Status::WaitSyncFlow);
}

void FieldTool::RunEquipCmd() {
    HideCloseButtons();
    // The ids go into the menu console before the confirm is sent, because the confirm acts on
    // what the console holds.
    WriteConsoleIds(Sub::Equip);
    SendConfirm();
    // The delegate is set before the status that waits for the message window, so it is in place
    // when the window starts to open. It then moves the flow on to EquipEnd.
    syncOpenStartedDelegate = {this, &FieldTool::SyncEquipCmdStart};
    SetNextStatus(Status::SyncMessageWindowOpenStarted);
}

void FieldTool::SyncEquipCmdStart(int) {
    // Input is let through again from here, so the player can answer the message that is opening.
    UnlockInputFieldFlow();
    SetNextStatus(Status::EquipEnd);
}

void FieldTool::EquipCmdEnd() {
    // Leaves the status unchanged until the item selection is ready, so the clean-up below waits
    // for it.
    if (!IsItemSelReady()) return;
    if (currentWindow) {
        currentWindow->EnableActionCommandRadioButton(true);
        currentWindow->ResetListTouch();
    }
    ActionEndMessageFlow(true);
    SetNextStatus(Status::SyncWaitCommand);
}

void FieldTool::StartRemoveCmd() {
    StartEquipCmd();
    // StartEquipCmd has just asked for Equip, so this request must come after it to replace it.
    SetNextStatus(Status::Remove);
}

void FieldTool::SetScreenRemoveCmd() { SetScreenEquipCmd(); }

void FieldTool::RunRemoveCmd() {
    HideCloseButtons();
    WriteConsoleIds(Sub::Remove);
    SendConfirm();
    syncOpenStartedDelegate = {this, &FieldTool::SyncRemoveCmdStart};
    SetNextStatus(Status::SyncMessageWindowOpenStarted);
}

void FieldTool::SyncRemoveCmdStart(int) {
    UnlockInputFieldFlow();
    SetNextStatus(Status::RemoveEnd);
}

void FieldTool::RemoveCmdEnd() { EquipCmdEnd(); }

// Pass.

void FieldTool::StartTransferCmd() {
    // A pass needs the destination window. If it already exists, the pass is set up at once; if
    // there is no window object, the operation is given up; otherwise it is loaded through
    // PassLoad and PassCreate, which end in the same SettingToPass.
    DisableTabs();
    if (currentWindow) currentWindow->EnableActionCommandRadioButton(false);
    if (Created(characterSelect.get())) {
        SettingToPass();
        return;
    }
    if (!characterSelect) {
        AbandonOperation();
        SetNextStatus(Status::WaitCommand);
        return;
    }
    // The window gets its owner before loading starts.
    characterSelect->stateFlowBase = this;
    characterSelect->Load();
    SetNextStatus(Status::PassLoad);
}

void FieldTool::PassLoad() {
    // Failure is tested before loading, so a window that could not be read ends the wait instead
    // of holding the flow in PassLoad.
    if (Failed(characterSelect.get())) {
        // The window could not be read, which was reported: the pass ends as if backed out of.
        AbandonOperation();
        SetNextStatus(Status::WaitCommand);
    } else if (characterSelect->IsLoaded()) {
        // Creation is started just once, even if it was already requested before this point.
        if (!characterSelect->IsCreateWindow) characterSelect->CreateStart();
        characterSelect->Init();
        SetNextStatus(Status::PassCreate);
    }
}

void FieldTool::PassCreate() {
    // Keeps the status at PassCreate until the window exists, since SettingToPass uses its list.
    if (Created(characterSelect.get())) SettingToPass();
}

void FieldTool::SettingToPass() {
    FieldToolCharaSelectWindow& pass = *characterSelect;
    // The giver and the slot are set before ChangeList opens the window on a destination. They are
    // the source of the pass: the selected tab and the item's place in its list, or place 0
    // without a current window.
    pass.passPlayerIndex = selectedTab;
    pass.passCarryItemIndex = currentWindow ? currentWindow->GetSelectedCarryItemIndex() : 0;
    // Reopens on the destination used last. A recorded 4 opens on the bag, and no record or a
    // negative cursor opens on position 0.
    const int last = recordLastPassCursor && recordLastPassCursor->IsSet() ? recordLastPassCursor->GetCursor() : -1;
    if (currentWindow) currentWindow->EnableList(false);
    // Needs the created window, because the setter ignores the action while the window has no list
    // panel.
    pass.SetOnTriggerOnceTapAction({this, &FieldTool::OnTriggerTapAction});
    pass.MoveWindow(true);
    pass.ChangeList(last >= 0 ? last : 0);
    UnlockInputFieldFlow();
    SetNextStatus(Status::Pass);
}

// The first tap locks input, which keeps further taps out while it is being handled. After a
// completed pass, SyncTransferDoneCmdStart unlocks it.
void FieldTool::OnTriggerTapAction() { LockInputFieldFlow(); }

void FieldTool::SetScreenTransferCmd() {
    // Unlike equipping, this leaves the windows as they are: RunTransferDoneCmd still has to read
    // the destination from the pass window.
    DownScreenBrightness();
    StopListAnimation();
    SetNextStatus(Status::WaitSyncFlow);
}

// The destination is written as the row of the menu entry.
void FieldTool::SetConsoleTarnsferCharacterID(int destination) { SetPosY("k_fld_itemcmd_transfer", destination); }

void FieldTool::SetConsoleTransferItemID(int page, int index) {
    if (MKEY_CTRL_ENV* env = Env("k_field_itemcmd_transfer_possel")) {
        // The slot goes in the column and the page is kept apart in the item state. Slot 7 of page
        // 0, for example, gives x 7, y 0 and page 0.
        env->pos.x = static_cast<std::int16_t>(index);
        env->pos.y = 0;
        env->wpos = {};
    }
    fldcmd_item::state()._transfer_item_page = static_cast<std::int16_t>(page);
}

void FieldTool::RunTransferDoneCmd() {
    HideCloseButtons();
    FieldToolCharaSelectWindow* const pass = characterSelect.get();
    // Read before SettingPassToWaitCommand moves the window away. Without a window the destination
    // falls back to 0.
    const int destination = pass ? pass->GetToCharIndex() : 0;
    WriteConsoleIds(Sub::Transfer);
    SetConsoleTarnsferCharacterID(destination);
    // With no active slot GetToItemIndex gives -1, which is raised to 0 here so that no negative
    // page or slot reaches the console.
    if (pass) SetConsoleTransferItemID(std::max(0, pass->GetCurrentPageNo()), std::max(0, pass->GetToItemIndex()));
    SendConfirm();
    SettingPassToWaitCommand();
    syncOpenStartedDelegate = {this, &FieldTool::SyncTransferDoneCmdStart};
    SetNextStatus(Status::SyncMessageWindowOpenStarted);
}

void FieldTool::SettingPassToWaitCommand() {
    if (currentWindow) {
        // The list is enabled again, but its collider goes off straight afterwards: it is back on
        // show, yet takes no touch until TransferDoneCmdEnd turns the collider on.
        currentWindow->EnableList(true);
        currentWindow->ResetListDecision();
        currentWindow->EnableListCollider(false);
    }
    if (brightnessCount > 0) AddDownScreenBrightness();
    if (Created(characterSelect.get())) characterSelect->MoveWindow(false);
    if (currentWindow) {
        currentWindow->ShowWhat(true);
        currentWindow->ShowHow(false);
        currentWindow->ShowWho(false);
    }
}

void FieldTool::SyncTransferDoneCmdStart(int) {
    UnlockInputFieldFlow();
    SetNextStatus(Status::PassEnd);
}

void FieldTool::TransferDoneCmdEnd() {
    // Waits like EquipCmdEnd, and also gives back the list collider that SettingPassToWaitCommand
    // switched off.
    if (!IsItemSelReady()) return;
    if (currentWindow) {
        currentWindow->EnableListCollider(true);
        currentWindow->EnableActionCommandRadioButton(true);
        currentWindow->ResetListTouch();
    }
    ActionEndMessageFlow(true);
    SetNextStatus(Status::SyncWaitCommand);
}

void FieldTool::SettingPassToHow() {
    // The way back from the destination window without passing anything. The list, action buttons
    // and tabs work again at once, and the action choice is shown instead of the item list, so
    // another command can be picked for the same item.
    if (currentWindow) {
        currentWindow->EnableList(true);
        currentWindow->ResetListDecision();
        currentWindow->ForgetFirstTap();
        currentWindow->EnableActionCommandRadioButton(true);
    }
    if (Created(characterSelect.get())) characterSelect->MoveWindow(false);
    if (currentWindow) {
        currentWindow->ShowHow(true);
        currentWindow->ShowWhat(false);
        currentWindow->ShowWho(false);
    }
    RevertTabs();
    // No command is under way any more.
    latestAction = Sub::None;
}

// Arranging a member's items: the command menu asks and moves the loose ones into the bag.

void FieldTool::StartDisposeCmd() {
    if (currentWindow) currentWindow->EnableActionCommandRadioButton(false);
    SetNextStatus(Status::Dispose);
}

void FieldTool::SetScreenDisposeCmd() {
    DownScreenBrightness();
    StopListAnimation();
    SetNextStatus(Status::WaitSyncFlow);
}

void FieldTool::RunDisposeCmd() {
    // The member is chosen by putting the menu cursor on the selected tab's row before that entry
    // becomes active. No confirm is sent here and no message window is waited for, so input is
    // unlocked at once.
    SetPosY("k_fld_item_douguseiri_charasel", selectedTab);
    MakeActive("k_fld_item_douguseiri_charasel");
    UnlockInputFieldFlow();
    SetNextStatus(Status::DisposeEnd);
}

void FieldTool::DisposeCmdEnd() {
    if (!IsItemSelReady()) return;
    if (currentWindow) currentWindow->EnableActionCommandRadioButton(true);
    ActionEndMessageFlow(false);
    SetNextStatus(Status::SyncWaitCommand);
}

// Sorting the bag: by name or by kind, as the player answers.

void FieldTool::StartSortCmd() {
    const eKX_LANG_CODE lang = lang_func::GetLanguageCode();
    // In these two languages sorting by name is not offered, so the question has two buttons
    // instead of three. The style, the answer delegate, the button texts and the next status must
    // all follow the same choice.
    const bool two = lang == LANG_KAN || lang == LANG_HAN;
    const Style style = two ? Style::MessageWithSelect2 : Style::MessageWithSelect3;
    if (two) {
        dispMessageSelect2Proces = {this, &FieldTool::ToSortItemProcess};
    } else {
        dispMessageSelect3Proces = {this, &FieldTool::ToSortItemProcess};
    }
    StartMessage(kSortQuestion, style);
    static constexpr int kTwo[] = {kSortByKind, kSortCancel};
    static constexpr int kThree[] = {kSortByName, kSortByKind, kSortCancel};
    MessageWindowUtility::SetButtonString(style, two ? std::span<const int>(kTwo) : std::span<const int>(kThree));
    DownScreenBrightness();
    StopListAnimation();
    SetNextStatus(two ? Status::DispMessageSelect2 : Status::DispMessageSelect3);
}

void FieldTool::ToSortItemProcess(InputStyle answer) {
    // The centre button means by name and the left one by kind; any other answer, cancelling
    // included, closes the question without sorting.
    if (answer == InputStyle::ButtonCenter || answer == InputStyle::ButtonLeft) {
        selectedSortCategory = answer == InputStyle::ButtonCenter ? HUKURO_SEIRI_NAME : HUKURO_SEIRI_CATEGORY;
        LockInputFieldFlow();
        if (currentWindow) currentWindow->EnableActionCommandRadioButton(false);
        SetNextStatus(Status::Sort);
        return;
    }
    EndMessageFlow();
}

void FieldTool::EndMessageFlow() {
    // Undoes what StartSortCmd did to the screen, then refills the list for the selected tab
    // before commands are accepted again.
    EndMessage();
    ResetScreenBrightness();
    RevertTabs();
    ShowCloseButtons(true);
    if (currentWindow) {
        currentWindow->RestartAnimation();
        currentWindow->SetItemList(selectedTab);
    }
    latestAction = Sub::None;
    SetNextStatus(Status::WaitCommand);
}

// The screen was already darkened and the list stopped when the question was asked, so just the
// status changes.
void FieldTool::SetScreenSortCmd() { SetNextStatus(Status::WaitSyncFlow); }

void FieldTool::RunSortCmd() {
    // The chosen way of sorting is the row of this menu entry, so it is written before the entry
    // becomes active.
    SetPosY("k_fld_item_hukuroseiri_select", selectedSortCategory);
    MakeActive("k_fld_item_hukuroseiri_select");
    UnlockInputFieldFlow();
    SetNextStatus(Status::SortEnd);
}

void FieldTool::SortCmdEnd() {
    if (!IsItemSelReady()) return;
    if (currentWindow) currentWindow->EnableActionCommandRadioButton(true);
    // The bag window is told about the sort before the closing flow runs, and is skipped if there
    // is none.
    if (commonItem) commonItem->SortedItem();
    ActionEndMessageFlow(false);
    SetNextStatus(Status::SyncWaitCommand);
}

}  // namespace kx
