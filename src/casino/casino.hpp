#pragma once

/// The casino's games, while one owns the field loop's frame.
namespace kx::casino {

/// One frame of the game; 0 once it has ended.
int CasinoGameLoop();
void ExitCasinoGame();

}  // namespace kx::casino
