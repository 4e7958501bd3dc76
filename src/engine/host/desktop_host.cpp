#include "engine/host/desktop_host.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/host/device.hpp"
#include "engine/host/files.hpp"
#include "engine/host/gl_window.hpp"
#include "engine/host/input.hpp"
#include "engine/host/keyboard.hpp"
#include "engine/host/screen.hpp"
#include "engine/host/x11_box_placer.hpp"

namespace engine {
namespace {

constexpr int kMouseTouch = 0;
constexpr std::chrono::seconds kFactsInterval{5};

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

// The size of the question box as X11 draws it with two buttons and a line of text in one machine's fonts. Only a
// window manager's placing relies on it; with none, the box is placed from the size the server made it at.
constexpr Vec2 kQuestionBoxSize{390.0f, 150.0f};

Rect WindowRect(SDL_Window* window) {
    int x = 0, y = 0, width = 1, height = 1;
    WindowPosition(window, x, y);
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

// The display of the game's window, on the X11 driver alone; none elsewhere, where SDL places a box by its parent as
// it should.
std::optional<Rect> BoxDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    SDL_Rect display;
    if (!driver || std::string_view(driver) != "x11" ||
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(GlWindow()), 0), &display) != 0) {
        return std::nullopt;
    }
    return Rect{static_cast<float>(display.x), static_cast<float>(display.y), static_cast<float>(display.w),
                static_cast<float>(display.h)};
}

// The parent that puts the box over the game's window; none where there is no display of X11 to place it on, or SDL
// cannot make one, and the game's window is then the parent.
struct BoxParent {
    SDL_Window* window = nullptr;

    explicit BoxParent(const std::optional<Rect>& display) {
        if (!display) return;
        const Rect parent = QuestionBoxParent(QuestionBoxPlace(WindowRect(GlWindow()), *display, kQuestionBoxSize));
        window = SDL_CreateWindow("", ToInt(parent.x), ToInt(parent.y), ToInt(parent.width), ToInt(parent.height),
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    }
    ~BoxParent() {
        if (window) SDL_DestroyWindow(window);
    }
    BoxParent(const BoxParent&) = delete;
    BoxParent& operator=(const BoxParent&) = delete;

    SDL_Window* get() const { return window ? window : GlWindow(); }
};

// Blocks until the player has answered, on the thread that asks; the box's own failure when it cannot be shown.
QuestionBox::Result Show(const device::Question& question, SDL_Window* parent) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(device::Answer::Positive),
         question.positive.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(device::Answer::Negative),
         question.negative.c_str()},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 parent,
                                 question.title.c_str(),
                                 question.message.c_str(),
                                 question.negative.empty() ? 1 : 2,
                                 buttons,
                                 nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return {.failure = SDL_GetError()};
    return {.answer = pressed >= 0 ? static_cast<device::Answer>(pressed) : device::Answer::Cancel};
}

}  // namespace

Vec2 FittedWindowSize(Vec2 screenSize, Vec2 room) {
    const float scale = std::min({1.0f, room.x / screenSize.x, room.y / screenSize.y});
    return glm::max(glm::floor(screenSize * scale), Vec2(1.0f));
}

Rect QuestionBoxPlace(Rect window, Rect display, Vec2 box) {
    const auto keepIn = [](float start, float size, float low, float room) {
        return std::max(std::min(start, low + room - size), low);
    };
    const Vec2 centred = window.center() - box * 0.5f;
    return {keepIn(centred.x, box.x, display.x, display.width), keepIn(centred.y, box.y, display.y, display.height),
            box.x, box.y};
}

Rect QuestionBoxParent(Rect place) {
    // x = 2 * parent.x + (parent.width - box.width) / 2 and y = 2 * parent.y + (parent.height - box.height) / 3.
    return {place.x * 0.5f, place.y * 0.5f, place.width, place.height};
}

// The box runs on a thread of its own, so that the frames go on while the player reads it: the window is drawn again
// when it is uncovered or resized, and the game, whose question stays open until the answer, waits on it as it waits
// on a phone's. Its parent window is made and destroyed here, since SDL's windows belong to the main thread.
struct QuestionBox::Open {
    std::optional<Rect> display = BoxDisplay();
    BoxParent parent{display};
    std::optional<X11BoxPlacer> placer;
    std::future<Result> result;

    Open() {
        if (display) placer.emplace(parent.get(), WindowRect(GlWindow()), *display);
    }
};

QuestionBox::QuestionBox() = default;
QuestionBox::~QuestionBox() = default;

bool QuestionBox::IsOpen() const { return m_open != nullptr; }

void QuestionBox::Step() {
    if (m_open && m_open->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const Result result = m_open->result.get();
        m_open.reset();
        // A question dismissed while its box was up, or asked anew in its place, takes no answer from it.
        if (device::OpenQuestion() && device::QuestionNumber() == m_number) {
            if (result.answer) {
                device::GiveAnswer(*result.answer);
            } else {
                device::CannotShow(result.failure);
            }
        }
    }
    if (m_open || !device::OpenQuestion() || device::QuestionNumber() == m_number) return;
    m_number = device::QuestionNumber();
    auto open = std::make_unique<Open>();
    SDL_Window* parent = open->parent.get();
    open->result =
        std::async(std::launch::async, [question = *device::OpenQuestion(), parent] { return Show(question, parent); });
    m_open = std::move(open);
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
    clock::SetDate(LocalSeconds());
    Random::Shared().Seed(static_cast<std::uint32_t>(LocalSeconds()));
    RefreshFacts();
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
    m_box.Step();
    for (const std::string& address : device::TakeWebAddresses()) {
        if (!OpenInBrowser(address)) device::CannotOpen();
    }

    // A late frame moves the schedule instead of being made up for.
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(TargetInterval()));
    m_frameDue = std::max(m_frameDue + interval, Clock::now());
    std::this_thread::sleep_until(m_frameDue);

    if (m_quitAfterBox && !m_box.IsOpen()) device::Quit();
    SDL_Event event;
    while (m_paused && !device::IsQuitting() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) Handle(event);

    const Clock::time_point now = Clock::now();
    if (now >= m_factsDue) {
        RefreshFacts();
        m_factsDue = now + kFactsInterval;
    }
    return std::chrono::duration<double>(now - std::exchange(m_lastFrame, now)).count();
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
    glBindFramebuffer(GL_FRAMEBUFFER, screen::Framebuffer());
}

void DesktopHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Closed while the box is open, the window waits for its answer, as it did when the box held the loop.
            if (m_box.IsOpen()) {
                m_quitAfterBox = true;
            } else {
                device::Quit();
            }
            break;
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
            input::PressTouch(kMouseTouch, WindowToScreen({event.button.x, event.button.y}));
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
        input::PressTouch(id, position);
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
