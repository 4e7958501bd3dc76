#pragma once

#include "engine/core/routine.hpp"

namespace kx {

struct InitLoopArg;

/// The loop slot of the debug menu. The menu itself lives in the scene "DebugMain"; the slot fits its camera at entry,
/// runs until the menu asks to leave, and fades out.
namespace dbgloop {

/// The camera of the menu's scene.
inline constexpr const char* kCameraName = "Debug Camera";
inline constexpr const char* kSceneName = "DebugMain";
inline constexpr int kFadeFrames = 8;

engine::Routine kx_debugmenu_init(InitLoopArg& arg);
/// One pass a frame: yields 1 once `Exit` is set, else 0.
engine::Routine kx_debugmenu_loop();
/// Fades the main scene to black with the loading icon.
engine::Routine kx_debugmenu_exit();

/// The menu's request to leave the slot; the menu chooses the next slot first (`mloop::NextLoop`).
bool Exit();
void set_Exit(bool exit);

}  // namespace dbgloop

}  // namespace kx
