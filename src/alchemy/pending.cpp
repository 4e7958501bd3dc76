#include "engine/core/pending.hpp"
#include "alchemy/kx_renkin.hpp"

namespace kx {

// clang-format off
int kx_renkin::GetRecipeSaveDataElemNo(int) { KX_PENDING(); return -1; }
// clang-format on

}  // namespace kx
