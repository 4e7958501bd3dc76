#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/host/host.hpp"

union SDL_Event;

namespace engine {

/// Opens an address with a scheme in the browser as it is; any other names a page of the package, which opens when the
/// package is a folder. False, with the error reported, when no browser took it.
bool OpenInBrowser(const std::string& address);

/// The size of a window that shows a screen in a display's room for it: the screen's own size where it fits, else
/// the largest of its shape that does, in whole pixels.
Vec2 FittedWindowSize(Vec2 screenSize, Vec2 room);

/// The host of a real window. The mouse is touch 0. The game pauses while the window is minimised, and every object
/// is told so with "OnApplicationPause" (true, then false). It offers no dialogs of the platform's own: the game asks
/// its questions in its window, at the scale of its screens.
class DesktopHost : public Host {
public:
    /// Opens a window for a screen of the present size. Throws Error when there is no display.
    DesktopHost(const std::string& title, bool fullscreen);

private:
    using Clock = std::chrono::steady_clock;

    double AwaitFrame() override;
    void Present() override;

    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void FollowWindowSize();
    int FreeTouchId() const;
    void SetPaused(bool paused);
    void TraceFrameTime(Clock::duration taken);
    /// A moment of the machine's clock in the real time of the game's clock, which began this frame at `m_lastFrame`.
    double RealTimeAt(Clock::time_point moment) const;
    /// When an input event happened, where SDL stamped it.
    std::optional<float> RealTimeOf(std::uint32_t sdlTimestamp) const;

    Clock::time_point m_lastFrame = Clock::now();
    Clock::time_point m_frameDue = m_lastFrame;
    Clock::time_point m_factsDue = m_lastFrame;
    std::map<std::int64_t, int> m_touchOfFinger;
    bool m_mouseDown = false;
    bool m_paused = false;
    // The frame times that the trace has still to write, and the frame of the first.
    std::string m_frameTimes;
    int m_frameTimesFrom = 0;
    int m_frameTimesCount = 0;
};

}  // namespace engine
