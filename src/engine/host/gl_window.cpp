/*
 * Creates an SDL window with an OpenGL ES 3.0 context and keeps its pointer in one process-wide
 * State, from which GlWindow reads it back.
 */
#include "engine/host/gl_window.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/host/device.hpp"

namespace engine {
namespace {

struct State {
    SDL_Window* window = nullptr;
};

}  // namespace

SDL_Window* OpenGlWindow(const std::string& title, int width, int height, unsigned sdlFlags) {
    // The renderer links against the ES library, which goes with EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | sdlFlags);
    if (!window || !SDL_GL_CreateContext(window)) {
        // The text is copied before the window is destroyed, since a later SDL call may overwrite
        // it.
        const std::string reason = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        throw Error("cannot start OpenGL ES 3: " + reason);
    }
    // glGetString needs a current context, which SDL_GL_CreateContext has just provided.
    device::facts().glExtensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return Immortal<State>().window = window;
}

SDL_Window* GlWindow() { return Immortal<State>().window; }

}  // namespace engine
