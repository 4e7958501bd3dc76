#include "engine/core/pending.hpp"
#include "battle/playseq/btl_viscom.hpp"

namespace kx {

// clang-format off
void btl_viscom::CreateVisCommand(VIS_COMMAND&, brsCActionResult&, CREATE_VIS_INFO&, VIS_TECH_INFO*) { KX_PENDING(); }
// clang-format on

}  // namespace kx
