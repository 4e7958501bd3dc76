#pragma once

namespace kx {

/// The classes of the alchemy pot's screen.
void RegisterAlchemyClasses();

}  // namespace kx
