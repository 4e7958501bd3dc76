#pragma once

#include "engine/core/routine.hpp"
#include "port/mg_memory.hpp"
#include "port/types.hpp"

namespace kx {
class kxCScene;
}

/// Flying over the world.
namespace kx::worldview_2 {

engine::Routine BirdBaseDataBuild(Link<kxCScene> scene, Link<mgCStack> stack);
void BirdInitialize_2();
engine::Routine BirdBegin(Link<kxCScene> scene, int oldMapNo);
void BirdDataDelete(kxCScene& scene);
/// The point at which the flight ends.
int GetMapJumpBirdFunction(std::string& name, Vec3& position);

}  // namespace kx::worldview_2
