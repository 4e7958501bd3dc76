#include "engine/core/pending.hpp"
#include "text/lang/action_name.hpp"

namespace kx {

// clang-format off
void action_name::LoadActionNameEx(FileBytePtr) { KX_PENDING(); }
// clang-format on

}  // namespace kx
