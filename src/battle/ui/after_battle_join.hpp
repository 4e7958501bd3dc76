#pragma once

#include <string>

#include "battle/present/btl_mesmake_info.hpp"

namespace kx {

/// A battle extension text of the after-battle screens, with its tags filled from `info`; empty without the text.
std::u16string AfterBattleText(int textId, const BTL_MESMAKE_INFO& info);

}  // namespace kx
