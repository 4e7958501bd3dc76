/*
 * Brings the parts of the sound system up and down in a fixed order and steps them, keeping no
 * state of its own. Start goes from the service through the driver to the streams and the front
 * end, and Stop takes stream, driver and service down the other way round. The port manager has
 * its own three calls, so it can start later than the rest.
 */
#include "app/sound_services.hpp"

#include "port/debug_defs.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/stationed_se.hpp"
#include "sound/native/sd_sound_system.hpp"
#include "sound/se/se_message_process.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/stream/game_stream.hpp"
#include "sound/stream/snd_strm.hpp"
#include "sound/stream/sndrv.hpp"

namespace kx::sound_services {

void Start() {
    snd_utl::InitIopService();
    sndrv::InitSound();
    sndrv::CreateSound({.Priority = 30, .StackSize = sndrv::STACK_SIZE});
    game_stream::InitLibStream();
    game_stream::SetGameStreamFlag(true);
    kx_sound::SoundPortVolDefCtrlInit();
    kx_sound::SoundPluginInit();
    kx_sound::StationedSeInit();
}

void Stop() {
    snd_strm::PlayStop();
    snd_strm::ExitStream();
    sndrv::DeleteSound();
    snd_utl::ExitIopService();
    // The bank may be missing, and it is left alone when the plug-in is switched off.
    if (const auto bank = kx_sound::stationedSeBank(); bank && !DebugDefs::SoundNotUsePlugin) bank->ClearSeBank();
}

void StartManager() { snd_mngr::sndInitMngr(static_cast<sndSettingMacro>(1)); }
void StepManager(float rate) { snd_mngr::sndStep(rate); }
void StopManager() { snd_mngr::sndFinalizeMngr(); }

void Step() {
    snd_strm::StreamDecode();
    StationedSeProcess::StationdSeMessageLoop(kx_sound::stationedSeBank());
    SeMessageProcess::SeMessageLoop();
}

void OnApplicationQuit() {
    // Quitting without a native system is allowed and does nothing.
    if (const auto system = kx_sound::soundSystem()) system->OnApplicationQuit();
}

}  // namespace kx::sound_services
