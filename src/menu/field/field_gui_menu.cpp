/*
 * Opens and closes the field menu and keeps the parts shared by its pages in step with it. Open
 * does its work in one call: it marks the menu open, prepares the flow and command data, asks for
 * the field display to be hidden, and starts the shared parts before the top menu. Closing is
 * spread over frames: StartCloseMenu raises two flags and locks input, OnUpdate steps the status
 * and starts Close, and Close waits for the windows before undoing what Open set up.
 * TouchGameUtility::fieldMenuOpened tells whether there is a menu to close.
 */
#include "menu/field/field_gui_menu.hpp"

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/resource_unloader.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/common_other.hpp"
#include "menu/field/common_title_bar.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "menu/field/field_top_menu.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/framework/radio_button_group.hpp"

namespace kx {
namespace {

using engine::UICamera;
using Req = FieldGUIManager::HideRequestPatturn;

// Kept outside the menu object so that the static accessors work without one. Constructing a menu
// sets the flag back to true.
struct MenuState {
    bool isEndMenu = true;
};

// Runs until no lock is left, not just the one StartCloseMenu took. It relies on each unlock
// lowering the count.
void UnlockAll(std::string_view name) {
    while (UICamera::GetLockCount() > 0) UICamera::UnlockInput(name);
}

}  // namespace

void FieldGUIMenu::Describe(engine::Class<FieldGUIMenu>& c) { c.Base<StateMenu>(); }

FieldGUIMenu::FieldGUIMenu() { engine::Immortal<MenuState>().isEndMenu = true; }
FieldGUIMenu::~FieldGUIMenu() = default;

void FieldGUIMenu::OnStart() { cursorRecBuf = std::make_unique<FieldMenuCursorRecordBuffer>(); }

// The pages cannot be shown, nor the menu closed again, without the parts on every page.
bool FieldGUIMenu::CanOpen() {
    return FieldTopMenu::Get() && FieldCharacterTab::Get() && CommonTitleBar::Get() && CommonOther::Get();
}

bool FieldGUIMenu::IsEndMenu() { return engine::Immortal<MenuState>().isEndMenu; }
void FieldGUIMenu::set_IsEndMenu(bool end) { engine::Immortal<MenuState>().isEndMenu = end; }

void FieldGUIMenu::RestoreFieldUI() {
    if (const auto hub = FieldGUIManager::Get()) hub->RestoreRequest(Req::FieldMenu);
}

// An event outside the array, such as Num, is dropped silently.
void FieldGUIMenu::SetPressCloseDelegate(CloseEvent event, FieldGUIMenuPressCloseDelegate callback) {
    if (engine::HasIndex(pressCloseDelegate, event)) engine::At(pressCloseDelegate, event) = std::move(callback);
}

// Runs the callback and nothing more; with none set, the press has no effect here.
void FieldGUIMenu::StartCloseButtonDelegate() {
    if (const auto& callback = pressCloseDelegate[static_cast<int>(CloseEvent::Button)]) callback();
}

void FieldGUIMenu::Open() {
    if (TouchGameUtility::fieldMenuOpened) return;
    TouchGameUtility::fieldMenuOpened = true;
    InitFieldGUIMenu();
    InitPhysicalButtonManager();
    ResetFlowParam();
    StartFieldMenu();
    StartFieldMenuSubParts();
    // The top menu puts itself at the bottom of the back stack.
    if (const auto top = FieldTopMenu::Get()) top->StartMenu();
    // Set after the top menu has started, so a command chosen during that start is discarded.
    currentCommand = FieldMenuCommand::Main::None;
    if (App::captureUx) App::captureUx->Enable();
}

// The flag updateGUIMenu stays set until the close has finished, so requests made during the whole
// sequence are refused, not only those before it starts.
void FieldGUIMenu::StartCloseMenu() {
    if (requestClose || updateGUIMenu) return;
    requestClose = updateGUIMenu = true;
    UICamera::LockInput(object().name);
}

// Moves at most one state per frame. After a request, one update goes to StartClose, the next
// starts the routine, and UnderClosing then waits until Close itself sets EndClose. One further
// update returns to Wait.
void FieldGUIMenu::OnUpdate() {
    if (!updateGUIMenu) return;
    // A tap given as the menu closes is for the field's buttons and balloons, which come back after it.
    UICamera::HoldBlockedTaps(UICamera::kHeldTouchFrames);
    switch (currentStatus) {
        case FieldGUIMenuStatus::Wait:
            if (std::exchange(requestClose, false)) currentStatus = FieldGUIMenuStatus::StartClose;
            break;
        case FieldGUIMenuStatus::StartClose:
            // Set before the routine starts. Close can finish without yielding, and if it ran at
            // once, a later assignment would overwrite its EndClose and leave the menu stuck in
            // UnderClosing.
            currentStatus = FieldGUIMenuStatus::UnderClosing;
            StartRoutine(Close());
            break;
        case FieldGUIMenuStatus::UnderClosing: break;
        case FieldGUIMenuStatus::EndClose:
            currentStatus = FieldGUIMenuStatus::Wait;
            updateGUIMenu = false;
            // Needed for a refused close as well, which reaches this state with the lock from
            // StartCloseMenu still held.
            UnlockAll(object().name);
            break;
    }
}

// Refuses while IsEndMenu is false or no menu is open. It then goes straight to EndClose, so input
// is released and a later request can try again.
engine::Routine FieldGUIMenu::Close() {
    if (!IsEndMenu() || !TouchGameUtility::fieldMenuOpened) {
        currentStatus = FieldGUIMenuStatus::EndClose;
        co_return;
    }
    EndMenuFlow();
    // The screen whose close button was pressed was asked before the flows were ended, and may have made a window
    // since, as a step under way loaded it: that window goes too, or the close would wait for it for ever.
    QuitMenuFlowWindowsAgain();
    CloseMenuFlowWindows();
    // The windows and the shared parts are all told to leave before the first wait, so they go
    // together and not one after the other.
    EndFieldMenuSubParts();
    while (!WaitCloseMenuFlowWindows()) co_yield engine::nextFrame;
    while (!IsEndFieldMenuSubParts()) co_yield engine::nextFrame;
    co_yield engine::nextFrame;

    EndFieldMenu(restoreUI);
    // A false value holds for one close only; the next one lifts the hide request again unless
    // told otherwise.
    restoreUI = true;
    currentCommand = FieldMenuCommand::Main::None;
    TermFieldGUIMenu();
    TermPhysicalButtonManager();
    RadioButtonGroup::RemoveAllGroup();
    ResourceUnloader::CallDirect();
    UnlockAll(object().name);
    // From here Open is accepted again. The input interface has to be popped before this, because
    // OnDestroy takes the flag to mean that it is still pushed.
    TouchGameUtility::fieldMenuOpened = false;
    if (App::captureUx) App::captureUx->Disable();
    kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF, false);
    currentStatus = FieldGUIMenuStatus::EndClose;
}

void FieldGUIMenu::InitFieldMenuCommand() {
    recordMenuCommand = std::make_unique<FieldMenuCommand>();
    recordMenuCommand->Init();
}

// May be called with nothing to end, as happens when OnDestroy follows a finished Close.
void FieldGUIMenu::TermFieldMenuCommand() {
    if (recordMenuCommand) recordMenuCommand->Term();
    recordMenuCommand.reset();
}

void FieldGUIMenu::InitFieldGUIMenu() {
    InitFlowParam();
    InitFieldMenuCommand();
}

void FieldGUIMenu::TermFieldGUIMenu() {
    TermFlowParam();
    TermFieldMenuCommand();
}

// Each push needs one matching pop: Close does it normally, and OnDestroy when the menu goes while
// still open.
void FieldGUIMenu::InitPhysicalButtonManager() { UICamera::PushInterface(this); }
void FieldGUIMenu::TermPhysicalButtonManager() { UICamera::PopInterface(this); }

void FieldGUIMenu::StartFieldMenu() {
    if (const auto hub = FieldGUIManager::Get()) hub->HideRequest(Req::FieldMenu);
    if (cursorRecBuf) cursorRecBuf->CreateBuffer();
}

// Without restore the FieldMenu request stays raised, and the field display stays hidden by it
// until RestoreFieldUI is called. The cursor buffer goes either way.
void FieldGUIMenu::EndFieldMenu(bool restore) {
    if (cursorRecBuf) cursorRecBuf->DestroyBuffer();
    if (restore) RestoreFieldUI();
}

// The tabs, the title bar and the corner panel, always in this order. A part that is missing is never ready, but
// has nothing left to quit.

bool FieldGUIMenu::IsReadyToUseFieldMenuSubParts() const {
    const auto tabs = FieldCharacterTab::Get();
    const auto bar = CommonTitleBar::Get();
    const auto other = CommonOther::Get();
    return tabs && tabs->IsStatusReadyToUse() && bar && bar->IsStatusReadyToUse() && other &&
           other->IsStatusReadyToUse();
}

bool FieldGUIMenu::IsEndFieldMenuSubParts() const {
    const auto tabs = FieldCharacterTab::Get();
    const auto bar = CommonTitleBar::Get();
    const auto other = CommonOther::Get();
    return (!tabs || tabs->CheckQuitEnd()) && (!bar || bar->CheckQuitEnd()) && (!other || other->CheckQuitEnd());
}

void FieldGUIMenu::StartFieldMenuSubParts() {
    if (const auto tabs = FieldCharacterTab::Get()) tabs->Begin();
    if (const auto bar = CommonTitleBar::Get()) bar->Begin();
    if (const auto other = CommonOther::Get()) other->Begin();
}

void FieldGUIMenu::EndFieldMenuSubParts() {
    if (const auto tabs = FieldCharacterTab::Get()) tabs->CloseButton();
    if (const auto bar = CommonTitleBar::Get()) bar->CloseButton();
    if (const auto other = CommonOther::Get()) other->CloseButton();
}

// The key works only while the tabs offer a close or a back step; otherwise the press is dropped
// before the base class sees it.
void FieldGUIMenu::OnClickPhysicalBackButton() {
    const auto tabs = FieldCharacterTab::Get();
    if (!tabs || !tabs->IsThereCloseOrBackClose()) return;
    StateMenu::OnClickPhysicalBackButton();
    PressBack();
}

bool FieldGUIMenu::CanOpenQuitDialog() {
    const auto tabs = FieldCharacterTab::Get();
    return tabs && tabs->CanOpenQuitDialog();
}

// Covers a menu destroyed while open, when Close will not get to pop the interface. The buffer's
// tables are destroyed before it is disposed of and released.
void FieldGUIMenu::OnDestroy() {
    if (TouchGameUtility::fieldMenuOpened) TermPhysicalButtonManager();
    TermFieldGUIMenu();
    if (cursorRecBuf) {
        cursorRecBuf->DestroyBuffer();
        cursorRecBuf->Dispose();
    }
    cursorRecBuf.reset();
}

}  // namespace kx
