#include "engine/core/pending.hpp"
#include "facility/item_info.hpp"

namespace kx {

// clang-format off
void nameShop::sItemInfo::Init() { KX_PENDING(); }
void nameShop::sItemInfo::Term() { KX_PENDING(); }
// clang-format on

}  // namespace kx
