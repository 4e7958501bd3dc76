#pragma once

#include <optional>
#include <string>

namespace kx {

/// What kind of battle is running.
class CBattleConditionManager {
public:
    /// An arena battle is running.
    static bool IsInBattleLoad();
    /// An arena battle is running in which the player's own party fights.
    static bool BattleLoadInMyParty();
    /// An arena battle is running in which the player's monster team fights.
    static bool BattleLoadInMyTeam();
    /// The monster team that fights the arena battle; -1 outside one.
    static int GetBattleLoadTeamID();
    /// The caption and the name of the arena team in play; none outside arena battles.
    static std::optional<std::u16string> GetBattleLoadTeamCaption();
    static std::optional<std::u16string> GetBattleLoadTeamName();
    /// The arena rank and the place of this battle in it; -1 outside arena battles.
    static int GetBattleLoadRank();
    static int GetBattleLoadBattleOrder();
    /// The name of the arena rank in play; none outside arena battles.
    static std::optional<std::u16string> GetBattleLoadRankName();
};

}  // namespace kx
