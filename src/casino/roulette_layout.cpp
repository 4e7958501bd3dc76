/*
 * Turns a point on the betting board into the set of numbers a coin there covers, and the size of
 * that set into a payout factor. Cover picks the area under the point, and that area's helper
 * flags the numbers and places the marker. The cell rectangles are built once, on the first call
 * of tableRects, and the helpers take marker positions from them, so the cell order in BuildCells
 * must match the index arithmetic in the helpers.
 */
#include "casino/roulette_layout.hpp"

#include <algorithm>

#include "engine/core/numbers.hpp"

namespace kx::roulette_layout {
namespace {

constexpr float kNear = 0.2f;  // of a cell: a point this close to an edge takes the neighbour too
constexpr float kZeroY = 843.0f;
constexpr Vec2 kTopStreetWithZero{177.0f, 821.0f};
constexpr float kGridLeft = 178.0f;
// Indexed by how many numbers are covered: 1 gives 28, 2 gives 14, 9 gives 3, and the empty set 0.
// Cover can yield 1, 2, 3, 4, 6, 9, 13 or 14 numbers; the last two lie past the end and take
// kManyOdds.
constexpr int kOdds[] = {0, 28, 14, 8, 7, 2, 5, 2, 2, 3};
constexpr int kManyOdds = 2;
constexpr int kRed[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27};

// Fractions across a rectangle from its left and from its top edge, both 0 to 1 inside it.
float U(Vec2 p, Rect r) { return (p.x - (r.x - r.w / 2.0f)) / r.w; }
float V(Vec2 p, Rect r) { return (r.y + r.h / 2.0f - p.y) / r.h; }
// The cell of `count` that a fraction falls in; the far edge itself belongs to the last cell.
int CellOf(float fraction, int count) {
    return std::clamp(engine::ToInt(fraction * static_cast<float>(count)), 0, count - 1);
}

Vec2 Centre(int cell) { return {tableRects()[cell].x, tableRects()[cell].y}; }

std::array<Rect, kCellCount> BuildCells() {
    std::array<Rect, kCellCount> cells{};
    cells[0] = zeroRect;
    const Rect& g = numberRect;
    for (int n = 1; n <= 27; ++n) {
        const int c = (n - 1) % 3, r = (n - 1) / 3;
        // Rows are counted downwards while y runs up, hence 4 - r: number 14 (c 1, r 4) sits at
        // the grid's centre, and number 1 four cell heights above it and one width to the left, at
        // about (251.3, 788.9).
        cells[n] = {g.x + static_cast<float>(c - 1) * g.w / 3.0f, g.y + static_cast<float>(4 - r) * g.h / 9.0f,
                    g.w / 3.0f, g.h / 9.0f};
    }
    for (int t = 0; t < 3; ++t)
        cells[28 + t] = {rowRect.x, rowRect.y + static_cast<float>(1 - t) * rowRect.h / 3.0f, rowRect.w,
                         rowRect.h / 3.0f};
    for (int c = 0; c < 3; ++c) {
        cells[31 + c] = {columnRect.x + static_cast<float>(c - 1) * columnRect.w / 3.0f, columnRect.y,
                         columnRect.w / 3.0f, columnRect.h};
    }
    constexpr float kQuarters[] = {1.5f, 0.5f, -0.5f, -1.5f};
    for (int q = 0; q < 4; ++q)
        cells[34 + q] = {oddsRect.x, oddsRect.y + kQuarters[q] * oddsRect.h / 4.0f, oddsRect.w, oddsRect.h / 4.0f};
    return cells;
}

// Flags a number; an index outside 0 to 27 is ignored.
void SetCheckedCoinBets(Coverage& out, int number) {
    if (number >= 0 && number < NUMBER_NUM) out.numbers[static_cast<std::size_t>(number)] = true;
}

// The mean of the centres of the covered cells, 0 left out.
Vec2 MeanCentre(const Coverage& out) {
    Vec2 sum{};
    int count = 0;
    for (int n = 1; n < NUMBER_NUM; ++n) {
        if (!out.Covers(n)) continue;
        sum += Centre(n);
        ++count;
    }
    return count ? sum / static_cast<float>(count) : sum;
}

void UpdateCoverageInZeroRect(Coverage& out) {
    SetCheckedCoinBets(out, 0);
    out.marker = {zeroRect.x, zeroRect.y};
}

// An edge takes two numbers and an inner corner four. At (330, 760), u gives column 1 with a about
// 0.04 and v gives row 0 with d about 0.94, so 2, 1, 5 and 4 are flagged and the marker lands on
// their shared corner.
void UpdateCoverageInNumberRect(Coverage& out, Vec2 p) {
    const float u = U(p, numberRect), v = V(p, numberRect);
    const int c = CellOf(u, 3), r = CellOf(v, 9);
    const float a = u * 3.0f - static_cast<float>(c), d = v * 9.0f - static_cast<float>(r);
    const int k = c + 3 * r;  // the cell holds number k + 1
    const bool left = a < kNear && c > 0, right = a > 1.0f - kNear && c < 2;
    const auto line = [&](int middle) {
        SetCheckedCoinBets(out, middle);
        if (left) SetCheckedCoinBets(out, middle - 1);
        if (right) SetCheckedCoinBets(out, middle + 1);
    };
    if (d < kNear && r > 0) line(k - 2);
    line(k + 1);
    if (d > 1.0f - kNear && r <= 7) line(k + 4);
    out.marker = MeanCentre(out);
    // The top edge of the grid borders on the zero strip, so 0 joins the bet. MeanCentre leaves 0
    // out, which is why the marker is moved halfway towards the strip by hand.
    if (r == 0 && d < kNear) {
        SetCheckedCoinBets(out, 0);
        out.marker.y = (out.marker.y + kZeroY) / 2.0f;
    }
}

void UpdateCoverageInRowRect(Coverage& out, Vec2 p) {
    const float v = V(p, rowRect);
    // The strip holds two kinds of bet: its left half takes nine numbers at once, its right half a
    // row of three, or two rows near their common edge.
    if (p.x < rowRect.x) {
        const int t = CellOf(v, 3);
        for (int n = 9 * t + 1; n <= 9 * t + 9; ++n) SetCheckedCoinBets(out, n);
        out.marker = Centre(28 + t) - Vec2(2.0f, 0.0f);
        return;
    }
    const int r = CellOf(v, 9);
    const float d = v * 9.0f - static_cast<float>(r);
    const auto street = [&](int row) {
        for (int n = 3 * row + 1; n <= 3 * row + 3; ++n) SetCheckedCoinBets(out, n);
    };
    street(r);
    const bool withZero = d < kNear && r == 0;
    if (withZero) SetCheckedCoinBets(out, 0);
    if (d < kNear && r > 0) street(r - 1);
    if (d > 1.0f - kNear && r <= 7) street(r + 1);
    out.marker = withZero ? kTopStreetWithZero : Vec2(kGridLeft, MeanCentre(out).y);
    // Count has to be read after the last street is flagged: 3 means a single row, with the marker
    // at x 177, while a row with 0 or a pair of rows moves it further left, to 171 or 172.
    out.marker.x -= out.Count() == 3 ? 1.0f : 6.0f;
}

void UpdateCoverageInColumnRect(Coverage& out, Vec2 p) {
    const int c = CellOf(U(p, columnRect), 3);
    for (int n = c + 1; n <= 27; n += 3) SetCheckedCoinBets(out, n);
    out.marker = Centre(31 + c);
}

void UpdateCoverageInOddsRect(Coverage& out, Vec2 p) {
    const int q = CellOf(V(p, oddsRect), 4);
    for (int n = 1; n <= 27; ++n) {
        // 0 would pass both the even and the not-red test; because the loop starts at 1, it
        // belongs to none of these four bets.
        const bool take = q == 0 ? n % 2 == 0 : q == 1 ? IsRed(n) : q == 2 ? !IsRed(n) : n % 2 == 1;
        if (take) SetCheckedCoinBets(out, n);
    }
    out.marker = Centre(34 + q);
}

}  // namespace

const std::array<Rect, kCellCount>& tableRects() {
    static const std::array<Rect, kCellCount> cells = BuildCells();
    return cells;
}

bool isInsideRect(Vec2 p, Rect r) {
    return p.x >= r.x - r.w / 2.0f && p.x <= r.x + r.w / 2.0f && p.y >= r.y - r.h / 2.0f && p.y <= r.y + r.h / 2.0f;
}

bool IsRed(int number) { return std::find(std::begin(kRed), std::end(kRed), number) != std::end(kRed); }

int Coverage::Count() const { return static_cast<int>(std::count(numbers.begin(), numbers.end(), true)); }
bool Coverage::Covers(int number) const {
    return number >= 0 && number < NUMBER_NUM && numbers[static_cast<std::size_t>(number)];
}

Coverage Cover(Vec2 p, Vec2 lastMarker) {
    Coverage out;
    out.marker = lastMarker;
    // Edges count as inside, so where areas touch or overlap this order decides: at x = 178 the
    // row strip wins over the grid, and between y 821 and 822 the zero strip does.
    if (isInsideRect(p, zeroRect)) {
        UpdateCoverageInZeroRect(out);
    } else if (isInsideRect(p, rowRect)) {
        UpdateCoverageInRowRect(out, p);
    } else if (isInsideRect(p, columnRect)) {
        UpdateCoverageInColumnRect(out, p);
    } else if (isInsideRect(p, oddsRect)) {
        UpdateCoverageInOddsRect(out, p);
    } else if (isInsideRect(p, numberRect)) {
        UpdateCoverageInNumberRect(out, p);
    }
    return out;
}

int OddsFor(int covered) {
    if (covered < 0) return 0;
    return covered < static_cast<int>(std::size(kOdds)) ? kOdds[covered] : kManyOdds;
}

}  // namespace kx::roulette_layout
