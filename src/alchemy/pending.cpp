#include "engine/core/pending.hpp"
#include "alchemy/ctrl_alchemy_pot_mix.hpp"

namespace kx {

// clang-format off
void CtrlAlchemyPotFree::InitCommand() { KX_PENDING(); }
eAlchemyPotUIStatus CtrlAlchemyPotFree::UpdateCommand() { KX_PENDING(); return eAlchemyPotUIStatus::InitTop; }
// clang-format on

}  // namespace kx
