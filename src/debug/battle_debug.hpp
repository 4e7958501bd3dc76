#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The battle's error log.
namespace kx::BattleDebug {

/// Writes to the battle error log while the battle log switch is on; the switch is compiled off, so nothing is
/// written. The latest texts are kept all the same, so that a test can see what the battle would have logged.
void LogError(std::string_view text);
/// The battle's warning log, which writes nothing and keeps nothing.
inline void LogWarning(std::string_view /*text*/) {}

/// The texts kept since the last `TakeErrors`, oldest first; at most `kKeptErrors`.
std::vector<std::string> TakeErrors();
inline constexpr int kKeptErrors = 32;

}  // namespace kx::BattleDebug
