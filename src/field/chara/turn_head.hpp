#pragma once

/// Poses that are laid over the animation of models, each for one frame.
namespace kx::turn_head {

/// Takes back what Apply did in the last frame.
void Reset();
void Apply();

}  // namespace kx::turn_head
