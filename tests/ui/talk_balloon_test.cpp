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
    TalkBalloons() {
        AddBalloonCamera();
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

}  // namespace
}  // namespace kx::test
