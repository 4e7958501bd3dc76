/*
 * Runs the top page of the field menu, from loading its window to handing over to the screen that
 * the player picks. A button press is taken only in WaitCommand; it stores a command in the host
 * menu and moves to WaitSyncFlow. UpdateStatus then holds there until the command menu is idle at
 * its main key, and BranchFlow reads the stored command back and starts the matching screen. Party
 * talk that is refused takes a side path instead, through a message over a darkened screen, and
 * comes back to WaitCommand. Begin locks input, and the Init or Begin status must unlock it again.
 */
#include "menu/field/field_top_menu.hpp"

#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "battle/present/btl_message.hpp"
#include "engine/ui/box_collider.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/talk_party_member.hpp"
#include "menu/field/common_other.hpp"
#include "menu/field/common_title_bar.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/field/field_suspend.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/field/magic/field_magic.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "menu/field/strength/field_strength.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_event_driven.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "save/save_common_process.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ux_global_setting.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Status = FieldTopMenuStatus;
using Main = FieldMenuCommand::Main;
constexpr std::string_view kMainKey = "k_fld_main";
// Cursor positions in the command menu's main window; BranchFlow writes one to pos.x just before
// it sends the confirm.
constexpr int kToolEntry = 1, kMagicEntry = 2;

// May give null, so callers test the link before they use it.
Link<FieldGUIMenu> Host() { return FieldGUIManager::GUIMenu(); }

FieldCharacterTab* Tabs() { return FieldCharacterTab::Get().get(); }

void ShowCorner(bool show) {
    if (const auto corner = CommonOther::Get()) corner->EnalbeAll(show);
}

// The label is touched only once the bar's window has been created.
void HideTitleBar() {
    if (const auto bar = CommonTitleBar::Get(); bar && bar->titleBar && bar->titleBar->IsCreateWindow) {
        bar->titleBar->EnableFieldCommandLabel(false);
    }
}

}  // namespace

// The window.

void FieldTopMenuWindow::Describe(engine::Class<FieldTopMenuWindow>& c) { c.Base<GUIDelayWindow>(); }

// Has no effect before the layout exists, and the request is not remembered, so call it after the
// window has been created. The touch area and the label colour are looked up separately: a layout
// that lacks one still gets the other.
void FieldTopMenuWindow::EnableSuspendSaveButton(bool enable) {
    if (!windowPrefabTag) return;
    if (engine::HasIndex(windowPrefabTag->setInvokeList, BtnInvoke06)) {
        if (UIButtonInvoke* button = windowPrefabTag->setInvokeList[BtnInvoke06].get()) {
            if (const auto box = button->object().Get<engine::BoxCollider>()) box->set_enabled(enable);
        }
    }
    if (engine::HasIndex(windowPrefabTag->textList, SuspendSaveIndex)) {
        if (engine::UILabel* label = windowPrefabTag->textList[SuspendSaveIndex].get()) {
            label->color = enable ? UxGlobalSetting::COLOR_VALID_USE : UxGlobalSetting::COLOR_INVALID_USE;
        }
    }
}

// Judged by the collider alone, not by the label's colour; a missing layout, button or collider
// counts as disabled.
bool FieldTopMenuWindow::IsSuspendSaveButtonEnabled() const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->setInvokeList, BtnInvoke06)) return false;
    const UIButtonInvoke* button = windowPrefabTag->setInvokeList[BtnInvoke06].get();
    const auto box = button ? button->object().Get<engine::BoxCollider>() : nullptr;
    return box && box->enabled();
}

// Includes widgets that are inactive at the moment; the list is empty when the button cannot be
// found.
std::vector<Link<engine::UIWidget>> FieldTopMenuWindow::GetSuspendSaveButtonWidget() const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->setInvokeList, BtnInvoke06)) return {};
    const UIButtonInvoke* button = windowPrefabTag->setInvokeList[BtnInvoke06].get();
    return button ? button->object().GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo)
                  : std::vector<Link<engine::UIWidget>>{};
}

// The flow.

void FieldTopMenu::Describe(engine::Class<FieldTopMenu>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("windowControl", &FieldTopMenu::windowControl);
    // The operation names are plain strings, so renaming a method does not rename its operation.
    c.Operation("PressTool", &FieldTopMenu::PressTool);
    c.Operation("PressMagic", &FieldTopMenu::PressMagic);
    c.Operation("PressStrength", &FieldTopMenu::PressStrength);
    c.Operation("PressPartyTalk", &FieldTopMenu::PressPartyTalk);
    c.Operation("PressStrategy", &FieldTopMenu::PressStrategy);
    c.Operation("PressSuspended", &FieldTopMenu::PressSuspended);
    c.Operation("MoveWindowAndDestroyFinish", &FieldTopMenu::MoveWindowAndDestroyFinish);
}

void FieldTopMenu::StartMenu() {
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
    menu_parts::RegisterFlow(*this, object().name);
    Begin();
}

void FieldTopMenu::Begin() {
    StateFieldFlowBase::Begin();
    LockInputFieldFlow();
    // The Begin status does nothing while IsReady is true, so a value left from an earlier opening
    // would hold the page there with input still locked.
    IsReady = false;
    menu_parts::LoadWindows(*this, {windowControl.get()});
    StartStatusFromInit();
    // Stays in force while the page is up; MoveWindowAndDestroyFinish takes it back.
    kx_battle::BtlMess().ApplyEnforcePosition(true);
    EnableUIPanel(true);
}

void FieldTopMenu::End() {
    StateFieldFlowBase::End();
    // Pairs with the Init in StartMenu.
    TalkMsgManager::Exit();
    updateStatus = false;
}

void FieldTopMenu::Quit() {
    // The "cannot talk" words go with the page, and the brightness they took is given back: nothing would read their
    // tap once the menu has closed.
    if (currentStatus == Status::WaitInvalidMsg) {
        // Only WaitInvalidMsg has something to undo: in InitInvalidMsg the message is not yet open
        // and the brightness not yet lowered.
        MessageWindowUtility::Close(false);
        ResetScreenBrightness();
    }
    // InitInvalidMsg is rewound too, or the next update would open the message over a closing
    // page.
    if (currentStatus == Status::InitInvalidMsg || currentStatus == Status::WaitInvalidMsg)
        currentStatus = Status::WaitCommand;
    if (windowControl && windowControl->IsCreateWindow) windowControl->MoveWindowAndDestroy();
}

// The quit is over when the window is gone, or at once if there never was one.
bool FieldTopMenu::IsQuitEnd() { return !windowControl || !windowControl->IsCreateWindow; }

void FieldTopMenu::CloseButton() { StateFieldFlowBase::CloseButton(); }

void FieldTopMenu::BackButton() {
    // The device's back key on the top page closes the menu, as the close button does.
    FieldCharacterTab* tabs = Tabs();
    const GUIWindow* close = tabs ? tabs->closeBtn.get() : nullptr;
    // The list must be checked for being empty first, as front() on an empty one is undefined.
    if (close && close->windowPrefabTag && !close->windowPrefabTag->setInvokeList.empty()) {
        if (UIButtonInvoke* button = close->windowPrefabTag->setInvokeList.front().get())
            button->object().Send("OnClick");
    }
}

void FieldTopMenu::BringInBack(int) {
    FieldCharacterTab* tabs = Tabs();
    // An empty delegate drops the tab handler that was set before, so a tap on a character tab no
    // longer reaches it while the top page shows.
    if (tabs && tabs->characterTab) tabs->characterTab->SetTapCharacterTabDelegate({});
    menu_parts::Slide(windowControl.get(), true);
    if (tabs) tabs->SetInCloseOutBackClose();
    HideTitleBar();
    ShowCorner(true);
}

void FieldTopMenu::MoveWindowAndDestroyFinish() {
    kx_battle::BtlMess().ApplyEnforcePosition(false);
    EnableUIPanel(false);
}

void FieldTopMenu::SetConsoleSelectMainMenu(int entry) {
    // Moves the cursor only; the choice takes effect when the caller sends a confirm. Without an
    // entry for the key nothing is written.
    if (MKEY_CTRL_ENV* env = kx_menu::GetMenuCtrlIF()->GetEnvOrder(kMainKey))
        env->pos.x = static_cast<std::int16_t>(entry);
}

void FieldTopMenu::ResetSetConsoleData() {
    if (MKEY_CTRL_ENV* env = kx_menu::GetMenuCtrlIF()->GetEnvOrder(kMainKey)) {
        env->pos = {};
        env->wpos = {};
    }
}

// Shared way out for entries that replace the page: it slides out, and the back button takes the
// close button's place. The value must be one of Main, since it is cast back here, and it has to
// be stored before WaitSyncFlow runs, because BranchFlow knows the choice only from the host menu.
void FieldTopMenu::LeaveForEntry(int command) {
    menu_parts::Slide(windowControl.get(), false);
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseInBackClose();
    ShowCorner(false);
    if (const Link<FieldGUIMenu> menu = Host()) menu->SetMenuCommand(static_cast<Main>(command));
    SetNextStatus(Status::WaitSyncFlow);
}

// An entry whose screen is not in this build does nothing and locks nothing.

void FieldTopMenu::PressTool() {
    if (currentStatus == Status::WaitCommand && FieldTool::Get()) LeaveForEntry(static_cast<int>(Main::Tool));
}

void FieldTopMenu::PressMagic() {
    if (currentStatus == Status::WaitCommand && FieldMagic::Get()) LeaveForEntry(static_cast<int>(Main::Magic));
}
void FieldTopMenu::PressStrength() {
    // The strength screen travels under the command Main::Status, which BranchFlow maps back to
    // FieldStrength.
    if (currentStatus == Status::WaitCommand && FieldStrength::Get()) LeaveForEntry(static_cast<int>(Main::Status));
}
void FieldTopMenu::PressStrategy() {
    if (currentStatus == Status::WaitCommand && StrategyTop::Get()) LeaveForEntry(static_cast<int>(Main::Tactics));
}

void FieldTopMenu::PressPartyTalk() {
    if (currentStatus != Status::WaitCommand) return;
    FieldCharacterTab* tabs = Tabs();
    if (kx_menu::IsCheckPartyTalkEnable() && TalkPartyMember::Get()) {
        menu_parts::Slide(windowControl.get(), false);
        if (tabs) tabs->SetOutCloseOutBackClose();
        ShowCorner(false);
        if (const Link<FieldGUIMenu> menu = Host()) menu->SetMenuCommand(Main::TalkParty);
        SetNextStatus(Status::WaitSyncFlow);
    } else {
        // The page itself stays in place here; only the close buttons go, and WaitInvalidMsg
        // brings them back after the tap.
        if (tabs) tabs->SetOutCloseOutBackClose();
        SetNextStatus(Status::InitInvalidMsg);
    }
}

void FieldTopMenu::PressSuspended() {
    if (currentStatus != Status::WaitCommand || !FieldSuspend::Get()) return;
    // No slide here: the suspend flow talks through the message window, so the page remains behind
    // it.
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseOutBackClose();
    if (const Link<FieldGUIMenu> menu = Host()) menu->SetMenuCommand(Main::Suspend);
    SetNextStatus(Status::WaitSyncFlow);
}

void FieldTopMenu::SetDisplayInExceptionalTalkMode(bool on) {
    FieldCharacterTab* tabs = Tabs();
    // The sense is reversed: turning the mode on slides the page out, turning it off brings it in.
    menu_parts::Slide(windowControl.get(), !on);
    if (tabs) {
        on ? tabs->SetOutCloseOutBackClose() : tabs->SetInCloseOutBackClose();
        if (tabs->characterTab && tabs->characterTab->IsCreateWindow) tabs->characterTab->ShowChar(!on);
    }
    ShowCorner(!on);
}

// All three must hold: the main loop is in menu mode, the driver is back at its begin event, and
// the main key accepts input. Until then WaitSyncFlow asks again on each update.
bool FieldTopMenu::IsCommandMenuReady() const {
    const CMenuEventDriven* driver = kx_menu::GetMenuDriver();
    return kx_main::MainLoopMode() == LM::LM_MENU && driver && driver->NowEventId() == MENUEVID_BEGIN &&
           kx_menu::GetMenuCtrlIF()->IsActiveKeyReadyToUse(kMainKey);
}

void FieldTopMenu::BranchFlow() {
    const Link<FieldGUIMenu> menu = Host();
    const Main command = menu ? menu->GetMenuCommand() : Main::None;
    FieldMenuCommand* bridge = FieldMenuCommand::Get();
    switch (command) {
        case Main::Tool:
            if (FieldTool* tool = FieldTool::Get()) tool->StartMenu();
            // The cursor must be set before the confirm, which acts on the entry under it: for
            // tools pos.x becomes 1, then OK is sent.
            SetConsoleSelectMainMenu(kToolEntry);
            if (bridge) bridge->SendBtnCmdOK2();
            break;
        case Main::Magic:
            if (const auto magic = FieldMagic::Get()) {
                magic->set_enableState(true);
                magic->StartMenu();
            }
            SetConsoleSelectMainMenu(kMagicEntry);
            if (bridge) bridge->SendBtnCmdOK2();
            break;
        case Main::TalkParty:
            if (const auto talk = TalkPartyMember::Get()) {
                talk->set_enableState(true);
                talk->StartMenu();
            }
            kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, false);
            // Both the draw flag and the ready value are cleared before the boot command goes out.
            partytalk::ReadyPartyTalk() = 0;
            if (bridge) bridge->SetBtnCmd(FieldMenuCommand::BTN_PARTYTALK_BOOT);
            break;
        case Main::Status:
            // Strength, strategy and suspend start their own flow only; the command menu gets no
            // cursor or confirm and stays at its main key.
            if (const auto strength = FieldStrength::Get()) {
                strength->set_enableState(true);
                strength->StartMenu();
            }
            break;
        case Main::Tactics:
            if (const auto strategy = StrategyTop::Get()) {
                strategy->set_enableState(true);
                strategy->StartMenu();
            }
            break;
        case Main::Suspend:
            if (const auto suspend = FieldSuspend::Get()) {
                suspend->set_enableState(true);
                suspend->StartMenu();
            }
            break;
        default: break;
    }
    // Reached for an unknown or absent command as well, so the page cannot stick in WaitSyncFlow.
    SetNextStatus(Status::WaitCommand);
}

void FieldTopMenu::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            // A page whose layout cannot be read has been reported: the menu closes rather than wait for it, once
            // the tabs and the corner have come up, as a close cannot take down windows still loading.
            if (!windowControl || windowControl->IsLoadFailed()) {
                const Link<FieldGUIMenu> menu = Host();
                // Leaves the status at Init, so the test is repeated on the next update.
                if (menu && !menu->IsReadyToUseFieldMenuSubParts()) break;
                // This path skips the Begin status, which would otherwise release the lock taken
                // in Begin().
                UnlockInputFieldFlow();
                SetNextStatus(Status::WaitCommand);
                if (menu) menu->StartCloseButtonDelegate();
            } else if (windowControl->IsLoaded()) {
                // Creation is started only if the window does not exist yet; the Begin status then
                // waits for the instance.
                if (!windowControl->IsCreateWindow) windowControl->CreateStart();
                SetNextStatus(Status::Begin);
            }
            break;
        case Status::Begin: {
            const Link<FieldGUIMenu> menu = Host();
            if (!windowControl->IsCreateWindow || !windowControl->windowInstance || IsReady) break;
            if (!menu || !menu->IsReadyToUseFieldMenuSubParts()) break;
            // Needs the created layout, and is decided once per opening, before the player can
            // press anything.
            windowControl->EnableSuspendSaveButton(SaveCommonProcess::IsThisPlaceCanSuspendSave());
            UnlockInputFieldFlow();
            IsReady = true;
            if (moveStart) windowControl->MoveWindow(true);
            SetNextStatus(Status::WaitCommand);
            break;
        }
        case Status::WaitSyncFlow:
            if (IsCommandMenuReady()) BranchFlow();
            break;
        case Status::InitInvalidMsg:
            DownScreenBrightness();
            MessageWindowUtility::Open(kInvalidTalkMessage, MessageWindowUtility::Style::MessageClick,
                                       MessageWindowUtility::Position::Upper);
            SetNextStatus(Status::WaitInvalidMsg);
            break;
        case Status::WaitInvalidMsg:
            // Any other result keeps waiting, with the screen still dark.
            if (MessageWindowUtility::GetInputResult() == MessageWindowUtility::InputResult::Window) {
                ResetScreenBrightness();
                if (FieldCharacterTab* tabs = Tabs()) tabs->SetInCloseOutBackClose();
                SetNextStatus(Status::WaitCommand);
            }
            break;
        default: UpdateFinishAndExit(); break;
    }
    // The breaks above leave only the switch, so a status requested by a case or by a button press
    // is applied here even on an update that merely waited.
    ChangeNextStatus();
}

}  // namespace kx
