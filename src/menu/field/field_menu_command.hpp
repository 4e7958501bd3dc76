#pragma once

namespace kx {

/// The bridge from the field menu's screens to the console-style command engine.
class FieldMenuCommand {
public:
    /// The entries of the top menu and of the strategy screen.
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
    /// What is done with a chosen item.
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

    /// One command on the stack of command records.
    struct Command {
        struct Param {
            int type = 0;
            int main = 0;
            /// The list entry that the command was given from.
            int command_fromOrderIndex = 0;
        };
        Param param;
        int uniqueId = 0;
    };

    /// The field menu's stream, or null; keep it no longer than the call.
    static FieldMenuCommand* Get();

    void Init();
    /// Empties the stack of command records.
    void Term();
    /// The top of the stack; false, and `out` untouched, when it is empty.
    bool GetCurrentCommand(Command& out) const;
    void SendRemoveCommand(int index);
    /// Presses a logical pad key for the field loop.
    void SetBtnCmd(int key);
    /// Presses the party-talk decide key and pushes the command that names the member.
    void SendBtnCmdPTALKDECIDE(const Command::Param& param);
};

}  // namespace kx
