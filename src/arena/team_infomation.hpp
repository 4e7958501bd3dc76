#pragma once

#include <optional>
#include <string>

namespace kx {

/// What the monster team's screens know of the team: the stock's sort order and the monsters' face icons.
class TeamInfomation {
public:
    /// Loads the stock's sort order.
    void LoadStockSortOrder();
    /// The face icon's sprite name of a monster.
    static std::optional<std::string> GetMonsterIconNameFromMonsterId(int monster_id);
};

}  // namespace kx
