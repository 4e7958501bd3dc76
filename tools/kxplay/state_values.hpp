#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/numbers.hpp"
#include "kxplay/player.hpp"

// How a state key writes what it reads, and reads its argument.
namespace kxplay {

inline std::string Text(float number) { return fmt::to_string(number); }
inline std::string Text(auto number) { return fmt::to_string(static_cast<std::int64_t>(number)); }

/// The key's argument as a whole number; throws StepFailed when it is not one.
inline int Number(std::string_view text) {
    if (const auto number = engine::ParseInt(text)) return *number;
    throw StepFailed(fmt::format("'{}' is not a number", text));
}

}  // namespace kxplay
