#pragma once

#include "port/mg_draw_manager.hpp"

/// The entry to the graphics library: its draw manager and the global render settings.
namespace kx::mglib {

/// Starts the draw manager afresh, with a light set.
void mgInit(int screenMode = 0);
/// Exists from first use, and lives as long as the process.
mgCDrawManager& mgGetDrawManager();
inline mgCTextureManager& mgGetTextureManager() { return mgGetDrawManager().GetTextureManager(); }

/// Where the active camera shows a game position, in pixels from the centre of the screen. True when that is on the
/// screen, edges included; a point behind the camera may be. False without a camera.
bool mgTransWorldScreen(Vec3& screen, Vec3 position);
/// Whether any of the box may be in the active camera's view.
bool mgInsideScreen(const mgVu0FBOX& box);

/// Scales the strength of the fog that `mgSetFogParam` sets.
inline float fog_density = 1.0f;
void mgFogEnable(bool on);
bool mgGetFogEnable();
/// Hands the fog to the engine, and sets the alpha of the record's colour to 1.
void mgSetFogParam(mgFogParam& fog, float ratio = 1.0f);

// The current light set; nothing happens while there is none.
void mgGetLight(DirLights& lights);
void mgSetLight(const DirLights& lights);
void mgSetLight(int no, const DirLight& light);
inline void mgSetLight(int no, Vec3 dir, Color color) { mgSetLight(no, {dir, color}); }
void mgSetAmbient(Color color);
/// White without a light set.
Color mgGetAmbient();

inline Color backgroundColor = engine::kClear;
inline void mgSetBackGround(Color color) { backgroundColor = color; }
inline Color mgGetBackGround() { return backgroundColor; }

}  // namespace kx::mglib
