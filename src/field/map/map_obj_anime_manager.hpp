#pragma once

#include "port/frame/object_frame.hpp"

namespace kx {

/// Drives one map object towards a target value.
struct CMapObjectAnime {
    enum class MAP_ANIME {
        MAP_ANIME_NON,
        MAP_ANIME_ROT,
        MAP_ANIME_ROT_END,
        MAP_ANIME_MOVE,
        MAP_ANIME_SCALE,
        MAP_ANIME_JORO,
        MAP_ANIME_MAX
    };

    Link<CObjectFrame> mObject;
    MAP_ANIME mAnimeType = MAP_ANIME::MAP_ANIME_NON;
    Vec3 mNext;
    int mStopTime = 3;
    float mSpeed = -1.0f;
    float mMaxSpeed = 0.0f;
};

/// The pool of animations that turn, move and scale map objects.
class CMapObjAnimeManager {
public:
    void Initialize();
    /// Null when all are in use.
    CMapObjectAnime* GetNotusedAnime();
};

}  // namespace kx
