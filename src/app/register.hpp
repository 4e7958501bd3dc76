#pragma once

namespace kx {

/// The components of the application shell, and what it tells the UI toolkit.
void RegisterApp();

}  // namespace kx
