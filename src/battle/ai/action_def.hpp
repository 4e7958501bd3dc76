#pragma once

#include <cstdint>

namespace kx {

enum class ACTION_TYPE : int8_t { NONE = -1, NULL_, SPELL, SKILL, ITEM, MOSTECH };

/// Bits: where an action may be used, and where it uses its item up.
enum class ACTION_RADIUS : uint8_t {
    NONE = 0,
    FIELD = 1,
    BATTLE = 2,
    ALL = 3,
    CONSUME_ON_FIELD = 4,
    CONSUME_ON_BATTLE = 8
};

/// Whose side an action aims at, and how many of them.
enum class TARGET_DIR : uint8_t { NONE, ME, SIDE, ENEMY, BOTH };
enum class TARGET_RANGE : uint8_t { NONE, ONE, GROUP, ALL, GROUP_OMIT_SELF, ALL_OMIT_SELF };

constexpr bool Overlaps(ACTION_RADIUS a, ACTION_RADIUS b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

/// The highest action number that has a record.
constexpr int kLastActionRecord = 700;
/// The numbers above this one name steps without a record, such as the bonuses of the skill lines.
constexpr int kSpecialActionTop = 2000;

/// One record of the action table.
struct ACTION_DATA {
    uint8_t usedMP = 0;  // 255: all that is left
    ACTION_TYPE actionType = ACTION_TYPE::NULL_;
    ACTION_RADIUS actionRadius = ACTION_RADIUS::NONE;
    TARGET_DIR direction = TARGET_DIR::NONE;
    TARGET_RANGE range = TARGET_RANGE::NONE;
};

}  // namespace kx
