#pragma once

#include <string_view>
#include <vector>

#include "port/types.hpp"

namespace kx {

/// The bets on the roulette's board, one a position, each with the coins on it and the odds of the area it covers,
/// fixed when it was placed or last edited; and their settlement after a spin.
class RouletteBets {
public:
    struct Bet {
        Vec2 at{};
        int value = 0, odds = 1;
        bool lost = false;  ///< it lost the last spin and flies off the board
    };
    /// Within this squared distance a bet edits the one already there.
    static constexpr float kSameSpot = 5.0f;

    /// The bet at that position, or -1.
    int Find(Vec2 at) const;
    /// Places a bet, or edits the one at that position, keeping its place in the list. The index of the bet.
    int SetBet(Vec2 at, int bet, int odds);
    /// Nothing for an index outside the list.
    void Remove(int index);
    void Reset() { m_bets.clear(); }

    /// Marks the bets that do not cover `number` as lost; true when any did not.
    bool Settle(int number);
    /// Some bet covers `number`.
    bool Covers(int number) const;
    /// What the bets that did not lose return, stake included: value times odds.
    long long WinCoins() const;
    long long Total() const;

    const std::vector<Bet>& bets() const { return m_bets; }

private:
    std::vector<Bet> m_bets;
};

/// The coin's sprite for the coins on it; empty for none.
std::string_view CoinSpriteFor(int value);

}  // namespace kx
