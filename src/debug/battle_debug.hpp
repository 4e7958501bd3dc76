#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The battle's error log.
namespace kx::BattleDebug {

/// Writes to the battle log while the battle log switch is on, which it never is.
void Log(std::string_view text);

/// Writes to the battle error log while the battle log switch is on; the switch is compiled off, so nothing is
/// written. The latest texts are kept all the same, so that a test can see what the battle would have logged.
void LogError(std::string_view text);
/// The battle's warning log, which writes nothing and keeps nothing.
inline void LogWarning(std::string_view /*text*/) {}

/// The texts kept since the last `TakeErrors`, oldest first; at most `kKeptErrors`.
std::vector<std::string> TakeErrors();
inline constexpr int kKeptErrors = 32;

/// What the debug menu can set for battles. In normal play nothing is forced: every slot is -1 and every mode 0.
struct Settings {
    /// A forced action slot 0 to 5 per monster group 2 to 5, and per place of the allies' group; -1 for none.
    std::array<int, 4> MonsterActIdx{-1, -1, -1, -1};
    std::array<int, 3> TeamMonsterActIdx{-1, -1, -1};
    /// A status effect for the monsters; 5 (charm) makes every charm take.
    int MonsterDefaultSTEFF = 0;
    /// The drop mode at the battle's end: 0 rolls, 1 any item, 2 the second, 3 the first.
    int DropItemConfig = 0;
};
Settings& settings();

}  // namespace kx::BattleDebug
