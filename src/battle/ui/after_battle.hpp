#pragma once

/// The screens after a battle.
namespace kx::AfterBattle {

/// Tells the screens that the party ran away.
void SetEscapePlayer(bool escaped);

}  // namespace kx::AfterBattle
