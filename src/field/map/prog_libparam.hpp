#pragma once

namespace kx {

/// The tables of default cameras and winds.
namespace prog_libparam {

/// Clears both.
void InitConsoleGameParam();

}  // namespace prog_libparam

}  // namespace kx
