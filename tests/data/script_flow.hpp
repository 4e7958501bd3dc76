#pragma once

#include <set>

#include "script/script_cmd.hpp"
#include "script/spt_def.hpp"

// Where the arguments of the commands of a compiled script come from, for the checks of what scripts name.
namespace kx::test {

using enum SCRIPTFUNC_TYPE;

/// What is known of a value on a script's stack.
struct Value {
    enum class Kind { Unknown, Int, Float, Text, Parameter };
    Kind kind = Kind::Unknown;
    int number = 0;  // the integer, or which parameter
    std::string text;

    std::optional<int> Int() const { return kind == Kind::Int ? std::optional(number) : std::nullopt; }
    /// A map or a file is named by text, and a map also by its number.
    bool IsName() const { return kind == Kind::Text || kind == Kind::Int; }
};

/// A command that a function runs, or a function of the script that it calls, with the values that it pushed for it.
struct Call {
    int function = 0;  // the caller
    int target = 0;    // the command's code, or the function called
    std::vector<Value> arguments;
};

/// Where the arguments of each command of a compiled script come from, followed through the calls of the script's own
/// functions. The compiler writes code in which each statement leaves the stack as it found it, so one pass over a
/// function in order meets every call with its arguments on top of the stack.
class ScriptFlow {
public:
    explicit ScriptFlow(const ScriptCmd& script) : m_script(script) {
        m_changed.resize(script.mFunc().size());
        for (int function = 0; function < engine::Count(script.mFunc()); ++function) Follow(function);
    }

    const std::vector<Call>& commands() const { return m_commands; }
    const std::vector<std::string>& faults() const { return m_faults; }

    /// Each way that the command can be reached with its arguments: a parameter becomes what each caller passes for
    /// it, up to the program that begins the chain. Parameters that a function changes become unknown.
    std::vector<Call> Ways(const Call& command) const {
        std::vector<Call> ways;
        Widen(command, 0, ways);
        return ways;
    }

    /// "program N", or the function's index with the program that calls it first.
    std::string Where(int function, int depth = 0) const {
        for (const RS_PROG_TABLE& row : m_script.mTable()) {
            if (row.mainfunc_off == function) return fmt::format("program {}", row.prog_no);
        }
        const auto caller = std::ranges::find(m_calls, function, &Call::target);
        if (caller == m_calls.end() || depth > kDeepest) return fmt::format("function {}", function);
        return fmt::format("function {} of {}", function, Where(caller->function, depth + 1));
    }

private:
    static constexpr int kDeepest = 32;
    static constexpr std::size_t kMostWays = 100'000;

    static bool IsPlain(SCRIPTVAR_TYPE kind) {
        return kind == SCRIPTVAR_TYPE::VARTYPE_VAR || kind == SCRIPTVAR_TYPE::VARTYPE_FVAR;
    }
    static bool PopsIndex(SCRIPTVAR_TYPE kind) {
        using enum SCRIPTVAR_TYPE;
        return kind == VARTYPE_ARRAY || kind == VARTYPE_FARRAY || kind == VARTYPE_REFER || kind == VARTYPE_FREFER;
    }

    void Follow(int function) {
        const FUNCDATA& record = m_script.mFunc()[function];
        std::vector<Value> stack;
        bool lost = false;
        const auto take = [&](int count) {
            std::vector<Value> taken;
            if (count > engine::Count(stack)) {
                lost = true;
                count = engine::Count(stack);
            }
            taken.assign(stack.end() - count, stack.end());
            stack.resize(stack.size() - count);
            return taken;
        };
        const auto unknown = [&](int popped) {
            take(popped);
            stack.emplace_back();
        };
        for (int at = record.code; at < engine::Count(m_script.mCode()) && !lost; ++at) {
            const auto [code, a, b] = m_script.mCode()[at];
            switch (code) {
                case _LOAD:
                case _ADDR: {
                    const SCRIPTVAR_TYPE kind{b};
                    if (PopsIndex(kind)) take(1);
                    const bool parameter = IsPlain(kind) && a < record.narg;
                    if (parameter && code == _ADDR) m_changed[function].insert(a);
                    stack.push_back(parameter && code == _LOAD ? Value{Value::Kind::Parameter, a} : Value{});
                    break;
                }
                case _PUSH:
                    switch (SCRIPTPUSH_TYPE{a}) {
                        case SCRIPTPUSH_TYPE::CONST: stack.push_back({Value::Kind::Int, b}); break;
                        case SCRIPTPUSH_TYPE::CONSTF: stack.push_back({Value::Kind::Float, b}); break;
                        case SCRIPTPUSH_TYPE::STRING:
                            stack.push_back({Value::Kind::Text, 0, m_script.mStr()[b]});
                            break;
                        default: stack.emplace_back(); break;
                    }
                    break;
                case _INVT:
                    if (!stack.empty() && stack.back().kind == Value::Kind::Int) {
                        stack.back().number = -stack.back().number;
                    } else {
                        unknown(1);
                    }
                    break;
                case _ITOF:
                case _FTOI: break;  // a parameter stays what it was
                case _NOT:
                case _SIN:
                case _COS: unknown(1); break;
                case _ASGN:
                case _ADD:
                case _SUB:
                case _MUL:
                case _DIV:
                case _MOD:
                case _CMP:
                case _AND_:
                case _OR: unknown(2); break;
                case _POP:
                case _RET:
                case _FJMP:
                case _TJMP: take(1); break;
                case _PRNT: take(a); break;
                case _CALL: {
                    const int count = m_script.mFunc()[b].narg;
                    m_calls.push_back({function, b, take(count)});
                    stack.emplace_back();
                    break;
                }
                case _EXT: {
                    std::vector<Value> values = take(a);
                    if (values.empty() || !values.front().Int()) {
                        lost = true;
                        break;
                    }
                    const int command = values.front().number;
                    values.erase(values.begin());
                    m_commands.push_back({function, command, std::move(values)});
                    break;
                }
                default: break;
            }
            if (code == _END) break;
        }
        if (lost)
            m_faults.push_back(fmt::format("{}: the stack is not as a compiled script leaves it", Where(function)));
    }

    void Widen(const Call& way, int depth, std::vector<Call>& ways) const {
        const bool open =
            std::ranges::any_of(way.arguments, [](const Value& v) { return v.kind == Value::Kind::Parameter; });
        if (!open || depth > kDeepest || ways.size() >= kMostWays) {
            ways.push_back(way);
            return;
        }
        const std::set<int>& changed = m_changed[way.function];
        bool called = false;
        for (const Call& call : m_calls) {
            if (call.target != way.function) continue;
            called = true;
            Call wider{call.function, way.target, way.arguments};
            for (Value& value : wider.arguments) {
                if (value.kind != Value::Kind::Parameter) continue;
                const bool passed = !changed.contains(value.number) && engine::HasIndex(call.arguments, value.number);
                value = passed ? call.arguments[value.number] : Value{};
            }
            Widen(wider, depth + 1, ways);
        }
        if (!called) ways.push_back(way);  // nothing calls it: its parameters stay unknown
    }

    const ScriptCmd& m_script;
    std::vector<Call> m_calls;
    std::vector<Call> m_commands;
    std::vector<std::set<int>> m_changed;  // the parameters that each function changes or lends
    std::vector<std::string> m_faults;
};

}  // namespace kx::test
