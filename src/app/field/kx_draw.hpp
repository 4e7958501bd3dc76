#pragma once

/// The field's drawing.
namespace kx::kx_draw {

/// How the main message is drawn: 0 with the rest of the field, at the end of the frame.
void SetMainMessageMode(int mode);

}  // namespace kx::kx_draw
