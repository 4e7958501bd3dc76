#include <algorithm>
#include <functional>

#include "app/input/touch_game_utility.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/asset/stored_object.hpp"
#include "ui/message/balloon/balloon_manager.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"
#include "ui/message/balloon/talk_balloon_window.hpp"
#include "ui/message_fixture.hpp"

namespace kx::test {
namespace {

using engine::UICamera;
using Type = TalkBalloonControl::BalloonType;

constexpr int kTouchBalloonBlock = 1 << static_cast<int>(UICamera::SystemBlock::TouchBalloon);

class TalkBalloons : public MessageTest {
protected:
    explicit TalkBalloons(const std::function<void(TestGame&)>& before = {}) {
        AddBalloonCamera();
        // What the player did on the screen before the field's interface was made.
        if (before) before(game);
        engine::LoadResource<engine::StoredObject>("Ux/Field/TalkBalloons")->root()->Instantiate(uiRoot.get());
        EXPECT_TRUE(game.StepUntil([] {
            const auto manager = BalloonManager::Get();
            const auto last = manager ? manager->Window(7, BalloonManager::OtherActive) : nullptr;
            return last && last->windowInstance;
        }));
        control = TalkBalloonControl::Instance();
    }

    /// Slot `index` as the navigator shows it, at a place of the layout.
    void Show(int index, Vec2 at, int nearNo) {
        control->SetPressDelegate([this, index] { calls.push_back(index); }, index);
        control->SetDisplayType(Type::Talk, index, true);
        control->EnableDisplay(true, index, false);
        control->SetPosition({at, 0.0f}, index);
        control->UpdateNearNo(index, nearNo, nearNo);
    }

    Link<TalkBalloonControl> control;
    std::vector<int> calls;
};

TEST_F(TalkBalloons, ATapOnABalloonBlocksInputAndCallsBackOnceAMomentLater) {
    Show(3, {100, 0}, 0);
    game.Step(4);
    game.Tap(At(100, 0));
    EXPECT_EQ(UICamera::GetSystemBlockStatus(), kTouchBalloonBlock);
    EXPECT_EQ(control->pressIndex, 3);
    EXPECT_TRUE(calls.empty()) << "the callback waits while the balloon is seen to be pressed";
    game.Step(3);  // 0.2 s
    EXPECT_EQ(calls, std::vector{3});
    game.Step(5);
    EXPECT_EQ(calls, std::vector{3});

    control->EnableDisplay(false, 3, false);
    EXPECT_EQ(UICamera::GetSystemBlockStatus(), 0);
    game.Step(5);
    EXPECT_FALSE(BalloonManager::Get()->Window(3, BalloonManager::TalkNormal)->object().activeInScene())
        << "the hide animation ends by hiding the window";
}

TEST_F(TalkBalloons, TapsAnywherePressTheUntouchedNearestFirstThenThoseBeyondTheLast) {
    for (const int slot : {0, 1, 2}) Show(slot, {-150.0f + 150.0f * slot, 100}, slot);
    for (const int expected : {0, 1, 2, 0}) {
        game.Step(2);
        control->PressFromAnyTouch();
        game.Step(3);
        ASSERT_EQ(calls.back(), expected);
        // The talk is over: the navigator hides and shows the balloons again, with their ranks.
        for (const int slot : {0, 1, 2}) control->EnableDisplay(false, slot, true);
        for (const int slot : {0, 1, 2}) Show(slot, {-150.0f + 150.0f * slot, 100}, slot);
    }
}

// A message closed by a tap gives the field back at once, and the balloon comes back where it was: a tap on it then is
// for it, however soon, unless it is the closing tap's quick second tap, on the closing tap's spot.
TEST_F(TalkBalloons, OnlyTheClosingTapsQuickSecondTapOnItsSpotIsRefused) {
    struct Case {
        const char* what;
        Vec2 closingTap;  // the balloon stands at (100, 0)
        int framesAfter;  // from the balloon's coming back to the finger's going down on it
        bool presses;
        bool underALock = false;  // the closing tap given while the message held taps off, as it does once it has one
    };
    const Case cases[] = {
        {"the closing tap elsewhere, the balloon tapped at once", {-200, -300}, 0, true},
        {"the closing tap elsewhere, the balloon tapped a moment later", {-200, -300}, 3, true},
        {"the closing tap's second tap on its spot", {100, 0}, 0, false},
        {"the closing tap's second tap within the slop of its spot", {140, 0}, 2, false},
        {"a tap beyond the slop of the closing tap's spot", {160, 0}, 0, true},
        {"a tap on the closing tap's spot after a double tap's time", {100, 0}, 6, true},
        {"the second tap of a closing tap given under a lock", {100, 0}, 0, false, true},
        {"a tap elsewhere after a closing tap given under a lock", {-200, -300}, 0, true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        calls.clear();
        TouchGameUtility::messageWindowOpened = true;
        if (each.underALock) UICamera::LockInput("message");
        game.Step();
        game.Tap(At(each.closingTap.x, each.closingTap.y));
        if (each.underALock) UICamera::UnlockInput("message");
        TouchGameUtility::messageWindowOpened = false;  // closed as the tap lifted
        Show(3, {100, 0}, 0);
        game.Step(1 + each.framesAfter);
        game.Tap(At(100, 0));
        game.Step(3);
        EXPECT_EQ(calls, each.presses ? std::vector{3} : std::vector<int>{});
        control->EnableDisplay(false, 3, true);
        game.Step(3);
    }
}

// The taps given to what covered the field as it came back read on as those on a text do, but only quick taps in a run
// that reaches its coming: a finger held there, as on the pad, reads nothing on, nor do taps long before.
constexpr Vec2 kMiddle{320.0f, 480.0f};  // the layout's middle, in the test's pixels

struct TapsBefore {
    const char* what;
    std::function<void(TestGame&)> given;
    bool presses;  // a tap at once on a balloon that comes on their spot
};

class TalkBalloonsAfter : public TalkBalloons, public testing::WithParamInterface<TapsBefore> {
protected:
    TalkBalloonsAfter() : TalkBalloons(GetParam().given) {}
};

TEST_P(TalkBalloonsAfter, OnlyQuickTapsAsTheFieldComesReadOn) {
    Show(3, {0, 0}, 0);
    game.Step();
    game.Tap(kMiddle);
    game.Step(3);
    EXPECT_EQ(calls, GetParam().presses ? std::vector{3} : std::vector<int>{});
}

void QuickTaps(TestGame& game) {
    for (int i = 0; i < 3; ++i) {
        game.Tap(kMiddle);
        game.Step(4);
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, TalkBalloonsAfter,
                         testing::Values(TapsBefore{"quick taps on the spot", QuickTaps, false},
                                         TapsBefore{"a finger held after a tap",
                                                    [](TestGame& game) {
                                                        game.Tap(kMiddle);
                                                        game.Step(4);
                                                        game.Press(kMiddle);
                                                        game.Step(30);
                                                        game.Release();
                                                        game.Step();
                                                    },
                                                    true},
                                         TapsBefore{"quick taps long before",
                                                    [](TestGame& game) {
                                                        QuickTaps(game);
                                                        game.Step(90);
                                                    },
                                                    true}),
                         [](const testing::TestParamInfo<TapsBefore>& info) {
                             std::string name = info.param.what;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

TEST_F(TalkBalloons, APressWhileAnotherIsOnItsWayLeavesNoBlockOnceTheBalloonsAreGone) {
    Show(1, {0, 0}, 0);
    Show(0, {0, -200}, 1);
    game.Step(4);
    control->Press(1, false);
    control->EnableDisplay(false, 1, false);  // the taken balloon goes before its press is delivered
    control->Press(0, false);
    EXPECT_EQ(control->pressIndex, 1) << "the press on its way is the one taken";
    game.Step(4);
    EXPECT_EQ(calls, std::vector{1});
    control->EnableDisplay(false, 0, false);  // the talk it starts takes the other balloon away
    EXPECT_EQ(UICamera::GetSystemBlockStatus(), 0);
}

TEST_F(TalkBalloons, NoPressIsLeftPendingOrBlockingAndUnknownSlotsAreIgnored) {
    control->Press(12, false);
    control->SetDisplayType(Type::Other, 9, true);
    EXPECT_FALSE(control->UpdateNearNo(8, 0, 0));
    EXPECT_EQ(UICamera::GetSystemBlockStatus(), 0);

    Show(2, {0, 0}, 0);
    control->SetPressDelegate(nullptr, 2);
    control->Press(2, false);
    game.Step(3);
    Show(5, {0, -200}, 1);
    control->Press(5, false);
    game.Step(3);
    EXPECT_EQ(calls, std::vector{5}) << "a press without a callback does not hold up the next";

    control->object().Destroy();
    game.Step();
    EXPECT_EQ(UICamera::GetSystemBlockStatus(), 0) << "the block goes with the control";
}

TEST_F(TalkBalloons, ABalloonOfAPointOnTheScreenStandsWholeOnItAtEveryEdge) {
    struct Case {
        Type type;
        Vec2 at;
    };
    // Points just inside each edge and corner, for the talk bubble, which hangs over its point, and the medallion,
    // which is centred on it.
    const Case cases[] = {
        {Type::Other, {318, 0}},   {Type::Other, {-320, 20}},  {Type::Other, {0, 478}}, {Type::Other, {0, -480}},
        {Type::Talk, {316, -100}}, {Type::Talk, {-319, 100}},  {Type::Talk, {40, 470}}, {Type::Talk, {-300, -475}},
        {Type::Other, {319, 479}}, {Type::Talk, {-320, -480}},
    };
    int slot = 0;
    for (const Case& c : cases) {
        control->SetPressDelegate([] {}, slot);
        control->SetDisplayType(c.type, slot, true);
        control->EnableDisplay(true, slot, true);
        control->SetPosition({c.at, 0.0f}, slot);
        game.Step(2);
        const auto window = BalloonManager::Get()->Window(
            slot, c.type == Type::Talk ? BalloonManager::TalkNormal : BalloonManager::OtherNormal);
        const engine::Bounds box = window->balloonCollider->bounds();
        const std::string where = fmt::format("at {},{}", c.at.x, c.at.y);
        EXPECT_GE(box.min().x, -320.0f) << where;
        EXPECT_LE(box.max().x, 320.0f) << where;
        EXPECT_GE(box.min().y, -480.0f) << where;
        EXPECT_LE(box.max().y, 480.0f) << where;
        control->EnableDisplay(false, slot, true);
        slot = (slot + 1) % BalloonManager::BALLOON_MAX;
    }

    // A point off the screen keeps its balloon off it, out of reach of a tap anywhere.
    Show(0, {400, 0}, 0);
    game.Step(2);
    EXPECT_EQ(Vec2(control->GetPosition(0)), Vec2(400, 0));
    EXPECT_FALSE(BalloonManager::Get()->IsBalloonInScreenAnyTouch(0));
}

// A balloon whose point lies just past an edge would still show a part of itself there, and the player takes it for
// one on offer: it leans in whole, and a tap anywhere on the field presses it as it would any other on show.
TEST_F(TalkBalloons, ABalloonPartlyOverAnEdgeComesWholeOnTheScreenWithinReachOfATapAnywhere) {
    for (const Vec2 at : {Vec2(330, 0), Vec2(-330, 40), Vec2(0, -490), Vec2(324, -484)}) {
        Show(0, at, 0);
        game.Step(2);
        const std::string where = fmt::format("at {},{}", at.x, at.y);
        const engine::Bounds box =
            BalloonManager::Get()->Window(0, BalloonManager::TalkNormal)->balloonCollider->bounds();
        EXPECT_GE(box.min().x, -320.0f) << where;
        EXPECT_LE(box.max().x, 320.0f) << where;
        EXPECT_GE(box.min().y, -480.0f) << where;
        EXPECT_LE(box.max().y, 480.0f) << where;
        EXPECT_TRUE(BalloonManager::Get()->IsBalloonInScreenAnyTouch(0)) << where;
        EXPECT_GT(BalloonManager::Get()->GetBalloonInScreenNum(), 0) << where;
        calls.clear();
        control->PressFromAnyTouch();
        game.Step(3);
        EXPECT_EQ(calls, std::vector<int>{0}) << where;
        control->EnableDisplay(false, 0, true);
    }
}

// The balloon that a tap anywhere would press pulses about its point: the talk bubble, which hangs over its point,
// rises as it grows, and still stands whole on the screen at the top of its pulse.
TEST_F(TalkBalloons, APulsingBalloonByAnEdgeStaysWholeOnTheScreen) {
    for (const Vec2 at : {Vec2(40, 470), Vec2(316, 479), Vec2(-319, -480)}) {
        Show(0, at, 0);
        const auto window = BalloonManager::Get()->Window(0, BalloonManager::TalkNormal);
        float top = -1e9f, bottom = 1e9f, left = 1e9f, right = -1e9f, largest = 1.0f;
        for (int frame = 0; frame < 20; ++frame) {
            game.Step();
            const engine::Bounds box = window->balloonCollider->bounds();
            top = std::max(top, box.max().y), bottom = std::min(bottom, box.min().y);
            left = std::min(left, box.min().x), right = std::max(right, box.max().x);
            largest = std::max(largest, window->windowInstance->localScale().x);
        }
        const std::string where = fmt::format("at {},{}", at.x, at.y);
        EXPECT_GT(largest, 1.1f) << where << ": the balloon pulses";
        EXPECT_LE(top, 480.0f) << where;
        EXPECT_GE(bottom, -480.0f) << where;
        EXPECT_GE(left, -320.0f) << where;
        EXPECT_LE(right, 320.0f) << where;
        control->EnableDisplay(false, 0, true);
        game.Step(2);
    }
}

// Two things side by side, a statue before a door, would show their balloons overlapping or all but touching: the
// nearer keeps its place, the other stands clear of it, however the nearer pulses, so a tap on either takes that one.
TEST_F(TalkBalloons, TheBalloonsOfThingsSideBySideStandApart) {
    struct Case {
        Vec2 nearer, farther;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},        // one point
        {{0, 0}, {12, 96}},      // stacked, all but touching
        {{-40, 100}, {10, 90}},  // side by side, overlapping
    };
    const auto box = [](int slot) {
        return BalloonManager::Get()->Window(slot, BalloonManager::OtherNormal)->balloonCollider->bounds();
    };
    for (const Case& c : cases) {
        for (const int slot : {0, 1}) {
            control->SetPressDelegate([this, slot] { calls.push_back(slot); }, slot);
            control->SetDisplayType(Type::Other, slot, true);
            control->EnableDisplay(true, slot, true);
            control->UpdateNearNo(slot, slot, slot);
        }
        const std::string where = fmt::format("at {},{} and {},{}", c.nearer.x, c.nearer.y, c.farther.x, c.farther.y);
        float closest = 1e9f;
        for (int frame = 0; frame < 20; ++frame) {
            control->SetPosition({c.nearer, 0.0f}, 0);
            control->SetPosition({c.farther, 0.0f}, 1);
            game.Step();
            const engine::Bounds a = box(0), b = box(1);
            const float apart =
                std::max({b.min().x - a.max().x, a.min().x - b.max().x, b.min().y - a.max().y, a.min().y - b.max().y});
            closest = std::min(closest, apart);
        }
        EXPECT_GE(closest, 8.0f) << where;
        EXPECT_EQ(Vec2(control->GetPosition(0)), c.nearer) << where << ": the nearer keeps its place";
        for (const int slot : {0, 1}) control->EnableDisplay(false, slot, true);
        game.Step(2);
    }
}

// A nearer thing carried past the screen's edge by the camera's ease, its balloon kept on the screen against that edge,
// and a farther one's point in the picture beside it: in every frame of the ease the farther balloon stays over its
// own point, and the one at the edge gives way.
TEST_F(TalkBalloons, ABalloonKeptInByTheEdgeGivesWayToOneOverItsOwnPoint) {
    struct Case {
        const char* what;
        Vec2 from, to;  // the nearer point, eased from one to the other
        Vec2 farther;
    };
    const Case cases[] = {
        {"past the right edge", {290, 94}, {345, 86}, {180, 137}},
        {"past the left edge", {-290, 94}, {-345, 86}, {-180, 137}},
        {"along the right edge", {300, 60}, {306, 60}, {190, 100}},
    };
    for (const Case& c : cases) {
        Show(0, c.from, 0);
        Show(1, c.farther, 1);
        for (int frame = 0; frame <= 20; ++frame) {
            const Vec2 nearer = c.from + (c.to - c.from) * (static_cast<float>(frame) / 20.0f);
            control->SetPosition({nearer, 0.0f}, 0);
            control->SetPosition({c.farther, 0.0f}, 1);
            game.Step();
            EXPECT_FLOAT_EQ(control->GetPosition(1).x, c.farther.x) << c.what << ", frame " << frame;
        }
        for (const int slot : {0, 1}) control->EnableDisplay(false, slot, true);
        game.Step(2);
    }
}

// The part of the screen the balloons stand in grows back, as a window at its edge slides out: in that very frame the
// balloon that the edge held off its point stands back over it, and so does one that the edge no longer holds.
TEST_F(TalkBalloons, ABalloonFreedByTheScreenGrowingTakesItsPlaceInThatFrame) {
    const Link<BalloonManager> manager = BalloonManager::Get();
    const engine::Rect whole = manager->inScreen;
    engine::Rect narrow = whole;
    narrow.width -= 120.0f;
    manager->inScreen = narrow;
    Show(0, {200, 60}, 0);
    Show(1, {-150, 100}, 1);
    game.Step(20);
    const float held = control->GetPosition(0).x;
    EXPECT_LT(held, 200.0f) << "the narrow screen keeps it off its point";
    manager->inScreen = whole;
    game.Step();
    EXPECT_GT(control->GetPosition(0).x, held) << "it starts back toward its point at once";
    game.Step(20);
    EXPECT_FLOAT_EQ(control->GetPosition(0).x, 200.0f);
    manager->inScreen = whole;
}

// Villagers side by side along a bank, whose three balloons open in one frame: each balloon that gives way to a nearer
// one stands over its own owner, higher, and not over the next one's head, so that a tap on the balloon over a
// villager talks to him.
TEST_F(TalkBalloons, ThreeBalloonsOpeningTogetherEachStandOverTheirOwnOwner) {
    struct Case {
        const char* what;
        std::array<Vec2, 3> points;  // nearest first
    };
    const Case cases[] = {
        {"nearest on the left", {{{-70, 100}, {0, 100}, {70, 104}}}},
        {"nearest on the right", {{{70, 100}, {0, 100}, {-70, 96}}}},
        {"the farthest a step behind", {{{-60, 80}, {0, 100}, {80, 130}}}},
    };
    for (const Case& c : cases) {
        for (int slot = 0; slot < 3; ++slot) Show(slot, c.points[slot], slot);
        for (int frame = 0; frame < 10; ++frame) {
            for (int slot = 0; slot < 3; ++slot) control->SetPosition({c.points[slot], 0.0f}, slot);
            game.Step();
        }
        for (int slot = 0; slot < 3; ++slot) {
            const Vec2 place(control->GetPosition(slot));
            for (int other = 0; other < 3; ++other) {
                if (other == slot) continue;
                EXPECT_LT(std::abs(place.x - c.points[slot].x), std::abs(place.x - c.points[other].x))
                    << c.what << ": balloon " << slot << " at " << place.x << "," << place.y << " stands over " << other
                    << "'s head";
            }
        }
        // The talk bubble's middle hangs 34 over the place it stands at.
        for (int slot = 2; slot >= 0; --slot) {
            calls.clear();
            const Vec2 middle = Vec2(control->GetPosition(slot)) + Vec2(0, 34);
            game.Tap(At(middle.x, middle.y));
            game.Step(4);
            EXPECT_EQ(calls, std::vector<int>{slot}) << c.what << ": a tap on balloon " << slot;
            for (int other = 0; other < 3; ++other) control->EnableDisplay(false, other, true);
            game.Step(2);
            if (slot > 0) {
                for (int again = 0; again < 3; ++again) Show(again, c.points[again], again);
                for (int frame = 0; frame < 10; ++frame) {
                    for (int again = 0; again < 3; ++again) control->SetPosition({c.points[again], 0.0f}, again);
                    game.Step();
                }
            }
        }
    }
}

// A balloon standing aside for a nearer one's keeps to its side as the two points drift, as the camera eases round
// after a stop: it slides, and never leaps to the other side of the nearer one from under a finger reaching for it.
// Once nothing stands in its way it glides back over its point.
TEST_F(TalkBalloons, ABalloonStandingAsideSlidesRatherThanLeapsAsItsPointDrifts) {
    struct Case {
        Vec2 from, to;
    };
    // The farther point passes the nearer one's corners, where the nearest free place swaps sides.
    const Case cases[] = {
        {{70, -20}, {-20, 70}},
        {{-70, -20}, {20, 70}},
        {{60, 40}, {-60, 40}},
        {{40, -60}, {40, 60}},
    };
    for (const Case& c : cases) {
        control->SetPressDelegate([] {}, 0);
        control->SetDisplayType(Type::Other, 0, true);
        control->EnableDisplay(true, 0, true);
        control->UpdateNearNo(0, 0, 0);
        Show(1, c.from, 1);
        const std::string where = fmt::format("from {},{} to {},{}", c.from.x, c.from.y, c.to.x, c.to.y);
        constexpr int kSteps = 60;
        Vec2 last{};
        float leap = 0.0f;
        for (int step = 0; step <= kSteps + 20; ++step) {
            const Vec2 point = glm::mix(c.from, c.to, std::min(step, kSteps) / float(kSteps));
            control->SetPosition({0.0f, 0.0f, 0.0f}, 0);
            control->SetPosition({point, 0.0f}, 1);
            game.Step();
            const Vec2 offset = Vec2(control->GetPosition(1)) - point;
            if (step > 0) leap = std::max(leap, glm::length(offset - last));
            last = offset;
        }
        // Pressed by the nearer one's edge it may be pushed on a little more than a slide, never across.
        EXPECT_LE(leap, 32.0f) << where;
        control->EnableDisplay(false, 0, true);
        for (int frame = 0; frame < 20; ++frame) {
            control->SetPosition({c.to, 0.0f}, 1);
            game.Step();
        }
        EXPECT_EQ(Vec2(control->GetPosition(1)), c.to) << where << ": alone, it stands over its point again";
        control->EnableDisplay(false, 1, true);
        game.Step(2);
    }
}

}  // namespace
}  // namespace kx::test
