#pragma once

#include <cstdint>

/// The field commands behind tactics and Recall.
namespace kx::fldcmd_tactics {

/// The ability number of the Recall spell.
inline constexpr int kRecallAbility = 258;

/// Fills the table of Recall destinations for an ability or an item, and returns how many there are.
std::int32_t check_recall_ability(int ability, int boot_item_no);
/// The whistle called a monster.
bool& successACTION_WHITLE();

}  // namespace kx::fldcmd_tactics
