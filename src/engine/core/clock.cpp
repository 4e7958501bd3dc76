/*
 * Keeps the time of a run in one shared state, which Advance moves on by the interval it is given
 * and the readers merely report. A ring of recent frames holds when each picture went up, and
 * FrameOnShowAt searches it to tell what was visible at a given moment. The date is an offset
 * added to real time, so it needs no step of its own.
 */
#include "engine/core/clock.hpp"

#include "engine/core/clock_restart.hpp"

#include <array>
#include <chrono>

namespace engine::clock {
namespace {

// In scaled seconds: a wait of 1/15 s is already reached by a frame of 0.06666 s.
constexpr double kWaitTolerance = 1e-5;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
constexpr int kPresentsKept = 128;  // frames: over four seconds at the highest rate a game asks for

// Slots are reused every kPresentsKept frames, so the frame number tells whether a slot really
// speaks of the frame asked for.
struct Presentation {
    int frame = 0;
    float realTime = 0.0f;  // as RealTime reads it, so that a touch timed by a frame's start compares exactly
};

// These initial values are also what Restart goes back to.
struct State {
    double time = 0.0;
    double realTime = 0.0;
    // Local seconds since 1970 at the moment when realTime was 0.
    double dateAtStart = 0.0;
    float deltaTime = 0.0f;
    float realDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    int targetFrameRate = 15;
    // The latest at [frameCount % kPresentsKept]; frame 0 is the screen before the first picture.
    std::array<Presentation, kPresentsKept> presentations{};
};
constinit State state;

Presentation& PresentationOf(int frame) { return state.presentations[static_cast<std::size_t>(frame % kPresentsKept)]; }

}  // namespace

void Restart() { state = {}; }

void Advance(double realSeconds) {
    Presentation& last = PresentationOf(state.frameCount);
    const float begins = static_cast<float>(state.realTime + realSeconds);
    // Settles the frame now ending, so it must come before the count goes up. If the host reported
    // nothing, or a time later than this, the picture counts as shown when the next frame begins:
    // frame 5 at 2.0 s, followed 0.1 s later, gets 2.1.
    if (last.frame != state.frameCount || last.realTime > begins) last = {state.frameCount, begins};
    state.realDeltaTime = static_cast<float>(realSeconds);
    // Only scaled time is cut: after a hitch of 2 s at scale 0.5 and the default maximum, Time
    // gains 1/6 s while RealTime gains the full 2 s.
    state.deltaTime = std::min(state.realDeltaTime, state.maximumDeltaTime) * state.timeScale;
    state.realTime += realSeconds;
    state.time += state.deltaTime;
    ++state.frameCount;
}

float DeltaTime() { return state.deltaTime; }
float RealDeltaTime() { return state.realDeltaTime; }
float Time() { return static_cast<float>(state.time); }
double PreciseTime() { return state.time; }
double TimeAfter(float seconds) { return state.time + seconds - kWaitTolerance; }
float RealTime() { return static_cast<float>(state.realTime); }
int FrameCount() { return state.frameCount; }

void Presented(double realTime) { PresentationOf(state.frameCount) = {state.frameCount, static_cast<float>(realTime)}; }

int FrameOnShowAt(float realTime) {
    // Newest first: a frame still being made has no picture yet, and each picture goes up after the one before.
    int oldest = state.frameCount;
    // If frame 9 went up at 1.0 and frame 8 at 0.9, the answer for 0.95 is 8. Frame 0 is never
    // looked up, as the fallback below yields it.
    for (int frame = state.frameCount; frame > 0 && frame > state.frameCount - kPresentsKept; --frame) {
        const Presentation& shown = PresentationOf(frame);
        if (shown.frame != frame) continue;
        if (shown.realTime <= realTime) return frame;
        oldest = frame;
    }
    // At frame 300 with 128 known pictures, all later than the time asked for, the oldest is 173
    // and the answer 172.
    return std::max(oldest - 1, 0);
}
float TimeScale() { return state.timeScale; }
void SetTimeScale(float scale) { state.timeScale = std::max(0.0f, scale); }
void SetMaximumDeltaTime(float seconds) { state.maximumDeltaTime = seconds; }
int TargetFrameRate() { return state.targetFrameRate; }
void SetTargetFrameRate(int rate) { state.targetFrameRate = std::max(1, rate); }

// Set to 1000 when real time is 10, the offset is 990, and five seconds later the date reads 1005.
void SetDate(std::int64_t localSeconds) { state.dateAtStart = static_cast<double>(localSeconds) - state.realTime; }

Date Now() {
    using namespace std::chrono;
    const sys_seconds now{seconds(NowTicks() / kTicksPerSecond - kSecondsBefore1970)};
    // Rounding down, not towards zero, keeps the time of day positive before 1970: one second
    // earlier is 23:59:59 on 31 December 1969.
    const sys_days today = floor<days>(now);
    const year_month_day date(today);
    const hh_mm_ss time(now - today);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

std::int64_t NowTicks() {
    // The large offset is added as an integer, because near 6.4e17 doubles lie 128 ticks apart.
    return kSecondsBefore1970 * kTicksPerSecond + std::llround((state.dateAtStart + state.realTime) * kTicksPerSecond);
}

}  // namespace engine::clock
