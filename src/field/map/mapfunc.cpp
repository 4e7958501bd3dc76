/*
 * Clock arithmetic, light flicker, gated animations and the gathering of sound sources, shared by
 * the map code. SubTime builds on LimitTime, and the light weights and sound entries are worked
 * out afresh on each call. GetSeSrcVolPan takes fires first and sound points second, so when the
 * arrays run short it is the later sources that are dropped.
 */
#include "field/map/mapfunc.hpp"

#include "field/object/gimmick/func_point_mngr.hpp"
#include "field/object/gimmick/obj_anime.hpp"
#include "port/conversion.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::mapfunc {
namespace {

// Counting starts at 1, so an `anime` of 0, like any other unlisted value, gives a steady light of
// weight 1.
enum LightAnime { kRandom = 1, kPulse, kSaw };
/// How much of a fire's light flickers.
constexpr float kFlicker = 0.3f;
constexpr float kFireNear = 10.0f, kFireFar = 400.0f;
constexpr int kLineSource = 1;

// With a depth of 0.3, a draw of 0 gives 0.7 and a draw of 32767 gives 1.
float Flicker(float depth) { return 1.0f - depth + depth * static_cast<float>(Conversion::rand()) / 32767.0f; }

snd_mngr::VolPan Hear(const Mat4& matrix, const CFuncPoint& point, const CFuncSoundData& sound) {
    if (sound.type != kLineSource) {
        return snd_mngr::sndGetVolPan(engine::TransformPoint(matrix, point.GetFuncPos()), sound.near_dist,
                                      sound.far_dist);
    }
    // The two ends of a line source are stored in the point's own space, so they go through the
    // point's matrix first and then the map's.
    const Mat4 toWorld = matrix * point.GetLWMatrix();
    return snd_mngr::sndGetVolPan(engine::TransformPoint(toWorld, sound.param[0]),
                                  engine::TransformPoint(toWorld, sound.param[1]), sound.near_dist, sound.far_dist);
}

}  // namespace

bool CheckTime(float now, float start, float end) {
    // From 22 to 4, `start` is not below `end`, so 23 passes by `now >= start`, 3 passes by `now <
    // end`, and 12 fails both.
    return start < end ? start <= now && now < end : start == end || now >= start || now < end;
}

float LimitTime(float time) {
    const float rest = std::fmod(time, kHoursInDay);
    // fmod keeps the sign of its input: 25 gives 1, while -1 stays -1 and needs the added day to
    // become 23.
    return rest < 0.0f ? rest + kHoursInDay : rest;
}

float SubTime(float t0, float t1) {
    // For 1 and 23 the difference of -22 wraps to 2, and the smaller of 2 and 22 is 2. Swapping
    // the arguments gives the same.
    const float forward = LimitTime(t0 - t1);
    return std::min(forward, kHoursInDay - forward);
}

bool CheckOver(Vec3 now, Vec3 add, Vec3 end) {
    for (int axis = 0; axis < 3; ++axis) {
        // An axis with no movement is never over, so an `add` of zero returns false wherever `now`
        // stands.
        if ((add[axis] > 0.0f && now[axis] >= end[axis]) || (add[axis] < 0.0f && now[axis] <= end[axis])) return true;
    }
    return false;
}

float GetLightAnimeWeight(CFuncPoint& point, int counter) {
    if (point.type == FP_TYPE::FIRE || point.type == FP_TYPE::FLARE) return Flicker(kFlicker);
    const auto light = point.type == FP_TYPE::LIGHT ? point.light_data() : nullptr;
    if (!light) return 1.0f;
    if (light->anime == kRandom) return Flicker(light->anm_ratio);

    const int period = engine::ToInt(light->anm_time);
    // Guards the modulo and the division below, which a period of 0 would break.
    if (period <= 0) return 1.0f;
    const float phase = static_cast<float>(counter % period) / static_cast<float>(period);
    // With a ratio of 0.4 the weight starts at 0.8 and swings between 0.6 and 1. The saw below
    // starts at 1 and falls towards 0.6, then jumps back.
    if (light->anime == kPulse) return 1.0f - light->anm_ratio / 2.0f * (1.0f + std::sin(mg_calc::PI2 * phase));
    return light->anime == kSaw ? 1.0f - light->anm_ratio * phase : 1.0f;
}

void StepAnimations(std::span<const Ref<CObjAnime>> animations, const CFuncPointCheck& check, const CObjAnimeEnv* env) {
    for (const Ref<CObjAnime>& anime : animations) {
        if (anime->func && anime->func->Check(&check)) anime->Step(env);
    }
}

int GetSeSrcVolPan(const Mat4& matrix, CFuncPointMngr& points, const CFuncPointCheck& check, std::span<int> se_no,
                   std::span<float> vol, std::span<float> pan, int start) {
    int next = start;
    const auto enter = [&](int sound, snd_mngr::VolPan heard) {
        // A silent source takes no slot, so the entries stay contiguous. Only the length of
        // `se_no` is tested, which is why the three arrays must be equally long.
        if (heard.vol <= 0.0f || !engine::HasIndex(se_no, next)) return;
        se_no[next] = sound;
        engine::At(vol, next) = heard.vol;
        engine::At(pan, next++) = heard.pan;
    };
    for (const Ref<CFuncPoint>& point : points.Points(FP_TYPE::FIRE)) {
        const auto fire = point->fire_data();
        if (!point->work_flag() || !fire || fire->se_no < 1) continue;
        enter(fire->se_no,
              snd_mngr::sndGetVolPan(engine::TransformPoint(matrix, point->GetFuncPos()), kFireNear, kFireFar));
    }
    // Brings the sound points' flags up to date before the loop reads them. The fires above are
    // taken with the flags they already have.
    points.UpdateFlag(FP_TYPE::SOUND, &check);
    for (const Ref<CFuncPoint>& point : points.Points(FP_TYPE::SOUND)) {
        const auto sound = point->sound_data();
        if (point->work_flag() && sound) enter(sound->se_no, Hear(matrix, *point, *sound));
    }
    return next - start;
}

}  // namespace kx::mapfunc
