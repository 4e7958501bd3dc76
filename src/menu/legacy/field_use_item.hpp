#pragma once

/// What the party's items do in the field.
namespace kx::field_use_item {

/// True while a party member wears item 231, which keeps random battles away.
bool CheckBattleEncount();
/// The effects of equipped items that work by walking, for that distance.
void WalkingItemEffective(float distance);
/// Forgets the item use in progress.
void InitFieldItemUse();
/// Whether a bit of the item use in progress is set.
bool CheckUseFieldItemBit(int bit);
/// The memo screen draws itself: nothing.
void VarroMemoDraw();

}  // namespace kx::field_use_item
