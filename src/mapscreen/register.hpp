#pragma once

namespace kx {

/// The map screens' classes, for the stored objects.
void RegisterMapScreenClasses();

}  // namespace kx
