#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "casino/casino.hpp"
#include "casino/casino_common.hpp"
#include "casino/casino_game.hpp"
#include "casino/coin_counter.hpp"
#include "casino/slot_controller.hpp"
#include "casino/slot_parts.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "kxplay/state.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/test_field.hpp"

namespace kx::test {
namespace {

using State = SlotController::State;

constexpr int kFaces = 21;

/// The slot of type 0 in the test town, opened by its event, with the reels' stops pinned: the first three stand the
/// reels when the machine is built, the next three per spin.
class SlotGame : public CasinoGame {
protected:
    void Open(int coins, std::deque<int> stops) {
        random->Give({0, kFaces}, std::move(stops));
        ASSERT_NO_FATAL_FAILURE(StartGame(500, coins));
        ASSERT_TRUE(field.StepUntil([] { return SlotController::Instance() != nullptr; }, 300));
        machine = SlotController::Instance();
    }
    bool Reach(State state, int frames = 600) {
        return field.StepUntil([&] { return machine && machine->GetState() == state; }, frames);
    }
    void Bet(int lines) {
        for (int i = 0; i < lines; ++i) {
            field.TapOn("Buttons/Up");
            field.Step();
        }
    }
    Link<SlotController> machine;
};

// Stops 2, 14, 2 show three 2s on the centre line and 1, 1 on the upper one: 20 + 5 at a coin a line, the small
// fanfare. The reels stop in turn, the first not before a second and a half, and the saved coins take the bets and the
// payout only once the fanfare is over.
TEST_F(SlotGame, ASpinPaysItsLinesAfterTheFanfare) {
    Open(100, {5, 5, 5, 2, 14, 2});
    ASSERT_TRUE(Reach(State::BET));
    Bet(6);
    EXPECT_EQ(machine->GetBetCoin(), 5) << "five lines at most";
    EXPECT_EQ(CasinoCommon::Coin(), 95);
    EXPECT_EQ(Saved(), 100) << "a bet is not written until the spin ends";
    ASSERT_TRUE(machine->_coinCounter);
    ASSERT_TRUE(field.StepUntil([&] { return machine->_coinCounter->IsAllStop(); }, 30));
    EXPECT_EQ(machine->_coinCounter->slot_bet_coin(), 5);

    field.TapOn("Buttons/Start");
    ASSERT_TRUE(Reach(State::DRUM_ROT, 5));
    const float start = engine::clock::RealTime();
    std::vector<DrumController*> reels;
    for (const char* name : {"Drum1", "Drum2", "Drum3"}) {
        const auto reel = engine::scene::Find(name);
        ASSERT_TRUE(reel && reel->Get<DrumController>()) << name;
        reels.push_back(reel->Get<DrumController>().get());
    }
    const auto close = machine->_closeBtn;
    ASSERT_TRUE(close);
    float firstAsked = -1.0f;
    std::vector<int> stopOrder;
    while (machine->GetState() == State::DRUM_ROT && engine::clock::RealTime() - start < 30.0f) {
        field.Step();
        if (firstAsked < 0.0f && reels[0]->stop_request_flg()) firstAsked = engine::clock::RealTime() - start;
        for (int reel = 0; reel < 3; ++reel) {
            if (machine->IsDrumFinished(reel) && std::ranges::find(stopOrder, reel) == stopOrder.end())
                stopOrder.push_back(reel);
        }
        EXPECT_FALSE(close->active()) << "no leaving while the reels turn";
    }
    EXPECT_GE(firstAsked, 1.5f);
    EXPECT_LE(firstAsked, 1.9f);
    EXPECT_EQ(stopOrder, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(reels[0]->hiti(), 2);
    EXPECT_EQ(reels[1]->hiti(), 14);
    EXPECT_EQ(reels[2]->hiti(), 2);

    ASSERT_TRUE(Reach(State::AFTER_EFF, 5));
    EXPECT_EQ(machine->paycoin(), 25);
    int fanfare = 0;
    machine->FindWinnersBet(fanfare);
    EXPECT_EQ(61 - fanfare, CasinoMeCall::CASINO_FANFARE_SML);
    EXPECT_TRUE(CasinoMeCall::mePlayed);
    field.Step(10);
    EXPECT_EQ(Saved(), 100) << "still playing the fanfare";
    ASSERT_TRUE(field.StepUntil([] { return !CasinoMeCall::mePlayed; }, 900));
    ASSERT_TRUE(Reach(State::BET));
    EXPECT_EQ(Saved(), 120);
    EXPECT_EQ(machine->GetBetCoin(), 5) << "the next game repeats the bet";
    EXPECT_EQ(CasinoCommon::Coin(), 115);

    // Leaving gives the repeated bet back, unspent.
    Leave();
    EXPECT_EQ(Saved(), 120);
    EXPECT_EQ(CasinoCommon::Coin(), 120);
    EXPECT_EQ(casino::Balance(), 0);
    EXPECT_EQ(kxplay::ReadState("locks"), "0");
}

/// The drawn extent of an object of the machine, in the world; the camera looks straight along z, so y is up the
/// screen.
Bounds DrawnBounds(std::string_view name) {
    const auto object = engine::scene::Find(name);
    const auto renderer = object ? object->GetInTree<engine::Renderer>() : nullptr;
    return renderer ? renderer->bounds() : Bounds{};
}

// The window shows each reel's three rows whole and nothing of the faces beyond them, and the lamps of the three
// straight lines stand beside their rows: the centre one (line 0), the one above (line 1) and the one below (line 2).
// The diagonals' lamps stand at the window's upper and lower corners, where those lines start.
TEST_F(SlotGame, TheWindowShowsThreeWholeRowsWithEachLinesLampBesideIt) {
    Open(10, {5, 9, 16});
    ASSERT_TRUE(Reach(State::BET));
    const float windowTop = DrawnBounds("SlotMesh/Top").min().y;
    const float windowBottom = DrawnBounds("SlotMesh/Bottom").max().y;
    ASSERT_GT(windowTop, windowBottom);
    const int stops[] = {5, 9, 16};
    float rows[3] = {};  // the centre, upper and lower rows' heights, as reel 0 shows them
    for (int reel = 0; reel < 3; ++reel) {
        const auto drum = engine::scene::Find(fmt::format("Drum{}", reel + 1));
        ASSERT_TRUE(drum);
        // The pictures are added after the reel's own parts, face 0 first.
        const int first = drum->childCount() - kFaces;
        ASSERT_GE(first, 0);
        const auto face = [&](int offset) {
            const engine::Object* picture = drum->childSpan()[first + (stops[reel] + offset + kFaces) % kFaces];
            return picture->GetInTree<engine::Renderer>()->bounds();
        };
        for (int offset : {0, 1, -1}) {
            SCOPED_TRACE(fmt::format("reel {} offset {}", reel, offset));
            EXPECT_LE(face(offset).max().y, windowTop + 0.5f) << "a row is cut by the window";
            EXPECT_GE(face(offset).min().y, windowBottom - 0.5f) << "a row is cut by the window";
        }
        EXPECT_GE(face(2).min().y, windowTop - 0.5f) << "the face beyond the upper row shows, reel " << reel;
        EXPECT_LE(face(-2).max().y, windowBottom + 0.5f) << "the face beyond the lower row shows, reel " << reel;
        if (reel == 0) {
            for (int line = 0; line < 3; ++line) rows[line] = face(line == 2 ? -1 : line).center.y;
        }
    }
    for (int line = 0; line < 3; ++line) {
        const float lamp = DrawnBounds(fmt::format("slot01:lamp0{}__v0_1", line + 1)).center.y;
        EXPECT_NEAR(lamp, rows[line], 2.0f) << "line " << line;
    }
    EXPECT_GT(DrawnBounds("slot01:lamp04__v0_1").min().y, windowTop - 10.0f);
    EXPECT_LT(DrawnBounds("slot01:lamp05__v0_1").max().y, windowBottom + 10.0f);
    Leave();
}

// A touch while the reels turn changes nothing of their spin: the first is still not asked to stop before a second and
// a half, and they stand on the faces drawn when they started.
TEST_F(SlotGame, ATouchWhileTheReelsTurnLeavesTheirPace) {
    Open(10, {5, 5, 5, 7, 3, 11});
    ASSERT_TRUE(Reach(State::BET));
    Bet(1);
    field.TapOn("Buttons/Start");
    ASSERT_TRUE(Reach(State::DRUM_ROT, 5));
    const float start = engine::clock::RealTime();
    const auto reel0 = engine::scene::Find("Drum1")->Get<DrumController>();
    field.Play("tap 320 500");
    float asked = -1.0f;
    while (machine->GetState() == State::DRUM_ROT && engine::clock::RealTime() - start < 30.0f) {
        if (asked < 0.0f && reel0->stop_request_flg()) asked = engine::clock::RealTime() - start;
        field.Step();
    }
    EXPECT_GE(asked, 1.5f);
    std::vector<int> stops;
    for (const char* name : {"Drum1", "Drum2", "Drum3"})
        stops.push_back(engine::scene::Find(name)->Get<DrumController>()->hiti());
    EXPECT_EQ(stops, (std::vector<int>{7, 3, 11}));
    ASSERT_TRUE(Reach(State::BET, 900));
    Leave();
    EXPECT_EQ(casino::Balance(), 0);
}

// A losing spin leaves 3 coins of 8: the next game repeats only the lines that they pay, from the first, and the up
// button cannot bet a line that no coin pays.
TEST_F(SlotGame, TheRepeatedBetIsCutToTheCoins) {
    Open(8, {0, 0, 0, 1, 0, 0});
    ASSERT_TRUE(Reach(State::BET));
    Bet(5);
    field.TapOn("Buttons/Start");
    ASSERT_TRUE(Reach(State::AFTER_EFF, 900));
    EXPECT_EQ(machine->paycoin(), 0);
    ASSERT_TRUE(Reach(State::BET, 200));
    EXPECT_EQ(Saved(), 3);
    EXPECT_EQ(machine->GetBetNum(), 3);
    EXPECT_EQ(CasinoCommon::Coin(), 0);
    auto* lamps = machine->_lightController.get();
    for (int line = 0; line < 5; ++line) EXPECT_EQ(lamps->IsLineLightOn(line), line < 3) << line;
    Bet(1);
    EXPECT_EQ(machine->GetBetNum(), 3);
    field.TapOn("Buttons/Down");
    field.Step();
    EXPECT_EQ(machine->GetBetNum(), 2) << "the last line goes back";
    EXPECT_EQ(CasinoCommon::Coin(), 1);
    Leave(true);  // the back key, while the close button shows
    EXPECT_EQ(Saved(), 3);
    EXPECT_EQ(CasinoCommon::Coin(), 3);
    EXPECT_EQ(casino::Balance(), 0);
}

// Each line bet and taken back lights or puts out its lamp and sets the buttons by the bet: once the last line is taken
// back, no lamp is lit and start and down are grey and take no touch, while up still bets a line.
TEST_F(SlotGame, TheLinesAndButtonsFollowTheBetDownToNone) {
    Open(10, {5, 5, 5});
    ASSERT_TRUE(Reach(State::BET));
    const auto look = [](const char* name) {
        const auto button = engine::scene::Find(name);
        const auto sprite = button ? button->GetInTree<engine::UISprite>(engine::Search::InactiveToo) : nullptr;
        const auto collider = button ? button->GetInTree<engine::BoxCollider>(engine::Search::InactiveToo) : nullptr;
        return std::pair{sprite && sprite->color.r > 0.9f, collider && collider->enabled()};
    };
    struct Step {
        const char* button;  // pressed
        int lines;           // lines bet after it
    };
    const Step steps[] = {{"Buttons/Up", 1}, {"Buttons/Up", 2}, {"Buttons/Down", 1}, {"Buttons/Down", 0}};
    for (const Step& step : steps) {
        field.TapOn(step.button);
        field.Step();
        SCOPED_TRACE(fmt::format("{} to {} lines", step.button, step.lines));
        EXPECT_EQ(machine->GetBetNum(), step.lines);
        for (int line = 0; line < 5; ++line)
            EXPECT_EQ(machine->_lightController->IsLineLightOn(line), line < step.lines) << "line " << line;
        const bool bet = step.lines > 0;
        EXPECT_EQ(look("Buttons/Start"), std::pair(bet, bet)) << "start: white, touchable";
        EXPECT_EQ(look("Buttons/Down"), std::pair(bet, bet)) << "down: white, touchable";
        EXPECT_EQ(look("Buttons/Up"), std::pair(true, true)) << "up: white, touchable";
    }
    EXPECT_EQ(CasinoCommon::Coin(), 10);
    EXPECT_EQ(kxplay::ReadState("text:Display/Lower"), "Bet a line, then spin");
    Leave();
    EXPECT_EQ(Saved(), 10);
}

// Three 2s on the centre line pay 20 of which the cap lets in 10: the count stands at the cap, the tally counts what
// was paid, and the machine asks whether to play on; yes takes bets again.
TEST_F(SlotGame, AtTheCapThePayoutIsCutAndTheMachineAsks) {
    Open(99'999'990, {5, 5, 5, 2, 14, 2});
    ASSERT_TRUE(Reach(State::BET));
    Bet(1);
    field.TapOn("Buttons/Start");
    ASSERT_TRUE(Reach(State::COIN_MAXOVER, 3000));
    EXPECT_EQ(machine->paycoin(), 20);
    EXPECT_EQ(Saved(), 99'999'999);
    EXPECT_EQ(casino::Balance(), 0) << "the payout counted is what the cap let in";
    // The cabinet has parts of those names too.
    constexpr std::string_view kYes = "MessageWindowSelect2(Clone)/Left";
    ASSERT_TRUE(field.StepUntil([&] { return kxplay::ReadState(fmt::format("shown:{}", kYes)) == "1"; }, 300));
    field.TapOn(kYes);
    ASSERT_TRUE(Reach(State::BET, 300));
    Leave();
    EXPECT_EQ(Saved(), 99'999'999);
    EXPECT_EQ(casino::Balance(), 0);
}

// Without the coins of one line the machine says so, and a touch leaves it: one that begins on the notice, not a
// finger already down when it came up.
TEST_F(SlotGame, WithoutCoinsATouchLeaves) {
    Open(0, {});
    field.Play("press 320 600");
    ASSERT_TRUE(Reach(State::NOT_HAVE_ENOUGH_COIN));
    field.Step(30);
    EXPECT_FALSE(casino::Close()) << "the finger down from before the notice";
    field.Play("release");
    field.Step(5);
    field.Tap({320, 600});
    ASSERT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheGame) == 1; }, 600));
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(kxplay::ReadState("locks"), "0");
}

class SlotOnAScreen : private ScreenShape, public SlotGame, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    SlotOnAScreen() : ScreenShape(GetParam()) {}
};

// At each shape of the window the rows of lamps over the reels stand whole between the reels' window and the display
// above them, and the display, the lamps and the buttons lie in the picture.
TEST_P(SlotOnAScreen, TheLampsStandWholeBelowTheDisplayAndAllIsInThePicture) {
    Open(10, {5, 9, 16});
    ASSERT_TRUE(Reach(State::BET));
    const auto frame = engine::scene::Find("Display/Frame");
    ASSERT_TRUE(frame);
    const Rect display = DrawnRect(*frame);
    const Bounds housings = DrawnBounds("SlotMesh/Housings");
    ASSERT_GT(housings.size.y, 0.0f);
    EXPECT_LE(housings.max().y, display.y) << "the top row of lamps runs under the display";
    const float windowTop = DrawnBounds("SlotMesh/Top").min().y;
    for (const char* lamp : {"slot01:_7_c_1", "slot01:grid54", "slot01:cube13", "slot01:cube7"})
        EXPECT_GE(DrawnBounds(lamp).min().y, windowTop) << lamp;
    const engine::Camera& camera = *App::cameraManager->menuCamera;
    EXPECT_TRUE(InPicture(camera, display));
    const Rect lamps{housings.min().x, housings.min().y, housings.size.x, housings.size.y};
    EXPECT_TRUE(InPicture(camera, lamps));
    for (const char* button : {"Buttons/Up", "Buttons/Down", "Buttons/Start", "Close"}) {
        const auto object = engine::scene::Find(button);
        ASSERT_TRUE(object) << button;
        EXPECT_TRUE(InPicture(camera, DrawnRect(*object))) << button;
    }
    Leave();
}

INSTANTIATE_TEST_SUITE_P(Shapes, SlotOnAScreen, testing::ValuesIn(kScreenShapes));

}  // namespace
}  // namespace kx::test
