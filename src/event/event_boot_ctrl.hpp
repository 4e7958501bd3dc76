#pragma once

#include "port/types.hpp"

namespace kx {

class kxCScene;

enum class BOOT : int { BOOT_NONE = -1, BOOT_DIST_FAR, BOOT_DIST_RUN, BOOT_TIMER, BOOT_DIST_NEAR };

/// The one trigger that a script can arm to start an event later. Arming replaces what was armed, and returns 1.
class CEventBootCtrl {
public:
    /// Disarms.
    void Initialize();

    /// Fires once the controlled character is at least `distance` from `origin`.
    int EntryDistFar(int event, Vec3 origin, float distance) {
        return Arm(BOOT::BOOT_DIST_FAR, event, origin, distance);
    }
    /// Fires once it is nearer than that.
    int EntryDistNear(int event, Vec3 origin, float distance) {
        return Arm(BOOT::BOOT_DIST_NEAR, event, origin, distance);
    }
    /// Fires once its path from `origin` is that long.
    int EntryDistRun(int event, Vec3 origin, float distance) {
        return Arm(BOOT::BOOT_DIST_RUN, event, origin, distance);
    }
    /// Fires when the time of day reaches `hour` from below.
    int EntryTimer(int event, float hour);

    /// The event's number if the trigger fires now, which disarms it; else -1.
    int Check(kxCScene& scene);

private:
    int Arm(BOOT kind, int event, Vec3 origin, float distance);
    bool Fires(Vec3 position, float time);

    BOOT mCtrl = BOOT::BOOT_NONE;
    int mEventNo = -1;
    Vec3 mOrigin;
    float mDist = 0.0f;
    float mRunDist = 0.0f;
    float mOldTime = -1.0f;  // negative before the first test
    float mBootTime = 0.0f;
};

}  // namespace kx
