/*
 * Forwards the effect number unchanged to `kx_sound::SystemSePlay`.
 */
#include "sound/front/system_se_call.hpp"

#include "sound/front/kx_sound.hpp"

namespace kx {

void SystemSeCall::Play(int se_no) { kx_sound::SystemSePlay(se_no); }

}  // namespace kx
