#pragma once

#include <span>

#include "port/types.hpp"

namespace kx {
class CFuncPoint;
class CFuncPointMngr;
class CObjAnime;
struct CFuncPointCheck;
struct CObjAnimeEnv;
}  // namespace kx

/// What maps, their parts and their function points share. Times are hours of the day.
namespace kx::mapfunc {

inline constexpr int NUM = 64;
inline constexpr float kHoursInDay = 24.0f;

/// From `start` up to `end`, which may pass midnight; the whole day if they are equal.
bool CheckTime(float now, float start, float end);
/// Wraps into 0..24.
float LimitTime(float time);
/// The shorter way round the clock, 0 to 12.
float SubTime(float t0, float t1);

/// On some axis, a value that moves by `add` has reached or passed its end.
bool CheckOver(Vec3 now, Vec3 add, Vec3 end);

/// How bright a fire, flare or light is at that count of frames, 0 to 1.
float GetLightAnimeWeight(CFuncPoint& point, int counter);

/// Steps those whose point is on at this hour.
void StepAnimations(std::span<const Ref<CObjAnime>> animations, const CFuncPointCheck& check, const CObjAnimeEnv* env);

/// Enters the audible fires and sound points, placed by `matrix`, into three arrays of one length from `start` on.
/// Returns how many.
int GetSeSrcVolPan(const Mat4& matrix, CFuncPointMngr& points, const CFuncPointCheck& check, std::span<int> se_no,
                   std::span<float> vol, std::span<float> pan, int start);

}  // namespace kx::mapfunc
