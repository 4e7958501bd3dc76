#pragma once

namespace engine {

/// Makes cameras, renderers and the asset types "texture" and "material" known, and has each frame drawn.
void RegisterRendering();

}  // namespace engine
