#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "script/script_function.hpp"

namespace kx::test {

/// The compiled form of tests/content/script/<name>.kxs.
std::vector<uint8_t> TestScript(std::string_view name);

/// Commands of a test's own. Of two rows with one code the later wins.
engine::Ref<const ScriptFunction> MakeCommands(std::vector<FUNCCONVTABLE> rows);

}  // namespace kx::test
