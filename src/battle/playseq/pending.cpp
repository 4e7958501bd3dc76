#include "engine/core/pending.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"

namespace kx {

// clang-format off
void btl_playseqfunc::SET_CHARA_FADE(kxCScene&, int, bool, int) { KX_PENDING(); }
int btl_playseqfunc::BPS_EXT_CTRL_START(kxCScene&, const VIS_COMMAND_OBJ&, int, int, int) { KX_PENDING(); return 1; }
void btl_playseqfunc::PlaySeSkip(CCharacter2&, std::string_view, int) { KX_PENDING(); }
// clang-format on

}  // namespace kx
