#pragma once

#include <string>

struct SDL_Window;

namespace engine {

/// Opens the process's one window, with a current OpenGL ES 3 context. Throws Error with the reason.
SDL_Window* OpenGlWindow(const std::string& title, int width, int height, unsigned sdlFlags);

/// Null until a window has been opened.
SDL_Window* GlWindow();

}  // namespace engine
