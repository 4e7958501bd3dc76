#pragma once

#include <cstdint>

/// The casino's games, while one owns the field loop's frame.
namespace kx::casino {

enum class CSL : int { NONE = 0, SLOT = 1, ROULETTE = 2, BINGO = 3 };

/// The set-up of a game, from the start values of the command that opens it.
struct CasinoGameInfo {
    std::int32_t m_slot_type = 0, m_bingo_type = 0;
};

/// Records the game to run and starts it. Always true.
bool InitCasinoGame(CSL casino, CasinoGameInfo info);

/// One frame of the game; 0 once it has ended.
int CasinoGameLoop();
void ExitCasinoGame();

}  // namespace kx::casino
