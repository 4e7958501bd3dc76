#include "casino/roulette_bets.hpp"
#include "casino/roulette_layout.hpp"

namespace kx::test {
namespace {

using namespace roulette_layout;

std::vector<int> Covered(const Coverage& c) {
    std::vector<int> numbers;
    for (int n = 0; n < NUMBER_NUM; ++n) {
        if (c.Covers(n)) numbers.push_back(n);
    }
    return numbers;
}

std::vector<int> Range(int first, int last, int step = 1) {
    std::vector<int> numbers;
    for (int n = first; n <= last; n += step) numbers.push_back(n);
    return numbers;
}

TEST(RouletteBoard, CellsLieWhereTheBoardDrawsThem) {
    const auto& cells = tableRects();
    const struct {
        int cell;
        float x, y, w, h;
    } cases[] = {{0, 398.0f, 843.0f, 440.0f, 44.0f},    {1, 251.33f, 788.89f, 146.67f, 66.22f},
                 {14, 398.0f, 524.0f, 146.67f, 66.22f}, {27, 544.67f, 259.11f, 146.67f, 66.22f},
                 {28, 138.0f, 722.67f, 80.0f, 198.67f}, {30, 138.0f, 325.33f, 80.0f, 198.67f},
                 {33, 544.67f, 202.0f, 146.67f, 46.0f}, {34, 58.0f, 747.5f, 80.0f, 149.0f},
                 {37, 58.0f, 300.5f, 80.0f, 149.0f}};
    for (const auto& c : cases) {
        const roulette_layout::Rect& r = cells[static_cast<std::size_t>(c.cell)];
        EXPECT_NEAR(r.x, c.x, 0.01f) << c.cell;
        EXPECT_NEAR(r.y, c.y, 0.01f) << c.cell;
        EXPECT_NEAR(r.w, c.w, 0.01f) << c.cell;
        EXPECT_NEAR(r.h, c.h, 0.01f) << c.cell;
    }
    EXPECT_TRUE(IsRed(1) && IsRed(27) && !IsRed(2) && !IsRed(26) && !IsRed(0));
}

// The areas of the board, each with the numbers a coin there covers, the odds they pay and where the coin lies.
TEST(RouletteBoard, APositionCoversItsAreasNumbers) {
    const float cellW = 440.0f / 3.0f, cellH = 596.0f / 9.0f;
    const float leftOf14 = 398.0f - cellW / 2.0f, topOf5 = 722.67f + cellH / 2.0f, topOf2 = 788.89f + cellH / 2.0f;
    const struct {
        const char* what;
        Vec2 at;
        std::vector<int> numbers;
        int odds;
        Vec2 marker;
    } cases[] = {
        {"zero", {398.0f, 843.0f}, {0}, 28, {398.0f, 843.0f}},
        {"a single number", {398.0f, 524.0f}, {14}, 28, {398.0f, 524.0f}},
        {"a split", {leftOf14 + 0.1f * cellW, 524.0f}, {13, 14}, 14, {(251.33f + 398.0f) / 2.0f, 524.0f}},
        {"a corner", {leftOf14 + 5.0f, topOf5 - 5.0f}, {1, 2, 4, 5}, 7, {324.67f, 755.78f}},
        {"a top number with zero", {398.0f, topOf2 - 5.0f}, {0, 2}, 14, {398.0f, (788.89f + 843.0f) / 2.0f}},
        {"a street", {160.0f, 524.0f}, {13, 14, 15}, 8, {177.0f, 524.0f}},
        {"a six-line", {160.0f, 524.0f - cellH / 2.0f + 5.0f}, Range(13, 18), 5, {172.0f, 524.0f - cellH / 2.0f}},
        {"the top street with zero", {160.0f, 820.0f}, {0, 1, 2, 3}, 7, {171.0f, 821.0f}},
        {"a third", {110.0f, 800.0f}, Range(1, 9), 3, {136.0f, 722.67f}},
        {"a column", {398.0f, 202.0f}, Range(2, 26, 3), 3, {398.0f, 202.0f}},
        {"the evens", {58.0f, 800.0f}, Range(2, 26, 2), 2, {58.0f, 747.5f}},
        {"the reds", {58.0f, 598.5f}, {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27}, 2, {58.0f, 598.5f}},
        // The far edges count in their last cell: the grid's right edge is the right column alone, the outside
        // strip's bottom the odd numbers, the column strip's right end the right column.
        {"the grid's right edge", {618.0f, 700.0f}, {6, 9}, 14, {544.67f, 689.56f}},
        {"the outside strip's bottom", {58.0f, 226.0f}, Range(1, 27, 2), 2, {58.0f, 300.5f}},
        {"the column strip's right end", {618.0f, 202.0f}, Range(3, 27, 3), 3, {544.67f, 202.0f}},
        {"the grid's bottom corner", {618.0f, 226.0f}, {27}, 28, {544.67f, 259.11f}},
    };
    for (const auto& c : cases) {
        const Coverage coverage = Cover(c.at, {-1.0f, -1.0f});
        EXPECT_EQ(Covered(coverage), c.numbers) << c.what;
        EXPECT_EQ(OddsFor(coverage.Count()), c.odds) << c.what;
        EXPECT_NEAR(coverage.marker.x, c.marker.x, 0.02f) << c.what;
        EXPECT_NEAR(coverage.marker.y, c.marker.y, 0.02f) << c.what;
    }
}

TEST(RouletteBoard, OffTheBoardNothingIsCoveredAndTheMarkerStays) {
    const Coverage c = Cover({9999.0f, 9999.0f}, {250.0f, 790.0f});
    EXPECT_FALSE(c.valid());
    EXPECT_EQ(OddsFor(c.Count()), 0);
    EXPECT_EQ(c.marker, Vec2(250.0f, 790.0f));
}

// A split's marker lies on the edge between its cells, where the fraction across reads a whole cell or just short of
// one: both readings cover the same pair, so a bet laid there settles as it was placed.
TEST(RouletteBoard, ASplitOnItsEdgeReadsTheSameEitherSide) {
    const float edge = 178.0f + 440.0f / 3.0f;
    for (const float x : {edge, std::nextafter(edge, 0.0f), std::nextafter(edge, 1000.0f)})
        EXPECT_EQ(Covered(Cover({x, 524.0f})), (std::vector<int>{13, 14})) << x;
}

TEST(RouletteBets, ACoinsSpriteFollowsItsValue) {
    EXPECT_EQ(CoinSpriteFor(9), "_coinGreen");
    EXPECT_EQ(CoinSpriteFor(10), "_coinBlue");
    EXPECT_EQ(CoinSpriteFor(99), "_coinBlue");
    EXPECT_EQ(CoinSpriteFor(100), "_coinRed");
    EXPECT_EQ(CoinSpriteFor(0), "");
}

TEST(RouletteBets, ABetCloseToAnotherEditsIt) {
    RouletteBets bets;
    bets.SetBet({250.0f, 790.0f}, 50, 28);
    bets.SetBet({398.0f, 524.0f}, 5, 28);
    EXPECT_EQ(bets.SetBet({251.0f, 791.0f}, 20, 14), 0);
    ASSERT_EQ(bets.bets().size(), 2u);
    EXPECT_EQ(bets.bets()[0].value, 20);
    EXPECT_EQ(bets.bets()[0].odds, 14);
    EXPECT_EQ(bets.Total(), 25);
    EXPECT_EQ(bets.Find({253.0f, 790.0f}), -1) << "a squared distance of 9 is another spot";
    bets.Remove(0);
    bets.Remove(7);
    EXPECT_EQ(bets.bets().size(), 1u);
}

// The odds are those of the spot when the bet was laid; what a winning bet returns is its value times them.
TEST(RouletteBets, TheSettlementPaysTheBetsThatCoverTheNumber) {
    RouletteBets bets;
    EXPECT_EQ(bets.WinCoins(), 0);
    const Vec2 corner{398.0f - 440.0f / 6.0f + 5.0f, 722.67f + 596.0f / 18.0f - 5.0f};
    bets.SetBet(corner, 5, OddsFor(Cover(corner).Count()));
    bets.SetBet({398.0f, 524.0f}, 10, 28);
    bets.SetBet({58.0f, 800.0f}, 3, 2);
    EXPECT_TRUE(bets.Covers(14));
    EXPECT_TRUE(bets.Covers(1));
    EXPECT_FALSE(bets.Covers(0));
    EXPECT_TRUE(bets.Settle(1));
    EXPECT_EQ(bets.WinCoins(), 35) << "the corner's 5 at 7; the single and the evens lost";

    RouletteBets single;
    single.SetBet({398.0f, 524.0f}, 10, 28);
    EXPECT_FALSE(single.Settle(14));
    EXPECT_EQ(single.WinCoins(), 280);
    EXPECT_TRUE(single.Settle(0));
    EXPECT_EQ(single.WinCoins(), 0);
}

}  // namespace
}  // namespace kx::test
