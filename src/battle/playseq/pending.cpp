#include "engine/core/pending.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_viscom.hpp"

namespace kx {

// clang-format off
void btl_viscom::CreateVisCommand(VIS_COMMAND&, brsCActionResult&, CREATE_VIS_INFO&, VIS_TECH_INFO*) { KX_PENDING(); }
// The battle waits on these: an empty sequencer, a finished turn.
void CBtlPlaySeq::Init() { KX_PENDING(); }
void CBtlPlaySeq::Start(kxCScene&, VIS_COMMAND_OBJ&) { KX_PENDING(); }
void CBtlPlaySeq::Run(kxCScene&) { KX_PENDING(); }
bool CBtlPlaySeq::IsEmpty() const { KX_PENDING(); return true; }
bool CBtlPlaySeq::IsExitTurn() const { KX_PENDING(); return true; }
void CBtlPlaySeq::InitSeqAll() { KX_PENDING(); }
void CBtlPlaySeq::InitFlagAll() { KX_PENDING(); }
void CBtlPlaySeq::ResetMesStack() { KX_PENDING(); }
int CBtlPlaySeq::SearchSeq(int) const { KX_PENDING(); return 0; }
void CBtlPlaySeq::DeleteTmpObjAll() { KX_PENDING(); }
void CBtlPlaySeq::Exit() { KX_PENDING(); }
void btl_playseqfunc::BPS_CTRL_START(int, int, int) { KX_PENDING(); }
void btl_playseqfunc::SET_CHARA_FADE(kxCScene&, int, bool, int) { KX_PENDING(); }
void btl_playseqfunc::SetWinMotion(kxCScene&) { KX_PENDING(); }
void btl_strm::InitBtlStream() { KX_PENDING(); }
void btl_strm::StepBtlStream() { KX_PENDING(); }
void btl_strm::SyncBtlStream() { KX_PENDING(); }
void btl_strm::CloseBtlStream() { KX_PENDING(); }
void btl_strm::DeleteBtlStream() { KX_PENDING(); }
void btl_strm::CloseVoiceStream(int) { KX_PENDING(); }
void btl_strm::ResetSoundOffsets() { KX_PENDING(); }
// clang-format on

}  // namespace kx
