#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/core/errors.hpp"

namespace kx {

/// Every failure of the script loader, the interpreter and the commands.
class ScriptAssertException : public engine::Error {
public:
    explicit ScriptAssertException(std::string_view reason);

    /// The same failure, led by the name of the script whose program it stopped.
    ScriptAssertException In(std::string_view script) const;

private:
    struct Worded {};
    ScriptAssertException(Worded, const std::string& text) : engine::Error(text) {}
};

[[noreturn]] void ThrowScriptError(fmt::string_view format, fmt::format_args arguments);

/// Throws ScriptAssertException with a formatted reason.
template <class... Args>
[[noreturn]] void ScriptFail(fmt::format_string<Args...> format, Args&&... arguments) {
    ThrowScriptError(format, fmt::make_format_args(arguments...));
}

}  // namespace kx
