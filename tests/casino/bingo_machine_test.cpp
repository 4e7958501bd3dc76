#include "casino/bingo_machine.hpp"
#include <fmt/format.h>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "casino/bingo_parts.hpp"
#include "casino/casino.hpp"
#include "casino/casino_common.hpp"
#include "casino/casino_game.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/clock.hpp"
#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "kxplay/state.hpp"
#include "port/utility.hpp"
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

/// The speeds of the crane's clips, 1 each as authored.
std::vector<float> CraneSpeeds(const BingoMachine& machine) {
    std::vector<float> speeds;
    const auto crane = machine._gelbo ? machine._gelbo->_crane : nullptr;
    const auto animation = crane ? crane->Get<engine::Animation>() : nullptr;
    if (animation) {
        for (const auto& clip : animation->States()) speeds.push_back(clip ? clip->speed : 0.0f);
    }
    return speeds;
}

// A touch during the round changes none of its pace: the pause after the start still takes its second, the crane's
// clips keep their speed, a ball falls 0.6 a frame into its tube, and the idle crane afterwards bobs as before. A touch
// on the lost message ends it at once.
TEST_F(BingoGame, ATouchKeepsTheRoundsPaceAndEndsTheLostMessage) {
    Open(17, {1, 2, 3, 4, 6, 7, 8, 15, 16, 17});
    const std::vector<float> authored = CraneSpeeds(*machine);
    ASSERT_FALSE(authored.empty());
    Tap("Plus");
    Tap("Start");
    ASSERT_TRUE(Reach(State::STARTPAUSE, 10));
    const float start = engine::clock::RealTime();
    field.Play("tap 320 300");
    ASSERT_TRUE(Reach(State::STARTFETCH, 120));
    EXPECT_GT(engine::clock::RealTime() - start, 0.9f) << "a second from the frame the pause began";
    EXPECT_EQ(CraneSpeeds(*machine), authored);
    ASSERT_TRUE(Reach(State::FALLBALL, 1200));
    const float before = machine->ball(0).pos.y;
    field.Step();
    EXPECT_NEAR(before - machine->ball(0).pos.y, 0.6f, 1e-4f);
    ASSERT_TRUE(Reach(State::LOSTBINGO, 6000));
    const float lost = engine::clock::RealTime();
    field.Play("tap 320 300");
    ASSERT_TRUE(field.StepUntil([&] { return machine->GetState() != State::LOSTBINGO; }, 3));
    EXPECT_LT(engine::clock::RealTime() - lost, 0.2f);
    ASSERT_TRUE(Reach(State::TAKINGBETS, 300));
    EXPECT_EQ(Saved(), 12);
    EXPECT_EQ(CraneSpeeds(*machine), authored) << "the idle crane after the round";
    Leave();
}

// Reach is told, with its sound and its board, only on the draw that makes more lines one short than before, and
// never on the tenth: these ten balls make one such line on the 3rd, two on the 6th, three on the 8th and four on the
// 10th, with no line whole.
TEST_F(BingoGame, ReachIsToldOnlyWhenItGrowsAndNeverOnTheTenthBall) {
    Open(100, {3, 8, 17, 1, 2, 4, 7, 24, 9, 10});
    const char* boards[] = {"1reach", "2reach", "3reach"};
    const auto playing = [](const char* board) {
        const auto object = engine::scene::Find(board);
        if (!object) return false;
        for (const auto& tween : object->GetAllInTree<engine::UITweener>(engine::Search::InactiveToo)) {
            if (tween->enabled()) return true;
        }
        return false;
    };
    struct Draw {
        const char* lower;  // the lower line once the ball has been marked
        int board;          // the reach board that plays, 0 for none
    };
    const Draw draws[] = {{"1st ball: 3", 0}, {"2nd ball: 8", 0},   {"Reach!", 1},      {"4th ball: 1", 0},
                          {"5th ball: 2", 0}, {"Double reach!", 2}, {"7th ball: 7", 0}, {"Triple reach!", 3},
                          {"9th ball: 9", 0}, {"10th ball: 10", 0}};
    Tap("Plus");
    Tap("Start");
    int sounds = 0;
    for (int draw = 0; draw < 10; ++draw) {
        SCOPED_TRACE(fmt::format("ball {}", draw + 1));
        ASSERT_TRUE(field.StepUntil(
            [&] { return machine->lottery_cnt() == draw && machine->GetState() == State::WAITATTOP; }, 3000));
        ASSERT_TRUE(field.StepUntil([&] { return machine->GetState() != State::WAITATTOP; }, 600));
        EXPECT_EQ(kxplay::ReadState("text:Display/Lower"), draws[draw].lower);
        if (draws[draw].board != 0) ++sounds;
        EXPECT_EQ(BingoSeCall::PlayCount(BingoSeCall::BINGO_REACH), sounds);
        for (int b = 0; b < 3; ++b) EXPECT_EQ(playing(boards[b]), draws[draw].board == b + 1) << boards[b];
    }
    ASSERT_TRUE(Reach(State::LOSTBINGO, 600));
    EXPECT_EQ(machine->_bingoUI->GetReachNum(), 4);
    ASSERT_TRUE(Reach(State::TAKINGBETS, 300));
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

// The finger that ends the lost message may stay down while the notice of too few coins comes up: that notice waits
// for a touch of its own before the game is left.
TEST_F(BingoGame, TheTouchThatEndsTheLostMessageDoesNotLeaveTheGame) {
    Open(7, {1, 2, 3, 4, 6, 7, 8, 15, 16, 17});
    Tap("Plus");
    Tap("Start");
    ASSERT_TRUE(Reach(State::LOSTBINGO, 6000));
    field.Play("press 320 500");
    ASSERT_TRUE(Reach(State::NOT_HAVE_ENOUGH_COIN, 10));
    ASSERT_NO_FATAL_FAILURE(OnlyAFreshTouchLeavesTheNotice());
    EXPECT_EQ(Saved(), 2);
    EXPECT_EQ(casino::Balance(), 0);
}

// The drawn balls stand in a column of their own beside the payouts, a clear step from the words, which end two such
// steps inside the screen's edge; the light on the payout of the ball just drawn lies over its words.
TEST_F(BingoGame, TheDrawnBallsStandClearOfThePaysAndTheLightCoversTheBallsPayout) {
    constexpr float kGap = 8.0f;             // world units, a third of a drawn ball's width
    constexpr float kEdge = 400.0f * 2 / 3;  // the interface's 2:3 column, 800 units high
    Open(100, {1, 2, 3, 4, 6, 7, 8, 15, 16, 17});
    Tap("Plus");
    Tap("Start");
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
        EXPECT_LE(pays.xMax(), kEdge - 2.0f * kGap) << "the " << row << "th ball's payout";
    }
    ASSERT_TRUE(Reach(State::TAKINGBETS, 600));
    Leave();
}

// A window resized during a game puts the machine's view on the interface's new column with the card, as a game begun
// at that size has it.
TEST_F(BingoGame, AResizedWindowKeepsTheMachineBesideTheCard) {
    Open(100, {});
    const int width = engine::screen::Width(), height = engine::screen::Height();
    engine::Host::ResizeScreen(1280, 720);
    field.Step(2);
    const auto camera = engine::scene::Find("MachineCamera");
    ASSERT_TRUE(camera && camera->Get<engine::Camera>());
    EXPECT_EQ(camera->Get<engine::Camera>()->viewport, Utility::viewportUIForBlackBelt());
    engine::Host::ResizeScreen(width, height);
    field.Step(2);
    EXPECT_EQ(camera->Get<engine::Camera>()->viewport, Utility::viewportUIForBlackBelt());
    Leave();
}

// A prize that would pass the cap is cut at it, and the machine asks whether to play on: yes takes bets again, no
// leaves the game with the coins at the cap.
class BingoAtTheCap : public BingoGame, public testing::WithParamInterface<bool> {};

TEST_P(BingoAtTheCap, ThePrizeIsCutAndTheMachineAsks) {
    const bool yes = GetParam();
    Open(99'999'990, {3, 8, 17, 22, 1, 2, 4, 5, 6, 7});
    Tap("Plus");
    Tap("Start");
    ASSERT_TRUE(Reach(State::COIN_MAXOVER, 6000));
    EXPECT_EQ(Saved(), 99'999'999);
    EXPECT_EQ(casino::Balance(), 0) << "the payout counted is what the cap let in";
    ASSERT_TRUE(field.StepUntil([&] { return kxplay::ReadState("shown:Left") == "1"; }, 300))
        << "the question shows, to be answered";
    if (yes) {
        field.TapOn("Left");
        ASSERT_TRUE(Reach(State::TAKINGBETS, 300));
        Leave();
    } else {
        field.TapOn("Right");
        ASSERT_TRUE(Reach(State::CLOSE, 300));
        ASSERT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheGame) == 1; }, 600));
        EXPECT_EQ(kx_main::MainLoopMode(), LM::LM_WALK);
        EXPECT_EQ(casino::Balance(), 0);
        EXPECT_EQ(kxplay::ReadState("locks"), "0");
    }
    EXPECT_EQ(Saved(), 99'999'999);
}

INSTANTIATE_TEST_SUITE_P(Answers, BingoAtTheCap, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Yes" : "No"; });

}  // namespace
}  // namespace kx::test
