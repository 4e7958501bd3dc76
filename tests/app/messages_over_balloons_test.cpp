#include <algorithm>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_pass.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/host/screen.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/chara/navi_win.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"
#include "support/test_field.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"
#include "ui/message/balloon/balloon_manager.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

// A start event that no map has: the field starts without the map's arrival talk.
constexpr int kNoStartEvent = 9'999;
constexpr int kTinkerSign = 703;  // the programme that reads Tobin's board out
constexpr int kGoldNotice = 12;   // what a broken barrel gave: a notice that closes by itself

bool BalloonShown() {
    const Link<TalkBalloonControl> balloons = FieldGUIManager::GUIBalloon();
    for (int n = 0; n < cNaviWin::NAVIWIN_MAX; ++n) {
        if (cNaviWin::state().NaviWinInfo[n].status != cNaviWin::eNaviStatus::NONE) return true;
        if (balloons && balloons->IsDisplay(n)) return true;
    }
    return false;
}

/// What a tap in the middle of the screen lands on: "a balloon", the touch box's object, or nothing.
std::string TapLandsOn() {
    const Link<engine::BoxCollider> hit = engine::UICamera::Raycast(
        {static_cast<float>(engine::screen::Width()) / 2.0f, static_cast<float>(engine::screen::Height()) / 2.0f});
    if (!hit) return "";
    const Link<BalloonManager> balloons = BalloonManager::Get();
    for (Link<engine::Object> at = hit->object().parent(); at && balloons; at = at->parent()) {
        if (at.get() == &balloons->object()) return "a balloon";
    }
    return hit->object().name;
}

std::string MessageText() {
    const auto control = MessageWindowUtility::Control();
    if (!control || !control->IsOpened() || !control->WindowControl()) return "";
    return engine::ToUtf8(control->WindowControl()->GetLabelText());
}

// The hero stands where Tobin's board north of the chapel is read from, and is offered it.
class MessagesOverBalloons : public testing::Test {
protected:
    MessagesOverBalloons() {
        scene.GetControlChara()->SetPosition({-200.0f, 0.0f, 425.0f});
        field.WalkTo(-241.0f, 405.0f, 120);
        field.Step(10);
    }

    test::TestField field{"m01", kNoStartEvent};
    kxCScene& scene = *kx_main::GetActiveScene();
};

// The board's own message waits for a tap: the balloons are put away while it shows, so that a tap anywhere turns
// its page rather than pressing the board again, and the board is offered once more when the reading is over.
TEST_F(MessagesOverBalloons, AnEventsMessageTakesTheTapAndTheBalloonsComeBackAfterIt) {
    ASSERT_TRUE(BalloonShown());
    EXPECT_EQ(TapLandsOn(), "AnyTouch") << "a tap anywhere presses the one balloon";
    field.TapOn("AnyTouch");
    ASSERT_TRUE(field.StepUntil([] { return ScriptFunc::Runner().RunningEvent() == kTinkerSign; }, 30));
    ASSERT_TRUE(field.StepUntil([] { return MessageText().find("TOBIN") != std::string::npos; }, 60));
    field.Step(30);
    EXPECT_FALSE(BalloonShown());
    const std::string landsOn = TapLandsOn();
    EXPECT_NE(landsOn, "AnyTouch");
    EXPECT_NE(landsOn, "a balloon");

    const std::string firstPage = MessageText();
    field.Tap({320.0f, 480.0f});
    EXPECT_TRUE(field.StepUntil([&] { return MessageText() != firstPage; }, 60)) << "the tap turned the page";
    EXPECT_FALSE(BalloonShown());
    field.Step(30);
    field.Tap({320.0f, 480.0f});
    ASSERT_TRUE(field.StepUntil([] { return ScriptFunc::Runner().RunningEvent() == -1; }, 100));
    EXPECT_TRUE(field.StepUntil(BalloonShown, 60)) << "the board is offered again";
}

// A notice that closes by itself puts the balloons away too, and they stand again once it has gone.
TEST_F(MessagesOverBalloons, ANoticeOnTheRoadPutsTheBalloonsAwayWhileItShows) {
    ASSERT_TRUE(BalloonShown());
    kx_main::ShowWalkingMessage(kGoldNotice);
    ASSERT_TRUE(field.StepUntil([&] { return kx_mes::IsSysMessageActive(scene); }, 30));
    field.Step(2);
    EXPECT_FALSE(BalloonShown());
    EXPECT_NE(TapLandsOn(), "AnyTouch");
    EXPECT_NE(TapLandsOn(), "a balloon");
    ASSERT_TRUE(field.StepUntil([&] { return !kx_mes::IsSysMessageActive(scene); }, 200));
    EXPECT_TRUE(field.StepUntil(BalloonShown, 60));
}

// An event that begins as a notice comes in puts it away before it can be read: it is shown again once the event is
// over. One that has stood its second is not.
TEST_F(MessagesOverBalloons, ANoticePutAwayUnreadByAnEventIsShownAfterIt) {
    const auto readTheBoard = [&] {
        kx_main::QueueEvent(kTinkerSign);
        ASSERT_TRUE(field.StepUntil([] { return ScriptFunc::Runner().RunningEvent() == kTinkerSign; }, 30));
        EXPECT_FALSE(kx_mes::IsSysMessageActive(scene));
        for (int page = 0; page < 2; ++page) {
            field.Step(40);
            field.Tap({320.0f, 480.0f});
        }
        ASSERT_TRUE(field.StepUntil([] { return ScriptFunc::Runner().RunningEvent() == -1; }, 100));
    };
    for (const int shown : {2, CMessage::kAutoCloseReadSteps + 5}) {
        kx_main::ShowWalkingMessage(kGoldNotice);
        ASSERT_TRUE(field.StepUntil([&] { return kx_mes::IsSysMessageActive(scene); }, 30));
        field.Step(shown);
        readTheBoard();
        const bool again = field.StepUntil([&] { return kx_mes::IsSysMessageActive(scene); }, 60);
        EXPECT_EQ(again, shown < CMessage::kAutoCloseReadSteps) << shown;
        ASSERT_TRUE(field.StepUntil([&] { return !kx_mes::IsSysMessageActive(scene); }, 200));
    }
}

constexpr int kChest = 800;  // the chest inside the gate

// A tap presses the chest's balloon, and the hero is carried off before the press is answered, so that the balloon is
// put away: the press is dropped, and the balloons' input block goes with it. Nothing is left waiting, so the chest is
// offered again once he is back beside it, and a tap opens it.
TEST(MessagesOverBalloonsAtTheStart, APressWhoseBalloonGoesBeforeItIsAnsweredLeavesNothingWaiting) {
    test::TestField field{"m01"};
    field.WalkTo(-58.0f, 380.0f, 120);
    ASSERT_TRUE(field.StepUntil(BalloonShown, 60));
    ASSERT_EQ(TapLandsOn(), "AnyTouch");
    field.TapOn("AnyTouch");
    kx_main::GetActiveScene()->GetControlChara()->SetPosition({0.0f, 0.0f, 150.0f});
    field.Step(60);
    EXPECT_FALSE(BalloonShown()) << "nothing to offer where he is now";
    EXPECT_EQ(ScriptFunc::Runner().RunningEvent(), -1);
    EXPECT_FALSE(engine::UICamera::BlockInput()) << "the pressed balloon's block was given back";

    field.WalkTo(-58.0f, 380.0f, 240);
    field.Step(10);
    ASSERT_TRUE(field.StepUntil(BalloonShown, 60)) << "the chest is offered again";
    field.TapOn("AnyTouch");
    EXPECT_TRUE(field.StepUntil([] { return ScriptFunc::Runner().RunningEvent() == kChest; }, 30));
}

}  // namespace
}  // namespace kx
