#pragma once

#include "port/mg_light.hpp"

namespace kx::kx_move {

/// Dims the lights for the light number of a dark floor.
void CheckAttrLightChange(int light_no, DirLights& lights, Color& ambient);

}  // namespace kx::kx_move
