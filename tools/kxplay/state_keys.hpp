#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kxplay {

struct StateKey {
    /// Ends in ':' when the key takes an argument.
    std::string_view name;
    /// Must work at any point of the game, and change nothing.
    std::string (*read)(std::string_view argument);
};

std::span<const StateKey> StateKeys();

}  // namespace kxplay
