#include "engine/core/pending.hpp"

#include "event/sequence/scene_cmr_seq.hpp"
#include "event/sequence/scene_obj_seq.hpp"

namespace kx {

// clang-format off
void CSceneCmrSeq::Initialize(std::span<SEN_CMR_SEQ>) { KX_PENDING(); }
void CSceneCmrSeq::SetEventObjectHandleMother(ScriptEventObjectHandleMother*) { KX_PENDING(); }
void CSceneCmrSeq::Play() { KX_PENDING(); }
bool CSceneCmrSeq::CheckEnd() const { KX_PENDING(); return true; }
void CSceneObjSeq::Initialize(std::span<SEN_OBJ_SEQ>) { KX_PENDING(); }
void CSceneObjSeq::SetEventObjectHandleMother(ScriptEventObjectHandleMother*) { KX_PENDING(); }
void CSceneObjSeq::Play() { KX_PENDING(); }
// clang-format on

}  // namespace kx
