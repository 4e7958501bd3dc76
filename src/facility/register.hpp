#pragma once

namespace kx {

/// The classes of the town services' screens.
void RegisterFacilityClasses();

}  // namespace kx
