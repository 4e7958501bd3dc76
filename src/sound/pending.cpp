#include "engine/core/pending.hpp"
#include "sound/kx_sound.hpp"

namespace kx {

// clang-format off
void kx_sound::SystemSePlay(int) { KX_PENDING(); }
// clang-format on

}  // namespace kx
