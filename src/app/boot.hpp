#pragma once

namespace kx {

/// The scene that holds the App.
inline constexpr char kBootScene[] = "Boot";

/// Loads the first scene, which runs from the next frame on: the boot scene, or the download screen that leads to it
/// when the game has an expansion file. Throws engine::Error when it cannot.
void BootGame();

}  // namespace kx
