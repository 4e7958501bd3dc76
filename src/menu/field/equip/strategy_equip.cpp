/*
 * Drives the equipment screen as a client of the command menu: it writes cursor positions, sends
 * OK or Cancel and then waits for the key that shows where the command has gone. Control swings
 * between WaitCommandTop, where a member and a starting place are chosen, and WaitCommand, where
 * an item is chosen for one place. Button handlers check the status, take the input lock and ask
 * for the next status; the two SyncWait steps give the lock back when their key is ready. The
 * windows draw the lists, while the selected tab and place are kept here.
 */
#include "menu/field/equip/strategy_equip.hpp"

#include "app/input/touch_game_utility.hpp"
#include "engine/scene/class.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = StrategyEquipStatus;
using namespace menu_parts;

CMenuPartsCtrlIF& Keys() { return *kx_menu::GetMenuCtrlIF(); }

bool Ready(std::string_view key) { return Keys().IsActiveKeyReadyToUse(key); }

MKEY_CTRL_ENV* Cursor(std::string_view key) { return Keys().GetEnvOrder(key); }

FieldMenuCommand* Bridge() { return FieldMenuCommand::Get(); }

// Without a bridge to the command menu the press is dropped, here and in SendCancel.
void SendOK() {
    if (FieldMenuCommand* bridge = Bridge()) bridge->SendBtnCmdOK2();
}

void SendCancel() {
    if (FieldMenuCommand* bridge = Bridge()) bridge->SendBtnCmdCancel2();
}

}  // namespace

void StrategyEquip::Describe(engine::Class<StrategyEquip>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("windowControl", &StrategyEquip::windowControl);
    c.Field("equipWindowControl", &StrategyEquip::equipWindowControl);
    c.Operation("PressEquipment", &StrategyEquip::PressEquipment);
}

void StrategyEquip::StartMenu() {
    RegisterFlow(*this, object().name);
    Begin();
}

void StrategyEquip::Begin() {
    StateFieldFlowBase::Begin();
    // This lock is held through loading and creation until SyncWaitCommandTop releases it.
    LockInputFieldFlow();
    LoadWindows(*this, {windowControl.get(), equipWindowControl.get()});
    StartStatusFromInit();
    EnableUIPanel(true);
}

void StrategyEquip::End() { StateFieldFlowBase::End(); }

void StrategyEquip::TapCharacterTab(UIRadioButton& tab) {
    // selectedTab must stay put once a member's places are being worked through, because ToEquip
    // sends it to the command and later steps reuse it for the lists.
    if (!Awaits(Status::WaitCommandTop)) return;
    selectedTab = tab.Data();
    if (GUIUtility::IsPlayerIndex(selectedTab) && windowControl) windowControl->SetItemList(selectedTab);
}

void StrategyEquip::PressEquipment() {
    if (!Awaits(Status::WaitCommandTop)) return;
    if (MKEY_CTRL* key = Keys().SerachKey(kEquipKey)) Keys().KeyReset(*key);
    LockInputFieldFlow();
    SetNextStatus(Status::ToEquip);
}

void StrategyEquip::PressActionButton(FieldMenuCommand::Sub action) {
    if (!Awaits(Status::WaitCommand) || !equipWindowControl) return;
    // The cursor has to be in place before SendOK, which makes the command act on it. Row 2 on
    // page 1 is written as x = 2, y = 1.
    if (MKEY_CTRL_ENV* list = Cursor(kEquipKey)) {
        list->pos.x = static_cast<std::int16_t>(equipWindowControl->GetCurrentSelectIndex());
        list->pos.y = static_cast<std::int16_t>(equipWindowControl->GetCurrentPageNo());
    }
    // The wait key's x carries the chosen button: equip, remove or pass over.
    if (MKEY_CTRL_ENV* wait = Cursor(kEquipWaitKey)) wait->pos.x = static_cast<std::int16_t>(action);
    SendOK();
    equipWindowControl->SetFalseColor();
    LockInputFieldFlow();
    // Arms a single release of the lock, which EquipWait uses up if the command opens a message.
    lockOnceFlag = true;
    SetNextStatus(Status::SyncEquipWait);
}

bool StrategyEquip::IsEquipStartItemType() const { return selectItemType == fldcmd_tactics::equipStartItem(); }

void StrategyEquip::BackButton() {
    switch (currentStatus) {
        case Status::WaitCommand:
            SendCancel();
            LockInputFieldFlow();
            // Back on the place the screen was entered with returns to the member's overview; on a
            // later place it goes through SyncWaitCommand, which asks the command for the place it
            // is now at. Entered at place 2, Back on 3 stays in the equipment window and Back on 2
            // leaves it.
            SetNextStatus(IsEquipStartItemType() ? Status::ReturnTop : Status::ReturnPrevious);
            break;
        case Status::WaitCommandTop:
            if (windowControl && windowControl->IsCreateWindow) windowControl->MoveWindowAndDisablePanel(false);
            if (FieldCharacterTabWindow* tab = TabWindow()) tab->ChangeTabKind(false, false);
            if (const Link<FieldGUIMenu> menu = Host()) menu->BackStateFlow(StateMenu::BACKSTATE_CONFIRM, false);
            SendCancel();
            break;
        default: break;
    }
}

void StrategyEquip::Quit() {
    // The curse's words stay for the player to read on the field, but the lock taken back once they are read was
    // this screen's: nothing would give it back once the menu has closed.
    if (currentStatus == Status::EquipWait && !lockOnceFlag && TouchGameUtility::messageWindowOpened)
        MessageWindowUtility::SetCloseDelegate({});
    for (GUIDelayWindow* window :
         {static_cast<GUIDelayWindow*>(windowControl.get()), static_cast<GUIDelayWindow*>(equipWindowControl.get())})
        if (window && window->IsCreateWindow) window->MoveWindowAndDestroy();
}

void StrategyEquip::BringInBack(int) { Slide(windowControl.get(), true); }

// The lock was released so that the player could page through the message. It is taken again here
// because EquipWait is still following the command's keys.
void StrategyEquip::AfterCurseMessage() { LockInputFieldFlow(); }

// Runs once both windows exist, so they are used without checks. Init must come before ChangeList,
// which needs the cursor records and panels that Init binds.
void StrategyEquip::BeginProc() {
    if (FieldCharacterTabWindow* tab = TabWindow())
        tab->SetTapCharacterTabDelegate({this, &StrategyEquip::TapCharacterTab});
    windowControl->Init();
    windowControl->ChangeList(selectedTab);
    equipWindowControl->Init();
    TitleBar(kTitleMessage);
    // SyncWaitCommandTop waits for this same key before it lets the player in.
    Keys().SetActiveKey(kCharaSelKey, false);
    SetNextStatus(Status::SyncWaitCommandTop);
}

void StrategyEquip::SyncWaitCommandTop() {
    if (!Ready(kCharaSelKey)) return;
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->InputEnabled(true);
    windowControl->MoveWindow(true);
    UnlockInputFieldFlow();
    SetNextStatus(Status::WaitCommandTop);
}

void StrategyEquip::ToEquip() {
    // The two values differ and neither is a place. SyncWaitCommand moves -1 into
    // oldSelectItemType and reads, say, 0 as the new place, so the first list is built.
    selectItemType = -1;
    oldSelectItemType = -2;
    equipWindowControl->SetEquipmentItemList();
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->InputEnabled(false);
        tab->EnableCharacterTab(selectedTab);
    }
    windowControl->MoveWindow(false);
    const int place = windowControl->GetSelectedItemType();
    // With no row selected, or one outside the places, the screen starts at the weapon. The start
    // place and the member's cursor are both written before SendOK sets the command going.
    fldcmd_tactics::equipStartItem() = place >= EQUIP_ITEM_WEAPON && place < EQUIP_ITEM_NUM ? place : EQUIP_ITEM_WEAPON;
    if (MKEY_CTRL_ENV* member = Cursor(kCharaSelKey)) member->pos.y = static_cast<std::int16_t>(selectedTab);
    SendOK();
    SetNextStatus(Status::SyncWaitCommand);
}

void StrategyEquip::SyncWaitCommand() {
    if (!Ready(kEquipKey)) return;
    oldSelectItemType = selectItemType;
    selectItemType = fldcmd_tactics::tac_equip_progress();
    // The worn items are read again first, because SetEquipmentItemList fills its rows from the
    // top window's page data and would otherwise show the state before the last command.
    windowControl->ResetEquipmentListPageData(selectedTab);
    equipWindowControl->SetEquipmentItemList();
    // The reset of the rows takes the highlight off the previous place before the current one is
    // marked.
    equipWindowControl->SetColorEquipmentItemName(ColNormal);
    equipWindowControl->SetColorEquipmentItemName(selectItemType, ColSelected);
    // A list is built when the place changes, as from 0 to 1. Coming back to the same place keeps
    // the list as it stands.
    if (selectItemType != oldSelectItemType) {
        equipWindowControl->SetEquipItemType(selectItemType);
        equipWindowControl->ChangeList(selectedTab);
    }
    equipWindowControl->MoveWindow(true);
    UnlockInputFieldFlow();
    SetNextStatus(Status::WaitCommand);
}

void StrategyEquip::EquipWait() {
    // The key that becomes ready tells how the command ended: the equip key means another place to
    // choose for, the member key means the round is over, and the wait key means it is still busy.
    if (Ready(kEquipKey)) {
        lockOnceFlag = false;
        SetNextStatus(Status::SyncWaitCommand);
    } else if (Ready(kCharaSelKey)) {
        lockOnceFlag = false;
        SetNextStatus(Status::ReturnTop);
    } else if (Ready(kEquipWaitKey)) {
        // The command shows a message, which the player pages through: the lock is let go once for it.
        if (lockOnceFlag && TouchGameUtility::messageWindowOpened) {
            UnlockInputFieldFlow();
            lockOnceFlag = false;
            MessageWindowUtility::SetCloseDelegate({this, &StrategyEquip::AfterCurseMessage});
        }
    } else {
        Debug::Log("StrategyEquip: waiting on key ", Keys().GetActiveKeyName());
    }
}

void StrategyEquip::ReturnTop() {
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->ResetCharacterTabDefaultColor();
        tab->RevertEnableCharacterTab(selectedTab);
        tab->InputEnabled(true);
    }
    equipWindowControl->MoveWindow(false);
    // The list is built again so that the overview shows what was just equipped or removed.
    windowControl->SetItemList(selectedTab);
    SetNextStatus(Status::SyncWaitCommandTop);
}

void StrategyEquip::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            if (CreateWindowsOnceLoaded({windowControl.get(), equipWindowControl.get()})) {
                selectedTab = 0;
                selectItemType = -1;
                oldSelectItemType = -2;
                if (FieldCharacterTabWindow* tab = TabWindow()) {
                    tab->ChangeTabKind(false, true);
                    tab->Selected(0);
                }
            }
            break;
        case Status::Begin:
            if (WindowsCreated({windowControl.get(), equipWindowControl.get()})) BeginProc();
            break;
        case Status::SyncWaitCommandTop: SyncWaitCommandTop(); break;
        case Status::ToEquip: ToEquip(); break;
        case Status::SyncWaitCommand: SyncWaitCommand(); break;
        // This status takes an update of its own before EquipWait starts to read the keys.
        case Status::SyncEquipWait: SetNextStatus(Status::EquipWait); break;
        case Status::EquipWait: EquipWait(); break;
        case Status::ReturnTop: ReturnTop(); break;
        case Status::ReturnPrevious: SetNextStatus(Status::SyncWaitCommand); break;
        default: UpdateFinishAndExit(); break;
    }
    ChangeNextStatus();
}

}  // namespace kx
