/*
 * Brings the field's on-screen display up inside a test game and checks what is shown, what takes
 * a touch and which input locks remain. Most tests build a FieldDisplay, call Start to give it
 * control, then raise hide requests, change the control type or tap buttons, stepping frames in
 * between. Requests gather in the hub as bits and reach the panels at a flush, so a test steps the
 * game before it looks at the buttons. The save, the camera's flags and the UICamera lock count
 * are shared outside the display, and several tests set or clear them by hand. A lock count of 0
 * at the end of an action means that it gave back what it took.
 */
#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/flick_tab.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/input/virtual_pad_window.hpp"
#include "app/stage_main.hpp"
#include "engine/host/device.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "menu/field/auto_panel_window.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_ux.hpp"
#include "menu/field_display_fixture.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/test_game.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/framework/common_windows.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/message/balloon/balloon_manager.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {
namespace {

using test::TestGame;
using Btn = ButtonPanelWindow::BtnIndex;
using Req = FieldGUIManager::HideRequestPatturn;
using Type = FieldControllerType;
using Hub = FieldGUIManager;

using test::FieldDisplay;

// Unwraps the body directly, so the number has to be one that the common message table holds.
std::u16string Common(int number) { return MessageManager::GetCommonMsgBody(number).value(); }

// Creates the hub as a bare component, with no pad, panels or controller behind it. Calls that
// normally reach those parts have to cope with their absence.
TEST(FieldDisplay, WithoutTheSceneTheAccessorsAnswerNone) {
    TestGame game;
    EXPECT_FALSE(Hub::Get());
    EXPECT_FALSE(Hub::GUIPad());
    EXPECT_FALSE(Hub::Controller());

    // A hub with no parts keeps its requests and refuses the rest quietly.
    Hub& hub = *engine::Object::Create("Hub")->Add<Hub>();
    EXPECT_EQ(Hub::Get().get(), &hub);
    // The -1 differs from the 0 that a full display reports once its control has ended, so a
    // caller can tell "no tab yet" from "no icons".
    EXPECT_EQ(hub.GetIconOnFlickTabNum(), -1) << "before the flick tab is made";
    hub.HideRequest(Req::LadderMode);
    // No frame is stepped in this test, so the flush is called by hand. Until then hideRequestTop
    // would still give the earlier answer.
    hub.FlushRequest();
    EXPECT_EQ(hub.hideRequestTop(), Req::LadderMode);
    // Ladder mode takes the commands away but leaves the pad, so the two bits must answer
    // differently under the same request.
    EXPECT_FALSE(hub.IsShowEnabled(Hub::kBitCommand));
    EXPECT_TRUE(hub.IsShowEnabled(Hub::kBitPad));
    hub.EndControl();
    hub.StartControl();
    hub.BlockInput(true);
    // Blocking input is separate from control: the hub still counts as in control while its input
    // is blocked.
    EXPECT_TRUE(hub.IsControl());
    // END bounds the patterns and is none of them, so it maps to no bits at all.
    EXPECT_EQ(Hub::ToHideBits(Req::END), 0);
}

// Coming up has two stages. After construction the parts exist but the pad is hidden and control
// is off; Start then shows them. The first group of checks covers the state in between.
TEST(FieldDisplay, ComesUpOverTheFieldAndStartsControl) {
    FieldDisplay display;
    const auto root = engine::scene::FindFirst<FieldUx>();
    // The root is dereferenced just below, so a missing one has to end the test here.
    ASSERT_TRUE(root);
    EXPECT_TRUE(display.rootWaited);
    EXPECT_TRUE(root->IsAlready());
    EXPECT_TRUE(FieldUx::Validate);
    EXPECT_FALSE(display.hub().IsControl());
    EXPECT_FALSE(Hub::GUIPad()->isShow);
    EXPECT_TRUE(Hub::GUISmallMsg());
    EXPECT_TRUE(Hub::GUIBalloon());
    EXPECT_TRUE(Hub::GUIMsgWin());
    EXPECT_EQ(BalloonManager::Get()->object().localScale(), Vec3(1.0f)) << "one to one on a screen 960 high";

    display.Start();
    EXPECT_TRUE(Hub::GUIPad()->isShow);
    const int cameras = Hub::kBitUpperCamera | Hub::kBitLowerCamera;
    // Compared with the whole mask rather than with zero, because a single camera bit would also
    // make the result non-zero.
    EXPECT_EQ(display.hub().GetShowBits() & cameras, cameras);
    for (const Btn button : {Btn::Menu, Btn::Map, Btn::Mirror, Btn::Eye}) {
        EXPECT_TRUE(display.Shown(button)) << static_cast<int>(button);
    }
    // Landing and Help belong to other control types; on foot they stay hidden even though control
    // has started.
    for (const Btn button : {Btn::Landing, Btn::Help, Btn::Vovav, Btn::Drovak, Btn::Vezivuz}) {
        EXPECT_FALSE(display.Shown(button)) << static_cast<int>(button);
    }
    EXPECT_FALSE(display.panel().GetFlickTabPrefabChildTag()->object().activeInScene()) << "the tab has no shortcut";
    EXPECT_EQ(display.controller().Type(), Type::Default);
    EXPECT_TRUE(display.autoPanel().IsDisp);
    EXPECT_EQ(display.AutoCaption(), Common(AutoPanelWindow::AutoMsgID));
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);

    // A second start changes nothing.
    display.hub().HideRequest(Req::PadOnly);
    display.hub().StartControl();
    // Each pattern owns the bit at its enum value. Had the second start run the whole start again
    // and cleared the requests, this would read 0.
    EXPECT_EQ(display.hub().hideRequestBits(), 1 << static_cast<int>(Req::PadOnly));
}

// Several requests may be raised together and one of them decides what is shown. The set is a bit
// mask, which keeps no order of raising, so the rank comes from the pattern itself.
TEST(FieldDisplay, TheHighestRaisedRequestRules) {
    FieldDisplay display;
    display.Start();
    Hub& hub = display.hub();

    hub.HideRequest(Req::Talk);
    hub.HideRequest(Req::PadOnly);
    // The step flushes the requests. Talk stays raised beneath PadOnly, and this is what lets it
    // come back when PadOnly is lowered.
    display.game.Step();
    EXPECT_EQ(hub.hideRequestTop(), Req::PadOnly);
    // Equality, not a mask test: under PadOnly the pad must be the sole thing left on show.
    EXPECT_EQ(hub.GetShowBits(), Hub::kBitPad);

    // Talk hides the menu button but not the lower camera panel.
    hub.RestoreRequest(Req::PadOnly);
    EXPECT_EQ(hub.hideRequestTop(), Req::PadOnly) << "nothing changes before the flush";
    display.game.Step();
    EXPECT_EQ(hub.hideRequestTop(), Req::Talk);
    EXPECT_NE(hub.GetShowBits() & Hub::kBitLowerCamera, 0);
    EXPECT_FALSE(display.Shown(Btn::Menu));
    EXPECT_TRUE(Hub::GUIPad()->isShow);

    // Raising and lowering within one frame shows and hides nothing; so does a pattern out of range.
    hub.RestoreRequest(Req::Talk);
    display.game.Step();
    // Taken with no request raised, as the baseline that the cancelled and refused requests below
    // must leave untouched.
    const int shown = hub.GetShowBits();
    EXPECT_TRUE(display.Shown(Btn::Menu));
    hub.HideRequest(Req::HideAll);
    hub.RestoreRequest(Req::HideAll);
    // Shifting an int by 40 or by -3 is undefined in C++, so values like these must be turned away
    // before they become a bit. The mask of 0 checked below shows that nothing was recorded.
    hub.HideRequest(static_cast<Req>(40));
    hub.HideRequest(static_cast<Req>(-3));
    hub.HideRequest(Req::END);
    display.game.Step();
    EXPECT_EQ(hub.GetShowBits(), shown);
    EXPECT_EQ(hub.hideRequestBits(), 0);
    EXPECT_EQ(hub.hideRequestTop(), Req::None);
    EXPECT_FALSE(hub.IsShowEnabled(Hub::kBitBackButton)) << "with no request only the back button is hidden";

    // Requests are bits, not counts: one lowering undoes two raisings.
    hub.HideRequest(Req::HideAll);
    hub.HideRequest(Req::HideAll);
    hub.RestoreRequest(Req::HideAll);
    // No step is needed here: GetHideRequestTop answers for the requests as they stand now, while
    // hideRequestTop answers for the last flush.
    EXPECT_EQ(hub.GetHideRequestTop(), Req::None);
}

// The first table checks what each type shows, the second what a change of type does to requests
// that are already raised. Rows run on one display, so each row also starts from whatever the
// previous one left.
TEST(FieldDisplay, EachControlTypeShowsItsButtonsAndLiftsItsRequests) {
    FieldDisplay display;
    display.Start();
    Hub& hub = display.hub();

    // A button named in neither list is not checked for that type. The Drovak row, for instance,
    // says nothing of Map or Mirror. Default comes last, so it also proves that the earlier types
    // left no button behind.
    const struct {
        Type type;
        std::vector<Btn> shown, hidden;
        int caption;
    } cases[] = {
        {Type::Drovak, {Btn::Menu, Btn::Landing, Btn::Eye}, {Btn::Help}, AutoPanelWindow::AutoMsgID},
        {Type::Ship, {Btn::Menu, Btn::Landing}, {Btn::Eye, Btn::Help}, AutoPanelWindow::AutoMsgID},
        {Type::SkyBird, {Btn::Map, Btn::Help, Btn::Landing}, {Btn::Menu, Btn::Eye}, AutoPanelWindow::SpeedUpMsgID},
        {Type::Fennik, {Btn::Mirror, Btn::Eye}, {Btn::Menu, Btn::Map, Btn::Landing}, AutoPanelWindow::AutoMsgID},
        {Type::Default, {Btn::Menu, Btn::Eye}, {Btn::Landing, Btn::Help}, AutoPanelWindow::AutoMsgID},
    };
    for (const auto& [type, shown, hidden, caption] : cases) {
        hub.SetControlType(type);
        // The buttons follow at the flush, so a frame has to pass before their state is read.
        display.game.Step();
        const int index = static_cast<int>(type);
        EXPECT_EQ(display.controller().Type(), type);
        for (const Btn button : shown) EXPECT_TRUE(display.Shown(button)) << index << " " << static_cast<int>(button);
        for (const Btn button : hidden) EXPECT_FALSE(display.Shown(button)) << index << " " << static_cast<int>(button);
        EXPECT_EQ(display.AutoCaption(), Common(caption)) << index;
        EXPECT_FALSE(display.panel().InputLock()) << "control is on, so the panels are unlocked again";
    }

    // Leaving the bird or the ship lowers anyone's HideAll; staying at sea does not.
    const struct {
        // HideAll is raised while the from type is active, and kept tells whether it survives the
        // change. SkyBird to Default must drop it; Drovak to Default must not.
        Type from, to;
        bool hideAllKept;
    } leaving[] = {
        {Type::SkyBird, Type::Default, false},
        {Type::Ship, Type::Drovak, false},
        {Type::Ship, Type::Ship, true},
        {Type::Drovak, Type::Default, true},
    };
    for (const auto& [from, to, kept] : leaving) {
        hub.SetControlType(from);
        hub.HideRequest(Req::HideAll);
        // This change is the step under test: it may lower HideAll, and it must apply the result
        // without waiting for the next frame, as the two checks below require.
        hub.SetControlType(to);
        EXPECT_EQ(hub.GetHideRequestTop() == Req::HideAll, kept) << static_cast<int>(from) << static_cast<int>(to);
        EXPECT_EQ(hub.hideRequestTop(), hub.GetHideRequestTop()) << "applied at once";
        // Clears the rows where HideAll survived, so that the next one starts without it. Where it
        // is already down, lowering it again does nothing.
        hub.RestoreRequest(Req::HideAll);
    }
    EXPECT_EQ(hub.hideRequestBits(), 0) << "the type's own requests are gone with it";

    // A type with no panels changes nothing, not even the bird's own request.
    hub.SetControlType(Type::SkyBird);
    // The refusal must come before the old type is torn down. Otherwise the bird would remain the
    // current type with its own Vezivuz request already lifted.
    hub.SetControlType(Type::Invalid);
    EXPECT_EQ(display.controller().Type(), Type::SkyBird);
    EXPECT_EQ(hub.GetHideRequestTop(), Req::Vezivuz);
}

// Start is deliberately not called. With control on, the hub unlocks the panels right after a
// change of type, and the lock looked for here could not be seen.
TEST(FieldDisplay, ThePanelsLockWhenTheTypeChangesOutsideControl) {
    FieldDisplay display;
    FieldController& controller = display.controller();
    EXPECT_EQ(controller.Type(), Type::None);
    EXPECT_TRUE(controller.IsLoaded);

    // From None nothing is locked; from Default to Ship the panels lock until the hub unlocks them.
    display.panel().set_InputLock(false);
    controller.set_Type(Type::Default);
    EXPECT_FALSE(display.panel().InputLock());
    controller.set_Type(Type::Ship);
    EXPECT_TRUE(display.panel().InputLock());
    EXPECT_TRUE(display.autoPanel().InputLock());

    // A type past the terrain view is refused.
    controller.set_Type(Type::Invalid);
    // Both ways in, the setter and ChangeType, have to refuse a value out of range; Ship remains
    // from before.
    controller.ChangeType(static_cast<Type>(9));
    EXPECT_EQ(controller.Type(), Type::Ship);

    // Unlocking gives each collider back its state at creation, also one switched off since.
    const auto mirror = display.panel().GetOtherGameObjectList(Btn::Mirror)->Get<engine::BoxCollider>();
    // The panel is still locked from the change to Ship. The unlock restores the recorded creation
    // state and not the latest one, so switching a collider off by hand does not outlast an
    // unlock.
    mirror->set_enabled(false);
    display.panel().set_InputLock(false);
    EXPECT_TRUE(mirror->enabled());
}

// The caption depends on the type and on the pressed state. Fennik reads Auto or Stop, the bird
// SpeedUp or SpeedDown, so each change of either has to refresh the text.
TEST(FieldDisplay, TheAutoButtonShowsItsStateAndItsCaption) {
    FieldDisplay display;
    display.Start();
    AutoPanelWindow& autoPanel = display.autoPanel();

    // The terrain view borrows the ride creature's button, with its captions; so does its collider's state.
    display.hub().SetControlType(Type::Fennik);
    EXPECT_EQ(autoPanel.CurrentGameObject(), autoPanel.windowPrefabTag->otherGameObjectList[AutoPanelWindow::Drovak]);
    autoPanel.SetPressed(true);
    EXPECT_EQ(display.AutoCaption(), Common(AutoPanelWindow::StopMsgID));
    // Locks and unlocks once with the borrowed button current. If its collider's state were not
    // found under this type, the button would stay dead after the unlock.
    autoPanel.set_InputLock(true);
    autoPanel.set_InputLock(false);
    EXPECT_TRUE(autoPanel.CurrentGameObject()->Get<engine::BoxCollider>()->enabled());

    // The button is still pressed from the Fennik part, which is what makes the release by the
    // change of type visible.
    display.hub().SetControlType(Type::SkyBird);
    EXPECT_FALSE(autoPanel.GetPressed()) << "a change of type releases it";
    autoPanel.SetPressed(true);
    EXPECT_EQ(display.AutoCaption(), Common(AutoPanelWindow::SpeedDownMsgID));
    autoPanel.SetPressed(false);
    EXPECT_EQ(display.AutoCaption(), Common(AutoPanelWindow::SpeedUpMsgID));

    // Without a type it neither shows nor hides, and keeps what it said before.
    autoPanel.SetButtonPanelType(Type::None);
    // Asks the button to hide. With type None there is no current button to act on, so IsDisp
    // keeps its true.
    autoPanel.StartDisplayTransition(false, true);
    EXPECT_TRUE(autoPanel.IsDisp);
    // The value 7 names no button set and is refused, so the None set above remains.
    autoPanel.SetButtonPanelType(static_cast<Type>(7));
    EXPECT_EQ(autoPanel.CurrentSetType(), Type::None);
}

// Four taps go once round the layouts, 0 to 1, 2, 3 and back to 0. Meanwhile the pad goes left,
// centre, right, centre, left, and the commands change sides at the second and the fourth tap.
TEST(FieldDisplay, TheMirrorButtonStepsThroughTheFourLayouts) {
    FieldDisplay display;
    display.Start();
    ASSERT_GT(display.MenuX(), 0.0f) << "the stored layout has the commands on the right";

    // The pad's side: -1 left, 0 centre, 1 right. The second tap brings it back to the centre with the commands
    // staying on the left.
    const auto padSide = [] {
        // Anything within one unit of zero counts as the centre, so a small rounding error is not
        // taken for a side: -0.4 gives 0, while -1.5 gives -1.
        const float x = Hub::GUIVPad()->windowInstance->localPosition().x;
        return x < -1.0f ? -1 : x > 1.0f ? 1 : 0;
    };
    EXPECT_EQ(padSide(), -1);
    // Each row is the state after one more tap, so the rows depend on their order. The first tap
    // moves just the pad; the second moves the pad and the commands together.
    const struct {
        int stored;
        bool commandsLeft;
        int padSide;
    } taps[] = {{1, false, 0}, {2, true, 1}, {3, true, 0}, {0, false, -1}};
    for (const auto& [stored, left, side] : taps) {
        display.game.TapOn("ButtonPanel(Clone)/Mirror");
        display.game.Step();
        // The tap itself writes the layout to the save, with no separate confirmation.
        EXPECT_EQ(kx_main::SaveData().UiOption.ControlPanel, stored);
        EXPECT_EQ(display.MenuX() < 0.0f, left) << stored;
        EXPECT_EQ(padSide(), side) << stored;
    }
    // Four taps have gone by, so a single lock not returned by any of them would show here.
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// The stored number is read when the display comes up, so each row builds a display of its own.
// Numbers outside 0 to 3 fall back to layout 0: both 7 and -1 are used as 0.
TEST(FieldDisplay, ASavedLayoutIsAppliedAtStartUp) {
    const struct {
        int stored, used;
        bool commandsLeft;
    } cases[] = {{2, 2, true}, {3, 3, true}, {1, 1, false}, {7, 0, false}, {-1, 0, false}};
    for (const auto& [stored, used, left] : cases) {
        FieldDisplay display(stored);
        display.Start();
        EXPECT_EQ(display.hub().ButtonArrangementIndex(), used) << stored;
        EXPECT_EQ(display.MenuX() < 0.0f, left) << stored;
    }
}

TEST(FieldDisplay, TheSizeOfThePadIsKeptInTheSave) {
    // Has to be written before the display is built, because the size is taken from the save. The
    // 5 stands for a value that matches no known size.
    kx_main::SaveData().UiOption.PadSize = 5;
    FieldDisplay display;
    display.Start();
    EXPECT_EQ(display.hub().GetVirtualPadSize(), VirtualPadSize::Large) << "an unknown size reads as large";
    display.hub().SetVirtualPadSize(VirtualPadSize::Small);
    // Setting the size goes straight into the save, replacing the unknown 5 with the number for
    // Small.
    EXPECT_EQ(kx_main::SaveData().UiOption.PadSize, 1);
    EXPECT_NEAR(Hub::GUIVPad()->windowInstance->localScale().x, VirtualPadWindow::PadSmallRate, 1e-6f);
    // Small scales the window but leaves the pad's radius clamp at its usual constant.
    EXPECT_EQ(Hub::GUIPad()->radiusClamp, VirtualPadDir8::S_RADIUS_CLAMP);
}

// The test plays the camera's part. The hub raises stageControlEye as a request, and the test
// answers by setting the view mode, the wait and the hide request that would follow.
TEST(FieldDisplay, ALongPressEntersTheFirstPersonViewAndTheBackKeyLeavesIt) {
    FieldDisplay display;
    display.Start();
    Hub& hub = display.hub();

    // A press shorter than the long press does nothing.
    const Vec2 middle{engine::screen::Width() * 0.5f, engine::screen::Height() * 0.5f};
    display.game.Press(middle);
    // Five frames stay below the long press. The second press gets up to 60 frames, and its loop
    // ends as soon as the hub reports the switch.
    display.game.Step(5);
    display.game.Release();
    display.game.Step();
    EXPECT_FALSE(hub.IsSwitchingOnePerson());
    EXPECT_FALSE(camctrl::stageControlEye);

    display.game.Press(middle);
    EXPECT_TRUE(display.game.StepUntil([&hub] { return hub.IsSwitchingOnePerson(); }, 60));
    display.game.Release();
    // Reads the flag and clears it in one go. It has to be down again, since a true value after
    // the back key must come from a new request.
    EXPECT_TRUE(std::exchange(camctrl::stageControlEye, false)) << "the eye request goes to the camera";

    // The camera takes the view; the hub waits until it may be left.
    kx_ctrl::MainViewMode = kx_ctrl::MAINVIEW_EYE;
    // While the wait is above 0 the view may not be left yet, so the hub must not enter its own
    // mode or offer the back button. Setting it to 0 by hand opens the way.
    kx_ctrl::EyeViewRecoverWait = 3;
    hub.HideRequest(Req::FirstPersonView);
    display.game.Step();
    EXPECT_FALSE(hub.IsOnePersonMode());
    kx_ctrl::EyeViewRecoverWait = 0;
    display.game.Step(5);
    EXPECT_TRUE(hub.IsOnePersonMode());
    EXPECT_TRUE(Hub::BackButton()->object().active());
    EXPECT_TRUE(Hub::BackButton()->IsDisp());
    EXPECT_FALSE(Hub::GUIPad()->isShow);

    // Goes through the game's back key, so it also proves that the hub handles the key before the
    // quit dialog can.
    display.game.Back();
    EXPECT_FALSE(hub.IsOnePersonMode());
    EXPECT_FALSE(engine::device::OpenQuestion()) << "the back key opens no quit dialog here";
    EXPECT_TRUE(camctrl::stageControlEye) << "the camera is asked to leave the view";
    EXPECT_FALSE(Hub::BackButton()->object().active());
}

// The eye button reaches the same camera view but without the long press. The hub then never
// enters its one-person mode, and the back key must not ask the camera for anything.
TEST(FieldDisplay, TheEyeButtonAloneLeavesTheBackKeyAlone) {
    FieldDisplay display;
    display.Start();
    display.game.TapOn("ButtonPanel(Clone)/Eye");
    // Clears the request that the button made, so the last check sees a request only if the back
    // key makes one.
    EXPECT_TRUE(std::exchange(camctrl::stageControlEye, false));
    kx_ctrl::MainViewMode = kx_ctrl::MAINVIEW_EYE;
    display.game.Step(3);
    EXPECT_FALSE(display.hub().IsOnePersonMode());
    // Calls the handler directly, so the result cannot depend on who is on top of the back key's
    // stack.
    display.hub().OnClickPhysicalBackButton();
    EXPECT_FALSE(camctrl::stageControlEye);
}

// A tap only leaves a request in TryOpenMenu; the menu opens when the field loop calls OpenMenu.
// The test takes the loop's place, so it must make that call itself.
TEST(FieldDisplay, AMenuTapOpensTheMenuAndItsCloseBringsThePadBack) {
    FieldDisplay display;
    display.Start();
    Hub& hub = display.hub();

    display.game.TapOn("ButtonPanel(Clone)/Menu");
    EXPECT_TRUE(hub.TryOpenMenu);
    // The field loop takes the request up.
    EXPECT_TRUE(hub.OpenMenu());
    display.game.Step(3);
    EXPECT_FALSE(hub.TryOpenMenu);
    EXPECT_TRUE(TouchGameUtility::fieldMenuOpened);
    Hub::GUIMenu()->StartCloseMenu();
    EXPECT_TRUE(display.game.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
    // The menu's flag falls before the display is back. A few more frames let the lowered request
    // be flushed and the pad shown.
    display.game.Step(3);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_TRUE(Hub::GUIPad()->isShow);
    // Shown and enabled are separate: a visible pad whose component is still off would not
    // respond.
    EXPECT_TRUE(Hub::GUIPad()->enabled());
    EXPECT_TRUE(display.Shown(Btn::Menu));

    // The direct map takes a lock that lets itself go.
    display.game.TapOn("ButtonPanel(Clone)/DirectMap");
    EXPECT_TRUE(hub.TryOpenMap);
    // Drops the map request as the field loop would. Nothing closes a menu here, so the lock must
    // run out by itself within the 60 frames.
    hub.ResetTryMenuCallFlag();
    EXPECT_TRUE(display.game.StepUntil([] { return engine::UICamera::GetLockCount() == 0; }, 60));
}

// A recall press takes a lock under its own name as well as one in UICamera, and both must go
// together. Two paths give them back: finishing the request, or the reset that drops it.
TEST(FieldDisplay, ARecallRequestTheFieldDropsGivesItsLockBack) {
    FieldDisplay display;
    display.Start();
    Hub& hub = display.hub();

    // Taken up: the field loop finishes the request before it opens the menu.
    hub.PressRecall();
    EXPECT_TRUE(hub.IsLockedShortcut("SCRecall"));
    hub.RequestShortcutRecall(false);
    hub.AfterPressRecall();
    // The request is already finished here, so the reset has nothing to release and the count must
    // stay at 0.
    hub.ResetTryMenuCallFlag();
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);

    // Dropped, as in a frame when the menu may not open (the first-person view, a held barrel): the lock goes with it.
    hub.PressRecall();
    EXPECT_EQ(engine::UICamera::GetLockCount(), 1);
    // This time nobody finished the request, so the reset alone has to clear it and return its
    // lock.
    hub.ResetTryMenuCallFlag();
    EXPECT_FALSE(hub.IsRequestShortcutRecall());
    EXPECT_FALSE(hub.IsLockedShortcut("SCRecall"));
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// Over the stand-in scene there is no field to ride in or fly from: the ride and the flight begin nothing, and their
// buttons give their locks back at once.
TEST(FieldDisplay, ARideOrAFlightThatBeginsNothingGivesItsLockBack) {
    FieldDisplay display;
    display.Start();
    Hub& hub = display.hub();
    // The precondition of the test: with an active scene the presses could start a ride or a
    // flight, and their locks would rightly stay.
    ASSERT_FALSE(kx_main::GetActiveScene());
    // Each pair joins a member function to the name of the lock it takes, so both buttons run
    // through the same checks.
    for (const auto& [press, lock] :
         {std::pair{&Hub::PressDrovak, "SCDrovak"}, std::pair{&Hub::PressVezivuz, "SCVezivuz"}}) {
        SCOPED_TRACE(lock);
        (hub.*press)();
        EXPECT_FALSE(hub.IsLockedShortcut(lock));
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    }
}

// Covers the close when nothing is open, which must still go through its states and return the
// lock instead of hanging.
TEST(FieldDisplay, ACloseOfTheMenuHostRunsOnceAndDrainsItsLock) {
    FieldDisplay display;
    display.Start();
    FieldGUIMenu& menu = *Hub::GUIMenu();

    // The close button's callback is the hub's.
    menu.StartCloseButtonDelegate();
    // The callback above has already begun a close, so this second request arrives while one is
    // running. If it took a lock too, the count would be 2 and one would be left over at the end.
    menu.StartCloseMenu();
    EXPECT_EQ(engine::UICamera::GetLockCount(), 1) << "the second request is ignored";
    EXPECT_TRUE(menu.IsUpdating());
    // No menu is open, so the close ends at once and tears nothing down.
    EXPECT_TRUE(display.game.StepUntil([&menu] { return !menu.IsUpdating(); }, 10));
    EXPECT_EQ(menu.Status(), FieldGUIMenu::FieldGUIMenuStatus::Wait);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);

    // The console-style menu's events: without an open menu only the restore acts.
    display.hub().HideRequest(Req::FieldMenu);
    // The field menu request is raised but no menu is open. This event therefore starts no close,
    // as the next check shows, and the request is still there for the restore event to lower.
    EXPECT_EQ(display.hub().EVM_FIELD_RETURN_MAIN_NOUI_WAIT(), 0);
    EXPECT_FALSE(menu.IsUpdating());
    EXPECT_EQ(display.hub().EVM_FIELD_RESTORE_UI(), 0);
    EXPECT_EQ(display.hub().GetHideRequestTop(), Req::None);
}

TEST(FieldDisplay, TheMenuHostOpensOverTheFieldAndItsCloseButtonGivesTheFieldBack) {
    FieldDisplay display;
    display.Start();
    FieldGUIMenu& menu = *Hub::GUIMenu();

    menu.Open();
    display.game.Step(3);
    EXPECT_TRUE(TouchGameUtility::fieldMenuOpened);
    EXPECT_EQ(display.hub().GetHideRequestTop(), Req::FieldMenu);
    EXPECT_FALSE(Hub::GUIPad()->isShow);
    // An assertion and not an expectation, because the next line dereferences it.
    ASSERT_TRUE(App::captureUx);
    EXPECT_TRUE(App::captureUx->IsEnabled()) << "the field rests behind the menu";

    // The close button's callback is the hub's.
    menu.StartCloseButtonDelegate();
    ASSERT_TRUE(display.game.StepUntil([&menu] { return !menu.IsUpdating(); }, 30));
    // The close is over, but the restored display reaches the pad only with the flush, so a few
    // frames pass before isShow is read.
    display.game.Step(3);
    EXPECT_FALSE(TouchGameUtility::fieldMenuOpened);
    EXPECT_FALSE(App::captureUx->IsEnabled());
    EXPECT_EQ(display.hub().GetHideRequestTop(), Req::None);
    EXPECT_TRUE(Hub::GUIPad()->isShow);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// The press sets StageMain's trigger whatever the type. The difference is HideAll, which would
// leave a player on foot without a display if it were raised there.
TEST(FieldDisplay, LandingRaisesHideAllOnlyWhileRiding) {
    FieldDisplay display;
    display.Start();
    Hub& hub = display.hub();

    display.panel().SetDispLandingButton(true);
    EXPECT_FALSE(display.Shown(Btn::Landing)) << "no landing on foot";
    // The trigger is static and may still be set from earlier, so it is lowered to make the next
    // check mean something.
    StageMain::LandingTrigger = false;
    hub.PressLanding();
    EXPECT_TRUE(StageMain::LandingTrigger);
    EXPECT_EQ(hub.GetHideRequestTop(), Req::None);

    hub.SetControlType(Type::Drovak);
    hub.PressLanding();
    EXPECT_EQ(hub.GetHideRequestTop(), Req::HideAll);
}

// Follows the landing button through riding, sailing, riding again and walking. Its enabled state
// is static in ButtonPanelWindow, so it does not belong to one panel.
TEST(FieldDisplay, TheLandingButtonKeepsItsStateAcrossTypes) {
    FieldDisplay display;
    display.Start();
    ButtonPanelWindow& panel = display.panel();
    display.hub().SetControlType(Type::Drovak);
    const auto landing = panel.GetOtherGameObjectList(Btn::Landing);
    const auto box = landing->Get<engine::BoxCollider>();
    const auto background = landing->Find("Background")->Get<engine::UISprite>();
    const auto shade = landing->Find("Shade")->Get<engine::UISprite>();
    // A copy of the colour before anything is greyed, kept for the comparison after the button is
    // enabled again.
    const Color lit = background->color;
    ASSERT_TRUE(ButtonPanelWindow::landingEnable());
    EXPECT_TRUE(box->enabled());

    // Sailing disables it and greys it out; riding again brings it back.
    display.hub().SetControlType(Type::Ship);
    // Gives the colours ten frames to change before they are read.
    display.game.Step(10);
    EXPECT_FALSE(ButtonPanelWindow::landingEnable());
    EXPECT_GT(shade->color.a, 0.5f);
    EXPECT_LT(background->color.r, lit.r);
    display.hub().SetControlType(Type::Drovak);
    display.game.Step(10);
    EXPECT_TRUE(ButtonPanelWindow::landingEnable());
    EXPECT_TRUE(box->enabled());
    // Compared exactly, as is the background below. The change back must therefore end on the
    // stored values and not merely come near them.
    EXPECT_EQ(shade->color.a, 0.0f);
    EXPECT_EQ(background->color, lit);

    // A hidden button keeps the state it had, and so does a new panel.
    display.hub().SetControlType(Type::Default);
    // On foot the landing button is hidden, so this request to disable it must leave the shared
    // state alone.
    panel.SetEnableLandingButton(false, true, false);
    EXPECT_TRUE(ButtonPanelWindow::landingEnable());
}

TEST(FieldDisplay, EndingControlHidesEverythingAndTearingDownForgetsTheRoot) {
    FieldDisplay display;
    // Ending control before it has begun must do no harm: the Start that follows still has to
    // work.
    display.hub().EndControl();
    display.Start();
    display.hub().EndControl();
    EXPECT_FALSE(display.hub().IsControl());
    EXPECT_EQ(display.hub().GetShowBits(), 0);
    EXPECT_TRUE(display.panel().InputLock());
    // The flick tab exists by now, so the answer is 0 icons and not the -1 of a hub without one.
    EXPECT_EQ(display.hub().GetIconOnFlickTabNum(), 0);

    App::DestroyGUI();
    // The step lets the destruction take effect before the static accessors are asked. They must
    // then answer as they do when no display was ever made, rather than keep a dead hub.
    display.game.Step();
    EXPECT_FALSE(FieldUx::Validate);
    EXPECT_FALSE(Hub::Get());
    EXPECT_FALSE(Hub::GUIPad());
}

// Measures in screen coordinates where the strip and its shortcut stand when the tab is closed,
// open for one and open for two. Sizes and positions come from the live objects, so a moved or
// rescaled part makes it fail.
TEST(FieldDisplay, TheFlickTabShowsOnlyItsTabUntilItSlidesOutTheShortcutsThatItCarries) {
    FieldDisplay display;
    display.Start();
    ButtonPanelWindow& panel = display.panel();
    // The tab as it comes up when the journey has the shortcut to hand: the part shown and the shortcut laid out.
    panel.GetFlickTabPrefabChildTag()->object().set_active(true);
    // A local tab that works on the objects already in the scene, which is why its moves can be
    // checked through the panel and the strip.
    FlickTab tab;
    tab.Init();
    const Link<engine::Object> recall = panel.GetOtherGameObjectList(Btn::Vovav);
    recall->set_active(true);
    ASSERT_TRUE(tab.SetDispIcon(Btn::Vovav, FlickTab::Pos1));
    const Link<engine::Object> strip = engine::scene::Find("FlickTab/Part/Slide1/Slide2/Slide3/Frame");
    ASSERT_TRUE(strip);

    const float edge = static_cast<float>(engine::screen::kDefaultWidth);
    // Gives the screen x of a point dx beside an object's centre. Passing half a width with either
    // sign reads the object's left or right side; the checks use 42 for the shortcut and 24 for
    // the tab.
    const auto screenX = [](const engine::Object& object, float dx) {
        return engine::UICamera::ScreenPointOf(object.position() + Vec3(dx, 0.0f, 0.0f), object.layer).value().x;
    };
    // The frame's world scale serves as its width, so half of it to the left of the centre is its
    // left end. A frame 200 wide centred at 700 begins at 600.
    const auto stripLeft = [&] { return screenX(*strip, -strip->worldScale().x / 2.0f); };
    EXPECT_GE(stripLeft(), edge) << "closed, nothing of the strip is on the screen";
    EXPECT_GE(screenX(*recall, -42.0f), edge) << "nor the shortcut on it";

    // Opens for one shortcut. The positions are read straight afterwards with no frame in between,
    // so the move has to be immediate.
    tab.MoveWindow(true, 1, true);
    const float recallX = screenX(*recall, 0.0f);
    EXPECT_LT(screenX(*recall, 42.0f), screenX(*panel.GetFlickTabPrefabChildTag()->otherGameObjectList[0], -24.0f))
        << "the shortcut stands clear of the tab";
    // The strip must reach past the shortcut's left side, or the icon would hang over its end.
    EXPECT_LT(stripLeft(), screenX(*recall, -42.0f));
    // Kept to compare with the strip opened for two.
    const float oneLeft = stripLeft();
    // Casts a touch at the shortcut's centre. The strip lies there too, so the answer shows which
    // collider wins.
    const auto hit =
        engine::UICamera::Raycast({recallX, engine::UICamera::ScreenPointOf(recall->position(), recall->layer)->y});
    EXPECT_EQ(hit.get(), recall->Get<engine::BoxCollider>().get()) << "a touch on the shortcut is the shortcut's";

    tab.MoveWindow(false, 0, true);
    EXPECT_GE(stripLeft(), edge);
    EXPECT_GE(screenX(*recall, -42.0f), edge);
    // The panel's input lock takes the tab's own button, not a shortcut on its strip.
    const Link<engine::BoxCollider> tabBox = engine::scene::Find("FlickTab/Part/Tab")->Get<engine::BoxCollider>();
    ASSERT_TRUE(tabBox->enabled());
    // The lock takes effect on both colliders, the tab's and the shortcut's, and the unlock brings
    // both back.
    panel.set_InputLock(true);
    EXPECT_FALSE(tabBox->enabled());
    EXPECT_FALSE(recall->Get<engine::BoxCollider>()->enabled());
    panel.set_InputLock(false);
    EXPECT_TRUE(tabBox->enabled());
    EXPECT_TRUE(recall->Get<engine::BoxCollider>()->enabled());
    tab.MoveWindow(true, 2, true);
    EXPECT_LT(stripLeft(), oneLeft - 60.0f) << "a strip for two stands further out";
    tab.MoveWindow(false, 0, true);
    EXPECT_GE(stripLeft(), edge);
}

// For the other hand the tab stands at the left edge, its pictures turned to face the screen, and its strip slides
// the shortcuts in from the left the right way round. The mirror button's next two layouts put it back.
TEST(FieldDisplay, InTheMirroredLayoutTheFlickTabStandsAtTheLeftEdgeTheRightWayRound) {
    // Layout 2 is one of the two with the commands on the left, which also sends the tab to the
    // left edge.
    FieldDisplay display(2);
    display.Start();
    ButtonPanelWindow& panel = display.panel();
    const Link<PrefabChildTag> part = panel.GetFlickTabPrefabChildTag();
    part->object().set_active(true);
    FlickTab tab;
    tab.Init();
    const Link<engine::Object> recall = panel.GetOtherGameObjectList(Btn::Vovav);
    recall->set_active(true);
    ASSERT_TRUE(tab.SetDispIcon(Btn::Vovav, FlickTab::Pos1));
    // The visible mark and the object that takes the touch are separate, so the test needs both:
    // it casts at the mark's position and expects the collider of Tab.
    const Link<engine::Object> edge = part->otherGameObjectList[0];
    const Link<engine::Object> strip = engine::scene::Find("FlickTab/Part/Slide1/Slide2/Slide3/Frame");
    const Link<engine::Object> tabTouch = engine::scene::Find("FlickTab/Part/Tab");
    // Both links are dereferenced below, so either one missing ends the test.
    ASSERT_TRUE(strip && tabTouch);
    const auto screenAt = [](const engine::Object& object, float dx = 0.0f) {
        return engine::UICamera::ScreenPointOf(object.position() + Vec3(dx, 0.0f, 0.0f), object.layer).value();
    };
    const auto hit = [](Vec2 point) { return engine::UICamera::Raycast(point); };
    const float middle = static_cast<float>(engine::screen::kDefaultWidth) / 2.0f;
    display.game.Step();

    EXPECT_LT(screenAt(*edge).x, middle) << "the tab stands at the left edge";
    // A negative world scale in x means that the picture is drawn flipped. The mark and the strip
    // must be flipped in this layout, the shortcut's icon must not.
    EXPECT_LT(edge->worldScale().x, 0.0f) << "its mark points into the screen";
    EXPECT_EQ(hit(screenAt(*edge)).get(), tabTouch->Get<engine::BoxCollider>().get()) << "and takes the tap there";
    // On this side the strip comes in from the left, so it is the shortcut's right side that has
    // to be at or beyond x = 0.
    EXPECT_LE(screenAt(*recall, 42.0f).x, 0.0f) << "closed, the shortcut waits beyond the left edge";
    display.game.Screenshot("flick_tab_mirrored_closed");

    tab.MoveWindow(true, 1, true);
    display.game.Step();
    EXPECT_GT(screenAt(*recall, -42.0f).x, screenAt(*edge, 24.0f).x) << "the shortcut stands out beside the tab";
    EXPECT_GT(recall->worldScale().x, 0.0f) << "its icon is not back to front";
    EXPECT_LT(strip->worldScale().x, 0.0f) << "the strip's rounded end leads";
    EXPECT_EQ(hit(screenAt(*recall)).get(), recall->Get<engine::BoxCollider>().get());
    display.game.Screenshot("flick_tab_mirrored_open");
    // Closed again before the layout changes, so the taps below start from a resting tab.
    tab.MoveWindow(false, 0, true);

    // Two taps lead from layout 2 through 3 to 0, where the tab belongs at the right edge and the
    // flips have to be undone.
    for (int tap = 0; tap < 2; ++tap) {
        display.game.TapOn("ButtonPanel(Clone)/Mirror");
        display.game.Step();
    }
    ASSERT_EQ(kx_main::SaveData().UiOption.ControlPanel, 0);
    EXPECT_GT(screenAt(*edge).x, middle);
    EXPECT_GT(edge->worldScale().x, 0.0f);
    EXPECT_GT(strip->worldScale().x, 0.0f);
    // The collider must have moved back with the mark, not just the picture.
    EXPECT_EQ(hit(screenAt(*edge)).get(), tabTouch->Get<engine::BoxCollider>().get());
}

// Checks nothing by itself and only writes pictures to look at. The layout is part of the file
// name because 640 by 960 is taken twice and the second would otherwise overwrite the first.
TEST(FieldDisplay, ScreenshotsOnARoundAndATallPhone) {
    const struct {
        int width, height, layout;
    } shots[] = {{640, 960, 1}, {720, 1600, 1}, {640, 960, 2}};
    for (const auto& [width, height, layout] : shots) {
        FieldDisplay display(layout, width, height);
        display.Start();
        AccompaniedNPC::Get()->SetDisplayNPCTalkButton(true, 52);
        // Gives the talk button and the panels some frames to settle before the picture is taken.
        display.game.Step(20);
        display.game.Screenshot(fmt::format("field_display_{}x{}_layout{}", width, height, layout));
    }
}

/// A part of the field's display that cannot be read: it is reported, and the display comes up without it, its pad
/// blocked and the rest answering, rather than keep the field waiting for it.
TEST(FieldDisplay, APartThatCannotBeReadIsLeftOutAndTheRestComesUp) {
    for (const std::string_view part : {"Controller/VirtualPad", "Controller/ButtonPanel", "Controller/AutoPanel",
                                        "Controller/CameraLowerPanel", "NavigationPanel"}) {
        SCOPED_TRACE(part);
        // The start-up is written out here instead of using the fixture, since the unreadable file
        // must be in place before anything loads it.
        TestGame game{"field_display"};
        const std::string file = fmt::format("Ux/Field/{}.stage3d", part);
        game.WriteFile(file, "not a bundle");
        kx_menu::KXCommandLoad(nullptr, 0, 0, 0);
        ASSERT_TRUE(game.Finish(App::LoadResidentUI()));
        engine::scene::Load("KXMain");
        game.Step();
        App::LoadGUIScene(App::GUIScene::Field);
        // The hub is asked only once the GUI counts as loaded, because Get may have nothing to
        // return before that. The limit of 120 frames turns endless waiting for the broken part
        // into a failure.
        ASSERT_TRUE(game.StepUntil([] { return App::isLoadedGUI() && Hub::Get()->IsInitControl(); }, 120));
        // The report has to name the file, so that one can tell which part was left out.
        EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr(file));
        // Control must start and run with the part absent, and without leaving an input lock
        // behind.
        Hub::Get()->StartControl();
        game.Step(5);
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    }
}

}  // namespace
}  // namespace kx
