#pragma once

#include <cstdint>

#include "event/scene_event_data.hpp"
#include "port/types.hpp"

// Records that the player's control keeps from frame to frame.
namespace kx {

class CCameraControl;
class CFuncPoint;
class CMapParts;
class CMapPiece;

/// How slippery ground carries the walking character on.
struct CCTRL_SLIP {
    int flag = 0;
    float slip_rate = 0.0f;  // the share of momentum carried into the next frame, 0 to 1
    Vec3 slip_vec;
    Vec3 old_vec;
    int prev_slip = 0;  // 1 while on slippery ground

    void Init() { *this = {.flag = flag, .old_vec = old_vec}; }
};

/// A climb that is under way.
struct LADDER_INFO {
    std::int8_t FixCameraFlag = 0;
    std::int8_t LadderMode = 0;  // LADDER_UP or LADDER_DOWN
    std::int16_t EndMode = 0;    // 10 when left at the foot, 11 at the head
    std::int16_t LadderStep = 0;
    Ref<CFuncPoint> FuncPoint;
    CSceneEventData EventData;
    Vec3 LdrPos, StdPos, LdrBottomPos, LdrTopPos, LdrTopWalk, LdrCamPos;
    Ref<CCameraControl> Camera;
    int LdrInputTime = 0;         // detections in a row that pushed into the point
    float LdrOldInputRot = 0.0f;  // the first push of the hold; only its sign counts
    float LdrEps = 0.0f;
    float LdrNext = 0.0f;  // the height at which this rung ends
    float LdrRot = 0.0f;
    float OldMtnRate = 0.0f;
    int LdrSound = 0, LdrBtmFoot = 0, LdrTopFoot = 0;
    std::int16_t SpMode = 0;  // 1: climbing down is refused
    std::int16_t CtrlNum = 0;
};

/// A part or piece that is hidden while the camera is near it, and the near distance to give it back.
struct NEAROBJ_OFF {
    Link<CMapParts> p_mapparts;
    Link<CMapPiece> p_mappiece;
    float near_dist = -1.0f;

    void Initialize() { *this = {}; }
};

}  // namespace kx
