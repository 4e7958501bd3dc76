#include "engine/core/pending.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"

namespace kx {

// clang-format off
// The battle waits on these: a finished turn.
void CBtlPlaySeq::Start(kxCScene&, VIS_COMMAND_OBJ&) { KX_PENDING(); turn_exit = true; }
void CBtlPlaySeq::SetExitTurn(kxCScene&) { KX_PENDING(); turn_exit = true; }
void CBtlPlaySeq::StartTmpObjInfo(kxCScene&) { KX_PENDING(); }
void CBtlPlaySeq::DeleteTmpObj(kxCScene&, BTL_TMP_OBJ_INFO* inf) { KX_PENDING(); if (inf) InitTmpObj(*inf); }
void CBtlPlaySeq::DeleteTmpObjAll(kxCScene&) { KX_PENDING(); InitTmpObjAll(); }
void CBtlPlaySeq::ClearTmpObjStack(kxCScene&) { KX_PENDING(); }
void btl_playseqfunc::SET_CHARA_FADE(kxCScene&, int, bool, int) { KX_PENDING(); }
int btl_playseqfunc::BPS_EXT_CTRL_START(kxCScene&, const VIS_COMMAND_OBJ&, int, int, int) { KX_PENDING(); return 1; }
void btl_playseqfunc::PlaySeSkip(CCharacter2&, std::string_view, int) { KX_PENDING(); }
// clang-format on

}  // namespace kx
