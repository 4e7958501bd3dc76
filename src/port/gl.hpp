#pragma once

#include "port/mg_draw_prim.hpp"

/// The frame's list of recorded primitives. The application clears it early in each frame, and draws it after the
/// battle camera has rendered.
namespace kx::gl {

/// The screen that pixel coordinates assume, with y downward.
inline constexpr int CONSOLE_WIDTH = 640;
inline constexpr int CONSOLE_HEIGHT = 480;

/// Appends, also while the list is disabled. Returns 1.
int AddPrim(Ref<mgCDrawPrim> prim);
/// While disabled it returns 0 and keeps the list.
int Clear();
/// Draws and resets each primitive, so that none is drawn twice. Returns 1.
int Draw();
/// Returns the previous value.
bool Enable(bool enb);

/// The engine's immediate mode for a kind of primitive, or -1 for one that is not drawn.
int getGlPrimTypeFromDprim(int kind);
inline void uvConsoleToStage(Vec2& uv) { uv.y = 1.0f - uv.y; }
/// From an `MG_COORD_` mode to the engine's unit square, with y upward.
void vtxConsoleToStage(Vec3& v, int coord);

}  // namespace kx::gl
