#include "engine/core/pending.hpp"

#include "field/object/gimmick/find_item_control.hpp"

namespace kx {

// clang-format off
void CFindItemControl::Initialize() { KX_PENDING(); }
// clang-format on

}  // namespace kx
