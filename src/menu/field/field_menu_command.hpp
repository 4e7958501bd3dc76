#pragma once

#include <vector>

#include "app/input/pad_def.hpp"
#include "port/types.hpp"

namespace kx {

class ListPageData;

class MenuCommandBase {
public:
    static constexpr int INVALID_INDEX = -1;
};

/// The entries of the top menu and of the strategy screen, and what is done with a chosen item. They live apart from
/// the bridge so that its records can name them; `FieldMenuCommand::Main` and `::Sub` are the names to use.
struct FieldMenuCommandKinds {
    enum class Main {
        None = 0,
        Tool = 1,
        Magic = 2,
        Status = 3,
        Misc = 4,
        HpFull = 5,
        TalkParty = 6,
        Tactics = 7,
        Record = 8,
        Suspend = 9,
        AlchemyPot = 10,
        Equipment = 11,
        SkillDivideUp = 12,
        Setting = 13,
    };
    enum class Sub {
        None = 0,
        Use = 1,
        Transfer = 2,
        Equip = 3,
        Remove = 4,
        Discard = 5,
        Through = 6,
        Dispose = 7,
        Sort = 8,
        TransferDone = 9,
    };
};

/// One decision of a screen, as the command engine's handlers read it. Every kind starts with `type`, `mainCmd` and
/// `fromOrderIndex`; an action adds the chosen object and its place in the list, a transfer the destination too.
/// Clear the whole value (`MCParam{}`) before filling it.
struct MCParam {
    enum class MCType { Command = 0, Action = 1, TransferAction = 2, TalkAction = 3 };
    using Main = FieldMenuCommandKinds::Main;
    using Sub = FieldMenuCommandKinds::Sub;

    MCType type = MCType::Command;
    Main mainCmd = Main::None;
    /// The acting member's party position; a talk record keeps its partner here.
    int fromOrderIndex = 0;

    // Action and TransferAction.
    Sub subCmd = Sub::None;
    int objectIndex = 0;
    /// The list the choice came from; may be null.
    Ref<ListPageData> listPageData;
    int logicalPageNo = 0;
    int selectIndex = 0;
    int toOrderIndex = 0;

    // TransferAction only.
    int dstObjectIndex = 0;
    Ref<ListPageData> dstListPageData;
    int dstLogicalPageNo = 0;
    int dstSelectIndex = 0;

    /// The talk partner of a `TalkAction`.
    int toTalkOrderIndex() const { return fromOrderIndex; }
    void set_toTalkOrderIndex(int order) { fromOrderIndex = order; }

    /// Copies `type` and exactly the fields of its kind; the rest of `dst` keeps what it had. An unknown kind copies
    /// the type alone.
    void CopyTo(MCParam& dst) const;
};

/// One pushed decision.
struct RecordMenuCommand {
    /// -1 for a record made without a decision.
    int uniqueId = -1;
    MCParam param;
};

/// The bridge from the field menu's screens to the console-style command engine: a decision becomes a one-frame pad
/// key request and, where the engine cannot see the choice, a record on a stack that the engine's handler reads.
/// One exists while the field menu is open.
class FieldMenuCommand : public MenuCommandBase, public FieldMenuCommandKinds {
public:
    /// The byte position inside the console record at which the kinds' fields begin; kept for reference.
    static constexpr int ParamTop = 8;

    // Pad keys of the command engine.
    static constexpr int BTN_PTALK_DECIDE = pad_def::BTN_PTALK_DECIDE;
    static constexpr int BTN_PTALK_CANCEL = pad_def::BTN_PTALK_CANCEL;
    static constexpr int BTN_CMD_OK_2 = pad_def::BTN_CMD_OK_2;
    static constexpr int BTN_CMD_CANCEL_2 = pad_def::BTN_CMD_CANCEL_2;
    static constexpr int BTN_PARTYTALK_BOOT = pad_def::BTN_PARTYTALK_BOOT;
    static constexpr int BTN_MAINCMD_PAGECHNG = pad_def::BTN_MAINCMD_PAGECHNG;

    FieldMenuCommand() = default;
    FieldMenuCommand(const FieldMenuCommand&) = delete;
    FieldMenuCommand& operator=(const FieldMenuCommand&) = delete;
    ~FieldMenuCommand();

    /// The menu's bridge, or null while the menu is closed; keep it no longer than the call.
    static FieldMenuCommand* Get();

    /// Becomes the single instance unless one is registered already, and starts an empty stack.
    void Init();
    /// Stops being the instance and drops the stack.
    void Term();

    /// Pushes a record with the next id and returns the id.
    int PushMenuCommand(const MCParam& param);
    /// Pops the top when `deleteId` is 0 or the top's id; a record below the top is never removed.
    void PopMenuCommand(int deleteId);
    void SendRemoveCommand(int deleteId) { PopMenuCommand(deleteId); }
    /// The top record; false, and `out` untouched, when the stack is empty.
    bool PeekMenuCommand(RecordMenuCommand& out) const;
    /// The same; the engine's handlers expect a record to be there.
    bool GetCurrentCommand(RecordMenuCommand& out) const;
    /// The number of records; -1 when there is no stack.
    int GetStackNum() const;
    /// The id the next record will get; ids count on across openings.
    static int GetNextUniqueId();
    void Reset();

    /// Requests a pad key for one update of the main pad control.
    void SetBtnCmd(int key);
    void SendBtnCmdOK2();
    int SendBtnCmdOK2(const MCParam& param);
    /// Nothing is removed: the id is the caller's, kept for symmetry.
    void SendBtnCmdCancel2(int deleteId = 0);
    int SendBtnCmdPTALKDECIDE(const MCParam& param);
    /// Requests the page change and replaces the top record, whatever its id, by `param`.
    int SendChangeCharacter(const MCParam& param);
    /// Makes the bag's page the engine's active key state.
    void SendChangeHukuroCommand();

private:
    bool hasStack = false;
    std::vector<RecordMenuCommand> menuCommandStack;
};

}  // namespace kx
