#include "engine/core/pending.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"

namespace kx {

// clang-format off
void btl_playseqfunc::PlaySeSkip(CCharacter2&, std::string_view, int) { KX_PENDING(); }
// clang-format on

}  // namespace kx
