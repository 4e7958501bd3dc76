#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/action/script/exc_def.hpp"
#include "battle/action/script/vmcode.hpp"
#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"

namespace kx {

/// The types of the machine's values. No instruction makes a PTR.
enum class TYPE : int32_t { INT, FLOAT, STR, PTR };

struct STACKDATA_INTERNAL {
    int32_t integer = 0;
    float fraction = 0.0f;
    std::string str;
    BytePtr ptr;
};

/// One value. Storing one writes the type and the field of that type; the other fields keep what they held.
struct STACKDATA {
    TYPE type = TYPE::INT;
    STACKDATA_INTERNAL data;
};

/// The value stack of one run, over an array that the caller supplies.
class ExecuteCodeStack {
public:
    void init() { SetStack({}); }
    void SetStack(std::span<STACKDATA> stack) {
        m_stk = stack;
        m_stack_size = static_cast<int32_t>(stack.size());
        m_sp = 0;
    }

    /// False, after the run error "stack overflow", when the stack is full.
    bool check_stack();
    bool push_int(int32_t value);
    bool push_float(float value);
    bool push_str(std::string_view value);
    bool push(const STACKDATA& entry);
    /// The top entry, removed; an INT 0 from an empty stack.
    STACKDATA pop();

    // Readers that remove nothing: offset i reads slot depth - 1 + i; a slot outside the stack reads as INT 0.
    int32_t pop_int(int offset = 0) const;
    float pop_float(int offset = 0) const;
    std::string pop_string(int offset = 0) const;
    TYPE pop_type(int offset = 0) const;

    /// The value replaces the top slot, so that a bound function's result takes the place of its first argument.
    void ret_int(int32_t value);
    void ret_float(float value);

    int32_t m_stack_size = 0;
    std::span<STACKDATA> m_stk;
    int32_t m_sp = 0;
    /// Set by a run error; the machine then stops.
    bool m_error = false;

private:
    const STACKDATA* at(int offset) const;
    STACKDATA& slot(int index) { return m_stk[static_cast<size_t>(index)]; }
};

/// The context of a run, which the machine hands to every bound function.
struct EXT_CALL_PARAM : CppClass {
    virtual ~EXT_CALL_PARAM() = default;
};

struct EXT_CALL_ARG {
    int32_t arg_num = 0;
    ExecuteCodeStack* pstack = nullptr;
    EXT_CALL_PARAM* param = nullptr;
};

/// A battle function: 0 when done, -1 when it did nothing. The machine ignores the answer.
using EXT_CALL_FUNC = int (*)(EXT_CALL_ARG& arg);

struct EXT_CALL_INFO : CppClass {
    EXC_E m_call_no = EXC_NONE;
    EXT_CALL_FUNC m_call_func = nullptr;

    constexpr EXT_CALL_INFO() = default;
    constexpr EXT_CALL_INFO(EXC_E id, EXT_CALL_FUNC func) : m_call_no(id), m_call_func(func) {}
};

struct EXT_CALL_NAME : CppClass {
    EXC_E m_call_no = EXC_NONE;
    std::u16string_view m_name;  // as scripts write it

    constexpr EXT_CALL_NAME() = default;
    constexpr EXT_CALL_NAME(EXC_E id, std::u16string_view name) : m_call_no(id), m_name(name) {}
};

/// The machine's error routines.
namespace btl_actexe {
/// Logs "RUNTIME ERROR: " and the text to the battle error log.
void runerror(std::string_view text);
void stkoverflow();
void modby0error();
/// The integer of an INT; any other type is the run error "operand is not integer".
int32_t chk_int(const STACKDATA& value, bool& ok);
/// Every value that is not INT is true, a FLOAT 0.0 and every string included; an INT is true unless it is 0.
inline bool is_true(const STACKDATA& value) { return value.type != TYPE::INT || value.data.integer != 0; }
}  // namespace btl_actexe

/// Runs one compiled action script.
class ExecuteCode {
public:
    void SetExtCallInfoTable(std::span<const EXT_CALL_INFO> table);
    /// Decodes the stored program up to its first `_END` and takes the stack array. A stored form that ends before
    /// its `_END` keeps the instructions that were whole.
    void load(const BytePtr& program, std::span<STACKDATA> stack);
    /// Returns whether the run reached `_END` or `_EXIT`.
    bool run(EXT_CALL_PARAM* param);
    int exe(std::span<const vmcode_t> program);
    static int GetLabelIndex(std::span<const vmcode_t> program, int label);
    void ext_call(int arg_count, int32_t id);

    bool retval_ok() const { return ret_val_flag; }
    float get_retf() const;
    int32_t get_reti() const;
    void Release();

    ExecuteCodeStack m_stack;
    BytePtr m_prog_top_adr;
    std::vector<vmcode_t> m_prog_top;
    bool m_end_flag = false;
    std::span<const EXT_CALL_INFO> m_ext_call_info;
    int32_t m_ext_call_info_num = 0;
    EXT_CALL_PARAM* m_ext_call_param = nullptr;
    STACKDATA m_ret_val;
    bool ret_val_flag = false;

private:
    bool arithmetic(CODE code);
    bool compare(int test);
};

}  // namespace kx
