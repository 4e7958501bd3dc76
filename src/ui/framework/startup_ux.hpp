#pragma once

/// The UI state that lives as long as one run of the field game. A second call of either in a row does nothing.
namespace kx::StartupUx {

void StartupOnGameMain();
void ShutdownOnGameMain();

}  // namespace kx::StartupUx
