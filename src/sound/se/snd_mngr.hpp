#pragma once

#include "sound/se/snd_def.hpp"

namespace kx {

namespace snd_mngr {

void sndInitPort(SND_PORT port);
void sndSeAllStop(SND_PORT port);

}  // namespace snd_mngr

}  // namespace kx
