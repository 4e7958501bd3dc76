#pragma once

namespace kx {

/// The groups that combatants stand in.
enum class GROUP_ID {
    NONE = -1,
    HEROES = 0,
    NPC = 1,
    MONSTERS1 = 2,
    MONSTERS2 = 3,
    MONSTERS3 = 4,
    MONSTERS4 = 5,
    NUM = 6,
    MONSTERS_MAX = 5,
    MONSTERS_MAX_BASIC = 4,
};

}  // namespace kx
