#pragma once

/// What the party's items do in the field.
namespace kx::field_use_item {

/// False while the party wears what keeps monsters away.
bool CheckBattleEncount();
/// The effects of equipped items that work by walking, for that distance.
void WalkingItemEffective(float distance);

}  // namespace kx::field_use_item
