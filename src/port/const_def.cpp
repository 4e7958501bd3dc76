/*
 * Asks the engine's host afresh at each call, and reduces any depth buffer other than 24 bits to
 * 16.
 */
#include "port/const_def.hpp"

#include "engine/host/device.hpp"
#include "engine/host/screen.hpp"

namespace kx::ConstDef {

float GetScreenWidth() { return static_cast<float>(engine::screen::Width()); }

float GetScreenHeight() { return static_cast<float>(engine::screen::Height()); }

int GetScreenDepthBits() { return engine::device::facts().depthBits == 24 ? 24 : 16; }

}  // namespace kx::ConstDef
