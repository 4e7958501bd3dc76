#include "engine/core/pending.hpp"
#include "record/btl_savedata.hpp"

namespace kx {

// clang-format off
void btl_savedata::BtlScoreFlgChng(int) { KX_PENDING(); }
// clang-format on

}  // namespace kx
