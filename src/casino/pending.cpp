#include "engine/core/pending.hpp"
#include "casino/casino.hpp"

namespace kx {

// clang-format off
int casino::CasinoGameLoop() { KX_PENDING(); return 0; }
void casino::ExitCasinoGame() { KX_PENDING(); }
// clang-format on

}  // namespace kx
