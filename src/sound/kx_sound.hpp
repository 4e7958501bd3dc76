#pragma once

/// The game's sound services.
namespace kx::kx_sound {

/// Plays an effect of the system bank.
void SystemSePlay(int se_no);
float GetSoundVolumeVoice();

}  // namespace kx::kx_sound
