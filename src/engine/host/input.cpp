/*
 * Queues what the host reports about touches and keys, then turns it into one steady picture per
 * frame. PressTouch, MoveTouch, ReleaseTouch and SetKey only append to the queue; BeginFrame alone
 * applies it, through Apply, so the queries give the same answers until the next BeginFrame or
 * Restart. An event that would hide an earlier change of the same touch or key stays queued for a
 * later frame. Mouse button 0 is read from touch 0, while buttons 1 and 2 pass through as keys.
 */
#include "engine/host/input.hpp"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/trace.hpp"

namespace engine::input {
namespace {

struct Event {
    enum class Type { Press, Move, Release, KeyDown, KeyUp } type;
    int id;
    Vec2 position;
    std::optional<float> realTime;
};

struct State {
    std::deque<Event> queue;
    std::vector<Touch> touches;
    std::set<Key> held;
    // Keys that went down or up in this frame. A key can do so once a frame, so `held` then tells
    // which way it went.
    std::set<Key> changed;
    bool multiTouch = true;
};

State& state() { return Immortal<State>(); }

// These two return false when the event must wait for the next frame.

bool ApplyKey(Key key, bool down) {
    State& s = state();
    // A repeat of the present state is used up before `changed` is looked at, so it neither waits
    // nor counts as a new press.
    if (s.held.contains(key) == down) return true;
    // A down and an up queued together take two frames: the down is applied now, and the up finds
    // the key in `changed` and waits.
    if (!s.changed.insert(key).second) return false;
    if (down) {
        s.held.insert(key);
    } else {
        s.held.erase(key);
    }
    return true;
}

bool ApplyTouch(const Event& event) {
    auto& touches = state().touches;
    const auto touch = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == event.id; });
    if (touch == touches.end()) {
        if (event.type == Event::Type::Press && (state().multiTouch || touches.empty())) {
            touches.push_back({.id = event.id, .position = event.position, .downAt = event.realTime});
        }
        // A move or release of an unlisted touch is dropped, as is a press refused while
        // multi-touch is off.
        return true;
    }
    // Began and Ended last a whole frame, so a new press with an ended touch's id waits until
    // BeginFrame has erased the old one.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    if (event.type == Event::Type::Release) {
        // A drag is seen before its release.
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = TouchPhase::Ended;
    } else if (event.position != touch->position) {
        // Moves within one frame add up: from x 10 to 13 and then to 15 gives a delta of 5.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

bool Apply(const Event& event) {
    const bool isKey = event.type == Event::Type::KeyDown || event.type == Event::Type::KeyUp;
    return isKey ? ApplyKey(static_cast<Key>(event.id), event.type == Event::Type::KeyDown) : ApplyTouch(event);
}

}  // namespace

// The span points into the live list, so it must not be kept past the next BeginFrame or Restart.
std::span<const Touch> Touches() { return state().touches; }
int TouchCount() { return static_cast<int>(state().touches.size()); }

bool IsKeyHeld(Key key) { return state().held.contains(key); }
bool WasKeyPressed(Key key) { return state().changed.contains(key) && IsKeyHeld(key); }
bool WasKeyReleased(Key key) { return state().changed.contains(key) && !IsKeyHeld(key); }

namespace {
// Buttons 1 and 2 travel as keys of their own, past every real key code.
constexpr int kFirstButtonKey = 0x10000;
constexpr int kMouseTouch = 0;

const Touch* MouseTouch() {
    const auto& touches = state().touches;
    const auto touch = std::find_if(touches.begin(), touches.end(), [](const Touch& t) { return t.id == kMouseTouch; });
    return touch == touches.end() ? nullptr : &*touch;
}
Key ButtonKey(int button) { return static_cast<Key>(kFirstButtonKey + button); }
bool IsSecondary(int button) { return button == 1 || button == 2; }
}  // namespace

bool IsMouseButtonHeld(int button) {
    if (button == 0) return MouseTouch() && MouseTouch()->phase != TouchPhase::Ended;
    return IsSecondary(button) && IsKeyHeld(ButtonKey(button));
}
bool WasMouseButtonPressed(int button) {
    if (button == 0) return MouseTouch() && MouseTouch()->phase == TouchPhase::Began;
    return IsSecondary(button) && WasKeyPressed(ButtonKey(button));
}
bool WasMouseButtonReleased(int button) {
    if (button == 0) return MouseTouch() && MouseTouch()->phase == TouchPhase::Ended;
    return IsSecondary(button) && WasKeyReleased(ButtonKey(button));
}
bool IsAnyKeyHeld() { return !state().held.empty() || !state().touches.empty(); }

void SetMouseButton(int button, bool held) {
    if (IsSecondary(button)) SetKey(ButtonKey(button), held);
}

bool IsMultiTouchEnabled() { return state().multiTouch; }
void SetMultiTouchEnabled(bool enabled) { state().multiTouch = enabled; }

void PressTouch(int id, Vec2 position, std::optional<float> realTime) {
    state().queue.push_back({Event::Type::Press, id, position, realTime});
}
void MoveTouch(int id, Vec2 position) { state().queue.push_back({Event::Type::Move, id, position}); }
void ReleaseTouch(int id) { state().queue.push_back({Event::Type::Release, id}); }

void SetKey(Key key, bool held) {
    state().queue.push_back({held ? Event::Type::KeyDown : Event::Type::KeyUp, static_cast<int>(key)});
}

void Restart() { state() = {}; }

namespace {

// Indexed by TouchPhase, so the order must follow the enum.
constexpr std::string_view kPhaseNames[] = {"began", "moved", "stationary", "ended"};

void TraceTouches() {
    if (!trace::On(trace::Channel::Touch)) return;
    const State& s = state();
    for (const Touch& touch : s.touches) {
        if (touch.phase == TouchPhase::Stationary) continue;
        trace::Line(trace::Channel::Touch, "touch {} {} at {:.0f},{:.0f}", touch.id,
                    kPhaseNames[static_cast<int>(touch.phase)], touch.position.x, touch.position.y);
    }
    if (!s.queue.empty()) trace::Line(trace::Channel::Touch, "{} events wait for a later frame", s.queue.size());
}

}  // namespace

void BeginFrame() {
    State& s = state();
    s.changed.clear();
    // Ended touches go before the phases are reset, since the reset would make them stationary and
    // keep them listed.
    std::erase_if(s.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : s.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }

    // A waiting event holds back the later ones of its own touch or key only.
    std::deque<Event> waiting;
    for (const Event& event : s.queue) {
        // With a move, a release and a move of one touch, the release waits, and the last move
        // must not be applied ahead of it.
        const bool behind = std::any_of(waiting.begin(), waiting.end(), [&](auto& e) { return e.id == event.id; });
        if (behind || !Apply(event)) waiting.push_back(event);
    }
    s.queue = std::move(waiting);
    TraceTouches();
}

}  // namespace engine::input
