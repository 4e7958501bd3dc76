/*
 * Resets a record to the defaults of its member initialisers.
 */
#include "sound/se/audio_cfg_info.hpp"

namespace kx {

void AudioCfgInfo::Initialize() { *this = AudioCfgInfo(); }

void sndSeInfo::Initialize() { *this = sndSeInfo(); }

}  // namespace kx
