#pragma once

#include <cstdint>

/// The casino's games, while one owns the field loop's frame.
namespace kx::casino {

enum class CSL : int { NONE = 0, SLOT = 1, ROULETTE = 2, BINGO = 3 };
enum class STEP : int { None = 0, Game = 1, FadeOut = 2 };

// The smallest payouts that earn each fanfare.
inline constexpr int CASINO_FANFARE_BIG = 10000;
inline constexpr int CASINO_FANFARE_MIDDLE = 500;
inline constexpr int CASINO_FANFARE_SMALL = 1;

/// The set-up of a game, from the start values of the command that opens it.
struct CasinoGameInfo {
    std::int32_t m_slot_type = 0, m_bingo_type = 0;
};

/// A game runs.
bool IsRunCasinoGame();
/// Records the game to run and starts it, in place of one that runs already. Always true.
bool InitCasinoGame(CSL casino, CasinoGameInfo info);
/// One frame of the casino mode: once the game has asked to close, the screen fades out and the game ends. The game
/// that still runs, 0 (`NONE`) once it has ended.
int CasinoGameLoop();
/// Ends the game that runs and gives the field its camera back; nothing when none runs. Always false.
bool ExitCasinoGame();

/// The game that runs, `NONE` when none.
CSL CasinoGame();
CasinoGameInfo cinfo();
STEP Step();
/// The player leaves: the game's machine asks the casino mode to close.
void RequestClose();
bool Close();

// The coins that change hands in the game that runs, or ran last: the saved coins when it began, the sum of its bets
// and of its payouts. The saved count less the first, plus the bets, less the payouts is 0 while no coin is lost or
// made.
int StartCoins();
void AddBet(int coins);
void AddPayout(int coins);
long long Balance();

}  // namespace kx::casino
