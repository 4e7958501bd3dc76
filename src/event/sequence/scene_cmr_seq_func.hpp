#pragma once

#include <array>
#include <optional>
#include <string>

#include "port/types.hpp"

namespace kx {

class CSceneCmrSeq;
struct SEN_CMR_SEQ;

/// The handler of one kind of step; it returns one of the SRC_ results.
using SCRIPT_CAMERAFUNC = int (*)(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs);

/// What the steps of a camera sequence do.
namespace CSceneCmrSeqFunc {

// clang-format off
enum SCMRSID : int {
    SCMRSID_NON_FUNC,
    SCMRSID_PRDELAY, SCMRSID_SET_POS, SCMRSID_SET_REF, SCMRSID_MOVE, SCMRSID_MOVE2, SCMRSID_MOVE_REF, SCMRSID_MOVE_POS,
    SCMRSID_INIT_PAS, SCMRSID_SET_PAS_FRM, SCMRSID_ADD_PAS, SCMRSID_START_PAS,
    SCMRSID_PR_SLOW, SCMRSID_PR_KEEP, SCMRSID_PR_RETURN,
    SCMRSID_AHDDELAY, SCMRSID_SET_ANGLE, SCMRSID_SET_HEIGHT, SCMRSID_SET_DIST, SCMRSID_SET_AHD,
    SCMRSID_MOVE_AHD, SCMRSID_MOVE_AHD2, SCMRSID_SET_SYNC_OBJ, SCMRSID_RELEASE_SYNC_OBJ,
    SCMRSID_AHD_SLOWING, SCMRSID_AHD_KEEP, SCMRSID_AHD_RETURN,
    SCMRSID_FASE_DELAY, SCMRSID_FASE_INIT, SCMRSID_FASE_IN, SCMRSID_FASE_OUT,
    SCMRSID_QUAKE_DELAY, SCMRSID_QUAKE, SCMRSID_QUAKE2, SCMRSID_ANXIETY,
    SCMRSID_CHARA_DELAY, SCMRSID_CHARA_ATTACH,
    SCMRSID_MOVE_REF2, SCMRSID_MOVE_POS2,
    SCMRSID_MAX,
};
// clang-format on

enum : int {
    SRC_NEXT,      // the track goes on in the same frame
    SRC_SUSPEND,   // the step runs again in the next frame
    SRC_KEEP_RET,  // the track goes on behind its keep point
    SRC_MAX,
};

/// How the camera follows an object. Any other number counts as CMRSSCM_WORLD.
enum : int {
    CMRSSCM_WORLD,   // at a fixed angle
    CMRSSCM_LOCAL,   // turning with the object
    CMRSSCM_LOCAL2,  // turning with the node too
    CMRSSCM_CAMREF,  // staying in place
};

/// By step code.
extern const std::array<SCRIPT_CAMERAFUNC, SCMRSID_MAX + 1> mFunc;

}  // namespace CSceneCmrSeqFunc

/// One step of a camera sequence. The writers of CSceneCmrSeq show what each kind keeps in the fields.
struct SEN_CMR_SEQ {
    CSceneCmrSeqFunc::SCMRSID code = CSceneCmrSeqFunc::SCMRSID_NON_FUNC;
    Vec3 pos{}, refer{};
    float param = 0.0f;
    int iparam = 0;
    float param2 = 0.0f;
    int iparam2 = 0;
    float param3 = 0.0f;
    int iparam3 = 0;
    std::optional<std::string> name = "";
    SEN_CMR_SEQ* next = nullptr;

    /// Frees the record.
    void Initial() { *this = {}; }
};

}  // namespace kx
