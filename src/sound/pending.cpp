/*
 * Defines sound functions whose bodies only run KX_PENDING and, where a result is due, return a
 * fixed value. None of them touches its arguments or any state.
 */
#include "engine/core/pending.hpp"
#include "sound/front/drama_message_manager.hpp"
#include "sound/front/system_se_call.hpp"
#include "sound/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx {

// clang-format off
void kx_sound::SystemSePlay(int) { KX_PENDING(); }
// A factor of 1 leaves whatever is multiplied by it unchanged.
float kx_sound::GetSoundVolumeVoice() { KX_PENDING(); return 1.0f; }
void snd_mngr::sndInitPort(SND_PORT) { KX_PENDING(); }
void snd_mngr::sndSeAllStop(SND_PORT) { KX_PENDING(); }
void SystemSeCall::Play(int) { KX_PENDING(); }
void CDramaMessageManager::Initialize() { KX_PENDING(); }
// False tells the caller that there is no stream to use.
bool CDramaMessageManager::CreateStream(mgCMemory&, int) { KX_PENDING(); return false; }
void CDramaMessageManager::DeleteStream() { KX_PENDING(); }
void CDramaMessageManager::SetStrmMasterVol(int, float) { KX_PENDING(); }
void CDramaMessageManager::Step() { KX_PENDING(); }
// Reports silence, whatever is playing.
int CDramaMessageManager::GetNowVoiceLevel() const { KX_PENDING(); return 0; }
// clang-format on

}  // namespace kx
