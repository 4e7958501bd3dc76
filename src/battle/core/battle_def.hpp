#pragma once

#include <cstdint>

namespace kx {

/// The groups that combatants stand in. Groups 0 and 1 are the party's side, 2 to 5 the monsters'.
enum class GROUP_ID : int32_t {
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

/// The side of a combatant.
enum class GROUP_ABSID : int32_t { UNKNOWN = -1, PLAYER = 0, MONSTER = 1, NUM = 2 };

/// What kind of unit a unit id names; see `btl_chrinfo::get_unit_category` for the ranges.
enum class UNIT_CATEGORY : int32_t { UNKNOWN = -1, MONSTER = 0, MONSTER_EX, ANIMAL, SPECIAL, NPC, HERO };

/// The display grade of a tension level. The two OVER grades are a level already reached before.
enum class TENSION_LEVEL : int32_t {
    UNKNOWN = -1,
    NONE = 0,
    LV1 = 1,
    LV2 = 2,
    HIGH = 3,
    SUPER = 4,
    OVER_HIGH = 5,
    OVER_SUPER = 6
};

enum TAME_LEVEL_E : int32_t {
    TAME_LEVEL_NONE = 0,
    TAME_LEVEL_LV1 = 1,
    TAME_LEVEL_LV2 = 2,
    TAME_LEVEL_HIGH = 3,
    TAME_LEVEL_SUPER = 4
};

/// A monster group (2 to 5).
constexpr bool IsMonsterGroup(GROUP_ID group) { return group >= GROUP_ID::MONSTERS1 && group <= GROUP_ID::MONSTERS4; }

}  // namespace kx
