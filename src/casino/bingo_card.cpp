/*
 * Deals, marks and scores a bingo card, and holds the betting sums that go with it. Tiles are
 * numbered column by column, and numbers and marks share that index, so LineTiles is the one map
 * from a line to its tiles for Hits, GetBingoNum and GetReachNum. Init must run before Flip, since
 * it deals the numbers and marks the centre.
 */
#include "casino/bingo_card.hpp"

#include <algorithm>

#include "casino/casino_random.hpp"
#include "engine/core/numbers.hpp"

namespace kx {
namespace {

constexpr int kShuffles = 100;  // swaps in each column

// The tiles of line l: columns 0 to 4, rows 5 to 9, then the two diagonals.
std::array<int, 5> LineTiles(int line) {
    std::array<int, 5> tiles{};
    for (int i = 0; i < 5; ++i) {
        if (line < 5) {
            tiles[static_cast<std::size_t>(i)] = 5 * line + i;
        } else if (line < 10) {
            tiles[static_cast<std::size_t>(i)] = (line - 5) + 5 * i;
        } else {
            tiles[static_cast<std::size_t>(i)] = line == 10 ? 6 * i : 4 + 4 * i;
        }
    }
    return tiles;
}

}  // namespace

void BingoCard::Init() {
    for (int t = 0; t < kTiles; ++t) {
        // Tile 11 gets 12, the centre 0 and tile 13 gets 13, so the numbers close up around the
        // centre and each column keeps its own range.
        m_numbers[static_cast<std::size_t>(t)] = t < kCentre ? t + 1 : t == kCentre ? 0 : t;
        m_hit[static_cast<std::size_t>(t)] = t == kCentre;
    }
    for (int c = 0; c < 5; ++c) {
        for (int i = 0; i < kShuffles; ++i) {
            const int a = 5 * c + casino::Random().Int(0, 5), b = 5 * c + casino::Random().Int(0, 5);
            // Swaps that touch tile 12 are dropped, or the 0 would leave the centre while its mark
            // stayed there.
            if (a == kCentre || b == kCentre) continue;
            std::swap(m_numbers[static_cast<std::size_t>(a)], m_numbers[static_cast<std::size_t>(b)]);
        }
    }
}

bool BingoCard::Flip(int number) {
    const auto it = std::find(m_numbers.begin(), m_numbers.end(), number);
    if (it == m_numbers.end()) return false;
    bool& mark = m_hit[static_cast<std::size_t>(it - m_numbers.begin())];
    return !std::exchange(mark, true);
}

int BingoCard::Hits(int line) const {
    int hits = 0;
    for (const int t : LineTiles(line)) hits += m_hit[static_cast<std::size_t>(t)] ? 1 : 0;
    return hits;
}

int BingoCard::GetBingoNum() const {
    int lines = 0;
    for (int l = 0; l < kLines; ++l) lines += Hits(l) == 5 ? 1 : 0;
    return lines;
}

int BingoCard::GetReachNum(std::vector<int>* lit) const {
    int lines = 0;
    for (int l = 0; l < kLines; ++l) {
        if (Hits(l) < 4) continue;
        ++lines;
        if (!lit) continue;
        for (const int t : LineTiles(l)) {
            if (m_hit[static_cast<std::size_t>(t)] && std::find(lit->begin(), lit->end(), t) == lit->end())
                lit->push_back(t);
        }
    }
    return lines;
}

namespace bingo_rules {

int BetMax(int bingoType) { return bingoType == 0 ? 100 : bingoType == 1 ? 300 : 0; }

// lotteryCnt counts from 0: a bet of 10 with two lines on the fourth draw, index 3, pays 10 * 2 *
// 400 = 8000.
long long Payout(int bet, int lines, int lotteryCnt) {
    if (!engine::HasIndex(kPayout, lotteryCnt)) return 0;
    return static_cast<long long>(bet) * lines * kPayout[lotteryCnt];
}

Buttons ButtonsFor(int bet, int coins, int betMax) {
    return {.start = bet != 0, .minus = bet != 0, .plus = coins >= bet + BET_SIZE && betMax >= bet + BET_SIZE};
}

}  // namespace bingo_rules

}  // namespace kx
