#include "engine/host/desktop_host.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/core/trace.hpp"
#include "engine/host/device.hpp"
#include "engine/host/files.hpp"
#include "engine/host/gl_window.hpp"
#include "engine/host/input.hpp"
#include "engine/host/keyboard.hpp"
#include "engine/host/screen.hpp"

namespace engine {
namespace {

constexpr int kMouseTouch = 0;
constexpr std::chrono::seconds kFactsInterval{5};
constexpr int kFrameTimesALine = 15;

Vec2 ScreenSize() { return {screen::Width(), screen::Height()}; }

// The largest rectangle of the screen's shape, centred in an area.
Rect FitScreenInto(Vec2 area) {
    const Vec2 size = ScreenSize() * std::min(area.x / ScreenSize().x, area.y / ScreenSize().y);
    return {(area.x - size.x) * 0.5f, (area.y - size.y) * 0.5f, size.x, size.y};
}

Vec2 WindowSize() {
    int width = 1, height = 1;
    SDL_GetWindowSize(GlWindow(), &width, &height);
    return {width, height};
}

Vec2 WindowToScreen(Vec2 point) {
    const Rect shown = FitScreenInto(WindowSize());
    return Vec2((point.x - shown.x) / shown.width, 1.0f - (point.y - shown.y) / shown.height) * ScreenSize();
}

// The display's room for a window, less its frame where the window has one already; none when SDL cannot say.
std::optional<Vec2> WindowRoom(SDL_Window* window) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::nullopt;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!window || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    return Vec2(usable.w - left - right, usable.h - top - bottom);
}

Vec2 FirstWindowSize() {
    const auto room = WindowRoom(nullptr);
    return room ? FittedWindowSize(ScreenSize(), *room) : ScreenSize();
}

// A window manager may add a frame that the first size left no room for; what is shown is then said once.
void SettleWindowSize() {
    const auto room = WindowRoom(GlWindow());
    if (room && WindowSize() != FittedWindowSize(ScreenSize(), *room)) {
        const Vec2 size = FittedWindowSize(ScreenSize(), *room);
        SDL_SetWindowSize(GlWindow(), ToInt(size.x), ToInt(size.y));
    }
    const Vec2 shown = WindowSize();
    if (shown.x < ScreenSize().x) {
        fmt::print(stderr, "The window is {}x{}, as large as the display allows for a screen of {}x{}\n",
                   ToInt(shown.x), ToInt(shown.y), screen::Width(), screen::Height());
    }
}

// A full-screen window opens as large as the display: with no window manager to honour the request, SDL leaves it at
// the size it was opened with.
Vec2 FullScreenSize() {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return FirstWindowSize();
    return Vec2(bounds.w, bounds.h);
}

void StartVideo() {
    // A finger must not also arrive as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL would settle for a driver that shows nothing.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(fmt::format("no display ({})", SDL_GetError()));
}

void RefreshFacts() {
    device::Facts& facts = device::facts();
    int percent = -1;
    const SDL_PowerState power = SDL_GetPowerInfo(nullptr, &percent);
    facts.battery = {percent < 0 ? 1.0f : static_cast<float>(percent) / 100.0f, power == SDL_POWERSTATE_CHARGING};
    std::error_code error;
    const auto space = std::filesystem::space(files::PersistentFolder(), error);
    facts.freeStorageKb = error ? 0 : static_cast<std::int64_t>(space.available / 1024);
}

std::int64_t LocalSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

}  // namespace

Vec2 FittedWindowSize(Vec2 screenSize, Vec2 room) {
    const float scale = std::min({1.0f, room.x / screenSize.x, room.y / screenSize.y});
    return glm::max(glm::floor(screenSize * scale), Vec2(1.0f));
}

DesktopHost::DesktopHost(const std::string& title, bool fullscreen) {
    StartVideo();
    const Vec2 size = fullscreen ? FullScreenSize() : FirstWindowSize();
    OpenGlWindow(title, ToInt(size.x), ToInt(size.y),
                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!fullscreen) SettleWindowSize();
    SDL_StopTextInput();
    screen::SetRasterising(true);
    audio().OpenDevice();
    const std::int64_t start = LocalSeconds();
    clock::SetDate(start);
    Random::Shared().Seed(static_cast<std::uint32_t>(start));
    // What a replay of the trace must know that the frames' lines do not tell.
    const Vec2 window = WindowSize();
    trace::Line(trace::Channel::Touch,
                "the window game starts on local second {}, its seed, at {}x{} in a window of {}x{}, with SDL's "
                "clock at {} ms {:.3f} s after the game's",
                start, screen::Width(), screen::Height(), ToInt(window.x), ToInt(window.y), SDL_GetTicks(),
                std::chrono::duration<double>(Clock::now() - m_lastFrame).count());
    RefreshFacts();
    // Its message boxes are drawn in the desktop's own letters at its own size, foreign beside the game's screens.
    device::facts().platformDialogs = false;
}

namespace {

// On Linux the browser is started through xdg-open, detached, so a missing opener would go unseen: look for it first.
bool HasBrowserOpener() {
#ifdef __linux__
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (true) {
        const auto colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty() && ::access((std::filesystem::path(folder) / "xdg-open").c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
#else
    return true;
#endif
}

}  // namespace

// A browser that cannot be started (none installed, or its opener failed) is reported with the address, so that a
// button which opens a page never fails without a word.
bool OpenInBrowser(const std::string& address) {
    std::string url = address;
    if (address.find("://") == std::string::npos) {
        const auto page = files::RealPath(address);
        if (!page) {
            ReportError(address, "the page is not a file of its own, so the browser cannot open it");
            return false;
        }
        url = "file://" + page->string();
    }
    if (!HasBrowserOpener()) {
        ReportError(address, "no browser opened the page: there is no xdg-open to start one");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        ReportError(address, fmt::format("no browser opened the page: {}", SDL_GetError()));
        return false;
    }
    return true;
}

double DesktopHost::AwaitFrame() {
    for (const std::string& address : device::TakeWebAddresses()) {
        if (!OpenInBrowser(address)) device::CannotOpen();
    }

    // A late frame moves the schedule instead of being made up for.
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(TargetInterval()));
    m_frameDue = std::max(m_frameDue + interval, Clock::now());
    std::this_thread::sleep_until(m_frameDue);

    SDL_Event event;
    while (m_paused && !device::IsQuitting() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) Handle(event);

    const Clock::time_point now = Clock::now();
    if (now >= m_factsDue) {
        RefreshFacts();
        m_factsDue = now + kFactsInterval;
    }
    const Clock::duration taken = now - std::exchange(m_lastFrame, now);
    TraceFrameTime(taken);
    return std::chrono::duration<double>(taken).count();
}

// Each frame's time exactly, in the clock's ticks, a line for every second of frames: the walk, the waits and the
// game's seeds all follow them, so a replay needs every one.
void DesktopHost::TraceFrameTime(Clock::duration taken) {
    if (!trace::On(trace::Channel::Touch)) return;
    if (m_frameTimes.empty()) m_frameTimesFrom = clock::FrameCount() + 1;
    m_frameTimes += fmt::format(" {}", taken.count());
    if (++m_frameTimesCount < kFrameTimesALine) return;
    trace::Line(trace::Channel::Touch, "frames {} to {} took{} ({} a second)", m_frameTimesFrom,
                m_frameTimesFrom + m_frameTimesCount - 1, m_frameTimes, Clock::period::den);
    m_frameTimes.clear();
    m_frameTimesCount = 0;
}

void DesktopHost::Present() {
    int width = 1, height = 1;
    SDL_GL_GetDrawableSize(GlWindow(), &width, &height);
    const Rect shown = FitScreenInto(Vec2(width, height));
    constexpr GLfloat kBorder[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen::Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearBufferfv(GL_COLOR, 0, kBorder);
    glBlitFramebuffer(0, 0, screen::Width(), screen::Height(), RoundToInt(shown.x), RoundToInt(shown.y),
                      RoundToInt(shown.xMax()), RoundToInt(shown.yMax()), GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(GlWindow());
    clock::Presented(RealTimeAt(Clock::now()));
    glBindFramebuffer(GL_FRAMEBUFFER, screen::Framebuffer());
}

double DesktopHost::RealTimeAt(Clock::time_point moment) const {
    return clock::RealTime() + std::chrono::duration<double>(moment - m_lastFrame).count();
}

std::optional<float> DesktopHost::RealTimeOf(std::uint32_t sdlTimestamp) const {
    if (sdlTimestamp == 0) return std::nullopt;
    // Both count milliseconds since SDL started, so the difference is the event's age, also across a wrap.
    const std::uint32_t age = SDL_GetTicks() - sdlTimestamp;
    return static_cast<float>(RealTimeAt(Clock::now() - std::chrono::milliseconds(age)));
}

namespace {

void TracePointer(const SDL_Event& event) {
    using engine::trace::Channel;
    if (!trace::On(Channel::Touch)) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            trace::Line(Channel::Touch, "mouse {} button {} at {},{} (sdl {} ms)",
                        event.type == SDL_MOUSEBUTTONDOWN ? "down" : "up", event.button.button, event.button.x,
                        event.button.y, event.button.timestamp);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) {
                trace::Line(Channel::Touch, "mouse motion to {},{} (sdl {} ms)", event.motion.x, event.motion.y,
                            event.motion.timestamp);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            trace::Line(Channel::Touch, "finger {} {} at {:.3f},{:.3f} (sdl {} ms)", event.tfinger.fingerId,
                        event.type == SDL_FINGERDOWN ? "down"
                        : event.type == SDL_FINGERUP ? "up"
                                                     : "motion",
                        event.tfinger.x, event.tfinger.y, event.tfinger.timestamp);
            break;
        case SDL_WINDOWEVENT: trace::Line(Channel::Touch, "window event {}", event.window.event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The keys that the game reads; a replay gives them again.
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_s) {
                trace::Line(Channel::Touch, "key {} {}", event.key.keysym.sym == SDLK_ESCAPE ? "escape" : "s",
                            event.type == SDL_KEYDOWN ? "down" : "up");
            }
            break;
        default: break;
    }
}

}  // namespace

void DesktopHost::Handle(const SDL_Event& event) {
    TracePointer(event);
    switch (event.type) {
        case SDL_QUIT: device::Quit(); break;
        case SDL_WINDOWEVENT:
            SetPaused(SDL_GetWindowFlags(GlWindow()) & SDL_WINDOW_MINIMIZED);
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowWindowSize();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) input::SetKey(input::Key::Escape, event.type == SDL_KEYDOWN);
            if (event.key.keysym.sym == SDLK_s) input::SetKey(input::Key::S, event.type == SDL_KEYDOWN);
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) keyboard::Backspace();
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN) keyboard::Submit();
            break;
        case SDL_TEXTINPUT: keyboard::Type(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_RIGHT) input::SetMouseButton(1, true);
            if (event.button.button == SDL_BUTTON_MIDDLE) input::SetMouseButton(2, true);
            if (event.button.button != SDL_BUTTON_LEFT || FreeTouchId() != kMouseTouch) break;
            m_mouseDown = true;
            input::PressTouch(kMouseTouch, WindowToScreen({event.button.x, event.button.y}),
                              RealTimeOf(event.button.timestamp));
            break;
        case SDL_MOUSEMOTION:
            if (m_mouseDown) input::MoveTouch(kMouseTouch, WindowToScreen({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_RIGHT) input::SetMouseButton(1, false);
            if (event.button.button == SDL_BUTTON_MIDDLE) input::SetMouseButton(2, false);
            if (event.button.button == SDL_BUTTON_LEFT && std::exchange(m_mouseDown, false))
                input::ReleaseTouch(kMouseTouch);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
    }
}

// The picture takes the window's shape and size, so that a window made taller or wider is filled as a screen of that
// shape would be, rather than showing the first picture scaled into it.
void DesktopHost::FollowWindowSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(GlWindow(), &width, &height);
    ResizeScreen(width, height);
}

void DesktopHost::HandleFinger(const SDL_Event& event) {
    // A touchpad's fingers are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = WindowToScreen(Vec2(event.tfinger.x, event.tfinger.y) * WindowSize());
    const auto finger = m_touchOfFinger.find(event.tfinger.fingerId);
    if (finger == m_touchOfFinger.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        const int id = FreeTouchId();
        m_touchOfFinger[event.tfinger.fingerId] = id;
        input::PressTouch(id, position, RealTimeOf(event.tfinger.timestamp));
    } else if (event.type == SDL_FINGERUP) {
        input::ReleaseTouch(finger->second);
        m_touchOfFinger.erase(finger);
    } else {
        input::MoveTouch(finger->second, position);
    }
}

int DesktopHost::FreeTouchId() const {
    int id = m_mouseDown ? kMouseTouch + 1 : 0;
    while (std::any_of(m_touchOfFinger.begin(), m_touchOfFinger.end(), [&](auto& f) { return f.second == id; })) ++id;
    return id;
}

void DesktopHost::SetPaused(bool paused) {
    if (std::exchange(m_paused, paused) != paused) Notify("OnApplicationPause", paused);
}

}  // namespace engine
