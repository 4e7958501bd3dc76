#pragma once

#include "port/types.hpp"

namespace kx {

class CMapParts;
class CObjectFrame;

/// Drives a part or a piece towards a rotation, a position or a scale, and frees itself there or when its time is up.
class CMapObjectAnime {
public:
    enum class MAP_ANIME : int {
        MAP_ANIME_NON,  // free
        MAP_ANIME_ROT,  // holds the slot and does nothing
        MAP_ANIME_ROT_END,
        MAP_ANIME_MOVE,
        MAP_ANIME_SCALE,
        MAP_ANIME_JORO,  // waits, then shows the object and scales it
        MAP_ANIME_MAX,
    };
    /// A bit of `mOption`.
    static constexpr int kStopsOnPause = 1;

    /// Keeps `mMaxSpeed`.
    void Initialize() { *this = {.mMaxSpeed = mMaxSpeed}; }
    void Step(int pause);

    Link<CObjectFrame> mObject;
    MAP_ANIME mAnimeType = MAP_ANIME::MAP_ANIME_NON;
    Vec3 mNext;
    /// The time limit in seconds, which holds while `stop_flag` is 1.
    int mStopTime = 3;
    /// A step covers what is left divided by `mSpeed`, but on no axis more than `mMaxSpeed`.
    float mSpeed = -1.0f;
    float mMaxSpeed = 0.0f;
    /// The part that the object belongs to.
    Link<CMapParts> mParts;
    int mOption = 0;
    int stop_flag = 1;
    int time_count = 0;
};

/// The pool of animations that turn, move and scale map objects.
class CMapObjAnimeManager {
public:
    static constexpr int MAPOBJ_ANIME_NUM = 12;

    void Initialize();
    void Step();
    void SetPause(int p) { pause = p; }
    bool GetPause() const { return pause == 1; }
    /// A free animation for the caller to fill in, or null.
    CMapObjectAnime* GetNotusedAnime();

    std::array<CMapObjectAnime, MAPOBJ_ANIME_NUM> anime;
    int pause = 0;
};

}  // namespace kx
