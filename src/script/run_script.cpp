/*
 * Loads a script into one interpreter slot, starts and resumes its programs, and calls the
 * commands they use. Start sets up the frame of the first function, then Execute runs either
 * Interpret or a command that has outlived its script. Between calls, mCodePos holds the
 * instruction to go on from, or kNone when there is none. Load must come before Run.
 */
#include "script/run_script.hpp"

#include "app/field/kx_main_save.hpp"
#include "port/debug.hpp"
#include "save/resume_extension_data.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "script/spt_def.hpp"

namespace kx {

void RunScript::Load(std::span<const uint8_t> script, int stackEntries, int callDepth) {
    mCodePos = mFuncPos = kNone;
    // A command that is still running keeps the old entries, with its arguments.
    if (mStack.GetMaxNum() != stackEntries || mStack.IsShared()) mStack.SetMaxNum(stackEntries);
    mCallStack.assign(callDepth, {});
    Reload(script);
    mStack.Clear();
    // The globals fill the entries below mStackBase. With gvar_num 12 the first frame begins at
    // entry 12, and since Start only goes back to that position, the globals keep their values
    // from one program to the next.
    mStack.SetPos(mScript->mHead().gvar_num);
    mStackBase = mStack.GetPos();
    mStackLocal = mCallStackNum = mFuncPos = mCodePos = 0;
}

void RunScript::Reload(std::span<const uint8_t> script) {
    mOrphan.reset();
    mScript = nullptr;
    // The position is put back only after the new script has been converted, so if Initial throws,
    // the slot is left without a program.
    const int position = std::exchange(mCodePos, kNone);
    const auto loaded = engine::MakeRef<ScriptCmd>();
    loaded->Initial(script);
    mScript = loaded;
    mStack.SetStringList({loaded, loaded->mStr()});
    mCodePos = position;
}

void RunScript::DeleteProgram() {
    mEndFlag = mSkipFlag = false;
    mFuncPos = mCodePos = kNone;
    mOrphan.reset();
}

std::optional<int> RunScript::FindProgram(int progNo) const {
    if (!mScript) return std::nullopt;
    // The loader stores a function index in mainfunc_off, not a file offset. If a number occurs
    // twice, the first row counts.
    const auto row = std::ranges::find(mScript->mTable(), progNo, &RS_PROG_TABLE::prog_no);
    if (row == mScript->mTable().end()) return std::nullopt;
    return row->mainfunc_off;
}

int RunScript::Run(int progNo, ScriptContext* context, bool isEvent) {
    if (DebugDefs::SCRIPT_SHOW_EVENT_NAME) DbgInit();
    Debug::Log("** =========================================== Run:", progNo, "[", context, "]");
    if (DebugDefs::SCRIPT_DISPLAY_LOG) ScriptFunc::SetLog(fmt::format("** == Run:{}", progNo));

    const int result = Start(progNo, context);
    if (isEvent && progNo == SPT_DEF::MAP_INIT_EVENT) ResumeExtensionData::Resume(kx_main::SaveData().SuspendData);
    return result;
}

int RunScript::Start(int progNo, ScriptContext* context) {
    if (mCodePos == kNone) return -1;
    mOrphan.reset();
    mRetry = RETRY_NONE;
    mStack.SetPos(mStackBase);
    mCallStackNum = 0;
    mFuncPos = kNone;

    const std::optional<int> function = progNo < 0 ? mScript->mHead().mainfunc_off : FindProgram(progNo);
    if (!function) {
        Debug::Log("Script:not found ProgNo ", progNo);
        return -1;
    }
    const int first = EnterFunction(*function);
    mEndFlag = mSkipFlag = false;
    Execute(first, context);
    return mEndFlag ? 0 : 1;
}

void RunScript::Resume(ScriptContext* context) {
    if (HasProgram()) Execute(mCodePos, context);
}

void RunScript::Execute(int first, ScriptContext* context) {
    try {
        // The command is taken out before the call, because it may load or start a script here,
        // which resets mOrphan. Orphan puts it back if it still waits.
        if (std::optional<Command> orphan = std::exchange(mOrphan, std::nullopt)) {
            CallCommand(*orphan, context);
            Orphan(*std::move(orphan));
        } else {
            Interpret(first, context);
        }
    } catch (const ScriptAssertException& error) {
        mRetry = RETRY_NONE;
        EndProgram();
        // Named by this script's file, unless it is nameless or a script that it ran has named its own.
        if (mName.empty() || std::string_view(error.what()).find(mName) != std::string_view::npos) throw;
        throw error.In(mName);
    } catch (...) {
        mRetry = RETRY_NONE;
        EndProgram();
        throw;
    }
}

void RunScript::Skip() {
    mSkipFlag = true;
    Resume();
}

// The arguments are already on the stack, so the frame starts at the first of them. With the
// position at 20, narg 2 and framesize 5, the frame covers entries 18 to 22, and Init gets the
// three from entry 20.
int RunScript::EnterFunction(int function) {
    const FUNCDATA& data = mScript->mFunc()[function];
    mFuncPos = function;
    mStackLocal = mStack.GetPos() - data.narg;
    mStack.SetPos(mStackLocal + data.framesize);
    mStack.Init(mStackLocal + data.narg, data.framesize - data.narg);
    return data.code;
}

int RunScript::CallFunc(int function) {
    if (mCallStackNum >= engine::Count(mCallStack)) ScriptFail("Script:Subroutine call overflow !!");
    if (DebugDefs::SCRIPT_SHOW_EVENT_NAME) ++mDbgCallNum;
    // The saved position is that of the _CALL itself; after the return, the loop's own step moves
    // on to the next instruction.
    mCallStack[mCallStackNum++] = {mFuncPos, mCodePos, mStackLocal};
    return EnterFunction(function);
}

int RunScript::ReturnFunc() {
    if (DebugDefs::SCRIPT_SHOW_EVENT_NAME) DbgSubFunc();
    const CALLSTACK& caller = mCallStack[--mCallStackNum];
    mStackLocal = caller.stack;
    mFuncPos = caller.func;
    return caller.code;
}

void RunScript::EndProgram() {
    mEndFlag = true;
    ScriptFunc::set_EventName({});
    // Instruction 0 begins the main function, which the loader converts first. A deleted program
    // keeps kNone, so Resume still finds nothing to run.
    if (mCodePos != kNone) mCodePos = 0;
}

// The command code lies below its arguments and is part of count, so a count of 3 means two
// arguments.
bool RunScript::ExtFunc(int count, ScriptContext* context) {
    if (count < 1) ScriptFail("Script:Invalid ext count {}", count);
    mStack.Sub(count);
    if (mSkipFlag) return true;

    const int code = mStack.GetInt();
    if (!mExtFunc || !mExtFunc->IsExist(code)) ScriptFail("Script:not found ext {}", code);
    Command command{code, mStack + 1, count - 1};
    if (DebugDefs::SCRIPT_SHOW_EVENT_NAME && code == ScriptExtFunctionTable::SHOW_EVENT_NAME) {
        DbgAddFunc(command.arguments);
    }

    const ScriptCmd* const script = mScript.get();  // Interpret keeps it alive
    CallCommand(command, context);
    // The stack and mCodePos may now belong to another script, so the entries are not put back
    // here; the command goes on with the arguments held in Command.
    if (mScript.get() != script || mCodePos == kNone) {
        Orphan(std::move(command));
        return false;
    }
    // Putting the entries back lets the same _EXT find them when Resume runs it again.
    if (IsStay()) mStack.Add(count);
    return !IsStay();
}

void RunScript::CallCommand(const Command& command, ScriptContext* context) {
    if (!mExtFunc->Function(command.code, command.arguments, command.argc, mRetry, context)) {
        ScriptFail("Script:illegal function call ext {}", command.code);
    }
}

void RunScript::Orphan(Command command) {
    if (IsStay()) {
        mOrphan = std::move(command);
    } else {
        EndProgram();
    }
}

void RunScript::DbgInit() {
    mDbgCallNum = 0;
    mDbgFuncName.clear();
}

void RunScript::DbgAddFunc(ScriptStack arguments) {
    std::string file = (arguments++).GetString();
    const std::string function = (arguments++).GetString();
    if (const size_t start = file.find("map"); start != std::string::npos) file.erase(0, start);
    // The call depth is kept with the name, so that DbgSubFunc removes it when that function
    // returns.
    mDbgFuncName.push_back({mDbgCallNum, fmt::format("{} ({} : {})", file, function, arguments.GetInt())});
    DbgShowFuncName();
}

void RunScript::DbgSubFunc() {
    if (!mDbgFuncName.empty() && mDbgFuncName.back().mId == mDbgCallNum) {
        mDbgFuncName.pop_back();
        DbgShowFuncName();
    }
    if (--mDbgCallNum < 0) ScriptFail("Script:Return func call overflow !!");
}

void RunScript::DbgShowFuncName() const {
    std::string names;
    for (const DBG_FUNCNAME& entry : mDbgFuncName) names += (names.empty() ? "" : "\n") + entry.mName;
    ScriptFunc::set_EventName(std::move(names));
    ScriptFunc::EventNameLine = engine::Count(mDbgFuncName);
}

}  // namespace kx
