#include "casino/bingo_machine.hpp"
#include <fmt/format.h>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "casino/bingo_parts.hpp"
#include "casino/casino.hpp"
#include "casino/casino_common.hpp"
#include "casino/casino_game.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "kxplay/state.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/test_field.hpp"

namespace kx::test {
namespace {

using State = BingoMachine::State;

/// The bingo of table type 0 in the test town, opened by its event. The card is not shuffled, so that column c holds
/// 5c + 1 to 5c + 5 from the top (the centre column 11, 12, 13, 14), and the balls come in the order given: the ten
/// draws of the round first, then the drum's six, then any number round and round.
class BingoGame : public CasinoGame {
protected:
    void Open(int coins, std::deque<int> draws) {
        for (int round = 0; round < 300; ++round) {
            for (int n = 1; n <= 24; ++n) draws.push_back(n);
        }
        random->Give({1, 25}, std::move(draws)).Give({0, 5}, {});
        ASSERT_NO_FATAL_FAILURE(StartGame(502, coins));
        ASSERT_TRUE(field.StepUntil([] { return BingoMachine::Instance() != nullptr; }, 300));
        machine = BingoMachine::Instance();
        ASSERT_TRUE(Reach(State::TAKINGBETS));
    }
    bool Reach(State state, int frames = 1200) {
        return field.StepUntil([&] { return machine && machine->GetState() == state; }, frames);
    }
    void Tap(const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            field.TapOn(button);
            field.Step();
        }
    }
    void Leave(bool byBackKey = false) {
        ASSERT_NO_FATAL_FAILURE(CasinoGame::Leave(byBackKey));
        EXPECT_EQ(CasinoCommon::Coin(), Saved());
        EXPECT_EQ(casino::Balance(), 0);
        EXPECT_EQ(kxplay::ReadState("locks"), "0");
    }
    Link<BingoMachine> machine;
};

// 3, 8, 17 and 22 fill the middle row round the free centre on the fourth ball: a bet of 5 wins 5 x 1 line x 400,
// and the saved coins take the prize less the bet at once. The remaining draws are skipped.
TEST_F(BingoGame, ABingoOnTheFourthBallPays400Times) {
    Open(100, {3, 8, 17, 22, 1, 2, 4, 5, 6, 7});
    Tap("Plus");
    EXPECT_EQ(machine->bet(), 5);
    EXPECT_EQ(Saved(), 100) << "the bet stays with the coins until the round ends";
    Tap("Start");
    ASSERT_TRUE(Reach(State::DUNKLEFT));
    ASSERT_TRUE(
        field.StepUntil([&] { return machine->lottery_cnt() == 3 && machine->GetState() == State::DUNKLEFT; }, 3000));
    EXPECT_EQ(Saved(), 2095);
    EXPECT_EQ(CasinoCommon::Coin(), 2095);
    EXPECT_TRUE(CasinoMeCall::mePlayed) << "the fanfare of a 2,000-coin prize";
    ASSERT_TRUE(Reach(State::WONBINGO, 600));
    EXPECT_EQ(machine->lottery_cnt(), 3) << "no further ball is fetched";
    ASSERT_TRUE(Reach(State::TAKINGBETS, 1200));
    EXPECT_EQ(machine->bet(), 5) << "the bet stands for the next round";
    Leave();
    EXPECT_EQ(Saved(), 2095);
}

// Ten balls without a line: the bet is taken 2 seconds after the lost message. The 7 coins left then lower the bet of
// 10 to 7; minus brings it to 2, and plus may take it back to 7.
TEST_F(BingoGame, ARoundWithoutALineTakesTheBet) {
    Open(17, {1, 2, 3, 4, 6, 7, 8, 15, 16, 17});
    Tap("Plus", 2);
    Tap("Start");
    ASSERT_TRUE(Reach(State::LOSTBINGO, 6000));
    EXPECT_EQ(machine->lottery_cnt(), 10);
    const float lost = engine::clock::RealTime();
    EXPECT_EQ(Saved(), 17);
    ASSERT_TRUE(Reach(State::TAKINGBETS, 300));
    EXPECT_GE(engine::clock::RealTime() - lost, 2.0f);
    EXPECT_EQ(Saved(), 7);
    EXPECT_EQ(machine->bet(), 7);
    Tap("Minus");
    EXPECT_EQ(machine->bet(), 2);
    Tap("Plus");
    EXPECT_EQ(machine->bet(), 7);
    Leave(true);
    EXPECT_EQ(Saved(), 7);
}

// A touch during the round hurries it: the same ten balls come in a fraction of the time, and the lost message still
// shows a moment before a touch may end it, sooner than it would end alone.
TEST_F(BingoGame, ATouchDuringTheRoundHurriesIt) {
    Open(17, {1, 2, 3, 4, 6, 7, 8, 15, 16, 17});
    Tap("Plus");
    Tap("Start");
    ASSERT_TRUE(Reach(State::STARTPAUSE, 10));
    const float start = engine::clock::RealTime();
    field.Play("tap 320 300");
    ASSERT_TRUE(Reach(State::LOSTBINGO, 6000));
    EXPECT_LT(engine::clock::RealTime() - start, 30.0f) << "unhurried, these ten balls take a minute";
    EXPECT_EQ(machine->lottery_cnt(), 10);
    const float lost = engine::clock::RealTime();
    field.Play("tap 320 300");
    EXPECT_EQ(machine->GetState(), State::LOSTBINGO) << "too soon to end the message";
    // A touch a second on ends it before its two seconds.
    ASSERT_TRUE(field.StepUntil([&] { return engine::clock::RealTime() - lost >= 1.0f; }, 100));
    field.Play("tap 320 300");
    ASSERT_TRUE(field.StepUntil([&] { return machine->GetState() != State::LOSTBINGO; }, 10));
    EXPECT_LT(engine::clock::RealTime() - lost, 1.5f);
    ASSERT_TRUE(Reach(State::TAKINGBETS, 300));
    EXPECT_EQ(Saved(), 12);
    Leave();
}

// A lost round that leaves fewer than 5 coins says so with the buttons grey, as they take no touch; a touch leaves.
TEST_F(BingoGame, TooFewCoinsLeftGreyTheButtonsAndATouchLeaves) {
    Open(7, {1, 2, 3, 4, 6, 7, 8, 15, 16, 17});
    Tap("Plus");
    Tap("Start");
    ASSERT_TRUE(Reach(State::NOT_HAVE_ENOUGH_COIN, 6000));
    EXPECT_EQ(Saved(), 2);
    for (const char* name : {"Plus", "Minus", "Start"}) {
        const auto button = engine::scene::Find(name);
        const auto sprite = button ? button->GetInTree<engine::UISprite>() : nullptr;
        ASSERT_TRUE(sprite) << name;
        EXPECT_LT(sprite->color.r, 0.75f) << name;
    }
    field.Play("tap 320 500");
    ASSERT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheGame) == 1; }, 600));
    EXPECT_EQ(Saved(), 2);
    EXPECT_EQ(casino::Balance(), 0);
}

/// Where the first widget on or under the object is drawn, in the bingo's world: its own rectangle through the
/// object's turns and scales.
Rect DrawnRect(const engine::Object& object) {
    const auto widget = object.GetInTree<engine::UIWidget>();
    if (!widget) return {};
    const Rect local = widget->localRect();
    const Vec3 a = widget->object().ToWorld({local.x, local.y, 0.0f});
    const Vec3 b = widget->object().ToWorld({local.xMax(), local.yMax(), 0.0f});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The drawn balls stand in a column of their own beside the payouts, a clear step from the words, which end inside
// the screen; the light on the payout of the ball just drawn lies over its words.
TEST_F(BingoGame, TheDrawnBallsStandClearOfThePaysAndTheLightCoversTheBallsPayout) {
    constexpr float kGap = 8.0f;             // world units, a third of a drawn ball's width
    constexpr float kEdge = 400.0f * 2 / 3;  // the interface's 2:3 column, 800 units high
    Open(100, {1, 2, 3, 4, 6, 7, 8, 15, 16, 17});
    Tap("Plus");
    Tap("Start");
    ASSERT_TRUE(Reach(State::STARTPAUSE, 10));
    field.Play("tap 320 300");
    const BingoUI& card = *machine->_bingoUI;
    for (int draw = 3; draw < 10; ++draw) {
        ASSERT_TRUE(field.StepUntil(
            [&] { return machine->lottery_cnt() == draw && machine->GetState() == State::WAITATTOP; }, 3000));
        field.Step();
        const auto light = card.emphasis[static_cast<std::size_t>(draw)];
        const auto words = engine::scene::Find(fmt::format("Payouts/Row{}", draw + 1));
        ASSERT_TRUE(light && words) << draw;
        const Rect lit = DrawnRect(*light), pays = DrawnRect(*words);
        EXPECT_LE(lit.x, pays.x) << "ball " << draw + 1;
        EXPECT_GE(lit.xMax(), pays.xMax()) << "ball " << draw + 1;
        EXPECT_LE(lit.y, pays.y + 0.25f * pays.height) << "ball " << draw + 1;
        EXPECT_GE(lit.yMax(), pays.yMax() - 0.25f * pays.height) << "ball " << draw + 1;
    }
    ASSERT_TRUE(Reach(State::FALLBALL2, 600));
    float balls = std::numeric_limits<float>::lowest();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(card.historyTile(i)) << i;
        balls = std::max(balls, DrawnRect(*card.historyTile(i)).xMax());
    }
    const auto caption = engine::scene::Find("Payouts/Caption");
    ASSERT_TRUE(caption);
    EXPECT_GE(DrawnRect(*caption).x, balls + kGap);
    for (int row = 4; row <= 10; ++row) {
        const Rect pays = DrawnRect(*engine::scene::Find(fmt::format("Payouts/Row{}", row)));
        EXPECT_GE(pays.x, balls + kGap) << "the " << row << "th ball's payout";
        EXPECT_LE(pays.xMax(), kEdge) << "the " << row << "th ball's payout";
    }
    ASSERT_TRUE(Reach(State::TAKINGBETS, 600));
    Leave();
}

// A prize that would pass the cap is cut at it, and the machine asks whether to play on; yes takes bets again.
TEST_F(BingoGame, AtTheCapThePrizeIsCutAndTheMachineAsks) {
    Open(99'999'990, {3, 8, 17, 22, 1, 2, 4, 5, 6, 7});
    Tap("Plus");
    Tap("Start");
    ASSERT_TRUE(Reach(State::COIN_MAXOVER, 6000));
    EXPECT_EQ(Saved(), 99'999'999);
    EXPECT_EQ(casino::Balance(), 0) << "the payout counted is what the cap let in";
    ASSERT_TRUE(field.StepUntil([&] { return kxplay::ReadState("shown:Left") == "1"; }, 300))
        << "the question shows, to be answered";
    field.TapOn("Left");
    ASSERT_TRUE(Reach(State::TAKINGBETS, 300));
    Leave();
    EXPECT_EQ(Saved(), 99'999'999);
}

}  // namespace
}  // namespace kx::test
