#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "script/script_stack.hpp"

namespace kx {
class ScriptContext;
}

namespace kx::test {

/// Pushes ints, floats and strings onto a command's stack, each string by its index in `strings`.
void PushValues(ScriptStack& stack, const std::vector<ScriptStack::Value>& values, std::vector<std::string>& strings);

/// Runs an event command on the values and one more argument, a variable, and gives what it wrote there: -99 when
/// it wrote nothing.
int CommandResult(int code, const std::vector<ScriptStack::Value>& values);
/// Runs an event command on the values and then `outs` variables, all the integer -99, and gives those variables.
std::vector<ScriptStackData> CommandResults(int code, const std::vector<ScriptStack::Value>& values, int outs,
                                            ScriptContext* context = nullptr);

/// A pack file of one member.
std::vector<std::uint8_t> OneMemberPack(std::string_view member, std::string_view contents);

}  // namespace kx::test
