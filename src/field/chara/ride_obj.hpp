#pragma once

/// The ride creature.
namespace kx::ride_obj {

bool IsRideMode();

}  // namespace kx::ride_obj
