#pragma once

#include <array>
#include <string>

#include "port/types.hpp"

namespace kx {

class CSceneObjSeq;
struct SEN_OBJ_SEQ;

/// The handler of one kind of step: 0 goes on to the next step in the same frame, anything else stays.
using SCRIPT_CHARAFUNC = int (*)(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos);

/// What the steps of an object sequence do.
namespace CSceneObjSeqFunc {

// clang-format off
enum SOBJSID : int {
    SOBJSID_NON_FUNC,
    SOBJSID_POS_DELAY, SOBJSID_SET_POS, SOBJSID_MOVE, SOBJSID_MOVE2,
    SOBJSID_INIT_PAS, SOBJSID_SET_PAS_FRM, SOBJSID_ADD_PAS, SOBJSID_START_PAS,
    SOBJSID_JUMP, SOBJSID_SET_EOH_FRAME_POS, SOBJSID_ADD_POS, SOBJSID_ATTACH_CAMERA,
    SOBJSID_ROT_DELAY, SOBJSID_SET_ROT, SOBJSID_ROTATION, SOBJSID_ROTATION2, SOBJSID_REFERENCE,
    SOBJSID_MOTION_DELAY, SOBJSID_SET_MOTION, SOBJSID_NEXT_MOTION, SOBJSID_MOTION_WAIT,
    SOBJSID_MOTION_TRG, SOBJSID_MOTION_TRG_WIAT, SOBJSID_SET_STEP, SOBJSID_SET_CHANGE_STEP,
    SOBJSID_RESET_MOTION, SOBJSID_SET_MOTION_NOW_TIME, SOBJSID_SET_MOTION_WAIT_TIME, SOBJSID_NORMAL_DRIVE,
    SOBJSID_TEX_ANIME_DELAY, SOBJSID_TEX_ANIME,
    SOBJSID_COLOR_DELAY, SOBJSID_SET_COLOR,
    SOBJSID_SCALE_DELAY, SOBJSID_SET_SCALE,
    SOBJSID_SE_DELAY, SOBJSID_SE_PLAY, SOBJSID_RESET_DA_POSITION, SOBJSID_SE_STOP,
    SOBJSID_MAX,
};
// clang-format on

/// A move through the air ends on its target, one over the ground keeps to the ground. Any other stops a frame short.
inline constexpr int CHRS_MOVE_TYPE_AIR = 0, CHRS_MOVE_TYPE_GRND = 1;

/// By step code.
extern const std::array<SCRIPT_CHARAFUNC, SOBJSID_MAX + 1> mFunc;

}  // namespace CSceneObjSeqFunc

/// One step of an object sequence. The writers of CSceneObjSeq show what each kind keeps in the fields.
struct SEN_OBJ_SEQ {
    CSceneObjSeqFunc::SOBJSID code = CSceneObjSeqFunc::SOBJSID_NON_FUNC;
    Vec3 vect{};
    Vec4 color{};
    float param = 0.0f;
    int iparam = 0;
    float param2 = 0.0f;
    int iparam2 = 0;
    float param3 = 0.0f;
    int iparam3 = 0;
    std::string name{};
    SEN_OBJ_SEQ* next = nullptr;

    /// Frees the record.
    void Initial() { *this = {}; }
};

}  // namespace kx
