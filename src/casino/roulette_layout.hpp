#pragma once

#include <array>

#include "port/types.hpp"

/// The roulette's betting board: its areas, the numbers that a coin laid at a point covers, the odds of that set and
/// the point where the coin comes to lie. Positions are in the board's own units, y up.
namespace kx::roulette_layout {

inline constexpr int NUMBER_NUM = 28;  // 0, and 1 to 27 in a grid of 3 columns and 9 rows
inline constexpr int kCellCount = 38;

/// A board rectangle by its centre and size.
struct Rect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};

inline constexpr Rect zeroRect{398.0f, 843.0f, 440.0f, 44.0f};
inline constexpr Rect numberRect{398.0f, 524.0f, 440.0f, 596.0f};
inline constexpr Rect rowRect{138.0f, 524.0f, 80.0f, 596.0f};
inline constexpr Rect columnRect{398.0f, 202.0f, 440.0f, 46.0f};
inline constexpr Rect oddsRect{58.0f, 524.0f, 80.0f, 596.0f};

/// The cells: 0 the zero strip, 1 to 27 the numbers, 28 to 30 the thirds, 31 to 33 the columns, 34 to 37 even, red,
/// black and odd.
const std::array<Rect, kCellCount>& tableRects();

/// Edges included.
bool isInsideRect(Vec2 point, Rect rect);
bool IsRed(int number);

/// What a coin at a point covers.
struct Coverage {
    std::array<bool, NUMBER_NUM> numbers{};
    /// Where the coin lies; outside the board the marker given to the test.
    Vec2 marker{};

    int Count() const;
    bool Covers(int number) const;
    bool valid() const { return Count() > 0; }
};

/// The numbers covered at (x, y). A point on a far edge of an area counts in its last cell.
Coverage Cover(Vec2 point, Vec2 lastMarker = {});
/// The payout factor of a set of that many numbers.
int OddsFor(int covered);

}  // namespace kx::roulette_layout
