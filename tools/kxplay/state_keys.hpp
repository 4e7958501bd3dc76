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

/// Every key, the general ones first and then each area's, in the order below.
std::span<const StateKey> StateKeys();

// Each area of the game lists its own keys in a file of its own (state_keys_AREA.cpp).
std::span<const StateKey> AlchemyKeys();
std::span<const StateKey> ArenaKeys();
std::span<const StateKey> RecordKeys();
std::span<const StateKey> CasinoKeys();
std::span<const StateKey> MapScreenKeys();
std::span<const StateKey> OnlineKeys();
std::span<const StateKey> DebugKeys();
std::span<const StateKey> LockKeys();
std::span<const StateKey> DrawnKeys();

/// Called after each frame: notes who was drawn into a still of the scene taken in it.
void NoteStill();

/// Called after each frame: notes how long the battle narration's line on show has stood on the message window.
void NoteNarration();

}  // namespace kxplay
