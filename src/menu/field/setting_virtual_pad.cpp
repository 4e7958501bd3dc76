/*
 * Runs the pad-size screen as a state flow: it loads one window, waits for a choice, then either
 * applies the size or goes back unchanged. StartMenu enters the flow, UpdateStatus moves it from
 * Init through Begin to WaitCommand, and from there DecidePadSize leads to Decide while BackButton
 * leads to End. Field input is locked from Begin until BeginProc has set the window going or
 * LeaveUnshown gives up.
 */
#include "menu/field/setting_virtual_pad.hpp"

#include "menu/field/common_title_bar.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/setting_virtual_pad_window.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/legacy/menu_event_driven.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = SettingVirtualPadStatus;

void CloseMessageQuietly() { MessageWindowUtility::Close(false); }

}  // namespace

void SettingVirtualPad::Describe(engine::Class<SettingVirtualPad>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("windowControl", &SettingVirtualPad::windowControl);
}

void SettingVirtualPad::StartMenu() {
    menu_parts::RegisterFlow(*this, std::string(kFlowName));
    Begin();
}

void SettingVirtualPad::Begin() {
    StateFieldFlowBase::Begin();
    LockInputFieldFlow();
    menu_parts::LoadWindows(*this, {windowControl.get()});
    StartStatusFromInit();
    EnableUIPanel(true);
}

void SettingVirtualPad::BackButton() {
    if (currentStatus == Status::WaitCommand) SetNextStatus(Status::End);
}

void SettingVirtualPad::CloseButton() {
    CloseMessageQuietly();
    StateFieldFlowBase::CloseButton();
}

void SettingVirtualPad::Quit() {
    if (windowControl) windowControl->MoveWindowAndDestroy();
}

void SettingVirtualPad::DecidePadSize() {
    CloseMessageQuietly();
    // Without a window the size falls back to large, the same fallback that the window uses for a
    // row without a size.
    const VirtualPadSize size = windowControl ? windowControl->GetVirtualPadSize() : VirtualPadSize::Large;
    if (const auto hub = FieldGUIManager::Get()) hub->SetVirtualPadSize(size);
    // A decision leaves through the menu driver's event, not through the back stack as EndProc
    // does.
    if (CMenuEventDriven* driver = kx_menu::GetMenuDriver()) driver->Drive(MENUEVID_NMLCMD_RECOVER_WAIT, true);
    SetNextStatus(Status::Decide);
}

void SettingVirtualPad::BeginProc() {
    if (const auto tab = FieldCharacterTab::Get(); tab && tab->characterTab) {
        tab->characterTab->ChangeTabKind(false, false);
        tab->characterTab->ShowChar(false);
    }
    // Init comes before the slide, so that the list is built and the cursor placed when the window
    // comes into view.
    windowControl->Init();
    windowControl->MoveWindow(true);
    if (const auto bar = CommonTitleBar::Get(); bar && bar->titleBar) bar->titleBar->EnableCommonTitleBar(false);
    MessageWindowUtility::Open(MES_SIZE_CHANGE, MessageWindowUtility::Style::Message,
                               MessageWindowUtility::Position::Upper, false, true);
    // Input returns only after the window and the prompt have been started, just before the flow
    // begins to wait for a choice.
    UnlockInputFieldFlow();
    SetNextStatus(Status::WaitCommand);
}

void SettingVirtualPad::LeaveUnshown() {
    UnlockInputFieldFlow();
    SetNextStatus(Status::End);
}

void SettingVirtualPad::EndProc() {
    CloseMessageQuietly();
    // The window is slid out and its panel disabled here; destroying it is left to Quit.
    if (windowControl) windowControl->MoveWindowAndDisablePanel(false);
    if (const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu()) menu->BackStateFlow(kBackCode, false);
    SetNextStatus(Status::Finish);
}

void SettingVirtualPad::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init: CreateWindowsOnceLoaded({windowControl.get()}); break;
        case Status::Begin:
            if (WindowsCreated({windowControl.get()})) BeginProc();
            break;
        case Status::End: EndProc(); break;
        default: UpdateFinishAndExit(); break;
    }
    ChangeNextStatus();
}

}  // namespace kx
