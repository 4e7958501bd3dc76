/*
 * Reads the player's volume steps from the system save data and has changed options applied to the
 * ports and the main scene.
 */
#include "sound/front/user_conf.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "sound/front/kx_sound.hpp"

namespace kx::user_conf {
namespace {

// Repairs a copy, so callers get values in range while the save data stays untouched.
SvSoundOption OptionsInRange() {
    SvSoundOption option = kx_main::SystemSaveData().SoundOption;
    option.Repair();
    return option;
}

}  // namespace

// With BgmVol 3, a switch of 1 gives 3 and any other value gives 0.
int GetConfigSoundVol() { return OptionsInRange().BgmSw == 1 ? OptionsInRange().BgmVol : 0; }
int GetConfigSeVol() { return OptionsInRange().SeSw == 1 ? OptionsInRange().SeVol : 0; }

void CopySoundOption(SvSoundOption& destination, const SvSoundOption& source) { source.CopyTo(destination); }

void UpdateSystemOption() {
    kx_sound::SoundPortVolUpdate();
    mloop::GetMainScene().SoundDefVolUpdate();
}

}  // namespace kx::user_conf
