#pragma once

namespace kx {

struct SvSoundOption;

/// The player's sound options in the system save data.
namespace user_conf {

/// The step in force, 0..5: 0 while the switch is off.
int GetConfigSoundVol();
int GetConfigSeVol();
void CopySoundOption(SvSoundOption& destination, const SvSoundOption& source);
/// Applies the options to the ports and streams.
void UpdateSystemOption();

}  // namespace user_conf
}  // namespace kx
