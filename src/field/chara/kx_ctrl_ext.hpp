#pragma once

#include "port/types.hpp"

namespace kx {

namespace kx_ctrl_ext {

/// The movement stick, with y pointing forward.
Vec2 GetCtrlInputVolume();
/// The pad bits of the directions in which that stick is pushed beyond `threshold`.
int DbgGetScePad(float threshold);

}  // namespace kx_ctrl_ext

}  // namespace kx
