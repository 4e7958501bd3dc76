/*
 * Moves map objects step by step towards a target from a fixed pool of slots. A caller takes a
 * slot from GetNotusedAnime and fills it in; the manager's Step then advances the slots, and one
 * becomes free again on arrival, at its time limit or when its object is null.
 */
#include "field/map/map_obj_anime_manager.hpp"

#include "field/map/map_parts.hpp"
#include "port/mg_calc.hpp"

namespace kx {
namespace {

using enum CMapObjectAnime::MAP_ANIME;

constexpr float kArrival = 0.01f;
constexpr int kFramesPerSecond = 30;
/// How long a watered plant waits before it grows.
constexpr int kJoroWait = 121;

/// The value after one step; the target itself once it is near enough.
Vec3 Approach(const CMapObjectAnime& anime, Vec3 now) {
    // Dividing what is left only ever shrinks it, so without this threshold a target might never
    // be met exactly.
    if (mg_calc::mgDistVector(now, anime.mNext) < kArrival) return anime.mNext;
    const auto wrap = [&](float value) {
        return anime.mAnimeType == MAP_ANIME_ROT_END ? mg_calc::mgAngleLimit(value) : value;
    };
    for (int axis = 0; axis < 3; ++axis) {
        // With 10 to go, `mSpeed` 4 and `mMaxSpeed` 2, the step is 2.5 cut to 2; with 4 to go it
        // is 1. The axes are limited separately, so the path need not be straight.
        float change = wrap(anime.mNext[axis] - now[axis]);
        if (anime.mSpeed != 0.0f) change /= anime.mSpeed;
        if (std::fabs(change) > anime.mMaxSpeed) change = wrap(change < 0.0f ? -anime.mMaxSpeed : anime.mMaxSpeed);
        now[axis] += change;
    }
    return now;
}

}  // namespace

void CMapObjectAnime::Step(int pause) {
    // Returning here also holds the time count, so a pause doesn't use up the time limit.
    if (pause == 1 && (mOption & kStopsOnPause) != 0) return;
    const auto release = [this] { mObject = nullptr, mAnimeType = MAP_ANIME_NON; };
    if (!mObject || mAnimeType == MAP_ANIME_NON) return release();

    const auto drive = [this](Vec3 now) {
        const Vec3 next = Approach(*this, now);
        if (mg_calc::mgDistVector(now, mNext) < kArrival) {
            mAnimeType = MAP_ANIME_NON;
            if (mParts) mParts->CreateBoundBox();
        }
        return next;
    };
    switch (mAnimeType) {
        case MAP_ANIME_ROT_END: mObject->SetRotation(drive(mObject->GetRotation())); break;
        case MAP_ANIME_MOVE: mObject->SetPosition(drive(mObject->GetPosition())); break;
        case MAP_ANIME_JORO:
            // The count rises only while `stop_flag` is 1, and the limit must outlast the wait: 4
            // seconds end at step 120, before any growth, while 5 seconds leave steps 122 to 150
            // for it.
            if (time_count < kJoroWait) break;
            mObject->Enable();
            [[fallthrough]];
        case MAP_ANIME_SCALE: mObject->SetScale(drive(mObject->GetScale())); break;
        default: return;
    }
    if (stop_flag == 1 && ++time_count >= mStopTime * kFramesPerSecond) release();
}

void CMapObjAnimeManager::Initialize() {
    pause = 0;
    for (CMapObjectAnime& each : anime) each.Initialize();
}

void CMapObjAnimeManager::Step() {
    for (CMapObjectAnime& each : anime) each.Step(pause);
}

CMapObjectAnime* CMapObjAnimeManager::GetNotusedAnime() {
    const auto found = std::ranges::find(anime.rbegin(), anime.rend(), MAP_ANIME_NON, &CMapObjectAnime::mAnimeType);
    if (found == anime.rend()) return nullptr;
    // The slot still counts as free until the caller sets `mAnimeType`; a second call before that
    // returns the same one.
    found->Initialize();
    return &*found;
}

}  // namespace kx
