/*
 * Interprets stack-machine code for battle action scripts. load decodes the byte program into a
 * vector of instructions, run executes it from the start, and get_reti or get_retf then read the
 * value left on top of the stack. Operands and results all pass through m_stack, whose m_error
 * flag is what stops the main loop, whether it was set by a failed push or a refused operand.
 * Calls out of the script go through the table given to SetExtCallInfoTable, and those functions
 * read their arguments from and write their result to the same stack. The table and the program
 * must therefore both be set before run.
 */
#include "battle/action/script/execute_code.hpp"

#include <cmath>

#include <fmt/format.h>

#include "debug/battle_debug.hpp"
#include "engine/core/numbers.hpp"

namespace kx {

namespace {

bool IsNumber(const STACKDATA& v) { return v.type == TYPE::INT || v.type == TYPE::FLOAT; }
// Reads the float field for every type but INT, so callers check IsNumber first.
float AsFloat(const STACKDATA& v) { return v.type == TYPE::INT ? static_cast<float>(v.data.integer) : v.data.fraction; }
// Reduces a 64-bit result to its low 32 bits, which avoids signed overflow in the callers:
// 2147483647 + 1 is computed as 2147483648 and comes back as -2147483648.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// Sets pushes to false for a token that is no comparison, so the caller can tell that case from a
// comparison that came out false.
template <class T>
bool Test(TOKEN test, T left, T right, bool& pushes) {
    pushes = true;
    switch (test) {
        case TOKEN::EQEQ: return left == right;
        case TOKEN::NOTEQ: return left != right;
        case TOKEN::LT: return left < right;
        case TOKEN::LE: return left <= right;
        case TOKEN::GT: return left > right;
        case TOKEN::GE: return left >= right;
        default: pushes = false; return false;
    }
}

}  // namespace

// ---- errors

void btl_actexe::runerror(std::string_view text) { BattleDebug::LogError(fmt::format("RUNTIME ERROR: {}", text)); }
void btl_actexe::stkoverflow() { runerror("stack overflow"); }
void btl_actexe::modby0error() { runerror("Modulo by 0"); }

// Only ever clears ok and never sets it, so the caller must start it at true and can pass it
// through several checks.
int32_t btl_actexe::chk_int(const STACKDATA& value, bool& ok) {
    if (value.type == TYPE::INT) return value.data.integer;
    runerror("operand is not integer");
    ok = false;
    return 0;
}

// ---- stack

bool ExecuteCodeStack::check_stack() {
    if (m_sp < m_stack_size) return true;
    btl_actexe::stkoverflow();
    m_error = true;
    return false;
}

bool ExecuteCodeStack::push_int(int32_t value) {
    if (!check_stack()) return false;
    // Only the type and the matching field are written; the slot's other fields keep their old
    // contents, so type has to be read before any value.
    STACKDATA& entry = slot(m_sp++);
    entry.type = TYPE::INT;
    entry.data.integer = value;
    return true;
}

bool ExecuteCodeStack::push_float(float value) {
    if (!check_stack()) return false;
    STACKDATA& entry = slot(m_sp++);
    entry.type = TYPE::FLOAT;
    entry.data.fraction = value;
    return true;
}

bool ExecuteCodeStack::push_str(std::string_view value) {
    if (!check_stack()) return false;
    STACKDATA& entry = slot(m_sp++);
    entry.type = TYPE::STR;
    entry.data.str = value;
    return true;
}

bool ExecuteCodeStack::push(const STACKDATA& entry) {
    if (!check_stack()) return false;
    slot(m_sp++) = entry;
    return true;
}

STACKDATA ExecuteCodeStack::pop() {
    // Popping an empty stack gives a default entry without reporting an error, and m_sp stays at
    // 0.
    if (m_sp <= 0) {
        m_sp = 0;
        return {};
    }
    return slot(--m_sp);
}

// Offset 0 is the top entry and positive offsets reach above it. The bound is the stack size
// rather than m_sp, because during an external call the second and later arguments lie above the
// stack pointer.
const STACKDATA* ExecuteCodeStack::at(int offset) const {
    const int index = m_sp - 1 + offset;
    return index >= 0 && index < m_stack_size ? &m_stk[static_cast<size_t>(index)] : nullptr;
}

// Despite the name nothing is removed: this and the three readers below only look at an entry
// through at. A missing slot or a string reads as 0.
int32_t ExecuteCodeStack::pop_int(int offset) const {
    const STACKDATA* v = at(offset);
    if (!v) return 0;
    if (v->type == TYPE::INT) return v->data.integer;
    return v->type == TYPE::FLOAT ? engine::ToInt(v->data.fraction) : 0;
}

float ExecuteCodeStack::pop_float(int offset) const {
    const STACKDATA* v = at(offset);
    return v && IsNumber(*v) ? AsFloat(*v) : 0.0f;
}

std::string ExecuteCodeStack::pop_string(int offset) const {
    const STACKDATA* v = at(offset);
    return v && v->type == TYPE::STR ? v->data.str : std::string();
}

TYPE ExecuteCodeStack::pop_type(int offset) const {
    const STACKDATA* v = at(offset);
    return v ? v->type : TYPE::INT;
}

// Replaces the top entry instead of adding one, so m_sp ends where it began, as ext_call expects
// of a called function.
void ExecuteCodeStack::ret_int(int32_t value) {
    if (m_sp > 0) --m_sp;
    push_int(value);
}

void ExecuteCodeStack::ret_float(float value) {
    if (m_sp > 0) --m_sp;
    push_float(value);
}

// ---- machine

void ExecuteCode::SetExtCallInfoTable(std::span<const EXT_CALL_INFO> table) {
    m_ext_call_info = table;
    // Counts the leading entries that have a function, stopping at the first without one:
    // functions in entries 0 to 2 and none in entry 3 give 3.
    m_ext_call_info_num = 0;
    while (m_ext_call_info_num < static_cast<int32_t>(table.size()) && table[m_ext_call_info_num].m_call_func) {
        ++m_ext_call_info_num;
    }
}

void ExecuteCode::load(const BytePtr& program, std::span<STACKDATA> stack) {
    m_stack.SetStack(stack);
    m_prog_top_adr = program;
    m_prog_top.clear();
    BytePtr cursor = program;
    vmcode_t code;
    while (code.Load(cursor)) {
        // Stored before the finish test, so the finishing instruction is part of the program that
        // exe walks.
        m_prog_top.push_back(code);
        if (code.IsFinishCode()) break;
    }
}

// Returns true only if the program reached _END or _EXIT; an error or running off the end gives
// false.
bool ExecuteCode::run(EXT_CALL_PARAM* param) {
    m_ext_call_param = param;
    m_end_flag = false;
    ret_val_flag = false;
    m_stack.m_error = false;
    exe(m_prog_top);
    // Has to be read before the pop below, which lowers m_sp.
    ret_val_flag = m_stack.m_sp >= 1;
    m_ret_val = m_stack.pop();
    return m_end_flag;
}

// Scans from the start on every jump taken, so the first of two equal labels wins. An unknown
// label gives the program's size.
int ExecuteCode::GetLabelIndex(std::span<const vmcode_t> program, int label) {
    for (size_t i = 0; i < program.size(); ++i) {
        if (program[i].code == CODE::_LABEL && program[i].a == label) return static_cast<int>(i);
    }
    return static_cast<int>(program.size());
}

bool ExecuteCode::arithmetic(CODE code) {
    // The right operand was pushed last and so comes off first; the order matters for _SUB and
    // _DIV.
    const STACKDATA right = m_stack.pop();
    const STACKDATA left = m_stack.pop();
    // A string with a number is refused like two strings: its number fields hold only what the slot held before.
    if (!IsNumber(left) || !IsNumber(right)) {
        btl_actexe::runerror("operand is not number");
        return false;
    }
    if (left.type == TYPE::INT && right.type == TYPE::INT) {
        const int64_t l = left.data.integer, r = right.data.integer;
        switch (code) {
            case CODE::_ADD: return m_stack.push_int(Wrap(l + r));
            case CODE::_SUB: return m_stack.push_int(Wrap(l - r));
            case CODE::_MUL: return m_stack.push_int(Wrap(l * r));
            default:
                // An integer division by 0 gives 0, as the scripts have always had it.
                return m_stack.push_int(r == 0 ? 0 : engine::Divide(left.data.integer, right.data.integer));
        }
    }
    // One float operand is enough to get here: 7 / 2.0 gives 3.5. There is no zero check as in the
    // integer branch, so dividing by 0.0 follows floating-point rules.
    const float l = AsFloat(left), r = AsFloat(right);
    switch (code) {
        case CODE::_ADD: return m_stack.push_float(l + r);
        case CODE::_SUB: return m_stack.push_float(l - r);
        case CODE::_MUL: return m_stack.push_float(l * r);
        default: return m_stack.push_float(l / r);
    }
}

bool ExecuteCode::compare(int test) {
    const STACKDATA right = m_stack.pop();
    const STACKDATA left = m_stack.pop();
    if (!IsNumber(left) || !IsNumber(right)) {
        btl_actexe::runerror("operand is not number");
        return false;
    }
    bool pushes = false;
    // Two integers are compared exactly. A mixed pair is compared as floats, where large integers
    // lose precision: 16777217 equals 16777216.0.
    const bool result = left.type == TYPE::INT && right.type == TYPE::INT
                            ? Test(static_cast<TOKEN>(test), left.data.integer, right.data.integer, pushes)
                            : Test(static_cast<TOKEN>(test), AsFloat(left), AsFloat(right), pushes);
    // With an unknown token both operands are gone, nothing is pushed and the run continues.
    return !pushes || m_stack.push_int(result ? 1 : 0);
}

int ExecuteCode::exe(std::span<const vmcode_t> program) {
    const int length = static_cast<int>(program.size());
    int index = 0;
    // A jump to a label that does not exist lands past the end, which ends the run unfinished.
    const auto jump = [&](int label) { index = GetLabelIndex(program, label); };
    while (index < length && !m_stack.m_error) {
        const vmcode_t& c = program[static_cast<size_t>(index)];
        // Advanced before the switch so that a jump can overwrite it.
        ++index;
        bool ok = true;
        switch (c.code) {
            case CODE::_END:
            case CODE::_EXIT: m_end_flag = true; return 1;
            case CODE::_PUSH:
                if (c.a == static_cast<uint16_t>(TOKEN::CONST))
                    ok = m_stack.push_int(c.b_i);
                else if (c.a == static_cast<uint16_t>(TOKEN::CONSTF))
                    ok = m_stack.push_float(c.b_f);
                else if (c.a == static_cast<uint16_t>(TOKEN::STRING))
                    ok = m_stack.push_str(c.b_s);
                break;
            case CODE::_POP: m_stack.pop(); break;
            case CODE::_ADD:
            case CODE::_SUB:
            case CODE::_MUL:
            case CODE::_DIV: ok = arithmetic(c.code); break;
            case CODE::_MOD: {
                const STACKDATA right = m_stack.pop();
                const int32_t r = btl_actexe::chk_int(right, ok);
                // This break leaves the switch with ok false, and the flag set after the switch
                // then ends the loop.
                if (!ok) break;
                if (r == 0) {
                    btl_actexe::modby0error();
                    ok = false;
                    break;
                }
                const int32_t l = btl_actexe::chk_int(m_stack.pop(), ok);
                if (ok) ok = m_stack.push_int(engine::Remainder(l, r));
                break;
            }
            case CODE::_INVT: {
                const STACKDATA v = m_stack.pop();
                if (v.type == TYPE::FLOAT)
                    ok = m_stack.push_float(-v.data.fraction);
                else if (v.type == TYPE::INT)
                    ok = m_stack.push_int(Wrap(-static_cast<int64_t>(v.data.integer)));
                else
                    btl_actexe::runerror("operand is not number"), ok = false;
                break;
            }
            case CODE::_ITOF:
            case CODE::_FTOI: {
                const STACKDATA v = m_stack.pop();
                if (!IsNumber(v)) {
                    btl_actexe::runerror("operand is not number");
                    ok = false;
                } else if (c.code == CODE::_ITOF) {
                    ok = m_stack.push_float(AsFloat(v));
                } else {
                    ok = m_stack.push_int(v.type == TYPE::INT ? v.data.integer : engine::ToInt(v.data.fraction));
                }
                break;
            }
            case CODE::_CMP: ok = compare(c.a); break;
            case CODE::_JMP: jump(c.a); break;
            // The condition is always popped. With a nonzero b_i the taken jump puts a plain 0
            // back, or 1 in _TJMP, so a condition of 7 becomes 1 there; when the jump is not taken
            // nothing is put back.
            case CODE::_FJMP:
                if (!btl_actexe::is_true(m_stack.pop())) {
                    if (c.b_i != 0) ok = m_stack.push_int(0);
                    jump(c.a);
                }
                break;
            case CODE::_TJMP:
                if (btl_actexe::is_true(m_stack.pop())) {
                    if (c.b_i != 0) ok = m_stack.push_int(1);
                    jump(c.a);
                }
                break;
            case CODE::_AND_:
            case CODE::_OR: {
                const STACKDATA right = m_stack.pop();
                const STACKDATA left = m_stack.pop();
                const int32_t r = btl_actexe::chk_int(right, ok);
                // The left operand is checked only if the right one passed, so a bad pair logs one
                // error.
                const int32_t l = ok ? btl_actexe::chk_int(left, ok) : 0;
                if (ok) ok = m_stack.push_int(c.code == CODE::_AND_ ? (l & r) : (l | r));
                break;
            }
            case CODE::_NOT: {
                const STACKDATA v = m_stack.pop();
                if (v.type != TYPE::INT) {
                    btl_actexe::runerror("整数でないオペランド");
                    ok = false;
                } else {
                    // Logical, not bitwise: 0 gives 1 and any other value gives 0.
                    ok = m_stack.push_int(v.data.integer == 0 ? 1 : 0);
                }
                break;
            }
            case CODE::_EXT_CALL: ext_call(c.a, c.b_i); break;
            default: break;  // the operations that do nothing, labels among them
        }
        if (!ok) m_stack.m_error = true;
    }
    return 1;
}

void ExecuteCode::ext_call(int arg_count, int32_t id) {
    // Of two entries for one id the last is used.
    const EXT_CALL_INFO* entry = nullptr;
    for (auto info = m_ext_call_info.rbegin(); info != m_ext_call_info.rend() && !entry; ++info) {
        if (info->m_call_no == id) entry = &*info;
    }
    // Folds the arguments into one result slot. With depth 5 and two arguments, result_slot is 3
    // and m_sp becomes 4, so the function finds its first argument at offset 0 and the second at
    // offset 1, and ret_int writes the result over the first.
    const int depth = m_stack.m_sp;
    // The arguments were pushed by the program, so there are never fewer than its count.
    const int n = std::min(arg_count, depth);
    const int result_slot = depth - n;
    // Reached only by a call without arguments on a full stack, since any argument frees a slot
    // for the result.
    if (result_slot >= m_stack.m_stack_size) {
        btl_actexe::stkoverflow();
        m_stack.m_error = true;
        return;
    }
    m_stack.m_sp = result_slot + 1;
    if (entry && entry->m_call_func) {
        EXT_CALL_ARG arg{n, &m_stack, m_ext_call_param};
        entry->m_call_func(arg);
    } else {
        // An unknown id still yields a value, an integer 0, so the stack depth stays the same as
        // after a real call.
        STACKDATA& slot = m_stack.m_stk[static_cast<size_t>(result_slot)];
        slot.type = TYPE::INT;
        slot.data.integer = 0;
    }
    // A called function must leave m_sp as it found it. A difference is logged but does not stop
    // the run.
    if (m_stack.m_sp != result_slot + 1) {
        BattleDebug::LogError(fmt::format("stack pointer error callno={}!!!\n", ExcName(id)));
    }
}

float ExecuteCode::get_retf() const { return IsNumber(m_ret_val) ? AsFloat(m_ret_val) : 0.0f; }

int32_t ExecuteCode::get_reti() const {
    if (m_ret_val.type == TYPE::INT) return m_ret_val.data.integer;
    return m_ret_val.type == TYPE::FLOAT ? engine::ToInt(m_ret_val.data.fraction) : 0;
}

// Clears the call table along with the program, so both must be set again before the next run;
// until then run finds no instructions and returns false.
void ExecuteCode::Release() {
    m_stack.init();
    m_prog_top.clear();
    m_prog_top_adr = {};
    m_ext_call_info = {};
    m_ext_call_info_num = 0;
}

}  // namespace kx
