#pragma once

#include <array>
#include <vector>

namespace kx {

/// The 5 × 5 bingo card: every number 1 to 24 once around a free centre, column c holding 5c + 1 to 5c + 5 (the
/// centre column 11 to 14), and its twelve lines, the five columns, the five rows and the two diagonals. Tile t lies in
/// column t / 5 and row t mod 5.
class BingoCard {
public:
    static constexpr int kTiles = 25, kCentre = 12, kLines = 12;

    /// A new card, each column shuffled by the casino's draws.
    void Init();
    /// Marks the tile of `number`; false when the card has no such number or it was marked already.
    bool Flip(int number);
    /// Completed lines.
    int GetBingoNum() const;
    /// Lines with at least four marks; `lit` gets the marked tiles of each, in line order, once each.
    int GetReachNum(std::vector<int>* lit = nullptr) const;

    int number(int tile) const { return m_numbers[static_cast<std::size_t>(tile)]; }
    bool hit(int tile) const { return m_hit[static_cast<std::size_t>(tile)]; }

private:
    int Hits(int line) const;

    std::array<int, kTiles> m_numbers{};
    std::array<bool, kTiles> m_hit{};
};

namespace bingo_rules {

inline constexpr int kDraws = 10;
inline constexpr int BET_SIZE = 5;
inline constexpr int PLAYABLE_COIN_MIN = 5;
/// The multiplier of a bingo by the draw that made it, the first at index 0.
inline constexpr int kPayout[kDraws] = {0, 0, 0, 400, 200, 100, 50, 25, 10, 5};

/// 100 for table type 0, 300 for type 1, 0 for any other.
int BetMax(int bingoType);
/// The bet times the completed lines times the draw's multiplier; 0 for a draw outside the ten.
long long Payout(int bet, int lines, int lotteryCnt);

/// Which of the card's buttons may be pressed for a bet.
struct Buttons {
    bool start, minus, plus;
};
Buttons ButtonsFor(int bet, int coins, int betMax);

}  // namespace bingo_rules

}  // namespace kx
