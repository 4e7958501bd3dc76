/*
 * Turns decisions of the field menu into pad key requests and, for the calls that take a
 * parameter, into records on a stack. Init registers the object in a process-wide state and
 * empties its stack; Term and the destructor take the registration back. A push copies the fields
 * that belong to the parameter's kind and tags the record with an id, by which the caller can
 * later ask for its removal. The id counter lives beside the registration and not in the object,
 * so a new bridge does not hand out the ids of an earlier one.
 */
#include "menu/field/field_menu_command.hpp"

#include <algorithm>

#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "port/debug.hpp"
#include "ui/framework/list_page_data.hpp"

namespace kx {
namespace {

struct BridgeState {
    FieldMenuCommand* instance = nullptr;
    /// Counts for the whole run, across openings of the menu.
    int idCounter = 1;
};

BridgeState& state() { return engine::Immortal<BridgeState>(); }

void CopyCommandFields(const MCParam& src, MCParam& dst) {
    dst.mainCmd = src.mainCmd;
    dst.fromOrderIndex = src.fromOrderIndex;
}

void CopyActionFields(const MCParam& src, MCParam& dst) {
    CopyCommandFields(src, dst);
    dst.subCmd = src.subCmd;
    dst.objectIndex = src.objectIndex;
    dst.listPageData = src.listPageData;
    dst.logicalPageNo = src.logicalPageNo;
    dst.selectIndex = src.selectIndex;
    dst.toOrderIndex = src.toOrderIndex;
}

}  // namespace

void MCParam::CopyTo(MCParam& dst) const {
    dst.type = type;
    switch (type) {
        // A talk record needs no more than a plain command, because its partner is stored in
        // `fromOrderIndex`.
        case MCType::Command:
        case MCType::TalkAction: CopyCommandFields(*this, dst); break;
        case MCType::Action: CopyActionFields(*this, dst); break;
        case MCType::TransferAction:
            CopyActionFields(*this, dst);
            dst.dstObjectIndex = dstObjectIndex;
            dst.dstListPageData = dstListPageData;
            dst.dstLogicalPageNo = dstLogicalPageNo;
            dst.dstSelectIndex = dstSelectIndex;
            break;
    }
}

FieldMenuCommand::~FieldMenuCommand() {
    // An object that lost the registration to an earlier one must not clear that one's pointer.
    if (state().instance == this) state().instance = nullptr;
}

FieldMenuCommand* FieldMenuCommand::Get() { return state().instance; }

void FieldMenuCommand::Init() {
    if (state().instance && state().instance != this) {
        Debug::LogWarning("FieldMenuCommand: an instance is registered already");
    } else {
        state().instance = this;
    }
    // Runs for an unregistered object too: its own stack works, though `Get` goes on returning the
    // first.
    menuCommandStack.clear();
    hasStack = true;
}

void FieldMenuCommand::Term() {
    if (state().instance == this) state().instance = nullptr;
    menuCommandStack.clear();
    hasStack = false;
}

int FieldMenuCommand::PushMenuCommand(const MCParam& param) {
    RecordMenuCommand record;
    // The counter starts at 1, so no early record gets 0, the value by which `PopMenuCommand`
    // means "whatever is on top".
    record.uniqueId = state().idCounter++;
    // The record is fresh, so fields outside the parameter's kind hold their defaults and not
    // leftovers.
    param.CopyTo(record.param);
    menuCommandStack.push_back(std::move(record));
    hasStack = true;
    return menuCommandStack.back().uniqueId;
}

void FieldMenuCommand::PopMenuCommand(int deleteId) {
    if (menuCommandStack.empty()) {
        Debug::LogWarning("FieldMenuCommand: pop on an empty stack");
        return;
    }
    // With ids 4 and 5 on the stack, 5 or 0 removes the top, while 4 removes nothing and gives no
    // warning.
    if (deleteId == 0 || deleteId == menuCommandStack.back().uniqueId) menuCommandStack.pop_back();
}

bool FieldMenuCommand::PeekMenuCommand(RecordMenuCommand& out) const {
    if (menuCommandStack.empty()) return false;
    out = menuCommandStack.back();
    return true;
}

bool FieldMenuCommand::GetCurrentCommand(RecordMenuCommand& out) const {
    const bool found = PeekMenuCommand(out);
    Debug::Assert(found, "FieldMenuCommand: no command record");
    return found;
}

int FieldMenuCommand::GetStackNum() const { return hasStack ? static_cast<int>(menuCommandStack.size()) : -1; }

int FieldMenuCommand::GetNextUniqueId() { return state().idCounter; }

// Leaves `hasStack` alone, so `GetStackNum` gives 0 after a reset but -1 after `Term`.
void FieldMenuCommand::Reset() { menuCommandStack.clear(); }

void FieldMenuCommand::SetBtnCmd(int key) { mloop::GetMainPadCtrl().SetBtnRequest(key, true); }

void FieldMenuCommand::SendBtnCmdOK2() { SetBtnCmd(BTN_CMD_OK_2); }

int FieldMenuCommand::SendBtnCmdOK2(const MCParam& param) {
    SetBtnCmd(BTN_CMD_OK_2);
    return PushMenuCommand(param);
}

void FieldMenuCommand::SendBtnCmdCancel2(int /*deleteId*/) { SetBtnCmd(BTN_CMD_CANCEL_2); }

int FieldMenuCommand::SendBtnCmdPTALKDECIDE(const MCParam& param) {
    SetBtnCmd(BTN_PTALK_DECIDE);
    return PushMenuCommand(param);
}

int FieldMenuCommand::SendChangeCharacter(const MCParam& param) {
    SetBtnCmd(BTN_MAINCMD_PAGECHNG);
    // The depth stays the same, or grows from 0 to 1 on an empty stack, where `pop_back` would be
    // undefined. The new record has a new id, so the replaced one's id no longer pops anything.
    if (!menuCommandStack.empty()) menuCommandStack.pop_back();
    return PushMenuCommand(param);
}

void FieldMenuCommand::SendChangeHukuroCommand() {
    if (CMenuPartsCtrlIF* engine = kx_menu::GetMenuCtrlIF()) engine->SetActiveKey("k_fld_item_hukurocmd_select", true);
}

}  // namespace kx
