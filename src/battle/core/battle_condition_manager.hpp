#pragma once

namespace kx {

/// What kind of battle is running.
class CBattleConditionManager {
public:
    /// An arena battle is running.
    static bool IsInBattleLoad();
    /// An arena battle is running in which the player's own party fights.
    static bool BattleLoadInMyParty();
    /// The monster team that fights the arena battle; -1 outside one.
    static int GetBattleLoadTeamID();
};

}  // namespace kx
