/*
 * Drives tweens and the players that group them frame by frame, and checks positions, input locks
 * and the messages sent on finishing. NewTween makes a disabled tween whose finish goes to the
 * root object, where a Probe notes it as "Root:Closed". A frame is a fifteenth of a second here,
 * so the 0.2 s tween moves 30 units a frame, and the step counts below follow from that.
 * Probe::Take empties the shared list, so each check covers just what came since the one before.
 */
#include "engine/ui/tweens.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/ui_fixture.hpp"

namespace kx::test {
namespace {

using namespace engine;

class Tweens : public UiTest {
protected:
    /// Waits to move its object from x = 0 to 90, in three frames.
    Link<TweenPosition> NewTween(BlockInputOnPlay block = BlockInputOnPlay::None) {
        const auto tween = AddBox("box", {})->Add<TweenPosition>();
        tween->SetEnable(false);
        tween->to = {90, 0, 0};
        tween->duration = 0.2f;
        tween->blockInputOnPlay = block;
        tween->eventReceiver = root;
        tween->callWhenFinished = "Closed";
        return tween;
    }
};

// Two frames take x to 60, the five hidden ones add nothing, and one frame backward gives 30. From
// there two frames forward would reach 90, so the empty list after PlayImmediate shows that it did
// not simply carry on.
TEST_F(Tweens, PlayResumesFreezesWhileHiddenAndAlwaysFinishes) {
    const auto tween = NewTween();
    tween->Play(true);
    test.Step(2);
    tween->object().set_active(false);
    test.Step(5);
    tween->object().set_active(true);
    tween->Play(false);
    test.Step();
    EXPECT_NEAR(tween->object().localPosition().x, 30, 0.01);
    tween->PlayImmediate(true);
    test.Step(2);
    EXPECT_EQ(Probe::Take(), "");
    tween->Play(true);
    test.Step(3);
    EXPECT_EQ(Probe::Take(), "Root:Closed");
    EXPECT_FALSE(tween->enabled());
}

TEST_F(Tweens, AFinishHandlerMayReplayOrDestroyAndLocksStayBalanced) {
    const std::function<void(UITweener&)> handlers[] = {
        [](UITweener& tween) { tween.Play(false); },
        [](UITweener& tween) { tween.DestroyNow(); },
        [](UITweener& tween) { tween.object().DestroyNow(); },
        [](UITweener& tween) { tween.object().Destroy(); },
    };
    for (const auto& handler : handlers) {
        const auto tween = NewTween(BlockInputOnPlay::All);
        tween->onFinished = [&](UITweener& self) {
            self.onFinished = nullptr;
            handler(self);
        };
        tween->Play(true);
        // A second Play on a running tween must not take a second lock, or the single finish would
        // leave one behind.
        tween->Play(true);
        EXPECT_EQ(UICamera::GetLockCount(), 1);
        // Three frames forward and, for the handler that replays, three back, with one to spare.
        test.Step(7);
        EXPECT_EQ(UICamera::GetLockCount(), 0);
        // The link is tested first because three of the handlers destroy the tween; the one that
        // survives has run back to 0.
        EXPECT_TRUE(!tween || tween->tweenFactor == 0.0f);
    }
}

TEST_F(Tweens, LoopsReportEachPassAndPingPong2StopsByItself) {
    const auto loop = NewTween(), shake = NewTween();
    int passes = 0;
    loop->style = UITweener::Style::Loop;
    loop->onReachedLoopTerminal = [&](UITweener&) { ++passes; };
    shake->style = UITweener::Style::PingPong2;
    loop->Play(true);
    shake->Play(true);
    // 26 frames hold eight whole passes of three. The loop has the same finish message as the
    // other tween, yet passes alone must not send it.
    test.Step(26);
    EXPECT_EQ(passes, 8);
    EXPECT_EQ(Probe::Take(), "");
    test.Step(2);
    EXPECT_EQ(Probe::Take(), "Root:Closed");
    EXPECT_EQ(shake->style, UITweener::Style::Once);
}

TEST_F(Tweens, NestedBlocksGiveAButtonItsColliderBack) {
    const auto outer = NewTween(BlockInputOnPlay::Children), inner = NewTween(BlockInputOnPlay::Children);
    inner->object().SetParent(&outer->object());
    inner->object().Add<UIButtonInvoke>();
    const auto collider = inner->object().Get<BoxCollider>();
    outer->Play(true);
    test.Step();
    inner->Play(true);
    // The outer tween ends here, on its third frame, while the inner one has played two. The
    // collider has to stay off until the inner block ends as well, one frame later.
    test.Step(2);
    EXPECT_FALSE(collider->enabled());
    test.Step();
    EXPECT_TRUE(collider->enabled());
}

TEST_F(Tweens, ACascadeIsMirroredInReverseAndReportsItsLastTween) {
    const auto first = NewTween(), last = NewTween();
    const auto player = root->Add<TweenDelayPlay>();
    player->delayPlayTweenList = {{first, 0.0f}, {last, 0.4f}};
    player->ResetTweenFinish();
    for (const bool forward : {true, false}) {
        player->ResetTweenFinish();
        forward ? player->PlayForward(TweenDelayPlay::DelayIndex::Max, root, "Accept", true)
                : player->PlayReverse(TweenDelayPlay::DelayIndex::Max, root, "Accept");
        // Six frames are the 0.4 s delay. Forward, the first tween is done and the last is about
        // to start; in reverse the last has gone back and the first still waits, so both
        // directions show the same pair.
        test.Step(6);
        EXPECT_EQ(std::pair(first->tweenFactor, last->tweenFactor), std::pair(1.0f, 0.0f));
        EXPECT_EQ(Probe::Take(), "");
        test.Step(6);
        EXPECT_EQ(Probe::Take(), "Root:Accept");
    }
}

TEST_F(Tweens, AGroupHidesItsTargetOnlyAfterTheNamedDirection) {
    const auto tween = NewTween();
    const auto group = root->Add<TweenPlayGroup>();
    group->tweenTarget = &tween->object();
    group->disableWhenFinished = DisableCondition::DisableAfterReverse;
    group->PlayForward();
    TweenPauser pauser;
    pauser.SetPause(tween, true);
    pauser.SetPauseAutoSearch(true);
    // Paused and released within one frame: a tween still held would not reach 1 in the five
    // frames below.
    pauser.Revert();
    test.Step(5);
    EXPECT_EQ(tween->tweenFactor, 1.0f);
    EXPECT_TRUE(tween->object().active());
    group->PlayReverse();
    test.Step(5);
    EXPECT_FALSE(tween->object().active());
}

}  // namespace
}  // namespace kx::test
