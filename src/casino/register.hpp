#pragma once

namespace kx {

/// The classes of the casino's screens.
void RegisterCasinoClasses();

}  // namespace kx
