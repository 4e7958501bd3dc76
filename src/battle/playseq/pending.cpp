#include "engine/core/pending.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_viscom.hpp"

namespace kx {

// clang-format off
void btl_viscom::CreateVisCommand(VIS_COMMAND&, brsCActionResult&, CREATE_VIS_INFO&, VIS_TECH_INFO*) { KX_PENDING(); }
// The battle waits on these: a finished turn.
void CBtlPlaySeq::Start(kxCScene&, VIS_COMMAND_OBJ&) { KX_PENDING(); turn_exit = true; }
void CBtlPlaySeq::SetExitTurn(kxCScene&) { KX_PENDING(); turn_exit = true; }
void CBtlPlaySeq::StartTmpObjInfo(kxCScene&) { KX_PENDING(); }
void CBtlPlaySeq::DeleteTmpObj(kxCScene&, BTL_TMP_OBJ_INFO* inf) { KX_PENDING(); if (inf) InitTmpObj(*inf); }
void CBtlPlaySeq::DeleteTmpObjAll(kxCScene&) { KX_PENDING(); InitTmpObjAll(); }
void CBtlPlaySeq::ClearTmpObjStack(kxCScene&) { KX_PENDING(); }
void btl_playseqfunc::BPS_CTRL_START(int, int, int) { KX_PENDING(); }
void btl_playseqfunc::SET_CHARA_FADE(kxCScene&, int, bool, int) { KX_PENDING(); }
void btl_playseqfunc::SetWinMotion(kxCScene&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
