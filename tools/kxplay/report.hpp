#pragma once

#include <string>

#include "kxplay/player.hpp"

namespace kxplay {

/// The run so far as JSON (docs/playing.md).
std::string MakeReport(const Player& player);

}  // namespace kxplay
