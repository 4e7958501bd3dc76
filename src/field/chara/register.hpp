#pragma once

namespace kx {

/// The components of the field's characters.
void RegisterFieldCharaClasses();

}  // namespace kx
