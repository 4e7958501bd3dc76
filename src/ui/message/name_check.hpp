#pragma once

#include "ui/message/str_nameregist.hpp"

/// The reasons for which a typed name is refused.
namespace kx::name_check {

/// Empty, or nothing but spaces of either width.
bool IsBlank(const CSTR_NAMEREGIST_& name);
/// Whether one of the language's prohibited words, which are common messages, refuses the name.
bool IsProhibited(const CSTR_NAMEREGIST_& name, CSTR_NAMEREGIST_::eInputLangMode keyboard);
/// Whether the pattern matches anywhere in the text, ignoring case. "?" is any one character and "*" any run.
bool ContainsPattern(std::u16string_view text, std::u16string_view pattern);

}  // namespace kx::name_check
