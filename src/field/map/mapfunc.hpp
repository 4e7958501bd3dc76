#pragma once

#include "port/types.hpp"

/// What maps, their parts and their function points share. Times are hours of the day.
namespace kx::mapfunc {

/// From `start` up to `end`, which may pass midnight; the whole day if they are equal.
bool CheckTime(float now, float start, float end);
/// Wraps into 0..24.
float LimitTime(float time);
/// The shorter way round the clock, 0 to 12.
float SubTime(float t0, float t1);

/// On some axis, a value that moves by `add` has reached or passed its end.
bool CheckOver(Vec3 now, Vec3 add, Vec3 end);

}  // namespace kx::mapfunc
