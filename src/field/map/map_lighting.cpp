/*
 * Works out a map's light for the current hour and writes it to the caller's set. GetLightInfo
 * takes a fixed set or a timed one; with smoothing on, it adds up the timed sets by the weights
 * from GetTimeLightingRatio and turns the first directional light towards the sun. The band
 * methods make an index of the hour, and the ratio methods make weights in which a band gives way
 * to its successor. The sun and flare ratios start from those weights and blank some bands.
 */
#include "field/map/map.hpp"
#include "field/map/mapfunc.hpp"
#include "port/mg_calc.hpp"

// A map's lighting by the time of day.
namespace kx {
namespace {

using mapfunc::kHoursInDay;

// The order is that of the day, so `(band + 1) % kBands` is the band that follows. changeBegins
// and the sets of a map with four bands are indexed by it, so it can't be changed alone.
enum Band { kDay, kEvening, kNight, kMorning, kBands };

/// Where the first of a map's own bands begins.
constexpr float kFirstBandHour = 9.0f;
constexpr Vec3 kMidnightSun{0.0f, -2900.0f, 1700.0f};
/// The light never comes from lower down than this.
constexpr float kLowestSun = 0.2f;

Vec4 ToNearestBytes(Vec4 color) { return glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f) / 255.0f; }

void AddShare(Color& sum, Color color, float share) { sum = Color::FromVector(sum.vector() + color.vector() * share); }

void AddShare(CMapLightingInfo& sum, const CMapLightingInfo& set, float share) {
    AddShare(sum.ambient, set.ambient, share);
    AddShare(sum.env_col, set.env_col, share);
    AddShare(sum.bg_color, set.bg_color, share);
    AddShare(sum.bg_color2, set.bg_color2, share);
    for (int i = 0; i < MG_DIRLIGHT_NUM; ++i) {
        sum.dirlight[i].dir += set.dirlight[i].dir * share;
        AddShare(sum.dirlight[i].color, set.dirlight[i].color, share);
    }
    // A set without fog adds nothing to the fog values, yet one set with fog is enough to switch
    // it on for the sum.
    if (!set.fog_flag) return;
    sum.fog_flag = true;
    mgFogParam& fog = sum.fog_param;
    fog.fogcolor = Color::FromVector(ToNearestBytes(fog.fogcolor.vector() + set.fog_param.fogcolor.vector() * share));
    fog.fog_near += set.fog_param.fog_near * share;
    fog.fog_far += set.fog_param.fog_far * share;
    fog.fog_min += set.fog_param.fog_min * share;
    fog.fog_max += set.fog_param.fog_max * share;
}

// A low sun is lifted and normalised again: (0.6, -0.8, 0) becomes (0.6, 0.2, 0) and then about
// (0.95, 0.32, 0), so its compass direction stays.
Vec3 SunDirection(Vec3 sun) {
    Vec3 direction = engine::Normalized(sun);
    if (direction.y >= kLowestSun) return direction;
    direction.y = kLowestSun;
    return engine::Normalized(direction);
}

}  // namespace

int CMap::GetNowTimeBand() const {
    const float hour = GetNowTime();
    if (hour < xmap::MORNING_TIME) return kNight;
    if (hour < xmap::NOON_TIME) return kMorning;
    if (hour < xmap::EVENING_TIME) return kDay;
    return hour < xmap::NIGHT_TIME ? kEvening : kNight;
}

int CMap::GetNowTimeLightBand() const {
    const int bands = MapInfo.light_time_num;
    if (bands < 2) return 0;
    if (bands == kBands) return GetNowTimeBand();
    // Equal bands count from kFirstBandHour. With three bands of 8 hours, 20:00 is 11 hours in,
    // and 11 / 8 gives band 1. The remainder keeps a quotient that reaches `bands` within range.
    const float sinceFirst = mapfunc::LimitTime(GetNowTime() - kFirstBandHour);
    return engine::ToInt(sinceFirst / (kHoursInDay / static_cast<float>(bands))) % bands;
}

void CMap::GetLightingRatio(std::span<float> ratio) const {
    const std::array changeBegins{xmap::NOON_EVENING_TIME(), xmap::EVENING_NIGHT_TIME(), xmap::NIGHT_MORING_TIME(),
                                  xmap::MORING_NOON_TIME()};
    const float hour = GetNowTime();
    const int band = GetNowTimeBand();
    // Night lies on both sides of midnight. Its change to morning belongs to the early hours, but
    // a late hour is also greater than the hour at which that change begins, so it is ruled out
    // here.
    const bool beforeMidnight = band == kNight && hour >= xmap::MORNING_TIME;
    const bool changing = hour > changeBegins[band] && !beforeMidnight;
    const float next = changing ? (hour - changeBegins[band]) / xmap::CHANGE_TIME : 0.0f;

    for (int i = 0; i < kBands; ++i) engine::At(ratio, i) = 0.0f;
    ratio[band] = 1.0f - next;
    ratio[(band + 1) % kBands] = next;
}

int CMap::GetTimeLightingRatio(std::span<float> ratio) const {
    const int bands = MapInfo.light_time_num;
    if (bands == kBands) return GetLightingRatio(ratio), bands;
    for (int i = 0; i < bands; ++i) engine::At(ratio, i) = 0.0f;
    if (bands < 2) return engine::At(ratio, 0) = 1.0f, bands;

    const int band = GetNowTimeLightBand();
    const float length = kHoursInDay / static_cast<float>(bands);
    const float hour = GetNowTime();
    float end = mapfunc::LimitTime(length * static_cast<float>(band) + kFirstBandHour) + length;
    if (end > kHoursInDay && hour < 1.0f) end -= kHoursInDay;
    const float left = end - hour;
    // The weight falls evenly over the last CHANGE_TIME of the band: with a quarter of it left,
    // this band has 0.25 and the next 0.75.
    ratio[band] = left < xmap::CHANGE_TIME ? left / xmap::CHANGE_TIME : 1.0f;
    ratio[(band + 1) % bands] = 1.0f - ratio[band];
    return bands;
}

void CMap::GetLightingSunRatio(std::span<float> ratio) const {
    GetLightingRatio(ratio);
    // The moon fades from three hours before morning, and the sky is empty for the last two.
    const float untilMorning = xmap::MORNING_TIME - GetNowTime();
    if (untilMorning > 0.0f && untilMorning < 2.0f) {
        ratio[kNight] = ratio[kMorning] = 0.0f;
    } else if (untilMorning > 0.0f && untilMorning < 3.0f) {
        ratio[kNight] = untilMorning - 2.0f;
    }
    // While the night has any weight, morning and evening get none, so the two are never shown
    // together with it.
    if (ratio[kNight] > 0.0f) ratio[kMorning] = ratio[kEvening] = 0.0f;
}

void CMap::GetLightingFlareRatio(std::span<float> ratio) const {
    GetLightingRatio(ratio);
    ratio[kNight] = 0.0f;
}

Vec3 CMap::GetSunPoint() const {
    // The angle is 0 at midnight and half a turn at noon, which takes the start point to (0, 2900,
    // 1700) before the map's north turns it.
    const float angle = mg_calc::mgAngleLimit(mg_calc::PI2 * GetNowTime() / kHoursInDay);
    return mg_calc::mgApplyMatrixW1(mg_calc::mgRotMatrixY(MapInfo.north) * mg_calc::mgRotMatrixZ(angle), kMidnightSun);
}

void CMap::GetLightInfo(CMapLightingInfo& light) const {
    const int bands = MapInfo.light_time_num;
    if (MapInfo.active_light >= bands || !MapInfo.time_enable) {
        if (const auto fixed = GetLightingInfo(MapInfo.active_light)) return light.CopyFrom(*fixed);
    }
    // Having the last timed set stands for having them all, as the sets below are used without a
    // check. Otherwise the caller's light is left as it was.
    if (!GetLightingInfo(bands - 1)) return;
    light.CopyFrom(*GetLightingInfo(GetNowTimeLightBand()));
    if (!MapInfo.time_smooth) return;

    std::array<float, xmap::MAX_TIME_LIGHT_NUM> ratio{};
    // The default red of -1 would be summed as if it were a colour, so the sum starts from kClear.
    CMapLightingInfo blend{.env_col = engine::kClear};
    for (int band = 0, count = GetTimeLightingRatio(ratio); band < count; ++band) {
        if (ratio[band] > 0.0f) AddShare(blend, *GetLightingInfo(band), ratio[band]);
    }
    // Weighted shares may add up to slightly off full, such as 0.999, so a near value is set to it
    // exactly.
    if (std::fabs(blend.ambient.a - kFullIntensity) < 0.01f) blend.ambient.a = kFullIntensity;
    for (int i = 0; i < MG_DIRLIGHT_NUM; ++i) {
        Vec3& direction = blend.dirlight[i].dir;
        // Opposite directions can cancel out to zero, which has no direction to normalise; the
        // current band's own is used then.
        direction = direction != Vec3() ? engine::Normalized(direction) : light.dirlight[i].dir;
    }
    blend.dirlight[0].dir = SunDirection(GetSunPoint());
    light = blend;
}

}  // namespace kx
