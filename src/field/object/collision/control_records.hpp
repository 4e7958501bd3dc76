#pragma once

#include <cstdint>

#include "event/scene_event_data.hpp"
#include "field/object/gimmick/func_point.hpp"

// Records that the player's control keeps from frame to frame.
namespace kx {

class CCameraControl;
class CMapParts;
class CMapPiece;

/// A slide over slippery ground.
struct CCTRL_SLIP {
    int flag = 0;
    float slip_rate = 0.0f;
    Vec3 slip_vec;
    Vec3 old_vec;
    int prev_slip = 0;

    void Init() { *this = {.flag = flag, .old_vec = old_vec}; }
};

/// A climb up or down a ladder.
struct LADDER_INFO {
    std::int8_t FixCameraFlag = 0;
    std::int8_t LadderMode = 0;
    std::int16_t EndMode = 0;
    std::int16_t LadderStep = 0;
    CFuncPoint FuncPoint;
    CSceneEventData EventData;
    Vec3 LdrPos, StdPos, LdrBottomPos, LdrTopPos, LdrTopWalk, LdrCamPos;
    Ref<CCameraControl> Camera;
    int LdrInputTime = 0;
    float LdrOldInputRot = 0.0f, LdrEps = 0.0f, LdrNext = 0.0f, LdrRot = 0.0f, OldMtnRate = 0.0f;
    int LdrSound = 0, LdrBtmFoot = 0, LdrTopFoot = 0;
    std::int16_t SpMode = 0, CtrlNum = 0;
};

/// A part or piece that is hidden while the camera is near it, and the near distance to give it back.
struct NEAROBJ_OFF {
    Link<CMapParts> p_mapparts;
    Link<CMapPiece> p_mappiece;
    float near_dist = -1.0f;

    void Initialize() { *this = {}; }
};

}  // namespace kx
