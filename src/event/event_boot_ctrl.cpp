/*
 * Holds one armed trigger and tests it against the controlled character's position and the scene's
 * time. Check polls Fires, and a trigger that fires is cleared before its event number goes back
 * to the caller, so it fires once.
 */
#include "event/event_boot_ctrl.hpp"

#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"

namespace kx {

void CEventBootCtrl::Initialize() { *this = {}; }

int CEventBootCtrl::Arm(BOOT kind, int event, Vec3 origin, float distance) {
    Initialize();
    mCtrl = kind;
    mEventNo = event;
    mOrigin = origin;
    mDist = distance;
    return 1;
}

int CEventBootCtrl::EntryTimer(int event, float hour) {
    Arm(BOOT::BOOT_TIMER, event, {}, 0.0f);
    mBootTime = hour;
    return 1;
}

int CEventBootCtrl::Check(kxCScene& scene) {
    const auto hero = scene.GetControlChara();
    if (mEventNo < 0 || !hero || !Fires(hero->GetPosition(), scene.GetTime())) return -1;
    const int event = mEventNo;
    Initialize();
    return event;
}

bool CEventBootCtrl::Fires(Vec3 position, float time) {
    switch (mCtrl) {
        case BOOT::BOOT_DIST_FAR: return glm::distance(mOrigin, position) >= mDist;
        case BOOT::BOOT_DIST_NEAR: return glm::distance(mOrigin, position) < mDist;
        case BOOT::BOOT_DIST_RUN:
            // The new position becomes the origin of the next test, so this sums the path: 3 out
            // and 3 back count as 6.
            mRunDist += glm::distance(std::exchange(mOrigin, position), position);
            return mRunDist >= mDist;
        case BOOT::BOOT_TIMER: {
            const float before = std::exchange(mOldTime, time);
            // The first test only records the time, as mOldTime starts at -1. With mBootTime 6, a
            // step from 5.9 to 6.1 fires.
            return before >= 0.0f && before < mBootTime && mBootTime <= time;
        }
        case BOOT::BOOT_NONE: break;
    }
    return false;
}

}  // namespace kx
