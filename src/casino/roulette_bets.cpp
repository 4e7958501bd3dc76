/*
 * Keeps the roulette's bets as a plain list keyed by position and settles them against the number
 * drawn. Settle sets the lost marks that WinCoins reads, so it has to run first; the numbers a bet
 * covers are worked out from its position each time.
 */
#include "casino/roulette_bets.hpp"

#include <algorithm>

#include "casino/roulette_layout.hpp"
#include "engine/core/numbers.hpp"

namespace kx {

int RouletteBets::Find(Vec2 at) const {
    for (int i = 0; i < static_cast<int>(m_bets.size()); ++i) {
        const Vec2 d = m_bets[static_cast<std::size_t>(i)].at - at;
        // Compares squares: 2 units apart gives 4 and is the same spot, 1 across and 2 up gives 5
        // and is not.
        if (glm::dot(d, d) < kSameSpot) return i;
    }
    return -1;
}

int RouletteBets::SetBet(Vec2 at, int bet, int odds) {
    int index = Find(at);
    if (index < 0) {
        index = static_cast<int>(m_bets.size());
        m_bets.push_back({.at = at});
    }
    Bet& b = m_bets[static_cast<std::size_t>(index)];
    b.value = bet;
    b.odds = odds;
    return index;
}

void RouletteBets::Remove(int index) {
    if (engine::HasIndex(m_bets, index)) m_bets.erase(m_bets.begin() + index);
}

bool RouletteBets::Settle(int number) {
    bool anyLost = false;
    for (Bet& b : m_bets) {
        if (roulette_layout::Cover(b.at).Covers(number)) continue;
        b.lost = true;
        anyLost = true;
    }
    return anyLost;
}

bool RouletteBets::Covers(int number) const {
    return std::any_of(m_bets.begin(), m_bets.end(),
                       [&](const Bet& b) { return roulette_layout::Cover(b.at).Covers(number); });
}

long long RouletteBets::WinCoins() const {
    long long sum = 0;
    for (const Bet& b : m_bets) {
        // Widened before multiplying, so a large stake cannot overflow int.
        if (!b.lost) sum += static_cast<long long>(b.value) * b.odds;
    }
    return sum;
}

long long RouletteBets::Total() const {
    long long sum = 0;
    for (const Bet& b : m_bets) sum += b.value;
    return sum;
}

std::string_view CoinSpriteFor(int value) {
    if (value <= 0) return {};
    // 9 is green, 10 and 99 are blue, 100 is red.
    return value < 10 ? "_coinGreen" : value < 100 ? "_coinBlue" : "_coinRed";
}

}  // namespace kx
