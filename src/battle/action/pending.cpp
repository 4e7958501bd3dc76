#include "engine/core/pending.hpp"
#include "battle/action/btl_act.hpp"

namespace kx {

// clang-format off
void btl_act::LoadActionEffectData(const FileBytePtr&, mgCStack&) { KX_PENDING(); }
// clang-format on

}  // namespace kx
