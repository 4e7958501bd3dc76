#pragma once

namespace kx {

/// Loads the boot scene, whose App runs the game from the next frame on. Throws engine::Error when it cannot.
void BootGame();

}  // namespace kx
