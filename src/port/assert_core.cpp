/*
 * Turns a failed assertion into a message and hands it to a replaceable output. `Error` picks the
 * frame, formats the text, adds the trace on request and calls whatever `DumpMethod` returns. The
 * output and the flag that lets only one report through live in a single shared `State`. An
 * `Assert` component swaps the output for one that does nothing.
 */
#include "port/assert_core.hpp"

#include <regex>

#include "engine/core/text.hpp"
#include "port/file.hpp"

namespace kx {
namespace AssertCore {
namespace {

constexpr char kUnknown[] = "????";

struct State {
    Output dumpMethod;
    bool isError = false;
};

State& state() { return engine::Immortal<State>(); }

// Writes the line format that `GetStringForScreenDisp` parses, so the two must change together.
std::string TraceText(StackTrace trace) {
    std::string text;
    for (const std::source_location& frame : trace) {
        text += fmt::format("{} (at {}:{})\n", *GetMethodName(&frame), frame.file_name(), frame.line());
    }
    return text;
}

}  // namespace

const Output& DumpMethod() {
    // Filled in on demand, so setting an empty `Output` brings `Dump` back.
    if (!state().dumpMethod) state().dumpMethod = Dump;
    return state().dumpMethod;
}

void set_DumpMethod(Output output) { state().dumpMethod = std::move(output); }

void Dump(std::string_view file, int line, std::string_view method, std::string_view message) {
    engine::ReportError(file, fmt::format("<<ASSERT>>   File: {0}   Line: {1}   Method: {2}\nMessage: {3}\n", file,
                                          line, method, message));
}

void Error(StackTrace trace, int level, bool withStackTrace, std::string_view format, fmt::format_args args) {
    // The flag is raised before any formatting, so an assertion that fails inside the output
    // returns here instead of recursing. Nothing lowers it again.
    if (std::exchange(state().isError, true)) return;
    const std::source_location* frame = engine::HasIndex(trace, level) ? &trace[level] : nullptr;
    std::string message = fmt::vformat(format, args);
    if (withStackTrace) message += "\n\n" + StackFrameUtility::GetStringForScreenDisp(TraceText(trace), level);
    DumpMethod()(GetFileName(frame).value_or(kUnknown), GetLineNumber(frame), GetMethodName(frame).value_or(kUnknown),
                 message);
}

std::optional<std::string> GetFileName(const std::source_location* frame) {
    if (!frame) return std::nullopt;
    return file::GetFileName(frame->file_name());
}

int GetLineNumber(const std::source_location* frame) { return frame ? static_cast<int>(frame->line()) : -1; }

std::optional<std::string> GetMethodName(const std::source_location* frame) {
    if (!frame) return std::nullopt;
    std::string_view name = frame->function_name();  // with its result and its parameters
    // Cuts the parameters first, since they may hold spaces too. "void kx::Foo::Bar(int)" becomes
    // "void kx::Foo::Bar", then "kx::Foo::Bar" after the last space, and finally "kx.Foo.Bar()".
    name = name.substr(0, name.rfind('('));
    return engine::ReplaceAll(name.substr(name.find_last_of(" *&") + 1), "::", ".") + "()";
}

}  // namespace AssertCore

std::string StackFrameUtility::GetStringForScreenDisp(std::string_view stackTrace, int firstLevel) {
    // Captures the file name without its folders, and the line: "(at src/port/a.cpp:12)" gives
    // "a.cpp" and "12".
    const std::regex sourceReference(R"(\(at [\w/\\]*?(\w+\.\w+):(\d+)\))");
    const std::vector<std::string_view> lines = engine::Split(stackTrace, '\n');
    std::string list = "StackTrace:\n";
    int number = 0;
    // The last piece is left out because a trace ending in a newline splits into one empty piece
    // more. Numbering starts at 1 whatever the level: with `firstLevel` 2, the third line is entry
    // 1.
    for (int i = std::max(firstLevel, 0); i < engine::Count(lines) - 1; ++i) {
        const std::string_view method = lines[i].substr(0, lines[i].find(')') + 1);
        list += fmt::format("{}: {} --- ", ++number, method);
        const std::string rest(lines[i].substr(method.size()));
        if (std::smatch match; std::regex_search(rest, match, sourceReference)) {
            list += fmt::format("{}:{}", match.str(1), engine::ParseInt(match.str(2)).value_or(-1));
        }
        list += '\n';
    }
    return list;
}

void Assert::Describe(engine::Class<Assert>& c) {
    c.Field("IsStop", &Assert::IsStop);
    c.Field("background", &Assert::background);
}

void Assert::OnCreate() {
    // A callable that does nothing, not an empty `Output`, which `DumpMethod` would replace with
    // `Dump`.
    AssertCore::set_DumpMethod([](auto...) {});
    set_enabled(false);
}

}  // namespace kx
