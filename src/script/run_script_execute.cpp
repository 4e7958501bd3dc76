// The instruction loop of RunScript.
#include "app/field/kx_main.hpp"
#include "app/game_delta_frame.hpp"
#include "port/debug.hpp"
#include "script/run_script.hpp"

namespace kx {
namespace {

using enum SCRIPTFUNC_TYPE;
using enum SCRIPT_DATA_TYPE;

struct Operands {
    ScriptStackData left, right;

    bool AreIntegers() const { return left.mType == TYPE_INT && right.mType == TYPE_INT; }
};

// The right operand was pushed last and so comes off first. Popping it in a statement of its own
// fixes the order: for 7 - 2, left is 7.
Operands PopOperands(ScriptStack& stack) {
    const ScriptStackData right = stack.Pop();
    return {stack.Pop(), right};
}

// Two ints give an int; any other pair is read as floats, so 1 + 0.5 pushes 1.5. Both branches are
// compiled, so the operation must accept a pair of either type.
template <class Operation>
void Arithmetic(ScriptStack& stack, Operation operation) {
    const Operands in = PopOperands(stack);
    if (in.AreIntegers()) {
        stack.PushInt(operation(in.left.mDataInt, in.right.mDataInt));
    } else {
        stack.PushFloat(operation(in.left.GetFloat(), in.right.GetFloat()));
    }
}

template <class Operation>
void IntegerArithmetic(ScriptStack& stack, Operation operation) {
    const Operands in = PopOperands(stack);
    stack.PushInt(operation(in.left.GetInt(), in.right.GetInt()));
}

// A float divisor fails when it is merely close to zero. Ints are compared as floats too, which
// avoids the overflow of abs on the lowest int.
template <class Number>
Number Divisor(Number value) {
    if (std::abs(static_cast<float>(value)) < kScriptEpsilon) ScriptFail("Script:Divide By Zero");
    return value;
}

struct Quotient {
    int operator()(int left, int right) const { return engine::Divide(left, Divisor(right)); }
    float operator()(float left, float right) const { return left / Divisor(right); }
};

int Remainder(int left, int right) { return engine::Remainder(left, Divisor(right)); }

// Ints compare exactly. For floats, EQEQ, LE and GE allow a difference below kScriptEpsilon, while
// LT and GT look only at the sign, so two very close values can satisfy both EQEQ and LT. The
// difference is right minus left: 1.0 against 1.5 gives 0.5, and LT holds.
bool Compare(const Operands& in, SCRIPTPUSH_TYPE token) {
    using enum SCRIPTPUSH_TYPE;
    if (in.AreIntegers()) {
        const int left = in.left.mDataInt, right = in.right.mDataInt;
        switch (token) {
            case EQEQ: return left == right;
            case NOTEQ: return left != right;
            case LT: return left < right;
            case LE: return left <= right;
            case GT: return left > right;
            case GE: return left >= right;
            default: break;
        }
    } else {
        const float difference = in.right.GetFloat() - in.left.GetFloat();
        switch (token) {
            case EQEQ: return std::abs(difference) < kScriptEpsilon;
            case NOTEQ: return std::abs(difference) > kScriptEpsilon;
            case LT: return difference > 0.0f;
            case LE: return difference > -kScriptEpsilon;
            case GT: return difference < 0.0f;
            case GE: return difference < kScriptEpsilon;
            default: break;
        }
    }
    ScriptFail("Script:Invalid cmp type : {}", ToString(token));
}

// Unlike GetInt, this converts nothing, so _NOT on a float ends the program with an error.
int ExactInt(ScriptStackData value) {
    if (value.mType != TYPE_INT) ScriptFail("Script:Type Miss Match !!");
    return value.mDataInt;
}

void Negate(ScriptStack& stack) {
    const ScriptStackData value = stack.Pop();
    if (value.mType == TYPE_FLOAT) {
        stack.PushFloat(-value.mDataFloat);
    } else {
        stack.PushInt(-ExactInt(value));
    }
}

void PushConstant(ScriptStack& stack, const VMCODE_T& instruction) {
    switch (SCRIPTPUSH_TYPE{instruction.a}) {
        case SCRIPTPUSH_TYPE::CONST: stack.PushInt(instruction.b); break;
        case SCRIPTPUSH_TYPE::CONSTF: stack.PushFloat(ScriptCmd::PtrCast2Float(instruction.b)); break;
        // The loader has already replaced the file offset in b with an index into the script's
        // string list.
        case SCRIPTPUSH_TYPE::STRING: stack.PushStrIdx(instruction.b); break;
        default: break;
    }
}

void Assign(ScriptStack& stack) {
    const ScriptStackData value = stack.Pop();
    // This leaves the position on the reference below the value, and the setters write through
    // that entry.
    stack.Pop();
    switch (value.mType) {
        case TYPE_INT: stack.SetStackPtrInt(value.mDataInt); break;
        case TYPE_FLOAT: stack.SetStackPtrFloat(value.mDataFloat); break;
        case TYPE_STR: stack.SetStackPtrStrIdx(value.mDataInt); break;
        default: ScriptFail("Script:Invalid data type:[{}]", ToString(value.mType));
    }
    // The assigned value takes the place of the reference as the result of the expression, so that
    // assignments can be chained.
    stack.PushStack(value);
}

}  // namespace

void RunScript::Interpret(int first, ScriptContext* context) {
    const engine::Ref<const ScriptCmd> script = mScript;  // a command may load another
    const std::span<const VMCODE_T> code = script->mCode();
    mSuspendCnt = 0;
    std::int64_t steps = 0;
    for (mCodePos = first;; ++mCodePos) {
        if (!engine::HasIndex(code, mCodePos)) ScriptFail("Script:Code overrun !!");
        if (++steps > kMostStepsBetweenWaits) {
            ScriptFail("Script:{} ran {} steps without waiting, at instruction {} in function {}",
                       mName.empty() ? "a script" : mName, kMostStepsBetweenWaits, mCodePos, mFuncPos);
        }
        const VMCODE_T& instruction = code[mCodePos];
        switch (instruction.code) {
            case _LOAD:
            case _ADDR: AccessVariable(instruction); break;
            case _PUSH: PushConstant(mStack, instruction); break;
            case _POP: mStack.Pop(); break;
            case _ASGN: Assign(mStack); break;
            case _ADD: Arithmetic(mStack, std::plus()); break;
            case _SUB: Arithmetic(mStack, std::minus()); break;
            case _MUL: Arithmetic(mStack, std::multiplies()); break;
            case _DIV: Arithmetic(mStack, Quotient()); break;
            case _MOD: IntegerArithmetic(mStack, Remainder); break;
            case _AND_: IntegerArithmetic(mStack, std::bit_and()); break;
            case _OR: IntegerArithmetic(mStack, std::bit_or()); break;
            case _INVT: Negate(mStack); break;
            case _NOT: mStack.PushBool(ExactInt(mStack.Pop()) == 0); break;
            case _ITOF: mStack.PushFloat(mStack.Pop().GetFloat()); break;
            case _FTOI: mStack.PushInt(mStack.Pop().GetInt()); break;
            case _SIN: mStack.PushFloat(std::sin(mStack.Pop().GetFloat())); break;
            case _COS: mStack.PushFloat(std::cos(mStack.Pop().GetFloat())); break;
            case _CMP: mStack.PushBool(Compare(PopOperands(mStack), SCRIPTPUSH_TYPE{instruction.a})); break;
            case _JMP:
                if (!mSkipFlag) JumpTo(instruction.a);
                break;
            case _FJMP: Branch(instruction, false); break;
            case _TJMP: Branch(instruction, true); break;
            // Calls are followed even while skipping, unlike _JMP, so a skip point inside a called
            // function is reached.
            case _CALL: JumpTo(CallFunc(instruction.b)); break;
            case _PRNT: Print(instruction.a); break;
            case _EXIT: return EndProgram();
            case _RET:
                if (!Return()) return EndProgram();
                break;
            case _EXT:
                // The position is not stepped on here, so a waiting command is run again by the
                // next Resume. _SUSPEND and _SKIP_POINT step by hand, because their return
                // bypasses the loop's increment.
                if (!ExtFunc(instruction.a, context)) return;
                break;
            case _SUSPEND:
                if (PassSuspend()) break;
                ++mCodePos;
                return;
            case _SKIP_POINT:
                if (!std::exchange(mSkipFlag, false)) break;
                ++mCodePos;
                return;
            // _LABEL ends up here: the loader points jumps at its index, and the label itself does
            // nothing.
            default: break;
        }
    }
}

// Finds the stack entry of a variable, then pushes its index for _ADDR or its value for _LOAD.
// With mStackLocal 18 and a 2, a plain variable is entry 20. An array adds the popped element
// number, so element 3 is entry 23. A reference first takes the index stored in entry 20, say 5,
// and then adds the element, giving 8.
inline void RunScript::AccessVariable(const VMCODE_T& instruction) {
    using enum SCRIPTVAR_TYPE;
    const SCRIPTVAR_TYPE kind{instruction.b};
    int index = mStackLocal + instruction.a;
    switch (kind) {
        case VARTYPE_VAR:
        case VARTYPE_FVAR: break;
        case VARTYPE_REFER:
        case VARTYPE_FREFER: index = mStack.Ref(index).GetStackIdx(); [[fallthrough]];
        case VARTYPE_ARRAY:
        case VARTYPE_FARRAY: index += mStack.Pop().GetInt(); break;
        case VARTYPE_GVAR:
        case VARTYPE_GFVAR: index = mStackGlobal + instruction.a; break;
        default: return;
    }
    if (instruction.code == _ADDR) return mStack.PushStackIdx(index);
    if (kind == VARTYPE_FVAR || kind == VARTYPE_FARRAY || kind == VARTYPE_FREFER || kind == VARTYPE_GFVAR) {
        mStack.PtrCast(index, TYPE_FLOAT);
    }
    mStack.PushStack(mStack.Ref(index));
}

// A limit of 3 lets three jumps pass and fails the fourth. Target 0 briefly stores -1, the value
// of kNone, so nothing may test mCodePos before the loop has stepped.
inline void RunScript::JumpTo(int target) {
    if (--mJumpsLeft < 0) ScriptFail("Script:Jump limit reached !!");
    mCodePos = target - 1;  // the loop steps on by one
}

inline void RunScript::Branch(const VMCODE_T& instruction, bool jumpWhen) {
    if (mSkipFlag || mStack.Pop().GetBool() != jumpWhen) return;
    // This keeps the condition as the result of a short-circuit expression. In a && b with a
    // false, false is pushed again and b is jumped over; with a true, nothing is left and b
    // supplies the result.
    if (instruction.b != 0) mStack.PushBool(jumpWhen);
    JumpTo(instruction.a);
}

bool RunScript::Return() {
    const ScriptStackData value = mStack.Pop();
    const bool hasCaller = mCallStackNum > 0;
    if (hasCaller) {
        // Dropping the frame must come before ReturnFunc, which sets mStackLocal to the caller's.
        // The return value then lands where the frame began: for a frame at entry 18, in entry 18.
        mStack.SetPos(mStackLocal);
        mCodePos = ReturnFunc();
    }
    mStack.PushStack(value);
    return hasCaller;
}

bool RunScript::PassSuspend() {
    if (mSkipFlag) return true;
    if (!kx_main::IsBattleMode(true)) return false;
    // Battle scripts count a suspend as one game frame, of which at least two pass in a drawn frame.
    const int perFrame = std::max(engine::ToInt(GameDeltaFrame::MOTSPEED_ADJUSTRATE()), 2);
    // With perFrame 2, the first suspend is passed over and the second stops the program.
    // Interpret sets the count to 0 whenever it is entered, so each run starts counting afresh.
    return ++mSuspendCnt % perFrame != 0;
}

void RunScript::Print(int count) {
    if (count < 0) ScriptFail("Script:Invalid print count {}", count);
    // The position now stands on the first value, so the loop reads upwards and joins the values
    // in the order they were pushed.
    mStack.Sub(count);
    std::string text;
    for (int i = 0; i < count; ++i) {
        const ScriptStackData& value = mStack.Ref(mStack.GetPos() + i);
        switch (value.mType) {
            case TYPE_STR: text += mStack.GetString(value.mDataInt); break;
            case TYPE_FLOAT: text += fmt::to_string(value.mDataFloat); break;
            case TYPE_INT: text += fmt::to_string(value.mDataInt); break;
            default: Debug::Log("Script Print:Other(Skip)"); break;
        }
    }
    Debug::Log("Script Print:", text);
}

}  // namespace kx
