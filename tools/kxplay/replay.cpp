/*
 * Turns the text of a trace into a list of pointer and key events and a time for each frame, then
 * feeds both to a player frame by frame. Lines are parsed one by one, and only after the last are
 * frames without a time of their own filled in, since that needs the stamps on both sides of a
 * gap. Frames count from 1, while an event carries the number of the frame already made when it
 * came, so it is handed over before the next one. Playback leaves the parsed data unchanged but
 * sets the engine's shared clock, random seed and input.
 */
#include "kxplay/replay.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "engine/core/random.hpp"
#include "engine/host/device.hpp"
#include "engine/host/input.hpp"
#include "engine/host/screen.hpp"

namespace kxplay {
namespace {

namespace input = engine::input;
namespace screen = engine::screen;

// The numbers in `text` in their order, each a run of digits with perhaps a sign and a fraction.
std::vector<double> NumbersIn(std::string_view text) {
    std::vector<double> numbers;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        // A minus counts as a sign only with a digit right behind it, so a lone dash is skipped,
        // while `3-4` reads as 3 and -4.
        const bool starts =
            (c >= '0' && c <= '9') || (c == '-' && at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9');
        if (!starts) {
            ++at;
            continue;
        }
        double number = 0.0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        // A number that a double cannot hold ends the list early. What was read before it stays,
        // which is one reason why callers test the size before they index.
        if (error != std::errc{}) break;
        numbers.push_back(number);
        at = static_cast<std::size_t>(end - text.data());
    }
    return numbers;
}

// On a mismatch `text` stays whole, so several prefixes can be tried in turn on the same view.
bool Eat(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

Replay Replay::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw engine::Error("cannot read " + file.string());
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    return Parse(text);
}

Replay Replay::Parse(std::string_view text) {
    Replay replay;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // On a last line without a newline `end` is npos, and substr then yields all that is left.
        replay.TakeLine(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    replay.FillFromStamps();
    return replay;
}

// `trace F T CHANNEL: what`
void Replay::TakeLine(std::string_view line) {
    if (!Eat(line, "trace ")) return;
    const auto colon = line.find(": ");
    if (colon == std::string_view::npos) return;
    const std::vector<double> head = NumbersIn(line.substr(0, colon));
    if (head.size() < 2) return;
    const int frame = static_cast<int>(head[0]);
    // Only the first line of a frame leaves a stamp, so the stamps' frames strictly rise. Lines of
    // every channel count here, as any of them helps to time the frames; the channel matters only
    // from the check below on.
    if (m_stamps.empty() || m_stamps.back().frame < frame) m_stamps.push_back({frame, head[1]});
    m_lastFrame = std::max(m_lastFrame, frame);
    std::string_view what = line.substr(colon + 2);
    if (!line.substr(0, colon).ends_with(" touch")) return;
    const std::vector<double> numbers = NumbersIn(what);
    if (Eat(what, "the window game starts on local second ") && numbers.size() >= 7) {
        m_startSecond = static_cast<std::int64_t>(numbers[0]);
        m_screen = Vec2(numbers[1], numbers[2]);
        m_window = Vec2(numbers[3], numbers[4]);
        // SDL's milliseconds less the game's real time at the same moment: 5000 and 1.5 give 3.5
        // seconds.
        m_sdlAtZero = numbers[5] / 1000.0 - numbers[6];
    } else if (Eat(what, "frames ") && numbers.size() >= 3) {
        // `frames A to B took T... (D a second)`
        const int first = static_cast<int>(numbers[0]);
        m_framesTimed = true;
        const double perSecond = numbers.back();
        // The first two numbers are A and B and the last is D, so the ticks lie between. `frames 5
        // to 6 took 16 17 (1000 a second)` puts 0.016 at index 4, which is frame 5, and 0.017 at
        // index 5.
        for (std::size_t i = 2; i + 1 < numbers.size(); ++i) {
            const std::size_t index = static_cast<std::size_t>(first - 1) + i - 2;
            // NAN marks a frame whose time is not known yet; FillFromStamps looks for it.
            if (m_frameSeconds.size() <= index) m_frameSeconds.resize(index + 1, NAN);
            // The host's own conversion of its clock's ticks, so that the sums come out the same.
            m_frameSeconds[index] = numbers[i] / perSecond;
        }
    } else if (Eat(what, "a long frame: ") && !numbers.empty()) {
        // The time belongs to the frame after the one the line is stamped with.
        m_longFrames.emplace_back(frame + 1, numbers[0]);
    } else if (numbers.size() >= 3 && (what.starts_with("mouse down") || what.starts_with("mouse up"))) {
        const auto kind = what.starts_with("mouse down") ? Pointer::Kind::Down : Pointer::Kind::Up;
        // A line without a fourth number gets the SDL time 0, which means none in the code that
        // reads it.
        m_events.push_back({frame,
                            {kind, static_cast<int>(numbers[0]), Vec2(numbers[1], numbers[2]),
                             static_cast<std::uint32_t>(numbers.size() > 3 ? numbers[3] : 0)}});
    } else if (Eat(what, "key ")) {
        const bool escape = what.starts_with("escape");
        // The blank after the `s` keeps out other keys whose names merely begin with that letter.
        if (!escape && !what.starts_with("s ")) return;
        const auto kind = what.ends_with("down") ? Pointer::Kind::KeyDown : Pointer::Kind::KeyUp;
        const auto key = escape ? engine::input::Key::Escape : engine::input::Key::S;
        m_events.push_back({frame, {kind, static_cast<int>(key), Vec2(), 0}});
    } else if (numbers.size() >= 2 && what.starts_with("mouse motion")) {
        m_events.push_back({frame,
                            {Pointer::Kind::Motion, 1, Vec2(numbers[0], numbers[1]),
                             static_cast<std::uint32_t>(numbers.size() > 2 ? numbers[2] : 0)}});
    }
}

// Frames whose time the trace does not give share what its stamps tell: the real time from one stamped frame to the
// next, less the long frames' own times, evenly.
void Replay::FillFromStamps() {
    const std::size_t frames = static_cast<std::size_t>(m_lastFrame);
    if (m_frameSeconds.size() < frames) m_frameSeconds.resize(frames, NAN);
    const auto known = [&](int frame) { return !std::isnan(m_frameSeconds[static_cast<std::size_t>(frame - 1)]); };
    // The game's start serves as a stamp of frame 0 at time 0, so that the frames before the first
    // real stamp are timed too. A real stamp of frame 0 gives an empty stretch, which the loop
    // skips, and then takes over as the start of the next one.
    std::vector<Stamp> anchors{{0, 0.0}};
    anchors.insert(anchors.end(), m_stamps.begin(), m_stamps.end());
    for (std::size_t a = 1; a < anchors.size(); ++a) {
        const Stamp from = anchors[a - 1], to = anchors[a];
        if (to.frame <= from.frame) continue;
        double spare = to.realTime - from.realTime;
        int open = 0;
        for (int frame = from.frame + 1; frame <= to.frame; ++frame) {
            if (known(frame)) {
                spare -= m_frameSeconds[static_cast<std::size_t>(frame - 1)];
                continue;
            }
            const auto longFrame = std::find_if(m_longFrames.begin(), m_longFrames.end(),
                                                [&](const auto& entry) { return entry.first == frame; });
            if (longFrame != m_longFrames.end()) {
                m_frameSeconds[static_cast<std::size_t>(frame - 1)] = longFrame->second;
                spare -= longFrame->second;
            } else {
                ++open;
            }
        }
        if (open == 0) continue;
        // With frame 10 stamped 1.0, frame 14 stamped 1.2 and frame 12 known to take 0.1, the
        // other three share 0.1 evenly. When the known times use up the whole stretch, the plain
        // average, here 0.05, keeps the open frames from getting a time of zero or less.
        const double each = spare > 0.0 ? spare / open : (to.realTime - from.realTime) / (to.frame - from.frame);
        for (int frame = from.frame + 1; frame <= to.frame; ++frame) {
            if (!known(frame)) m_frameSeconds[static_cast<std::size_t>(frame - 1)] = each;
        }
    }
    if (m_sdlAtZero) return;
    // Without the host's word, SDL's clock is set against the game's by the events: SDL stamps an event as it takes it
    // from the system, which is mostly as the frame that reads it begins. The middle of their leads is taken, as a few
    // come in while a frame is still being made.
    std::vector<double> realTimes(frames + 1, 0.0);
    for (std::size_t frame = 1; frame <= frames; ++frame) {
        realTimes[frame] = realTimes[frame - 1] + FrameSeconds(static_cast<int>(frame));
    }
    std::vector<double> leads;
    for (const Event& event : m_events) {
        // An event of frame F is read by frame F + 1, so it is set against the sum of the times up
        // to and including that frame. The cap keeps the index inside `realTimes` for events of
        // the last frame.
        const auto next = static_cast<std::size_t>(std::min(event.frame + 1, m_lastFrame));
        if (event.pointer.sdlMs != 0) leads.push_back(event.pointer.sdlMs / 1000.0 - realTimes[next]);
    }
    if (leads.empty()) return;
    // Only the middle element has to be in its sorted place, so a full sort is not needed. For an
    // even count it is the upper of the two middle ones.
    std::nth_element(leads.begin(), leads.begin() + static_cast<std::ptrdiff_t>(leads.size() / 2), leads.end());
    m_sdlAtZero = leads[leads.size() / 2];
}

// Falls back to the engine's target rate for a frame out of range or without a known time, so
// playing past the end of the trace still gets a usable time.
double Replay::FrameSeconds(int frame) const {
    const auto index = static_cast<std::size_t>(frame - 1);
    if (frame < 1 || index >= m_frameSeconds.size() || std::isnan(m_frameSeconds[index]))
        return 1.0 / engine::clock::TargetFrameRate();
    return m_frameSeconds[index];
}

std::vector<Replay::Pointer> Replay::PointersBefore(int frame) const {
    std::vector<Pointer> pointers;
    for (const Event& event : m_events) {
        if (event.frame == frame) pointers.push_back(event.pointer);
    }
    return pointers;
}

float Replay::RealTimeOf(std::uint32_t sdlMs) const {
    return static_cast<float>(sdlMs / 1000.0 - m_sdlAtZero.value_or(0.0));
}

// As the window host puts its points on the screen: the screen's shape fitted into the window, the y axis turned up.
Vec2 Replay::ScreenPoint(Vec2 windowPoint) const {
    // With a screen of 1280x720 in a window of 1280x800 the scale is 1 and the corner (0, 40), so
    // the window point (640, 40) becomes (640, 720), the middle of the top edge. Without a window
    // size in the trace only the y axis is turned.
    const Vec2 screenSize(screen::Width(), screen::Height());
    const Vec2 window = m_window.value_or(screenSize);
    const Vec2 size = screenSize * std::min(window.x / screenSize.x, window.y / screenSize.y);
    const Vec2 corner = (window - size) * 0.5f;
    const Vec2 along = (windowPoint - corner) / size;
    return Vec2(along.x, 1.0f - along.y) * screenSize;
}

void Replay::Play(Player& player, std::optional<int> until) const {
    if (engine::clock::FrameCount() != 0) throw StepFailed("a replay begins before the first frame");
    if (m_screen && (m_screen->x != screen::Width() || m_screen->y != screen::Height())) {
        throw StepFailed(fmt::format("the trace was made at {}x{}: give kxplay --size {}x{}", m_screen->x, m_screen->y,
                                     m_screen->x, m_screen->y));
    }
    if (player.FramesUneven()) throw StepFailed("a replay takes its frames' times from the trace, not --uneven-frames");
    // The window's desktop has no dialogs of its own: the game asks in its window, as it did there.
    engine::device::facts().platformDialogs = false;
    if (m_startSecond) {
        engine::clock::SetDate(*m_startSecond);
        // The same second sets the date and, cut to 32 bits, the seed, so both must come from the
        // trace together for the random numbers to match the run.
        engine::Random::Shared().Seed(static_cast<std::uint32_t>(*m_startSecond));
    }
    // With `until` 3 the frames 1 to 3 are made, fed with the events of frames 0 to 2.
    const int last = until.value_or(m_lastFrame);
    bool mouseDown = false;
    std::size_t next = 0;
    for (int frame = 0; frame < last; ++frame) {
        for (; next < m_events.size() && m_events[next].frame <= frame; ++next) {
            const Pointer& pointer = m_events[next].pointer;
            // An event whose frame has already gone by, as from lines out of order, is dropped and
            // not played late.
            if (m_events[next].frame < frame) continue;
            const bool left = pointer.button == 1;
            switch (pointer.kind) {
                case Pointer::Kind::Down:
                    // SDL counts the middle button as 2 and the right as 3, while the right one
                    // goes to the engine as 1.
                    if (pointer.button == 2) input::SetMouseButton(2, true);
                    if (pointer.button == 3) input::SetMouseButton(1, true);
                    // The left button plays the one finger, touch 0. `mouseDown` keeps its calls
                    // paired: a second press while it is down is ignored, motion counts only while
                    // it is down, and a release without a press does nothing.
                    if (!left || mouseDown) break;
                    mouseDown = true;
                    input::PressTouch(0, ScreenPoint(pointer.at),
                                      pointer.sdlMs != 0 ? std::optional(RealTimeOf(pointer.sdlMs)) : std::nullopt);
                    break;
                case Pointer::Kind::Motion:
                    if (mouseDown) input::MoveTouch(0, ScreenPoint(pointer.at));
                    break;
                case Pointer::Kind::Up:
                    if (pointer.button == 2) input::SetMouseButton(2, false);
                    if (pointer.button == 3) input::SetMouseButton(1, false);
                    if (left && std::exchange(mouseDown, false)) input::ReleaseTouch(0);
                    break;
                case Pointer::Kind::KeyDown:
                case Pointer::Kind::KeyUp:
                    input::SetKey(static_cast<input::Key>(pointer.button), pointer.kind == Pointer::Kind::KeyDown);
                    break;
            }
        }
        // The time has to be set before the step that uses it. The loop counts frames already
        // made, hence the + 1.
        player.host().SetFrameSeconds(FrameSeconds(frame + 1));
        player.Step();
        // The window's picture goes up a moment after its frame begins, long before the next: a finger that comes
        // down between two frames sees the last.
        engine::clock::Presented(engine::clock::RealTime());
    }
    // Keeps the last replayed frame's time from staying on the host for steps that come after the
    // replay.
    player.host().SetFrameSeconds(0.0);
}

}  // namespace kxplay
