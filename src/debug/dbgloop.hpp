#pragma once

#include "engine/core/routine.hpp"

namespace kx {

struct InitLoopArg;

/// The loop slot of the debug menu.
namespace dbgloop {

engine::Routine kx_debugmenu_init(InitLoopArg& arg);
engine::Routine kx_debugmenu_loop();
engine::Routine kx_debugmenu_exit();

}  // namespace dbgloop

}  // namespace kx
