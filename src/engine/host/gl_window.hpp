#pragma once

#include <string>

struct SDL_Window;

namespace engine {

/// Opens the process's one window, with a current OpenGL ES 3 context. Throws Error with the reason.
SDL_Window* OpenGlWindow(const std::string& title, int width, int height, unsigned sdlFlags);

/// Null until a window has been opened.
SDL_Window* GlWindow();

/// Where the window's top left corner stands on the display now. SDL's record of it misses a move made by another
/// program where no window manager reports it, so on X11 the server is asked.
void WindowPosition(SDL_Window* window, int& x, int& y);

}  // namespace engine
