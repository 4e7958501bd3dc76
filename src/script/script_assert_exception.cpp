/*
 * Builds the texts of script errors: the public constructor adds the ASSERT prefix, and In puts a
 * script's name before the finished text without repeating it.
 */
#include "script/script_assert_exception.hpp"

namespace kx {

ScriptAssertException::ScriptAssertException(std::string_view reason)
    : engine::Error(fmt::format("@+Script ASSERT - {}", reason)) {}

ScriptAssertException ScriptAssertException::In(std::string_view script) const {
    return {Worded{}, fmt::format("{}: {}", script, what())};
}

void ThrowScriptError(fmt::string_view format, fmt::format_args arguments) {
    throw ScriptAssertException(fmt::vformat(format, arguments));
}

}  // namespace kx
