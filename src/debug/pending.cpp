/*
 * Gives three dbgloop routines bodies that run KX_PENDING and return an empty routine without
 * doing further work.
 */
#include "engine/core/pending.hpp"
#include "debug/dbgloop.hpp"

namespace kx {

// clang-format off
engine::Routine dbgloop::kx_debugmenu_init(InitLoopArg&) { KX_PENDING(); return {}; }
engine::Routine dbgloop::kx_debugmenu_loop() { KX_PENDING(); return {}; }
engine::Routine dbgloop::kx_debugmenu_exit() { KX_PENDING(); return {}; }
// clang-format on

}  // namespace kx
