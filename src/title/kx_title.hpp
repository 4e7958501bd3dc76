#pragma once

#include "engine/core/routine.hpp"

namespace kx {

struct InitLoopArg;

/// The loop slot of the title.
namespace kx_title {

engine::Routine KxTitleInit(InitLoopArg& arg);
engine::Routine KxTitleLoop();
engine::Routine KxTitleExit();

}  // namespace kx_title

}  // namespace kx
