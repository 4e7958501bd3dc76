#pragma once

namespace kx {

/// Tells the toolkit's input camera about the screen fade, the loading display and the back key.
void InstallInputHooks();

}  // namespace kx
