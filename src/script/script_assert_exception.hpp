#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/core/errors.hpp"

namespace kx {

/// Every failure of the script loader, the interpreter and the commands.
class ScriptAssertException : public engine::Error {
public:
    explicit ScriptAssertException(std::string_view reason);
};

[[noreturn]] void ThrowScriptError(fmt::string_view format, fmt::format_args arguments);

/// Throws ScriptAssertException with a formatted reason.
template <class... Args>
[[noreturn]] void ScriptFail(fmt::format_string<Args...> format, Args&&... arguments) {
    ThrowScriptError(format, fmt::make_format_args(arguments...));
}

}  // namespace kx
