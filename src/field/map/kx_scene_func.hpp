#pragma once

namespace kx {

/// Helpers of the game's scene.
namespace kx_scene {
/// 0 to 3.
int sndGetTimeBand(float hour);
/// 2 in the mode of 60 frames a second, else 1.
int getSceneFadeRate();

}  // namespace kx_scene

}  // namespace kx
