#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/numbers.hpp"

namespace kx {

namespace kx_sound {

/// Splits the line of `text` that begins at `start` at its tabs, and returns where the next line begins.
/// Blanks before a field are skipped, and a field loses as many characters at its end as it holds blanks.
/// Fields that the line does not reach keep their text; those beyond the array are dropped. A carriage return
/// is an ordinary character.
int GetLine(std::span<std::string> fields, std::string_view text, int start, int end);

}  // namespace kx_sound

/// What the readers of the sound tables share.
namespace table_text {

inline constexpr std::string_view kEndMark = "END";

constexpr bool IsDataLine(std::string_view first) { return !first.empty() && first[0] >= '0' && first[0] <= '9'; }

/// `fallback` for a field that is no decimal number within the type.
template <class Int>
Int ParseNumber(std::string_view field, Int fallback) {
    const std::optional<int> value = engine::ParseInt(field);
    return value && std::in_range<Int>(*value) ? static_cast<Int>(*value) : fallback;
}

}  // namespace table_text
}  // namespace kx
