#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "battle/ai/action_def.hpp"

// The arithmetic of the second checks, apart from the combatants they read.
namespace kx::kx_second_check {

/// The damage a plain attack with that attack value is expected to do against that defence: about P/2 - D/4, or
/// P/32 when that would not exceed P/16; at least 1.
int EstimateAttackDamage(int power, int defence);

/// The row of the chance spell's table drawn by `draw` (0 to 1, both possible) for a target side: the monsters'
/// side reaches rows 0 to 8 (9 only at exactly 1), the party's rows 0 to 11 (12, which has no row, at exactly 1).
int WildmagicRow(float draw, int target_side);

/// What a row of the chance spell's table turns the action into.
struct WildmagicEffect {
    int action_id = 0;
    TARGET_DIR direction = TARGET_DIR::NONE;
};
/// None for a row outside the table.
std::optional<WildmagicEffect> WildmagicRowEffect(int row);

/// The position (0 from the front) that a special attack hits: `draw` (1 to 100) is taken through the row of
/// chances in percent, and the position is at most `candidates` - 1.
int SpecialTargetPosition(std::span<const uint8_t, 5> chances, int draw, int candidates);

}  // namespace kx::kx_second_check
