#pragma once

#include "engine/core/routine.hpp"
#include "port/mg_memory.hpp"

namespace kx {
class kxCScene;
}

/// Flying over the world.
namespace kx::worldview_2 {

engine::Routine BirdBaseDataBuild(Link<kxCScene> scene, Link<mgCStack> stack);

}  // namespace kx::worldview_2
