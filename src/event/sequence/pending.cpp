/*
 * Gives three CSceneObjSeq methods bodies that hold nothing but KX_PENDING, so none of their
 * arguments is used.
 */
#include "engine/core/pending.hpp"

#include "event/sequence/scene_obj_seq.hpp"

namespace kx {

// clang-format off
void CSceneObjSeq::Initialize(std::span<SEN_OBJ_SEQ>) { KX_PENDING(); }
void CSceneObjSeq::SetEventObjectHandleMother(ScriptEventObjectHandleMother*) { KX_PENDING(); }
void CSceneObjSeq::Play() { KX_PENDING(); }
// clang-format on

}  // namespace kx
