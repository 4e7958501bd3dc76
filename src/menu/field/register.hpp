#pragma once

namespace kx {

/// The classes of the field's display and menu.
void RegisterFieldMenu();

}  // namespace kx
