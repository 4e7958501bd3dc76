#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/numbers.hpp"
#include "field/chara/navi_win.hpp"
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

/// What a navigator balloon hangs over: an event point by its name, a map part by its place's name, a villager as
/// "npc:" and its character number.
std::string BalloonOwner(const kx::cNaviWin::sNaviInfo& info);

}  // namespace kxplay
