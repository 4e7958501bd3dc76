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

/// The host's word that the picture of this frame is on the screen, at `realTime` in the scale of RealTime. A frame
/// whose host says nothing is taken to be on show as the next frame begins, which is also the latest any picture is.
void Presented(double realTime);
/// The last frame whose picture was on the screen at `realTime`: 0 before the first. What stood there is what a finger
/// that went down then was aimed at. Known for the last few seconds' frames; a time before those gives the frame before
/// the oldest known.
int FrameOnShowAt(float realTime);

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
