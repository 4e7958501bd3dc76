/*
 * Registers the sound classes with the engine, each under a string equal to its class name.
 * Looking one up by that string requires this call first.
 */
#include "sound/register.hpp"

#include "engine/scene/object.hpp"
#include "sound/front/bgm_player.hpp"
#include "sound/front/volume_settings_window.hpp"
#include "sound/se/se_player.hpp"

namespace kx {

void RegisterSoundClasses() {
    engine::RegisterClass<BgmPlayer>("BgmPlayer");
    engine::RegisterClass<SeHolder>("SeHolder");
    engine::RegisterClass<SePlayer>("SePlayer");
    engine::RegisterClass<VolumeSettingsWindow>("VolumeSettingsWindow");
}

}  // namespace kx
