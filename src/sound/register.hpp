#pragma once

namespace kx {

void RegisterSoundClasses();

}  // namespace kx
