#include "casino/roulette_table.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "casino/casino.hpp"
#include "casino/casino_common.hpp"
#include "casino/scripted_random.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/scene.hpp"
#include "kxplay/state.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/test_field.hpp"

namespace kx::test {
namespace {

using State = RouletteTable::State;

constexpr int kAfterTheGame = 62;  // the short flag that the test town's event sets once the game is over
constexpr Vec2 kCell14{398.0f, 524.0f}, kZero{398.0f, 843.0f}, kColumnOf1{251.33f, 202.0f};

/// The roulette in the test town, opened by its event, taking bets.
class RouletteGame : public testing::Test {
protected:
    void Open(int coins) {
        kx_main::SaveData().CasinoData.set_Coin(coins);
        kxCScene& scene = *kx_main::GetActiveScene();
        ASSERT_GT(ScriptFunc::RunEvent(501, scene), 0);
        kx_main::SetMainCtrlMode(CM::CM_EVENT);
        ASSERT_TRUE(field.StepUntil([] { return RouletteTable::Instance() != nullptr; }, 300));
        table = RouletteTable::Instance();
        ASSERT_TRUE(Reach(State::PLEASE_BET, 300));
        field.TapOn("Felt");
        ASSERT_TRUE(Reach(State::BEGIN, 30));
    }
    bool Reach(State state, int frames = 600) {
        return field.StepUntil([&] { return table && table->GetState() == state; }, frames);
    }
    /// The gold coin dropped at `at` on the board, as its release leaves it, and the place-bet button.
    void Choose(Vec2 at) {
        table->BetButton();
        table->_betCoverage->UpdateCoverage(at.x, at.y, true);
        table->PlaceBetButton();
        ASSERT_EQ(table->GetState(), State::SET_BETCOIN);
    }
    void Bet(Vec2 at, int coins) {
        Choose(at);
        while (table->current_bet_value() < coins) table->PlusButton();
        while (table->current_bet_value() > coins) table->MinusButton();
        table->EnterButton();
        ASSERT_EQ(table->GetState(), State::BEGIN);
    }
    void Leave() {
        field.TapOn("Close");
        ASSERT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheGame) == 1; }, 600));
        EXPECT_EQ(kx_main::MainLoopMode(), LM::LM_WALK);
    }
    static int Saved() { return kx_main::SaveData().CasinoData.Coin(); }

    TestField field{"m01", 0, {"casino_loop"}};
    ScriptedRandom* random = new ScriptedRandom;
    PinnedRandom pinned{random};
    Link<RouletteTable> table;
};

// A bet leaves the working coins when it is entered; editing a token of 50 to 20 gives 30 back, and backing out of
// the amount window puts the total and the shown coins back as they were, and a token taken back returns its coins.
// Leaving gives back what lies on the board; the saved coins never moved.
TEST_F(RouletteGame, BetsAreTakenAtEnterAndGivenBackWhenEditedOrLeft) {
    Open(100);
    Choose(kCell14);
    EXPECT_EQ(table->current_bet_value(), 1) << "the very first bet starts at 1";
    EXPECT_EQ(table->magunitude(), 28);
    while (table->current_bet_value() < 50) table->PlusButton();
    EXPECT_EQ(CasinoCommon::Coin(), 100) << "nothing is taken before Enter";
    EXPECT_EQ(table->display_coins(), 50);
    table->EnterButton();
    EXPECT_EQ(CasinoCommon::Coin(), 50);
    EXPECT_EQ(table->total_bet(), 50);

    Bet(kCell14 + Vec2(1.0f, 1.0f), 20);
    EXPECT_EQ(table->_betManager->count(), 1) << "a bet beside a token edits it";
    EXPECT_EQ(CasinoCommon::Coin(), 80);
    EXPECT_EQ(table->total_bet(), 20);

    Choose(kZero);
    EXPECT_EQ(table->current_bet_value(), 20) << "a new bet starts at the last one entered";
    EXPECT_EQ(table->total_bet(), 40);
    table->BackToBet();
    EXPECT_EQ(table->GetState(), State::PLACINGBET);
    EXPECT_EQ(table->total_bet(), 20);
    EXPECT_EQ(table->display_coins(), 80);
    table->BackToBet();
    ASSERT_EQ(table->GetState(), State::BEGIN);

    // A token pressed and taken back gives its coins back.
    Bet(kZero, 5);
    EXPECT_EQ(CasinoCommon::Coin(), 75);
    table->PressToken(1);
    table->DeleteBetButton();
    EXPECT_EQ(CasinoCommon::Coin(), 80);
    EXPECT_EQ(table->total_bet(), 20);
    EXPECT_EQ(table->_betManager->count(), 1);

    EXPECT_EQ(Saved(), 100);
    Leave();
    EXPECT_EQ(Saved(), 100);
    EXPECT_EQ(CasinoCommon::Coin(), 100);
    EXPECT_EQ(casino::Balance(), 0);
    EXPECT_EQ(kxplay::ReadState("locks"), "0");
}

// Three tokens that all miss the number fly off with one lost-coins sound and pay nothing; the plus button stops at
// the coins.
TEST_F(RouletteGame, ThreeLosingTokensPlayTheLostSoundOnce) {
    Open(3);
    Choose(kCell14);
    table->PlusButton();
    table->PlusButton();
    table->PlusButton();
    EXPECT_EQ(table->current_bet_value(), 3) << "no more than the coins";
    table->MinusButton();
    table->MinusButton();
    table->EnterButton();
    Bet(kZero, 1);
    Bet(kColumnOf1, 1);
    EXPECT_EQ(CasinoCommon::Coin(), 0);
    auto& bets = *table->_betManager;
    bets.TestBestsForWin(27);
    EXPECT_EQ(RouletteSeCall::PlayCount(RouletteSeCall::ROU_COIN_LOST), 1);
    EXPECT_EQ(bets.GetWinCoins(), 0);
    for (int token = 0; token < 3; ++token) EXPECT_TRUE(bets.Flying(token)) << token;
}

// A spin with the bounces pinned: the numbers bet light on the wheel, the ball drops into the pocket nearest to it, a
// touch in its first half second there is ignored and four seconds end the spin; the payout comes three seconds
// after, with the winning cell blinking 8 frames on and 8 off, and only then is the saved count written.
TEST_F(RouletteGame, TheBallsPocketWinsAndIsPaidAfterThreeSeconds) {
    random->Give({0, 100}, {50, 0, 50, 0, 50, 0, 50, 0, 50, 0}).Give({0, 3}, {0});
    Open(10);
    Bet(kColumnOf1, 2);
    table->StartButton();
    ASSERT_TRUE(Reach(State::START_MESSAGE, 5));
    ASSERT_TRUE(field.StepUntil([&] { return kxplay::ReadState("shown:Left") == "1"; }, 300));
    field.TapOn("Left");
    ASSERT_TRUE(Reach(State::SPINNINGWHEEL, 200));
    const auto wheel = RouletteWheel::Instance();
    ASSERT_TRUE(wheel && wheel->_ball);
    for (int n = 0; n < 28; ++n) EXPECT_EQ(wheel->IsLit(n), n % 3 == 1) << n;

    RouletteBall& ball = *wheel->_ball;
    ASSERT_TRUE(field.StepUntil([&] { return ball.step() == RouletteBall::ROULETTE_BALL::MOVE; }, 3000));
    const int pocket = ball.number();
    ASSERT_TRUE(field.StepUntil([&] { return ball.step() == RouletteBall::ROULETTE_BALL::ROT_END; }, 300));
    const float rest = engine::clock::RealTime();
    field.Play("tap 320 500");
    field.Step(3);
    EXPECT_EQ(table->GetState(), State::SPINNINGWHEEL) << "a touch in the first half second is ignored";
    ASSERT_TRUE(Reach(State::SHOWINGNUMBER, 600));
    EXPECT_NEAR(engine::clock::RealTime() - rest, 4.0f, 0.1f);
    const int number = RouletteWheel::GetRouletteNumber(pocket);
    EXPECT_EQ(table->winning_number(), number);

    const float shown = engine::clock::RealTime();
    std::vector<int> changes;
    bool was = true;
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 0) EXPECT_TRUE(table->WinMarkerShown()) << "the blink starts visible";
        if (table->WinMarkerShown() != was) changes.push_back(frame);
        was = table->WinMarkerShown();
        field.Step();
    }
    ASSERT_GE(changes.size(), 3u);
    for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], 8);
    EXPECT_EQ(Saved(), 10) << "not paid before three seconds";
    ASSERT_TRUE(field.StepUntil([] { return Saved() != 10; }, 600));
    EXPECT_NEAR(engine::clock::RealTime() - shown, 3.0f, 0.1f);
    EXPECT_EQ(Saved(), number % 3 == 1 ? 8 + 6 : 8);
    ASSERT_TRUE(Reach(State::BEGIN, 900));
    Leave();
    EXPECT_EQ(casino::Balance(), 0);
}

}  // namespace
}  // namespace kx::test
