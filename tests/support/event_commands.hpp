#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "script/script_stack.hpp"

namespace kx::test {

/// Runs an event command on the values and one more argument, a variable, and gives what it wrote there: -99 when
/// it wrote nothing.
int CommandResult(int code, const std::vector<ScriptStack::Value>& values);

/// A pack file of one member.
std::vector<std::uint8_t> OneMemberPack(std::string_view member, std::string_view contents);

}  // namespace kx::test
