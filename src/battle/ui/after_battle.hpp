#pragma once

#include <string_view>

/// The screens after a battle.
namespace kx::AfterBattle {

/// Tells the screens that the party ran away.
void SetEscapePlayer(bool escaped);
/// A line that the screen shows to everyone once the battle is left; `sound_change` plays it with the next cue.
void AddMessageForAll(std::u16string_view text, bool sound_change);

}  // namespace kx::AfterBattle
