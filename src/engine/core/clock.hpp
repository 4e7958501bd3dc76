#pragma once

#include <cstdint>

/// Time as the host last told it. Nothing here reads the machine's clock, so every value stands still during a frame
/// and a headless run is repeatable.
namespace engine::clock {

struct Date {
    int year, month, day;  // month and day count from 1
    int hour, minute, second;
};

/// Begins a frame that comes `realSeconds` after the last. Called by the frame step.
void Advance(double realSeconds);

/// Scaled seconds since the last frame: the real interval, cut to the maximum, times the time scale.
float DeltaTime();
float RealDeltaTime();

/// Scaled seconds since start-up.
float Time();
double PreciseTime();

/// The PreciseTime at which a wait that begins now is over. Forgives rounding, so that 1/15 s is one such frame.
double TimeAfter(float seconds);

/// Real seconds since start-up.
float RealTime();

/// Frames begun since start-up.
int FrameCount();

float TimeScale();
void SetTimeScale(float scale);
void SetMaximumDeltaTime(float seconds);

/// Frames a second that the host aims at.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Sets the local date and time, as seconds since 1970-01-01 00:00. It runs on with real time.
void SetDate(std::int64_t localSeconds);
Date Now();

/// The local date and time in 100-nanosecond ticks since 0001-01-01 00:00.
std::int64_t NowTicks();

}  // namespace engine::clock
