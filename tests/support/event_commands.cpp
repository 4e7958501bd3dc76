/*
 * Runs single event commands on a hand-built script stack and reads back the variables they write.
 * Both runners lay the stack out alike: variables first, then the values, then a reference to each
 * variable, with the read position set just past the variables. A separate helper builds a pack
 * file in memory.
 */
#include "support/event_commands.hpp"

#include "port/pack_file.hpp"
#include "script/script_func.hpp"
#include "script/script_function_data.hpp"

namespace kx::test {

// Each value holds one type, so one of the three tests matches.
void PushValues(ScriptStack& stack, const std::vector<ScriptStack::Value>& values, std::vector<std::string>& strings) {
    for (const auto& value : values) {
        if (const int* number = std::get_if<int>(&value)) stack.PushInt(*number);
        if (const float* real = std::get_if<float>(&value)) stack.PushFloat(*real);
        if (const auto* text = std::get_if<std::string>(&value)) {
            // The index is pushed before the text is appended, so the list's size is still the
            // place the text will take.
            stack.PushStrIdx(engine::Count(strings));
            strings.push_back(*text);
        }
    }
}

int CommandResult(int code, const std::vector<ScriptStack::Value>& values) {
    constexpr int kVariable = 0, kUnwritten = -99;
    // Two slots beyond the values: the variable itself and the reference to it. With two values
    // the stack holds -99, both values and index 0, reading starts at 1 and the command is told of
    // 3 arguments.
    ScriptStack stack(engine::Count(values) + 2);
    const auto strings = MakeRef<std::vector<std::string>>();
    stack.PushInt(kUnwritten);
    PushValues(stack, values, *strings);
    stack.PushStackIdx(kVariable);
    stack.SetStringList(strings);
    stack.SetPos(kVariable + 1);
    int retry = 0;
    ScriptFunc::Data().mExtFunc->Function(code, stack, engine::Count(values) + 1, retry, nullptr);
    return stack.Ref(kVariable).GetInt();
}

std::vector<ScriptStackData> CommandResults(int code, const std::vector<ScriptStack::Value>& values, int outs,
                                            ScriptContext* context) {
    constexpr int kUnwritten = -99;
    // Each output takes two slots, its variable at the bottom and its reference after the values.
    ScriptStack stack(outs * 2 + engine::Count(values));
    const auto strings = MakeRef<std::vector<std::string>>();
    for (int i = 0; i < outs; ++i) stack.PushInt(kUnwritten);
    PushValues(stack, values, *strings);
    for (int i = 0; i < outs; ++i) stack.PushStackIdx(i);
    stack.SetStringList(strings);
    stack.SetPos(outs);
    int retry = 0;
    ScriptFunc::Data().mExtFunc->Function(code, stack, engine::Count(values) + outs, retry, context);
    std::vector<ScriptStackData> written;
    for (int i = 0; i < outs; ++i) written.push_back(stack.Ref(i));
    return written;
}

std::vector<std::uint8_t> OneMemberPack(std::string_view member, std::string_view contents) {
    constexpr int kHeader = FILE_PACK_HEADER::GetClassSize();
    const BytePtr pack = BytePtr::New(kHeader + engine::Count(contents));
    // The one entry's offset is the header's own size, since the contents follow directly behind
    // it.
    FILE_PACK_HEADER{std::string(member), kHeader, engine::Count(contents), 0}.Store(pack);
    (pack + kHeader).Write({reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()});
    const auto bytes = pack.Span(pack.remain());
    return {bytes.begin(), bytes.end()};
}

}  // namespace kx::test
