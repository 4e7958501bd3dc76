#include "engine/core/pending.hpp"
#include "battle/action/btlitemdata.hpp"

namespace kx {

// clang-format off
void btlitemdata::LoadBtlItemFileBin(FileBytePtr) { KX_PENDING(); }
int btlitemdata::getItemBattleRange(int) { KX_PENDING(); return 0; }
// clang-format on

}  // namespace kx
