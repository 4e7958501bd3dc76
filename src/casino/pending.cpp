#include "engine/core/pending.hpp"
#include "casino/casino.hpp"

namespace kx {

// clang-format off
bool casino::InitCasinoGame(CSL, CasinoGameInfo) { KX_PENDING(); return true; }
int casino::CasinoGameLoop() { KX_PENDING(); return 0; }
void casino::ExitCasinoGame() { KX_PENDING(); }
// clang-format on

}  // namespace kx
