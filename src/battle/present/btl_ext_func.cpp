#include "battle/present/btl_ext_func.hpp"

#include "battle/core/kx_battle.hpp"

namespace kx::btl_ext_func {

int GetBattleResult() { return static_cast<int>(kx_battle::btlMainInfo().battle_result); }

}  // namespace kx::btl_ext_func
