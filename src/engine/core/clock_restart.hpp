#pragma once

/// The host's side of the clock, apart from the clock itself so that the few who start a run alone include it.
namespace engine::clock {

/// Back to frame 0 at time 0, with the default rate, scale and longest frame: the start of a host's run. The date is
/// the host's to set again.
void Restart();

}  // namespace engine::clock
