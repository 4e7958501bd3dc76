/*
 * Pins down the arithmetic of the slot machine, the bingo card and the bet display by calling
 * their rules directly, without a field or a running game. Where a result depends on chance, a
 * scripted source is pinned before the reels or the card draw, so the outcome is known in advance.
 * Reels and drums move only through their step calls, so those tests advance them frame by frame,
 * with a limit on the loops that wait for a stop. The last test loads a scene and compares the
 * display's drums with the digits they should show.
 */
#include "casino/bingo_card.hpp"
#include "casino/coin_counter.hpp"
#include "casino/coin_drums.hpp"
#include "casino/scripted_random.hpp"
#include "casino/slot_reel.hpp"
#include "casino/slot_rules.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

// Slot machine.

TEST(SlotRules, TheMachineTypesBetTheirCoinsAndWearTheirSkins) {
    EXPECT_EQ(slot_rules::TypeOf(0).coinsPerLine, 1);
    EXPECT_EQ(slot_rules::TypeOf(12).coinsPerLine, 100);
    EXPECT_EQ(slot_rules::TypeOf(12).skin, 4);
    for (const int type : {13, 15}) {
        EXPECT_EQ(slot_rules::TypeOf(type).coinsPerLine, 10);
        EXPECT_EQ(slot_rules::TypeOf(type).skin, 2);
    }
    EXPECT_EQ(slot_rules::TypeOf(14).skin, 3);
}

// A type from the event outside the sixteen would read past the tables: type 0 is played, and said so.
TEST(SlotRules, AnUnknownTypePlaysTypeZero) {
    // The values lie just below the range 0 to 15, just above it and far above it.
    for (const int type : {-1, 16, 1000}) {
        EXPECT_EQ(slot_rules::CheckedType(type), 0);
        EXPECT_THAT(TakeErrorText(), testing::HasSubstr("no machine type"));
        EXPECT_EQ(slot_rules::Picture(type, 0, 0), slot_rules::Picture(0, 0, 0));
        // Drops whatever the Picture calls reported, so that the next type's check cannot pass on
        // an old report.
        TakeErrorText();
    }
}

// Lines count from the centre: index 0 is the centre line and index 1 the upper one. With one coin
// a line, three 2s pay 20 and the pair of 1s adds 5, hence 25 for both and 20 for the centre
// alone. With ten coins a line, the sevens pay 10'000 and the 6s add 5'000 once the second line is
// bet on.
TEST(SlotRules, ALinePaysItsBetTimesThePicturesFactor) {
    const int five[5] = {1, 1, 1, 1, 1}, tens[5] = {10, 10, 10, 10, 10};
    const struct {
        const char* what;
        int type;
        std::array<int, 3> stops;
        const int* bets;
        int lines, payout, fanfare;
    } cases[] = {
        // Three 2s on the centre line, two 1s on the upper line.
        {"a three and a pair", 0, {2, 14, 2}, five, 5, 25, 3},
        {"the same on the centre line alone", 0, {2, 14, 2}, five, 1, 20, 3},
        {"nothing", 0, {3, 3, 3}, five, 5, 0, 0},
        // Face 20 of each reel is the seven, face 0 the 6.
        {"three sevens on the centre line", 0, {20, 20, 20}, tens, 1, 10'000, 1},
        {"and three 6s above them", 0, {20, 20, 20}, tens, 2, 15'000, 1},
    };
    for (const auto& c : cases) {
        const auto win = slot_rules::FindWinners(c.type, c.stops, std::span<const int, 5>(c.bets, 5), c.lines);
        EXPECT_EQ(win.payout, c.payout) << c.what;
        EXPECT_EQ(win.fanfare, c.fanfare) << c.what;
    }
    const auto win = slot_rules::FindWinners(0, {2, 14, 2}, std::span<const int, 5>(five, 5), 5);
    EXPECT_TRUE(win.lineLamps[0] && win.lineLamps[1] && !win.lineLamps[2]);
    // The fruit lamps follow the kind of win, not the picture's number: 2 is lit by three 2s and 0
    // by the pair of 1s, while 1 belongs to three 1s.
    EXPECT_TRUE(win.fruitLamps[2] && win.fruitLamps[0] && !win.fruitLamps[1]);
}

// Three 1s pay as three of a kind, 10 a coin, and not as the pair of 1s.
TEST(SlotRules, ThreeOnesAreThreeOfAKind) {
    int stops[3] = {-1, -1, -1};
    // Finds the first face showing a 1 on each reel, so the test does not depend on where the
    // strips carry it. The -1 marks a reel whose face is not found yet.
    for (int reel = 0; reel < 3; ++reel) {
        for (int face = 0; face < 21 && stops[reel] < 0; ++face) {
            if (slot_rules::Picture(0, reel, face) == 1) stops[reel] = face;
        }
    }
    // Three coins on the centre line at 10 a coin give 30; paid as a pair, at 5 a coin, they would
    // give 15.
    const int bets[5] = {3, 0, 0, 0, 0};
    const auto win = slot_rules::FindWinners(0, {stops[0], stops[1], stops[2]}, std::span<const int, 5>(bets, 5), 1);
    EXPECT_EQ(win.payout, 30);
    EXPECT_TRUE(win.fruitLamps[1]);
    EXPECT_FALSE(win.fruitLamps[0]);
}

// The arguments are the lines of the last game, the coins held and the coins per line. Only whole
// lines count: 35 coins at 10 a line pay for 3 of the 4, and 9 coins pay for none.
TEST(SlotRules, ANewGameRepeatsTheLinesTheCoinsPay) {
    EXPECT_EQ(slot_rules::RepeatLines(5, 3, 1), 3);
    EXPECT_EQ(slot_rules::RepeatLines(5, 300, 1), 5);
    EXPECT_EQ(slot_rules::RepeatLines(0, 300, 1), 0);
    EXPECT_EQ(slot_rules::RepeatLines(4, 35, 10), 3);
    EXPECT_EQ(slot_rules::RepeatLines(2, 9, 10), 0);
}

// Reel 0 runs for a second and a half before it is asked to stop, each reel stops on its drawn face, and each stop
// asks the next reel to stop, so they stand in the order 0, 1, 2.
TEST(SlotReels, StopInTurnOnTheirDrawnFaces) {
    PinnedRandom pin(&(new ScriptedRandom)->Give({0, 21}, {2, 14, 2}));
    std::array<SlotReel, 3> reels;
    constexpr float kFrame = 1.0f / 30.0f;
    float now = 0.0f;
    for (int id = 0; id < 3; ++id) reels[static_cast<std::size_t>(id)].StartSpinning(id, now);
    std::vector<int> order;
    // The limit of 2000 frames, over a minute of reel time, turns a reel that never stops into a
    // failed order check instead of an endless loop.
    for (int frame = 0; frame < 2000 && order.size() < 3; ++frame) {
        now += kFrame;
        for (int id = 0; id < 3; ++id) {
            SlotReel& reel = reels[static_cast<std::size_t>(id)];
            if (reel.stop_request_flg() && id == 0) EXPECT_GT(now, 1.5f) << "asked to stop too soon";
            // Step returns true in the frame where the reel comes to rest, which is what puts its
            // id into the order.
            if (!reel.Step(now)) continue;
            order.push_back(id);
            if (id < 2) reels[static_cast<std::size_t>(id + 1)].SetStartSlowdownTime(now);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(reels[0].ShownFace(), 2);
    EXPECT_EQ(reels[1].ShownFace(), 14);
    EXPECT_EQ(reels[2].ShownFace(), 2);
}

// The last argument picks the direction. Forward from 0.5 to 0.2 is -0.3 plus a full turn,
// backward from 0.2 to 0.5 is 0.3 less a full turn, and 0 takes the shorter way: from 3 to -3 that
// is about 0.28 across the half turn, not -6.
TEST(SlotReels, AnglesRunForwardBackwardOrTheShortWay) {
    const float pi = 3.14159265f;
    EXPECT_NEAR(SlotReel::GetAngleInterval(0.5f, 0.2f, 1), 2.0f * pi - 0.3f, 1e-4f);
    EXPECT_NEAR(SlotReel::GetAngleInterval(0.2f, 0.5f, -1), 0.3f - 2.0f * pi, 1e-4f);
    EXPECT_NEAR(SlotReel::GetAngleInterval(3.0f, -3.0f, 0), 2.0f * pi - 6.0f, 1e-4f);
}

// Bingo.

TEST(BingoCard, HoldsEveryNumberOnceInItsColumn) {
    PinnedRandom pin(&(new ScriptedRandom)->Give({0, 5}, {0, 4, 1, 3}));
    BingoCard card;
    card.Init();
    std::vector<int> seen;
    for (int t = 0; t < BingoCard::kTiles; ++t) {
        const int n = card.number(t), column = t / 5;
        if (t == BingoCard::kCentre) {
            EXPECT_EQ(n, 0);
            EXPECT_TRUE(card.hit(t)) << "the free centre";
            continue;
        }
        seen.push_back(n);
        // Tiles run down the columns, five to each. The free centre takes no number, so the middle
        // column holds just 11 to 14 and the later ones begin one lower than the pattern suggests:
        // 1, 6, 11, 15, 20.
        const int low = column < 2 ? 5 * column + 1 : column == 2 ? 11 : 5 * column;
        EXPECT_GE(n, low) << t;
        EXPECT_LE(n, low + (column == 2 ? 3 : 4)) << t;
        EXPECT_FALSE(card.hit(t));
    }
    // Sorted, the 24 numbers must read 1 to 24, which rules out both a duplicate and a gap.
    std::sort(seen.begin(), seen.end());
    for (int n = 1; n <= 24; ++n) EXPECT_EQ(seen[static_cast<std::size_t>(n - 1)], n);
    EXPECT_EQ(card.number(0), 5) << "the first swap exchanged 1 and 5";
}

TEST(BingoCard, CountsReachAndBingoLines) {
    PinnedRandom pin(&(new ScriptedRandom)->Give({0, 5}, {}));
    BingoCard card;
    card.Init();  // unshuffled: tile t holds t + 1 before the centre and t after it
    EXPECT_FALSE(card.Flip(25)) << "not on the card";
    // The centre, and the tiles of 3, 8 and 17 (tiles 2, 7, 17): row 2 short of tile 22.
    for (const int n : {3, 8, 17}) EXPECT_TRUE(card.Flip(n));
    EXPECT_FALSE(card.Flip(8)) << "marked already";
    std::vector<int> lit;
    // A reach is a line one tile short. The list receives that line's marked tiles, the free
    // centre among them, but not the missing tile 22.
    EXPECT_EQ(card.GetReachNum(&lit), 1);
    std::sort(lit.begin(), lit.end());
    EXPECT_EQ(lit, (std::vector<int>{2, 7, 12, 17}));
    EXPECT_EQ(card.GetBingoNum(), 0);
    EXPECT_TRUE(card.Flip(22));
    EXPECT_EQ(card.GetBingoNum(), 1);

    // Row 1 (tiles 1, 6, 11, 16, 21) and the diagonal (0, 6, 12, 18, 24) share tile 6, which holds 7.
    BingoCard two;
    two.Init();
    for (const int n : {2, 12, 16, 21, 1, 18, 24}) two.Flip(n);
    EXPECT_EQ(two.GetBingoNum(), 0);
    EXPECT_EQ(two.GetReachNum(), 2);
    // One number can finish several lines: 7 completes both the row and the diagonal, so two
    // reaches become two bingos.
    EXPECT_TRUE(two.Flip(7));
    EXPECT_EQ(two.GetBingoNum(), 2);
}

// The payout's last argument counts balls from zero, so 3 means the 4th ball, and by index 10 a
// line pays nothing. A bingo type without a bet limit, such as 2, gets 0.
TEST(BingoRules, PayoutsBetsAndButtons) {
    EXPECT_EQ(bingo_rules::Payout(5, 1, 3), 2'000) << "a bingo on the 4th ball";
    EXPECT_EQ(bingo_rules::Payout(10, 2, 5), 2'000) << "two lines on the 6th";
    EXPECT_EQ(bingo_rules::Payout(5, 1, 10), 0);
    EXPECT_EQ(bingo_rules::BetMax(0), 100);
    EXPECT_EQ(bingo_rules::BetMax(1), 300);
    EXPECT_EQ(bingo_rules::BetMax(2), 0);
    // The coins include those already bet, so 7 of 7 leaves nothing to add. Five coins to spare
    // keep plus on (2 of 7), four do not (0 of 4), and reaching the maximum turns it off. Start
    // and minus need a bet above zero.
    const struct {
        int bet, coins, max;
        bool start, minus, plus;
    } cases[] = {{0, 100, 100, false, false, true}, {5, 12, 100, true, true, true}, {100, 500, 100, true, true, false},
                 {7, 7, 100, true, true, false},    {2, 7, 100, true, true, true},  {295, 1000, 300, true, true, true},
                 {0, 4, 100, false, false, false}};
    for (const auto& c : cases) {
        const auto b = bingo_rules::ButtonsFor(c.bet, c.coins, c.max);
        EXPECT_EQ(b.start, c.start) << c.bet << " " << c.coins;
        EXPECT_EQ(b.minus, c.minus) << c.bet << " " << c.coins;
        EXPECT_EQ(b.plus, c.plus) << c.bet << " " << c.coins;
    }
}

// The slot's bet display.

TEST(CoinDrums, EachDigitRollsToItsOwnTarget) {
    CoinDrums drums;
    drums.AddCasinoBetCoin(7, 0, 0);
    drums.Step();
    ASSERT_TRUE(drums.IsAllStop());
    // Five coins over five steps, in the mode where each drum goes straight to its new digit. From
    // 7 to 12 the units roll back from 7 to 2, one a step, while the tens climb from 0 to 1 by
    // 0.2.
    drums.AddCasinoBetCoin(5, 5, 0);
    EXPECT_FALSE(drums.IsAllStop());
    EXPECT_EQ(drums.slot_bet_coin, 12) << "at once";
    for (int step = 1; step <= 5; ++step) {
        drums.Step();
        EXPECT_NEAR(drums.casino_coin_keta1[0], 7.0f - static_cast<float>(step), 1e-4f) << step;
        EXPECT_NEAR(drums.casino_coin_keta1[1], 0.2f * static_cast<float>(step), 1e-4f) << step;
        for (std::size_t i = 2; i < 8; ++i) EXPECT_EQ(drums.casino_coin_keta1[i], 0.0f);
        EXPECT_EQ(drums.IsAllStop(), step == 5) << step;
    }
    EXPECT_EQ(drums.casino_coin_old, 12.0f);
}

TEST(CoinDrums, TheWholeNumberCountsUpToAWin) {
    CoinDrums drums;
    drums.AddCasinoBetCoin(5, 0, 0);
    drums.Step();
    // Mode 1 counts the number itself from 5 to 25, so the drums must end on the digits of 25. It
    // may finish early, but not after the 15 steps asked for.
    drums.AddCasinoBetCoin(20, 15, 1);
    int steps = 0;
    while (!drums.IsAllStop() && steps < 100) {
        drums.Step();
        ++steps;
    }
    EXPECT_LE(steps, 15);
    EXPECT_EQ(drums.casino_coin_old, 25.0f);
    EXPECT_EQ(drums.casino_coin_keta1[0], 5.0f);
    EXPECT_EQ(drums.casino_coin_keta1[1], 2.0f);
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// The display's eight drums stand in a row, units first, and turn 36 degrees a digit about their x axis.
TEST(BetDisplay, TurnsEachDrumToItsDigit) {
    TestEngine test{"casino_root"};
    test.LoadScene("Counter");
    const auto display = engine::scene::Find("Display");
    ASSERT_TRUE(display);
    CoinCounter& counter = *display->Get<CoinCounter>();
    for (int i = 0; i < CoinCounter::MAX_NUMBER_NUM; ++i) {
        ASSERT_TRUE(counter.counter(i)) << i;
        // Each higher digit stands 240 units further left than the one before it.
        EXPECT_NEAR(counter.counter(i)->localPosition().x, -240.0f * static_cast<float>(i), 1e-3f);
    }
    counter.AddCasinoBetCoin(12, 0, 0);
    EXPECT_FALSE(counter.IsAllStop());
    test.Step();
    EXPECT_TRUE(counter.IsAllStop()) << "a change over no frames shows in the next";
    EXPECT_EQ(counter.slot_bet_coin(), 12);
    // A quaternion and its negative are the same rotation, so the dot product is compared by its
    // size. The drums also carry a fixed half turn about y, and a digit adds 36 degrees about x:
    // for 12, the units show 72 and the tens 36.
    const auto shows = [&](int digit, float degrees) {
        const Quat want = engine::FromEuler({degrees, 180.0f, 0.0f});
        return std::abs(glm::dot(counter.counter(digit)->localRotation(), want)) > 0.9999f;
    };
    EXPECT_TRUE(shows(0, 72.0f));
    EXPECT_TRUE(shows(1, 36.0f));
    EXPECT_TRUE(shows(2, 0.0f));
}

}  // namespace
}  // namespace kx::test
