#pragma once

#include "engine/core/routine.hpp"
#include "port/mg_memory.hpp"

#include <optional>
#include <string>

namespace kx {
class kxCScene;
}

/// Sailing the ship.
namespace kx::ship_ctrl2 {

/// The ship will lie at that function point when the world field is next entered.
void SetShipPositionFP(const std::string& name);

/// The name of the landing that the ship has reached, if any.
std::optional<std::string> GetShipMapjumpMapNo_2();
engine::Routine ShipBaseDataBuild(Link<kxCScene> scene, Link<mgCStack> stack);
/// After a block is built: shows the road of light, if the story has opened it.
void LightRoadBirthFuncCheck(kxCScene& scene);

}  // namespace kx::ship_ctrl2
