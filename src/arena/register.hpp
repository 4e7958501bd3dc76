#pragma once

namespace kx {

/// The arena's screens and windows, for their stored objects.
void RegisterArenaClasses();

}  // namespace kx
