#pragma once

#include <cstdint>
#include <span>

/// The command menu's list of one member's spells or skills.
namespace kx::menu_parts_utl {

/// `mode` 0 lists what can be used in the field, 1 the battle spells and 2 the battle skills.
void UpdateAbilityList(int unit_id, int mode);
/// The length of the sorted list, or for 0 of the plain one.
int GetAblilityNum(int kind);
std::span<const std::int16_t> GetAbilityListSort();

}  // namespace kx::menu_parts_utl
