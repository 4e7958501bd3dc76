#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "kxplay/player.hpp"

namespace kxplay {

/// A window game's run as its touch trace (KX_TRACE=touch or all) tells it: the pointer events at the frames that
/// got them, and each frame's time. A trace of a window game that wrote no line of its start or of its frames' times
/// is replayed at the frames' times that its lines' stamps tell, and with kxplay's own seed.
class Replay {
public:
    /// What the mouse did, at a point of the window, or a key.
    struct Pointer {
        enum class Kind { Down, Motion, Up, KeyDown, KeyUp } kind;
        int button = 1;  // SDL's: 1 left, 2 middle, 3 right; for a key, the engine's key
        Vec2 at;
        std::uint32_t sdlMs = 0;
    };

    /// Throws engine::Error when the file cannot be read.
    static Replay Load(const std::filesystem::path& file);
    /// The lines that are no trace lines, or trace lines of other kinds, are passed over.
    static Replay Parse(std::string_view text);

    /// Plays the run from the first frame up to the trace's frame `until` (its last line's without), each frame
    /// taking the time the trace gives it. Throws StepFailed when the game has stepped a frame already, or the screen
    /// is of another size than the trace's.
    void Play(Player& player, std::optional<int> until) const;

    /// How long frame `frame` (the first is 1) took in the window, in seconds.
    double FrameSeconds(int frame) const;
    /// The pointer events that the window took in before frame `frame + 1`.
    std::vector<Pointer> PointersBefore(int frame) const;
    int LastFrame() const { return m_lastFrame; }
    /// Whether the trace tells every frame's time, not only the stamps of its lines.
    bool HasFrameTimes() const { return m_framesTimed; }
    std::optional<std::int64_t> StartSecond() const { return m_startSecond; }

private:
    struct Stamp {
        int frame;
        double realTime;
    };
    struct Event {
        int frame;
        Pointer pointer;
    };

    void TakeLine(std::string_view line);
    void FillFromStamps();
    // The real time of the game's clock at which SDL stamped an event.
    float RealTimeOf(std::uint32_t sdlMs) const;
    Vec2 ScreenPoint(Vec2 windowPoint) const;

    std::vector<Stamp> m_stamps;
    std::vector<Event> m_events;
    std::vector<double> m_frameSeconds;  // [frame - 1], from the trace's frame times or its stamps
    std::vector<std::pair<int, double>> m_longFrames;
    std::optional<std::int64_t> m_startSecond;
    std::optional<Vec2> m_screen, m_window;
    std::optional<double> m_sdlAtZero;  // seconds of SDL's clock at the game's real time 0
    int m_lastFrame = 0;
    bool m_framesTimed = false;  // by the host's own lines
};

}  // namespace kxplay
