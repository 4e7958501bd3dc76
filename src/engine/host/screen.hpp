#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// The picture that the game draws. Its size is settled before the game starts, and follows a window that is resized
/// later (`Host::ResizeScreen`).
namespace engine::screen {

inline constexpr int kDefaultWidth = 640;
inline constexpr int kDefaultHeight = 960;

/// In pixels.
int Width();
int Height();
void SetSize(int width, int height);

/// Whether this frame is to be drawn for real. While it is off, as in most headless frames, everything but the calls to
/// OpenGL still runs.
bool IsRasterising();
/// False, and reported, when there is no OpenGL ES 3 to be had. Turning it on after frames not drawn first hands the
/// heaps' free pages back (`memory::GiveBack`): those frames gave nothing back, and the renderer's first frame takes
/// much on top of whatever they left free.
bool SetRasterising(bool on);

/// Makes sure that the one OpenGL ES 3 context exists and is current; without a window it is made off screen.
/// False, and reported, when it cannot be.
bool EnsureGlContext();

/// The OpenGL name of the framebuffer that stands for the screen: RGBA8, with 24 bits of depth and 8 of stencil.
/// Draw into this, never into framebuffer 0. Needs the context.
unsigned Framebuffer();

/// Hands what this frame drew to the driver, as showing it in a window does. Without it the software renderer keeps
/// the drawing of frame after frame into one target queued (hundreds of megabytes) until something else makes it
/// draw. Does nothing while the frames are not rasterised.
void SubmitFrame();

/// The screen as opaque RGBA rows, from the top down. Empty without a context.
std::vector<std::uint8_t> ReadPixels();
bool SavePng(const std::filesystem::path& path);

}  // namespace engine::screen
