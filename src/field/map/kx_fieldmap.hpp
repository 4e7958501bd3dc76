#pragma once

namespace kx {

/// Streams the blocks of the world field.
namespace kx_fieldmap {

void PauseLoadFieldBlock(int pause);

}  // namespace kx_fieldmap

}  // namespace kx
