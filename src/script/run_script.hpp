#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "script/script_cmd.hpp"
#include "script/script_function.hpp"

namespace kx {

/// The interpreter of one script slot. A program runs until it suspends, waits on a command or ends, or until it has
/// taken `kMostStepsBetweenWaits` instructions without any of these: a script from the data folder that loops for ever
/// then fails, naming itself and where it was, rather than holding the frame. Every error is a ScriptAssertException,
/// which ends the program: its stack is then in no state to go on.
///
/// A command may load another script into the interpreter that called it. The command then runs on to its end, with
/// its retries and its own arguments, and the program counts as ended.
class RunScript {
public:
    static constexpr int RETRY_NONE = 0, RETRY_USE = 1;
    /// Instructions that one Run, Resume or Skip may take. The sample's scripts take at most some sixteen thousand
    /// between two waits over the whole adventure; ten million take a fraction of a second.
    static constexpr std::int64_t kMostStepsBetweenWaits = 10'000'000;

    engine::Ref<const ScriptFunction> mExtFunc;

    /// Takes a copy of the script and clears the globals. If it throws, no program is left.
    void Load(std::span<const uint8_t> script, int stackEntries, int callDepth);
    /// Replaces the code and strings only.
    void Reload(std::span<const uint8_t> script);
    /// Run and Resume do nothing from now on; IsExistFunc still answers.
    void DeleteProgram();
    void SetExtFunc(engine::Ref<const ScriptFunction> commands) { mExtFunc = std::move(commands); }
    /// The script's file, which errors of the interpreter name; Load keeps it.
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& name() const { return mName; }

    /// Starts a program, or the main function for a negative number. Returns 1 if it is still running, 0 if it has
    /// ended, -1 if there is none. `isEvent` marks the field's own runner, for which the resume program also restores
    /// the suspended game's map objects.
    int Run(int progNo, ScriptContext* context, bool isEvent);
    int Run(int progNo, bool isEvent = false) { return Run(progNo, nullptr, isEvent); }
    /// After an end or a load, this runs the main function.
    void Resume(ScriptContext* context = nullptr);
    /// Runs to the next skip point without commands, jumps or suspends.
    void Skip();

    bool IsEnd() const { return mEndFlag; }
    /// Whether a command has asked to be called again.
    bool IsStay() const { return mRetry != RETRY_NONE; }
    bool IsExistFunc(int progNo) const { return FindProgram(progNo).has_value(); }
    /// Whether Resume has anything to run.
    bool HasProgram() const { return mCodePos != kNone || mOrphan; }

    const ScriptStack& stack() const { return mStack; }
    void Show() { mStack.Show(); }
    void DebugPrint(const std::string& fileName) const { mScript->DebugPrint(fileName); }
    void Debug_SetSkipFlag(bool flag) { mSkipFlag = flag; }
    /// Throws after this many more jumps and calls, so that a tool can run a script that never stops.
    void Debug_SetJumpLimit(int64_t count) { mJumpsLeft = count; }

private:
    static constexpr int kNone = -1;

    struct CALLSTACK {
        int func, code, stack;
    };
    struct Command {
        int code;
        ScriptStack arguments;
        int argc;
    };
    struct DBG_FUNCNAME {
        int mId;
        std::string mName;
    };

    std::optional<int> FindProgram(int progNo) const;
    int Start(int progNo, ScriptContext* context);
    int EnterFunction(int function);
    int CallFunc(int function);
    int ReturnFunc();
    void EndProgram();

    void Execute(int first, ScriptContext* context);
    void Interpret(int first, ScriptContext* context);
    void AccessVariable(const VMCODE_T& instruction);
    void Branch(const VMCODE_T& instruction, bool jumpWhen);
    void JumpTo(int target);
    void Print(int count);
    // These return whether execution goes on.
    bool Return();
    bool PassSuspend();
    bool ExtFunc(int count, ScriptContext* context);

    void CallCommand(const Command& command, ScriptContext* context);
    void Orphan(Command command);

    // The trail of the event names that the running functions have announced.
    void DbgInit();
    void DbgAddFunc(ScriptStack arguments);
    void DbgSubFunc();
    void DbgShowFuncName() const;

    engine::Ref<const ScriptCmd> mScript;
    ScriptStack mStack;  // the globals from mStackGlobal, then the frames from mStackBase
    static constexpr int mStackGlobal = 0;
    int mStackBase = 0;
    int mStackLocal = 0;
    std::vector<CALLSTACK> mCallStack;
    int mCallStackNum = 0;
    int mFuncPos = kNone;
    int mCodePos = kNone;
    bool mEndFlag = false;
    bool mSkipFlag = false;
    int mRetry = RETRY_NONE;  // only Run and the commands write it
    int mSuspendCnt = 0;
    std::optional<Command> mOrphan;  // a waiting command that has replaced its own script
    int64_t mJumpsLeft = std::numeric_limits<int64_t>::max();
    std::string mName;
    int mDbgCallNum = 0;
    std::vector<DBG_FUNCNAME> mDbgFuncName;
};

}  // namespace kx
