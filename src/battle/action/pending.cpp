#include "engine/core/pending.hpp"
#include "battle/action/btl_act.hpp"
#include "battle/action/btlitemdata.hpp"

namespace kx {

// clang-format off
void btlitemdata::LoadBtlItemFileBin(FileBytePtr) { KX_PENDING(); }
int btlitemdata::getItemBattleRange(int) { KX_PENDING(); return 0; }
void btl_act::LoadActionEffectData(const FileBytePtr&, mgCStack&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
