#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "script/script_assert_exception.hpp"
#include "script/script_stack.hpp"

namespace kx {

/// The base of what a script's owner may hand to its commands.
class ScriptContext {
public:
    virtual ~ScriptContext() = default;
};

/// One call of a command: its arguments, its results and its failures.
///
///     void _GET_CNT(ScriptCall& call) {
///         const int no = call.Int();
///         if (!save) call.Fail("SaveData is NULL");
///         call.Write(save->GetShortFlag(no));
///     }
///
/// Every reader and writer takes the next argument, so never use two in one expression: read several at once with
/// `const auto [id, position, frames] = call.Read<int, Vec3, int>();`. A wrong type throws ScriptAssertException.
/// Reading past `argc` gives whatever follows on the stack, which scripts may rely on; past the stack it throws.
class ScriptCall {
public:
    /// On the next argument.
    ScriptStack stack;
    const int argc;
    /// 0 on the first call. While a command leaves it otherwise, it is called again each frame with the same arguments.
    int& retry;
    /// A villager's event record in its script, else null.
    ScriptContext* const obj;
    /// With its leading underscore.
    const std::string_view name;

    ScriptCall(ScriptStack arguments, int count, int& retryWord, ScriptContext* context, std::string_view command);

    /// Whether the script passed another `count` arguments.
    bool Has(int count = 1) const { return stack.GetPos() - m_first + count <= argc; }
    // The type of the next argument, which is not taken.
    SCRIPT_DATA_TYPE Type() const { return stack.GetStackType(); }
    bool IsInt() const { return Type() == SCRIPT_DATA_TYPE::TYPE_INT; }
    bool IsFloat() const { return Type() == SCRIPT_DATA_TYPE::TYPE_FLOAT; }
    bool IsString() const { return Type() == SCRIPT_DATA_TYPE::TYPE_STR; }
    bool IsReference() const { return Type() == SCRIPT_DATA_TYPE::TYPE_PTR; }

    void Skip(int count = 1) { stack.Add(count); }
    /// Goes to the argument at `index`, counted from 0.
    void Seek(int index) { stack.SetPos(m_first + index); }

    int Int() { return stack.GetAndNext().GetInt(); }
    bool Bool() { return stack.GetAndNext().GetBool(); }
    float Float() { return stack.GetAndNext().GetFloat(); }
    /// Valid until the command returns.
    const std::string& String() { return stack.GetString(stack.GetAndNext().GetStrIdx()); }
    engine::Vec3 Vector();
    engine::Vec4 Vector4();

    /// A value of type int, bool, float, std::string, Vec3, Vec4 or an enumeration; for several types, a tuple.
    template <class T>
    T Read();
    template <class First, class Second, class... Rest>
    std::tuple<First, Second, Rest...> Read() {
        return {Read<First>(), Read<Second>(), Read<Rest>()...};  // braces are evaluated in order
    }
    /// An optional argument.
    template <class T>
    T ReadOr(T fallback) {
        return Has() ? Read<T>() : fallback;
    }
    /// An int from 0 to `size` - 1; anything else fails the command.
    int Index(int size);

    // The present values of the variables that the next arguments refer to. They are not taken, so a Write follows.
    float PeekFloatVariable() const { return stack.GetStackPtrFloat(); }
    engine::Vec3 PeekVectorVariable() const;

    /// Stores results in the variables that the next arguments refer to. Enumerations are written as ints.
    void Write(int value) { Result().SetInt(value); }
    void Write(bool value) { Result().SetBool(value); }
    void Write(float value) { Result().SetFloat(value); }
    void Write(engine::Vec3 value) { Write(value.x, value.y, value.z); }
    void Write(engine::Vec4 value) { Write(value.x, value.y, value.z, value.w); }
    template <class Enum>
        requires std::is_enum_v<Enum>
    void Write(Enum value) {
        Write(static_cast<int>(value));
    }
    void Write(const void*) = delete;
    template <class... Values>
        requires(sizeof...(Values) > 1)
    void Write(Values... values) {
        (Write(values), ...);
    }

    /// Asks to be called again in the next frame, or not. Returns `waiting`: `if (call.WaitWhile(busy)) return;`
    bool WaitWhile(bool waiting) {
        retry = waiting ? 1 : 0;
        return waiting;
    }

    /// Throws ScriptAssertException with the command's name, a colon and the reason. No blank is added.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... arguments) const {
        FailWith(reason, fmt::make_format_args(arguments...));
    }
    /// What `pointer` (plain, Ref or Link) points to; when it is null, Fail.
    template <class Pointer, class... Args>
    auto& Require(const Pointer& pointer, fmt::format_string<Args...> reason, Args&&... arguments) const {
        if (!pointer) FailWith(reason, fmt::make_format_args(arguments...));
        return *pointer;
    }
    /// Fails with "Invalid arg num[argc]".
    [[noreturn]] void FailArgc() const { Fail("Invalid arg num[{}]", argc); }
    /// FailArgc unless argc is one of these.
    void RequireArgc(std::initializer_list<int> counts) const;

    /// Runs another command on these values, with this call's retry word and context.
    template <class Command>
    auto Invoke(Command command, std::string_view commandName, std::initializer_list<ScriptStack::Value> values) const {
        ScriptCall inner(ScriptStack::Arguments(values), static_cast<int>(values.size()), retry, obj, commandName);
        return command(inner);
    }
    /// Runs another command on the rest of the arguments, so that its failures bear its own name.
    template <class Command>
    auto Forward(Command command, std::string_view commandName) const {
        ScriptCall inner(stack, argc - (stack.GetPos() - m_first), retry, obj, commandName);
        return command(inner);
    }

private:
    ScriptStackData& Result() { return stack.Ref(stack.GetAndNext().GetStackIdx()); }
    [[noreturn]] void FailWith(fmt::string_view reason, fmt::format_args arguments) const;

    int m_first;
};

template <class T>
T ScriptCall::Read() {
    if constexpr (std::is_same_v<T, bool>) {
        return Bool();
    } else if constexpr (std::is_same_v<T, float>) {
        return Float();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return String();
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        return Vector();
    } else if constexpr (std::is_same_v<T, engine::Vec4>) {
        return Vector4();
    } else {
        static_assert(std::is_same_v<T, int> || std::is_enum_v<T>, "a script cannot pass this type");
        return T{Int()};  // refuses an enumeration that cannot hold every int
    }
}

}  // namespace kx
