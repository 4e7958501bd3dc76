#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/device.hpp"
#include "engine/host/host.hpp"

union SDL_Event;

namespace engine {

/// Opens an address with a scheme in the browser as it is; any other names a page of the package, which opens when the
/// package is a folder. False, with the error reported, when no browser took it.
bool OpenInBrowser(const std::string& address);

/// The size of a window that shows a screen in a display's room for it: the screen's own size where it fits, else
/// the largest of its shape that does, in whole pixels.
Vec2 FittedWindowSize(Vec2 screenSize, Vec2 room);

/// Where a question box of a size stands: centred over the game's window, moved only as far as keeps it whole on the
/// display (its top left kept where the box is larger than the display). Screen pixels, y down.
Rect QuestionBoxPlace(Rect window, Rect display, Vec2 box);

/// The window that a question box of X11 must be given as its parent to ask for a place, which a window manager then
/// honours. The box counts its parent's place twice when the parent is a top-level window of its own, and stands a
/// third of the way down it: an unmapped parent of the box's own size at half the place puts the box there.
Rect QuestionBoxParent(Rect place);

/// The platform's question box for the open question, shown while the frames go on; an answer is given between two
/// frames, as a phone's dialog gives it.
class QuestionBox {
public:
    struct Result {
        std::optional<device::Answer> answer;
        std::string failure;  // why the box could not be shown, when there is no answer
    };

    QuestionBox();
    ~QuestionBox();
    QuestionBox(const QuestionBox&) = delete;
    QuestionBox& operator=(const QuestionBox&) = delete;

    /// Gives the answer of a box that has closed, and opens one for a question asked since.
    void Step();
    bool IsOpen() const;

private:
    struct Open;
    std::unique_ptr<Open> m_open;
    std::uint64_t m_number = 0;  // of the question last shown
};

/// The host of a real window. The mouse is touch 0. The game pauses while the window is minimised, and every object
/// is told so with "OnApplicationPause" (true, then false).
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

    Clock::time_point m_lastFrame = Clock::now();
    Clock::time_point m_frameDue = m_lastFrame;
    Clock::time_point m_factsDue = m_lastFrame;
    std::map<std::int64_t, int> m_touchOfFinger;
    bool m_mouseDown = false;
    bool m_paused = false;
    QuestionBox m_box;
    bool m_quitAfterBox = false;
};

}  // namespace engine
