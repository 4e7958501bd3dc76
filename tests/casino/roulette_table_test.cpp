#include "casino/roulette_table.hpp"

#include <chrono>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "casino/casino.hpp"
#include "casino/casino_common.hpp"
#include "casino/casino_game.hpp"
#include "casino/roulette_layout.hpp"
#include "engine/core/clock.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "kxplay/player.hpp"
#include "kxplay/state.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx::test {
namespace {

using State = RouletteTable::State;

constexpr Vec2 kCell14{398.0f, 524.0f}, kZero{398.0f, 843.0f}, kColumnOf1{251.33f, 202.0f}, kCell1{251.33f, 788.89f};

/// The roulette in the test town, opened by its event, taking bets.
class RouletteGame : public CasinoGame {
protected:
    void Open(int coins) {
        ASSERT_NO_FATAL_FAILURE(StartGame(501, coins));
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
    /// Ten coins, two of them on the first column, the bounces pinned, and yes to the spin question.
    void SpinTheFirstColumn() {
        random->Give({0, 100}, {50, 0, 50, 0, 50, 0, 50, 0, 50, 0}).Give({0, 3}, {0});
        ASSERT_NO_FATAL_FAILURE(Open(10));
        ASSERT_NO_FATAL_FAILURE(Bet(kColumnOf1, 2));
        table->StartButton();
        ASSERT_TRUE(Reach(State::START_MESSAGE, 5));
        ASSERT_TRUE(field.StepUntil([&] { return kxplay::ReadState("shown:Left") == "1"; }, 300));
        field.TapOn("Left");
    }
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
// touch in its first half second there is ignored and four seconds end the spin, handing back a board without the
// start sign; the payout comes three seconds
// after, with the winning cell blinking 8 frames on and 8 off and the message naming the number, and only then is the
// saved count written.
TEST_F(RouletteGame, TheBallsPocketWinsAndIsPaidAfterThreeSeconds) {
    ASSERT_NO_FATAL_FAILURE(SpinTheFirstColumn());
    ASSERT_TRUE(Reach(State::SPINNINGWHEEL, 200));
    const auto wheel = RouletteWheel::Instance();
    ASSERT_TRUE(wheel && wheel->_ball);
    // The column of 1 covers 1, 4, ..., 25: their lamps alone are lit, on the wheel and on the board.
    const auto lamp = [&](std::string path) {
        const auto light = wheel->object().Find(path);
        return light ? std::optional<bool>(light->active()) : std::nullopt;
    };
    for (int n = 0; n < 28; ++n) {
        EXPECT_EQ(wheel->IsLit(n), n % 3 == 1) << n;
        const std::string group = n == 0                      ? RouletteWheel::ROULETTE_G
                                  : roulette_layout::IsRed(n) ? RouletteWheel::ROULETTE_R
                                                              : RouletteWheel::ROULETTE_B;
        EXPECT_EQ(
            lamp(fmt::format("{}/{}/{}{}__v0", RouletteWheel::ROULETTE_PATH, group, RouletteWheel::ROULETTE_NUM, n)),
            n % 3 == 1)
            << "the wheel's lamp of " << n;
        EXPECT_EQ(lamp(fmt::format("{}/{}{}_1__v0", RouletteWheel::KAKEBAN_PATH,
                                   n == 0 ? RouletteWheel::KAKEBAN_L01 : RouletteWheel::KAKEBAN_L03, n)),
                  n % 3 == 1)
            << "the board's lamp of " << n;
    }

    RouletteBall& ball = *wheel->_ball;
    ASSERT_TRUE(field.StepUntil([&] { return ball.step() == RouletteBall::ROULETTE_BALL::MOVE; }, 3000));
    const int pocket = ball.number();
    // The pocket taken is the one nearest the ball where it dropped.
    for (int i = 0; i < 28; ++i)
        EXPECT_LE(glm::length(wheel->getNumberPos(pocket) - ball.position()),
                  glm::length(wheel->getNumberPos(i) - ball.position()))
            << i;
    ASSERT_TRUE(field.StepUntil([&] { return ball.step() == RouletteBall::ROULETTE_BALL::ROT_END; }, 300));
    const float rest = engine::clock::RealTime();
    field.Play("tap 320 500");
    field.Step(3);
    EXPECT_EQ(table->GetState(), State::SPINNINGWHEEL) << "a touch in the first half second is ignored";
    ASSERT_TRUE(Reach(State::SHOWINGNUMBER, 600));
    EXPECT_NEAR(engine::clock::RealTime() - rest, 4.0f, 0.1f);
    const int number = RouletteWheel::GetRouletteNumber(pocket);
    EXPECT_EQ(table->winning_number(), number);
    const auto sign = table->_roulette->GetTagKingGelbo();
    ASSERT_TRUE(sign);
    EXPECT_FALSE(sign->object().activeInScene()) << "the start sign is gone from the board the wheel hands back";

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
    EXPECT_THAT(engine::ToUtf8(table->_messageWindow->text()), testing::HasSubstr("Number " + std::to_string(number)))
        << "the result names the number that came up";
    ASSERT_TRUE(Reach(State::BEGIN, 900));
    Leave();
    EXPECT_EQ(casino::Balance(), 0);
}

// Leave stays away from the table while a spin's result is told: a tap where it stands, in any frame of the result,
// the one that cuts the count short among them, and in the frames as the table comes back, leaves the game open and
// the payout paid; once the table takes bets again, Leave is back and a tap on it leaves.
TEST_F(RouletteGame, ATapWhereLeaveStandsDuringTheResultOnlyEndsTheResult) {
    random->Give({0, 100}, {50, 0, 50, 0, 50, 0, 50, 0, 50, 0}).Give({0, 3}, {0});
    ASSERT_NO_FATAL_FAILURE(Open(10));
    ASSERT_NO_FATAL_FAILURE(Bet(kColumnOf1, 2));
    field.Step();
    const auto spot = kxplay::WhereOnScreen("Table/Close");
    ASSERT_TRUE(spot) << "Leave at the table";
    table->StartButton();
    ASSERT_TRUE(Reach(State::START_MESSAGE, 5));
    ASSERT_TRUE(field.StepUntil([&] { return kxplay::ReadState("shown:Left") == "1"; }, 300));
    field.TapOn("Left");
    ASSERT_TRUE(Reach(State::SHOWINGNUMBER, 3000));
    const float shown = engine::clock::RealTime();
    const std::string tap = fmt::format("tap {} {}", spot->x, spot->y);
    const auto open = [&](std::string_view when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(casino::Close());
        EXPECT_FALSE(table->CloseBtnShown());
        EXPECT_EQ(kxplay::ReadState("shown:Close"), "0");
    };
    open("as the number is shown");
    field.Play(tap);
    open("a tap before the payout");
    EXPECT_EQ(table->GetState(), State::SHOWINGNUMBER);
    ASSERT_TRUE(field.StepUntil([] { return Saved() != 10; }, 600));
    const int paid = Saved();
    field.Play(tap);
    open("a tap while the coins count");
    EXPECT_EQ(table->GetState(), State::SHOWINGNUMBER) << "the result stands six seconds";
    // The touch that ends the result: pressed while it stands, held as the table comes back, let go on Leave.
    ASSERT_TRUE(field.StepUntil([&] { return engine::clock::RealTime() - shown >= 5.5f; }, 600));
    ASSERT_EQ(table->GetState(), State::SHOWINGNUMBER);
    field.Play(fmt::format("press {} {}", spot->x, spot->y));
    ASSERT_TRUE(Reach(State::BEGIN, 60));
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(casino::Close()) << "the finger still down, frame " << frame;
        field.Step();
    }
    field.Play("release");
    field.Step(2);
    EXPECT_FALSE(casino::Close()) << "the finger let go on Leave as it came back";
    EXPECT_EQ(table->GetState(), State::BEGIN);
    EXPECT_EQ(Saved(), paid);
    EXPECT_TRUE(table->CloseBtnShown());
    field.Play(tap);
    EXPECT_TRUE(casino::Close()) << "Leave, back at the table, leaves";
    ASSERT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheGame) == 1; }, 600));
    EXPECT_EQ(Saved(), paid);
    // The please-bet notice, sent away by a tap where Leave comes back, brings the table and nothing more.
    kx_main::SaveData().SetShortFlag(kAfterTheGame, 0);
    ASSERT_NO_FATAL_FAILURE(StartGame(501, paid));
    ASSERT_TRUE(field.StepUntil([] { return RouletteTable::Instance() != nullptr; }, 300));
    table = RouletteTable::Instance();
    ASSERT_TRUE(Reach(State::PLEASE_BET, 300));
    field.Step();
    field.Play(tap);
    field.Step(2);
    EXPECT_EQ(table->GetState(), State::BEGIN);
    EXPECT_FALSE(casino::Close());
    Leave();
}

// The same touch let go on Bet, in sight below the result, brings only the table back: the coin window waits for a
// touch of its own.
TEST_F(RouletteGame, TheTouchThatEndsTheResultOpensNoCoinWindow) {
    ASSERT_NO_FATAL_FAILURE(SpinTheFirstColumn());
    ASSERT_TRUE(Reach(State::SHOWINGNUMBER, 3000));
    const float shown = engine::clock::RealTime();
    const auto spot = kxplay::WhereOnScreen("Table/Bet");
    ASSERT_TRUE(spot);
    ASSERT_TRUE(field.StepUntil([&] { return engine::clock::RealTime() - shown >= 5.5f; }, 600));
    field.Play(fmt::format("press {} {}", spot->x, spot->y));
    ASSERT_TRUE(Reach(State::BEGIN, 60));
    field.Step();
    field.Play("release");
    field.Step(2);
    EXPECT_EQ(table->GetState(), State::BEGIN);
    field.TapOn("Bet");
    EXPECT_EQ(table->GetState(), State::PLACINGBET);
}

// The start animation hands over to the wheel as it ends. A touch while the ball still rolls changes nothing: it
// keeps to the rim for its two and a half seconds and more, and its pocket's number is the one the table takes.
TEST_F(RouletteGame, ATouchWhileTheBallRollsLeavesItOnTheRim) {
    ASSERT_NO_FATAL_FAILURE(SpinTheFirstColumn());
    const float yes = engine::clock::RealTime();
    ASSERT_TRUE(Reach(State::SPINNINGWHEEL, 200));
    EXPECT_LT(engine::clock::RealTime() - yes, 1.5f) << "the start animation hands over as it ends";
    RouletteBall& ball = *RouletteWheel::Instance()->_ball;
    ASSERT_TRUE(field.StepUntil([&] { return ball.step() == RouletteBall::ROULETTE_BALL::ROT; }, 10));
    const float rolled = engine::clock::RealTime();
    field.Play("tap 320 500");
    ASSERT_TRUE(field.StepUntil([&] { return ball.step() != RouletteBall::ROULETTE_BALL::ROT; }, 300));
    EXPECT_GE(engine::clock::RealTime() - rolled, 2.4f);
    ASSERT_TRUE(field.StepUntil([&] { return ball.step() == RouletteBall::ROULETTE_BALL::ROT_END; }, 3000));
    const int pocket = ball.number();
    ASSERT_TRUE(Reach(State::SHOWINGNUMBER, 600));
    EXPECT_EQ(table->winning_number(), RouletteWheel::GetRouletteNumber(pocket));
    ASSERT_TRUE(Reach(State::BEGIN, 900));
    Leave();
    EXPECT_EQ(casino::Balance(), 0);
}

// The wheel's camera draws only while the wheel is shown, and stands at its start pose: nothing in the game sets its
// glide going, which once set eases from the start pose to the end pose over eight seconds.
TEST_F(RouletteGame, TheWheelCameraShowsOnlyTheWheelAndGlidesOnlyWhenSet) {
    Open(10);
    const auto wheel = RouletteWheel::Instance();
    ASSERT_TRUE(wheel && wheel->_wheelCamera);
    engine::Camera& camera = *wheel->_wheelCamera;
    EXPECT_FALSE(camera.enabled());
    Bet(kCell14, 1);
    table->StartWheel();
    wheel->_ball->set_Action(false);  // the ball stays still, so that only the camera moves
    EXPECT_TRUE(camera.enabled());
    const Vec3 start = engine::scene::Find("CameraStart")->position(),
               end = engine::scene::Find("CameraEnd")->position();
    field.Step(30);
    EXPECT_EQ(camera.object().position(), start) << "nothing sets the glide going";

    WheelCamera& glide = *camera.object().Get<WheelCamera>();
    glide.Reset();
    glide.set_Action(true);
    ASSERT_TRUE(field.StepUntil([&] { return engine::clock::Time() - glide.startTime >= 4.0f; }, 600));
    field.Step();
    const Vec3 halfway = glm::mix(start, end, 0.5f);
    EXPECT_LT(glm::length(camera.object().position() - halfway), glm::length(end - start) * 0.05f);
    ASSERT_TRUE(field.StepUntil([&] { return engine::clock::Time() - glide.startTime >= 8.5f; }, 600));
    EXPECT_LT(glm::length(camera.object().position() - end), 1e-3f);
    glide.set_Action(false);
    table->FinishWheel();
    EXPECT_FALSE(camera.enabled());
    Leave();
}

// The amount buttons stop at their bounds: minus at 1, plus at 500 or when no shown coin is left; each is disabled,
// and its count sound silent, exactly when it would do nothing. A new bet starts at the last one entered, or at the
// coins when fewer are left.
TEST_F(RouletteGame, TheAmountStopsAtItsBoundsAndStartsAtTheLastBet) {
    Open(600);
    Choose(kCell14);
    table->MinusButton();
    EXPECT_EQ(table->current_bet_value(), 1);
    EXPECT_FALSE(table->IsPlayMinusBetCoinSe());
    table->PlusButton();
    EXPECT_TRUE(table->IsPlayMinusBetCoinSe());
    table->MinusButton();
    EXPECT_EQ(table->current_bet_value(), 1);
    EXPECT_FALSE(table->IsPlayMinusBetCoinSe()) << "at 2, minus lowers to 1 and disables itself";
    while (table->current_bet_value() < 499) table->PlusButton();
    EXPECT_TRUE(table->IsPlayPlusBetCoinSe());
    table->PlusButton();
    table->PlusButton();
    EXPECT_EQ(table->current_bet_value(), 500);
    EXPECT_EQ(table->display_coins(), 100);
    EXPECT_FALSE(table->IsPlayPlusBetCoinSe());
    while (table->current_bet_value() > 30) table->MinusButton();
    table->EnterButton();
    Choose(kZero);
    EXPECT_EQ(table->current_bet_value(), 30) << "the last bet entered";
    table->BackToBet();
    table->BackToBet();

    Bet(kColumnOf1, 500);
    Bet(kZero, 69);  // one coin left
    EXPECT_EQ(CasinoCommon::Coin(), 1);
    Choose(kCell1);
    EXPECT_EQ(table->current_bet_value(), 1) << "no more than the coins left";
    EXPECT_EQ(table->display_coins(), 0);
    table->PlusButton();
    EXPECT_EQ(table->current_bet_value(), 1) << "nothing shown is left to add";
    EXPECT_FALSE(table->IsPlayPlusBetCoinSe());
}

// The please-bet line darkens the table behind its window, and the spin question darkens it again; each gives every
// cell and button back its own colour, the red of a cell as it was and a disabled button as grey as before.
TEST_F(RouletteGame, TheTablesColoursComeBackAfterItsMessages) {
    kx_main::SaveData().CasinoData.set_Coin(10);
    kxCScene& scene = *kx_main::GetActiveScene();
    ASSERT_GT(ScriptFunc::RunEvent(501, scene), 0);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    ASSERT_TRUE(field.StepUntil([] { return RouletteTable::Instance() != nullptr; }, 300));
    table = RouletteTable::Instance();
    const auto colour = [](const char* name) {
        const auto object = engine::scene::Find(name);
        const auto widget = object ? object->Get<engine::UIWidget>() : nullptr;
        return widget ? widget->color : engine::kClear;
    };
    const Color red = Color::FromBytes(0xc0, 0x20, 0x2a), ink = Color::FromBytes(0x1c, 0x1c, 0x22);
    const auto near = [](Color a, Color b) {
        return glm::all(glm::lessThan(glm::abs(a.vector() - b.vector()), Vec4(1.0f / 256.0f)));
    };
    ASSERT_TRUE(Reach(State::PLEASE_BET, 300));
    EXPECT_LT(colour("Cell1").r, red.r * 0.75f) << "dimmed behind the please-bet line";
    EXPECT_LT(colour("Cell2").b, ink.b) << "a dark cell darkens too";
    field.TapOn("Felt");
    ASSERT_TRUE(Reach(State::BEGIN, 30));
    EXPECT_TRUE(near(colour("Cell1"), red));
    EXPECT_TRUE(near(colour("Cell2"), ink));
    EXPECT_LT(colour("Table/Spin/Picture").r, 0.75f) << "the disabled spin button's picture darkens with it";

    Bet(kCell14, 2);
    table->StartButton();
    ASSERT_TRUE(Reach(State::START_MESSAGE, 5));
    ASSERT_TRUE(field.StepUntil([&] { return kxplay::ReadState("shown:Left") == "1"; }, 300));
    EXPECT_LT(colour("Cell1").r, red.r * 0.75f);
    field.TapOn("Right");
    ASSERT_TRUE(Reach(State::BEGIN, 100));
    field.Step(2);
    EXPECT_TRUE(near(colour("Cell1"), red)) << "not washed out";
    EXPECT_TRUE(near(colour("Cell2"), ink)) << "not washed out";
    EXPECT_TRUE(near(colour("Table/Spin/Background"), engine::kWhite)) << "enabled again by the no";
    EXPECT_TRUE(near(colour("Table/Spin/Picture"), engine::kWhite));
    EXPECT_EQ(table->total_bet(), 2);
    Leave();
}

// The touch that sends the please-bet line away, even one on the bet button, only brings the table with its Leave:
// the coin window opens at the next touch on Bet. The odds read as a dash wherever the coin covers nothing.
TEST_F(RouletteGame, ThePleaseBetLineGivesWayToTheTableWithItsLeave) {
    ASSERT_NO_FATAL_FAILURE(StartGame(501, 10));
    ASSERT_TRUE(field.StepUntil([] { return RouletteTable::Instance() != nullptr; }, 300));
    table = RouletteTable::Instance();
    ASSERT_TRUE(Reach(State::PLEASE_BET, 300));
    EXPECT_EQ(kxplay::ReadState("shown:Close"), "0");
    field.Step();
    field.TapOn("Bet");
    ASSERT_TRUE(Reach(State::BEGIN, 5));
    field.Step(5);
    EXPECT_EQ(table->GetState(), State::BEGIN);
    EXPECT_EQ(kxplay::ReadState("shown:Close"), "1");
    field.TapOn("Bet");
    ASSERT_TRUE(Reach(State::PLACINGBET, 5));
    EXPECT_EQ(kxplay::ReadState("text:Odds"), "\u2013");
    table->_betCoverage->UpdateCoverage(kCell14.x, kCell14.y, true);
    EXPECT_EQ(kxplay::ReadState("text:Odds"), "28");
    table->PlaceBetButton();
    table->EnterButton();
    ASSERT_EQ(table->GetState(), State::BEGIN);
    EXPECT_EQ(kxplay::ReadState("text:Odds"), "\u2013") << "the table's home layout covers nothing";
    Leave();
}

// A coin on an outside bet lies at its cell's middle, and the cell's words stay in sight beside it.
TEST_F(RouletteGame, ACoinOnAnOutsideBetLeavesItsWordsInSight) {
    Open(100);
    struct Spot {
        Vec2 at;
        int cell;
    };
    const Spot spots[] = {{{110.0f, 722.67f}, 28}, {{110.0f, 524.0f}, 29}, {{110.0f, 325.33f}, 30},
                          {{251.33f, 202.0f}, 31}, {{398.0f, 202.0f}, 32}, {{544.67f, 202.0f}, 33},
                          {{58.0f, 747.5f}, 34},   {{58.0f, 598.5f}, 35},  {{58.0f, 449.5f}, 36},
                          {{58.0f, 300.5f}, 37}};
    for (const Spot& spot : spots) ASSERT_NO_FATAL_FAILURE(Bet(spot.at, 1));
    field.Step();
    const auto& tokens = table->_betManager->betTokenList;
    ASSERT_EQ(tokens.size(), std::size(spots));
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto words = engine::scene::Find(fmt::format("CellText{}", spots[i].cell));
        ASSERT_TRUE(words && tokens[i]);
        const Rect coin = DrawnRect(tokens[i]->object()), text = DrawnRect(*words);
        ASSERT_GT(coin.width, 0.0f);
        ASSERT_GT(text.width, 0.0f);
        const bool apart =
            coin.xMax() <= text.x || text.xMax() <= coin.x || coin.yMax() <= text.y || text.yMax() <= coin.y;
        EXPECT_TRUE(apart) << "cell " << spots[i].cell << ": coin " << coin.x << ".." << coin.xMax() << ", " << coin.y
                           << ".." << coin.yMax() << "; words " << text.x << ".." << text.xMax() << ", " << text.y
                           << ".." << text.yMax();
    }
    Leave();
}

// A scene whose wheel never comes would keep the table waiting for ever: it gives up with a report and the game
// ends, the coins as they were.
TEST_F(RouletteGame, ATableWithoutItsWheelEndsTheGameWithAReport) {
    ASSERT_NO_FATAL_FAILURE(StartGame(501, 10));
    ASSERT_TRUE(field.StepUntil([] { return RouletteWheel::Instance() != nullptr; }, 300));
    RouletteWheel::Instance()->object().DestroyNow();
    ASSERT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheGame) == 1; }, 600));
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("wheel"));
    EXPECT_EQ(Saved(), 10);
    EXPECT_EQ(kxplay::ReadState("locks"), "0");
}

// Without coins the table says so, and a touch that begins on the notice leaves; a finger already down when it came
// up does not.
TEST_F(RouletteGame, WithoutCoinsATouchOnTheNoticeLeaves) {
    ASSERT_NO_FATAL_FAILURE(StartGame(501, 0));
    ASSERT_TRUE(field.StepUntil([] { return RouletteTable::Instance() != nullptr; }, 300));
    table = RouletteTable::Instance();
    field.Play("press 320 500");
    ASSERT_TRUE(Reach(State::NOT_HAVE_ENOUGH_COIN, 300));
    ASSERT_NO_FATAL_FAILURE(OnlyAFreshTouchLeavesTheNotice());
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(kxplay::ReadState("locks"), "0");
}

// A payout that fills the coins asks whether to go on; a no leaves the game with the coins at the cap, saved.
TEST_F(RouletteGame, AFullCountAsksToGoOnAndNoLeaves) {
    Open(99'999'990);
    Bet(kZero, 5);
    table->set_winning_number(0);
    table->SetState(State::SHOWINGNUMBER);  // as the ball does when it has settled
    ASSERT_TRUE(Reach(State::COIN_MAXOVER, 400));
    EXPECT_EQ(Saved(), 99'999'999) << "the payout is cut at the cap";
    EXPECT_FALSE(CasinoMeCall::mePlayed) << "the wheel's payout has no fanfare";
    ASSERT_TRUE(field.StepUntil([&] { return kxplay::ReadState("shown:Right") == "1"; }, 300));
    const auto object = engine::scene::Find("Cell1");
    const auto cell = object ? object->Get<engine::UIWidget>() : nullptr;
    ASSERT_TRUE(cell);
    EXPECT_LT(cell->color.r, Color::FromBytes(0xc0, 0x20, 0x2a).r * 0.75f) << "the table is dimmed behind the question";
    field.TapOn("Right");
    ASSERT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheGame) == 1; }, 600));
    EXPECT_EQ(kx_main::MainLoopMode(), LM::LM_WALK);
    EXPECT_EQ(Saved(), 99'999'999);
    EXPECT_EQ(kxplay::ReadState("locks"), "0");
}

// A yes to the same question goes on at the table with the board cleared.
TEST_F(RouletteGame, AFullCountAndYesGoesOnAtTheTable) {
    Open(99'999'990);
    Bet(kZero, 5);
    table->set_winning_number(0);
    table->SetState(State::SHOWINGNUMBER);
    ASSERT_TRUE(Reach(State::COIN_MAXOVER, 400));
    ASSERT_TRUE(field.StepUntil([&] { return kxplay::ReadState("shown:Left") == "1"; }, 300));
    field.TapOn("Left");
    ASSERT_TRUE(Reach(State::BEGIN, 100));
    EXPECT_EQ(table->_betManager->count(), 0);
    EXPECT_EQ(table->total_bet(), 0);
    EXPECT_EQ(table->display_coins(), 99'999'999);
    field.Step(30);  // the question's window closes, taking touches until it has gone
    Leave(true);
    EXPECT_EQ(casino::Balance(), 0);
}

// Speed: showing the wheel tests every pocket against every token, and with a hundred tokens on the board that stays
// within 10 ms; one coverage test without its tiles within 0.05 ms. The best of a few runs is taken, since the machine
// is shared.
TEST_F(RouletteGame, AHundredTokensLightTheWheelQuickly) {
    Open(1000);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            table->_betManager->SetBet(110.0f + 50.0f * column, 250.0f + 60.0f * row, 1, 1);
    ASSERT_EQ(table->_betManager->count(), 100);
    const auto wheel = RouletteWheel::Instance();
    ASSERT_TRUE(wheel);
    using Clock = std::chrono::steady_clock;
    const auto best = [](int runs, const std::function<void()>& work) {
        double fastest = 1e9;
        for (int run = 0; run < runs; ++run) {
            const auto start = Clock::now();
            work();
            fastest = std::min(fastest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        return fastest;
    };
    EXPECT_LT(best(5, [&] { wheel->SetActive(true); }), 10.0);
    wheel->SetActive(false);
    int covered = 0;
    const double thousand = best(5, [&] {
        for (int i = 0; i < 1000; ++i)
            covered += roulette_layout::Cover({100.0f + 0.4f * i, 300.0f + 0.5f * i}).Count();
    });
    EXPECT_LT(thousand / 1000.0, 0.05);
    EXPECT_GT(covered, 0);
}

class RouletteOnAScreen : private ScreenShape,
                          public RouletteGame,
                          public testing::WithParamInterface<std::pair<int, int>> {
protected:
    RouletteOnAScreen() : ScreenShape(GetParam()) {}
};

// While the wheel spins, the strip of the board's lamps below it, with the number on each lamp, stands whole in the
// wheel camera's picture at each shape of the window: the lit ones are how the player sees which numbers he is on.
TEST_P(RouletteOnAScreen, TheBoardsLampsStandWholeUnderTheWheel) {
    ASSERT_NO_FATAL_FAILURE(SpinTheFirstColumn());
    ASSERT_TRUE(Reach(State::SPINNINGWHEEL, 200));
    const auto wheel = RouletteWheel::Instance();
    ASSERT_TRUE(wheel && wheel->_wheelCamera);
    const engine::Camera& camera = *wheel->_wheelCamera;
    const auto strip = engine::scene::Find("dai");
    ASSERT_TRUE(strip);
    const auto renderers = strip->GetAllInTree<engine::Renderer>(engine::Search::InactiveToo);
    EXPECT_EQ(renderers.size(), 29u) << "the strip and its 28 lamps";
    for (const auto& renderer : renderers) {
        const engine::Bounds box = renderer->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at = box.min() + box.size * Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
            const Vec3 seen = camera.WorldToViewportPoint(at);
            EXPECT_TRUE(seen.x >= 0.0f && seen.x <= 1.0f && seen.y >= 0.0f && seen.y <= 1.0f)
                << renderer->object().name << " at " << seen.x << ", " << seen.y;
        }
    }
}

// At each shape of the window the table's message, the please-bet notice as much as a spin's result, lies in the
// table's picture and clear of the board, of Leave's place and the figures beside it, and of the row of Bet, Spin and
// Clear: the cells, the coins on them, the winning number's light and the coins held stay in sight while it speaks,
// and the notice that says to tap Bet once hid it.
TEST_P(RouletteOnAScreen, TheTablesMessageLeavesTheBoardInSight) {
    ASSERT_NO_FATAL_FAILURE(StartGame(501, 10));
    ASSERT_TRUE(field.StepUntil([] { return RouletteTable::Instance() != nullptr; }, 300));
    table = RouletteTable::Instance();
    const auto close = engine::scene::Find("Table/Close");
    ASSERT_TRUE(close);
    const Rect leave = DrawnRect(*close);
    const auto clear = [](Rect a, Rect b) {
        return a.width <= 0.0f || b.width <= 0.0f || a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y ||
               b.yMax() <= a.y;
    };
    const auto check = [&](std::string_view moment) {
        SCOPED_TRACE(moment);
        field.Step(10);  // the window drops in
        const auto frame = engine::scene::Find("Table/Message/Window/Frame");
        ASSERT_TRUE(frame);
        const Rect message = DrawnRect(*frame);
        ASSERT_GT(message.width, 0.0f);
        EXPECT_TRUE(InPicture(*App::cameraManager->menuCamera, message));
        for (int cell = 0; cell < 38; ++cell) {
            const auto object = engine::scene::Find(fmt::format("Cell{}", cell));
            ASSERT_TRUE(object);
            EXPECT_TRUE(clear(message, DrawnRect(*object))) << "over cell " << cell;
        }
        // Leave's place, and the row beside it: the coins held count up to the payout while the message stands.
        EXPECT_TRUE(clear(message, leave)) << "over Leave's place";
        for (const char* name : {"Table/CoinsCaption", "Table/Coins", "Table/TotalCaption", "Table/Total",
                                 "Table/OddsCaption", "Table/Odds", "Table/Bet", "Table/Spin", "Table/Clear"}) {
            const auto object = engine::scene::Find(name);
            ASSERT_TRUE(object) << name;
            EXPECT_TRUE(clear(message, DrawnRect(*object))) << "over " << name;
        }
    };
    ASSERT_TRUE(Reach(State::PLEASE_BET, 300));
    check("the please-bet notice");
    field.TapOn("Felt");
    ASSERT_TRUE(Reach(State::BEGIN, 30));
    ASSERT_NO_FATAL_FAILURE(Bet(kCell14, 1));
    table->set_winning_number(14);
    table->SetState(State::SHOWINGNUMBER);  // as the ball does when it has settled
    ASSERT_TRUE(field.StepUntil([] { return CasinoCommon::Coin() > 9; }, 200)) << "paid, and the win told";
    check("the win");
}

// Leave keeps a finger's width clear of the coins held beside it at each shape of the window: a tap meant for it
// must not land on the caption, and the two must not read as one.
TEST_P(RouletteOnAScreen, LeaveStandsClearOfTheCoinsHeldBesideIt) {
    ASSERT_NO_FATAL_FAILURE(StartGame(501, 10));
    ASSERT_TRUE(field.StepUntil([] { return RouletteTable::Instance() != nullptr; }, 300));
    table = RouletteTable::Instance();
    ASSERT_TRUE(Reach(State::PLEASE_BET, 300));
    field.TapOn("Felt");
    ASSERT_TRUE(Reach(State::BEGIN, 30));
    field.Step(10);
    const auto leave = engine::scene::Find("Table/Close");
    const auto held = engine::scene::Find("Table/CoinsCaption");
    ASSERT_TRUE(leave && held);
    const Rect button = DrawnRect(*leave), caption = DrawnRect(*held);
    ASSERT_GT(button.height, 0.0f);
    ASSERT_GT(caption.width, 0.0f);
    EXPECT_GE(caption.x - button.xMax(), button.height / 4.0f)
        << "Leave ends at " << button.xMax() << ", the caption begins at " << caption.x;
}

// The gold coin dropped where a player aims it, on a cell's middle or on its words, brings up Place where it covers
// none of the board's words and stands whole in the table's picture, at each shape of the window: on Red it once hid
// the 7 beside it, on the right column the number to its left, and dropped on Red's middle it came up over the 10.
TEST_P(RouletteOnAScreen, PlaceLeavesEveryWordOfTheBoardInSight) {
    ASSERT_NO_FATAL_FAILURE(Open(10));
    field.Play("tap-on Bet\nwait 5\n");
    std::vector<std::pair<int, Rect>> words;
    for (int cell = 0; cell < 38; ++cell) {
        const auto object = engine::scene::Find(fmt::format("CellText{}", cell));
        ASSERT_TRUE(object);
        words.emplace_back(cell, DrawnRect(*object));
        ASSERT_GT(words.back().second.width, 0.0f);
    }
    const auto place = engine::scene::Find("PlaceBet");
    ASSERT_TRUE(place);
    for (const auto& [cell, _] : words) {
        for (const std::string aim : {fmt::format("Cell{}", cell), fmt::format("CellText{}", cell)}) {
            field.Play(fmt::format("press-on CoinWindow/Coin\nmove-on {}\nwait 2\nrelease\nwait 2\n", aim));
            const Rect button = DrawnRect(*place);
            ASSERT_GT(button.width, 0.0f) << "dropped on " << aim;
            EXPECT_TRUE(InPicture(*App::cameraManager->menuCamera, button)) << "dropped on " << aim;
            for (const auto& [other, text] : words) {
                const bool apart = button.xMax() <= text.x || text.xMax() <= button.x || button.yMax() <= text.y ||
                                   text.yMax() <= button.y;
                EXPECT_TRUE(apart) << "dropped on " << aim << ", Place covers the words of cell " << other << ": "
                                   << button.x << ".." << button.xMax() << ", " << button.y << ".." << button.yMax()
                                   << " against " << text.x << ".." << text.xMax() << ", " << text.y << ".."
                                   << text.yMax();
            }
        }
    }
}

// A coin laid on any kind of bet, a number, a split, a corner, a street or six-line, 0 with the top row, or an outside
// bet, leaves every number and word of the board in sight: a coin on 7 once hid its 7 whole.
TEST_F(RouletteGame, NoCoinOnTheBoardHidesAnyOfItsWords) {
    Open(400);
    constexpr float kColumn = 440.0f / 3.0f, kRow = 596.0f / 9.0f;
    const auto middle = [&](int n) {
        return Vec2{398.0f + static_cast<float>((n - 1) % 3 - 1) * kColumn,
                    524.0f + static_cast<float>(4 - (n - 1) / 3) * kRow};
    };
    std::vector<Vec2> aims{kZero};
    for (int n = 1; n <= 27; ++n) {
        const Vec2 at = middle(n);
        const bool right = (n - 1) % 3 < 2, low = (n - 1) / 3 < 8;
        aims.push_back(at);
        if (right) aims.push_back({at.x + kColumn / 2.0f, at.y});
        if (low) aims.push_back({at.x, at.y - kRow / 2.0f});
        if (right && low) aims.push_back({at.x + kColumn / 2.0f, at.y - kRow / 2.0f});
        if (n <= 3) aims.push_back({at.x, at.y + kRow / 2.0f - 1.0f});
        if (n <= 2) aims.push_back({at.x + kColumn / 2.0f, at.y + kRow / 2.0f - 1.0f});
        if ((n - 1) % 3 == 0) {
            aims.push_back({160.0f, at.y});
            aims.push_back({160.0f, at.y + kRow / 2.0f - 1.0f});
        }
    }
    for (const Vec2 outside :
         {Vec2{110.0f, 722.67f}, Vec2{110.0f, 524.0f}, Vec2{110.0f, 325.33f}, kColumnOf1, Vec2{398.0f, 202.0f},
          Vec2{544.67f, 202.0f}, Vec2{58.0f, 747.5f}, Vec2{58.0f, 598.5f}, Vec2{58.0f, 449.5f}, Vec2{58.0f, 300.5f}})
        aims.push_back(outside);
    for (const Vec2 at : aims) ASSERT_NO_FATAL_FAILURE(Bet(at, 1));
    field.Step();
    const auto& tokens = table->_betManager->betTokenList;
    ASSERT_GT(tokens.size(), 100u);
    for (int cell = 0; cell < 38; ++cell) {
        const auto words = engine::scene::Find(fmt::format("CellText{}", cell));
        ASSERT_TRUE(words);
        const Rect text = DrawnRect(*words);
        ASSERT_GT(text.width, 0.0f);
        for (const auto& token : tokens) {
            ASSERT_TRUE(token);
            const Rect coin = DrawnRect(token->object());
            const bool apart =
                coin.xMax() <= text.x || text.xMax() <= coin.x || coin.yMax() <= text.y || text.yMax() <= coin.y;
            EXPECT_TRUE(apart) << "the coin at " << token->object().localPosition().x << ", "
                               << token->object().localPosition().y << " hides the words of cell " << cell;
        }
    }
    Leave();
}

INSTANTIATE_TEST_SUITE_P(Shapes, RouletteOnAScreen, testing::ValuesIn(kScreenShapes));

}  // namespace
}  // namespace kx::test
