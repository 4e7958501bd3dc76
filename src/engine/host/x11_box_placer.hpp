#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/math.hpp"

struct SDL_Window;

namespace engine {

/// Shows the platform's question box on X11 over the game's window from the box's real size, which only the X server
/// knows once the box is made, since it is measured with whatever fonts the server has. Where no window manager runs,
/// the placer stands in for one while the box opens: every top-level window's request to be shown or moved comes to
/// it and is carried out as asked, and the box's own request to be shown is carried out at its place, so that the box
/// is never seen elsewhere first. The server gets its requests back as soon as the box is shown, when the placer ends,
/// or after a few seconds without the box. Where a window manager runs, or the driver is not X11, the placer does
/// nothing and the box stands where its parent puts it.
class X11BoxPlacer {
public:
    /// For a box to be opened with `parent` as its parent, centred over `window` and kept whole on `display` (screen
    /// pixels, y down). Must be made before the box is asked for.
    X11BoxPlacer(SDL_Window* parent, Rect window, Rect display);
    ~X11BoxPlacer();
    X11BoxPlacer(const X11BoxPlacer&) = delete;
    X11BoxPlacer& operator=(const X11BoxPlacer&) = delete;

private:
    struct Server;
    void Run();

    std::unique_ptr<Server> m_server;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

}  // namespace engine
