#include "script/script_assert_exception.hpp"

namespace kx {

ScriptAssertException::ScriptAssertException(std::string_view reason)
    : engine::Error(fmt::format("@+Script ASSERT - {}", reason)) {}

void ThrowScriptError(fmt::string_view format, fmt::format_args arguments) {
    throw ScriptAssertException(fmt::vformat(format, arguments));
}

}  // namespace kx
