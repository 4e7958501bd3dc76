#pragma once

#include <functional>

/// One frame, in order: the clock; Begin; requested scene loads; Input; starts; updates; delayed calls; routines;
/// destruction; starts; Animate; late updates; destruction; PreRender; Render; End; destruction.
namespace engine::frame {

/// Where the engine's services hang their per-frame work.
enum class Phase { Begin, Input, Animate, PreRender, Render, End };

/// Adds work to a phase of every later frame; a phase runs its steps in the order in which they were added.
void AddStep(Phase phase, std::function<void()> step);

/// Runs a frame that comes `realSeconds` after the last. No exception comes out.
void Step(double realSeconds);

}  // namespace engine::frame
