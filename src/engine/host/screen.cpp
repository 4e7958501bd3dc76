/*
 * Owns the framebuffer that stands for the screen, with one colour and one depth-stencil
 * renderbuffer. EnsureGlContext makes it on first need, opening a hidden window if none exists.
 * Until then the framebuffer name is 0, SetSize only records numbers, and ReadPixels gives
 * nothing.
 */
#include "engine/host/screen.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <stb_image_write.h>

#include "engine/host/gl_window.hpp"
#include "engine/host/memory.hpp"

namespace engine::screen {
namespace {

constexpr int kChannels = 4;

struct State {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool rasterising = false;
    // Set once opening off screen has failed, so that it is not tried again at each call; a window
    // that appears later is still used.
    bool contextFailed = false;
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
};

State& state() { return Immortal<State>(); }

// New storage goes to the same renderbuffer names, so the attachments hold after a resize, but the
// old picture is lost.
void AllocateBuffers() {
    const State& s = state();
    glBindRenderbuffer(GL_RENDERBUFFER, s.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, s.width, s.height);
    glBindRenderbuffer(GL_RENDERBUFFER, s.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, s.width, s.height);
}

void CreateFramebuffer() {
    State& s = state();
    glGenFramebuffers(1, &s.framebuffer);
    glGenRenderbuffers(1, &s.color);
    glGenRenderbuffers(1, &s.depth);
    AllocateBuffers();
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s.depth);
    // Fresh storage has undefined contents, so it is cleared before anything can read it.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void OpenOffscreen() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(SDL_GetError());
    // One pixel is enough, since drawing goes to the framebuffer and not to this window.
    OpenGlWindow("", 1, 1, SDL_WINDOW_HIDDEN);
}

}  // namespace

int Width() { return state().width; }
int Height() { return state().height; }

void SetSize(int width, int height) {
    state().width = width;
    state().height = height;
    if (state().framebuffer) AllocateBuffers();
}

bool IsRasterising() { return state().rasterising; }

bool SetRasterising(bool on) {
    if (on && !state().rasterising) memory::GiveBack();
    // Turning it off stops at `on`, so it makes no context and always succeeds.
    state().rasterising = on && EnsureGlContext();
    return state().rasterising == on;
}

bool EnsureGlContext() {
    State& s = state();
    if (!GlWindow() && !s.contextFailed) s.contextFailed = !Guarded("screen", OpenOffscreen);
    if (GlWindow() && !s.framebuffer) CreateFramebuffer();
    return s.framebuffer != 0;
}

unsigned Framebuffer() { return state().framebuffer; }

void SubmitFrame() {
    if (state().rasterising && state().framebuffer) glFlush();
}

std::vector<std::uint8_t> ReadPixels() {
    if (!Framebuffer()) return {};
    const std::size_t stride = static_cast<std::size_t>(Width()) * kChannels;
    std::vector<std::uint8_t> pixels(stride * Height());
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    // Rows of four-byte pixels fit the default pack alignment of 4, so they arrive without
    // padding, as `stride` assumes.
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL gives the bottom row first. With 960 rows, 0 swaps with 959 and so on to 479 with
    // 480; an odd height leaves the middle row in place.
    for (int top = 0, bottom = Height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&pixels[top * stride], &pixels[(top + 1) * stride], &pixels[bottom * stride]);
    }
    for (std::size_t alpha = kChannels - 1; alpha < pixels.size(); alpha += kChannels) pixels[alpha] = 0xFF;
    return pixels;
}

bool SavePng(const std::filesystem::path& path) {
    const auto pixels = ReadPixels();
    // A stride of 0 tells the writer that the rows are tightly packed. Without a framebuffer no
    // file is written.
    return !pixels.empty() && stbi_write_png(path.c_str(), Width(), Height(), kChannels, pixels.data(), 0) != 0;
}

}  // namespace engine::screen
