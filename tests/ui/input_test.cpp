#include "engine/host/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/active_animation.hpp"
#include "engine/ui/ui_buttons.hpp"
#include "engine/ui/ui_checkbox.hpp"
#include "engine/ui/ui_draggable_panel.hpp"
#include "engine/ui/ui_popup_list.hpp"
#include "field/chara/field_camera_control.hpp"
#include "menu/field/camera_lower_panel_window.hpp"
#include "ui/ui_fixture.hpp"

namespace kx::test {
namespace {

using namespace engine;

using Input = UiTest;

// A camera drawn and asked for touches under the interface's, which draws only the talk balloons' layer.
Link<UICamera> AddCameraUnder() {
    const auto under = Object::Create("Under")->Add<Camera>();
    under->depth = -100.0f;
    under->cullingMask = MaskOf(LayerByName("TalkBalloon"));
    under->orthographic = true;
    under->orthographicSize = 480.0f;
    under->nearClip = -2000.0f;
    under->farClip = 2000.0f;
    return under->object().Add<UICamera>();
}

TEST_F(Input, TheNearerOfTwoBoxesWinsAndAMissFallsThrough) {
    AddBox("near", {0, 0, -1});
    AddBox("far", {50, 0, 0});
    UICamera::fallThrough = root;
    test.Tap(At(25, 0));
    test.Tap(At(75, 0));
    test.Tap(At(0, 300));
    EXPECT_EQ(Probe::Take(),
              "near:OnPress+ near:OnPress- near:OnClick far:OnPress+ far:OnPress- far:OnClick "
              "Root:OnPress+ Root:OnPress- Root:OnClick");
}

// The topmost camera answers first, unless another is given a place of its own among the input cameras.
TEST_F(Input, ACameraDrawnUnderAnotherAnswersFirstAtItsInputDepth) {
    AddBox("screen", {0, 0, 0});
    const auto input = AddCameraUnder();
    AddBox("own", {0, 0, 0}, &input->object())->layer = LayerByName("TalkBalloon");
    test.Step();
    test.Tap(At(0, 0));
    input->inputDepth = 1000.0f;
    test.Tap(At(0, 0));
    EXPECT_EQ(Probe::Take(), "screen:OnPress+ screen:OnPress- screen:OnClick own:OnPress+ own:OnPress- own:OnClick");
}

// A catcher over the whole screen, marked to stand behind every camera, takes only what no camera has anything for:
// the box of a camera drawn and asked under it still takes its own tap, and a button over that box takes its tap.
TEST_F(Input, ACatcherMarkedBehindTakesOnlyWhatNoCameraHasAnythingFor) {
    const auto catcher = AddBox("catcher", {0, 0, -5});
    catcher->Add<UIInputBehind>();
    catcher->Get<BoxCollider>()->size = {640.0f, 960.0f, 0.0f};
    AddBox("button", {100, 0, 0});
    AddBox("own", {40, 0, 0}, &AddCameraUnder()->object())->layer = LayerByName("TalkBalloon");
    test.Step();
    test.Tap(At(0, 0));
    test.Tap(At(120, 0));
    test.Tap(At(0, 300));
    EXPECT_EQ(Probe::Take(),
              "own:OnPress+ own:OnPress- own:OnClick button:OnPress+ button:OnPress- button:OnClick "
              "catcher:OnPress+ catcher:OnPress- catcher:OnClick");
}

// Under auto-run the camera's bar grows over the whole screen for drags begun anywhere: it stays behind a balloon and a
// button, which still take their taps, and goes back to its place at the foot once auto-run ends.
TEST_F(Input, TheCameraBarOverTheScreenUnderAutoRunLeavesBalloonsTheirTaps) {
    const auto bar = AddBox("bar", {0, -440, -5});
    const auto panel = Object::Create("CameraLowerPanel")->Add<CameraLowerPanelWindow>();
    panel->windowInstance = bar;
    const auto camera = Object::Create("CameraControl")->Add<FieldCameraControl>();
    camera->lowerCameraPanel = panel;
    AddBox("button", {100, 0, 0});
    AddBox("balloon", {40, 100, 0}, &AddCameraUnder()->object())->layer = LayerByName("TalkBalloon");
    test.Step();
    for (const bool autorun : {true, false, true}) {
        camera->SetAutoRunMode(autorun);
        test.Step();
        test.Tap(At(40, 100));
        test.Tap(At(100, 0));
        test.Tap(At(-200, 300));
    }
    const std::string running =
        "balloon:OnPress+ balloon:OnPress- balloon:OnClick button:OnPress+ button:OnPress- button:OnClick "
        "bar:OnPress+ bar:OnPress- bar:OnClick ";
    const std::string settled =
        "balloon:OnPress+ balloon:OnPress- balloon:OnClick button:OnPress+ button:OnPress- button:OnClick ";
    EXPECT_EQ(Probe::Take() + " ", running + settled + running);
}

TEST_F(Input, GesturesArriveInOrderWithTwoTouchesAtOnce) {
    root->Add<UIMultiTouchOk>();
    AddBox("a", {-200, 0, 0});
    AddBox("b", {200, 0, 0});
    test.Press(At(-200, 0), 0);
    test.Press(At(200, 0), 1);
    test.Move(At(-190, 0), 0);
    test.Move(At(-40, 0), 0);
    test.Release(0);
    EXPECT_EQ(UICamera::InputCount(), 1);
    test.Release(1);
    test.Tap(At(200, 0));
    EXPECT_EQ(Probe::Take(),
              "a:OnPress+ b:OnPress+ a:OnDrag a:OnMove+ a:OnMove- a:OnDrag a:OnFlick2 a:OnReleaseOff a:OnPress- "
              "b:OnPress- b:OnClick b:OnPress+ b:OnPress- b:OnClick b:OnDoubleClick");
}

TEST_F(Input, AnUnmarkedTouchIsHandledAloneButNothingStaysPressed) {
    AddBox("a", {-200, 0, 0});
    AddBox("b", {200, 0, 0});
    test.Press(At(0, 300), 0);
    test.Press(At(200, 0), 1);
    test.Move(At(-200, 0), 0);  // now the first touch is on an object, and hides the second
    test.Press(At(200, 0), 2);
    EXPECT_EQ(UICamera::GetRayHitInf().GetRayHitObjectCount(), 1);
    test.Release(1);
    EXPECT_EQ(Probe::Take(), "b:OnPress+ b:OnPress-");
}

TEST_F(Input, ASlideFollowsOneColliderGroup) {
    root->Add<UIColliderGroup>();
    AddBox("a", {0, 0, 0});
    AddBox("b", {100, 0, 0});
    UICamera::reportHover = true;
    test.Press(At(40, 0));
    test.Move(At(60, 0));
    EXPECT_EQ(Probe::Take(), "a:OnHover+ a:OnPress+ a:OnHover- b:OnHover+ a:OnMove- a:OnDrag b:OnMove+");
}

TEST_F(Input, ABlockEndsAPressWithoutAClickAndStartsNone) {
    AddBox("a", {});
    test.Press(At(0, 0));
    UICamera::SystemLockInput(UICamera::SystemBlock::TouchBalloon);
    test.Release();
    test.Tap(At(0, 0));
    EXPECT_EQ(Probe::Take(), "a:OnPress+ a:OnPress-");

    UICamera::SystemUnlockInput(UICamera::SystemBlock::None);
    UICamera::SetSafeUnlockMode(true);
    for (int i = 0; i < 3; ++i) UICamera::LockInput("forgotten");
    test.Step(13);
    EXPECT_EQ(UICamera::GetLockCount(), 3);
    test.Step(6);
    EXPECT_FALSE(UICamera::BlockInput());
    EXPECT_EQ(UICamera::UnlockInput("one too many"), 0);
}

// A finger that stays where it went down, lifted once what it pressed has been carried from under it (a balloon that
// the easing camera moves), clicks it while it can still be touched; one that has been emptied, switched off, taken
// off the screen or covered where the finger is gets no click, nor does one that the finger itself slid off.
TEST_F(Input, AStillFingerClicksWhatWasCarriedFromUnderItWhileItCanBeTouched) {
    struct Case {
        const char* what;
        std::function<void(Object& box)> meanwhile;
        std::string notes;
    };
    const Case cases[] = {
        {"carried away",
         [](Object& box) {
             box.set_localPosition({150, 0, 0});
         },
         "box:OnPress- box:OnClick"},
        {"carried a little",
         [](Object& box) {
             box.set_localPosition({0, 60, 0});
         },
         "box:OnPress- box:OnClick"},
        {"emptied", [](Object& box) { box.Get<BoxCollider>()->size = {}; }, "box:OnReleaseOff box:OnPress-"},
        {"switched off", [](Object& box) { box.Get<BoxCollider>()->set_enabled(false); },
         "box:OnReleaseOff box:OnPress-"},
        {"off the screen",
         [](Object& box) {
             box.set_localPosition({2000, 0, 0});
         },
         "box:OnReleaseOff box:OnPress-"},
        {"covered",
         [this](Object&) {
             AddBox("cover", {0, 0, -1});
         },
         "box:OnReleaseOff box:OnPress-"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const auto box = AddBox("box", {});
        test.Press(At(0, 0));
        EXPECT_EQ(Probe::Take(), "box:OnPress+");
        each.meanwhile(*box);
        test.Step();
        test.Release();
        EXPECT_EQ(Probe::Take(), each.notes);
        box->DestroyNow();
        if (const auto cover = scene::Find("cover")) cover->DestroyNow();
    }
    AddBox("box", {});
    test.Press(At(0, 0));
    test.Move(At(100, 0));
    test.Release();
    EXPECT_EQ(Probe::Take(), "box:OnPress+ box:OnMove- box:OnDrag box:OnReleaseOff box:OnPress-");
}

// A balloon that changes its look under a finger hands the press to its other window: each hears of it, and the lift
// clicks the one now shown.
TEST_F(Input, APressHandedOverEndsOnOneBoxAndStartsOnTheOther) {
    const auto a = AddBox("a", {});
    const auto b = AddBox("b", {});
    b->set_active(false);
    test.Press(At(0, 0));
    b->set_active(true);
    UICamera::HandOverPress(*a, b);
    a->set_active(false);
    EXPECT_FALSE(UICamera::IsPressed(*a));
    test.Step();
    test.Release();
    EXPECT_EQ(Probe::Take(), "a:OnPress+ a:OnPress- b:OnPress+ b:OnPress- b:OnClick");
}

// A tap is for what was on the screen when its finger went down. Something put up in a frame is on the screen only
// once that frame's picture is: a finger that went down while the frame was being made, read by the next one, did not
// see it, however late it is read; one that went down after the picture went up did.
TEST_F(Input, ATouchSawWhatThePictureShowedWhenItsFingerWentDown) {
    AddBox("a", {});
    const float interval = 1.0f / static_cast<float>(clock::TargetFrameRate());
    struct Case {
        const char* what;
        std::optional<float> downAfterFrameBegan;   // none: the host cannot tell, and the frame that reads it times it
        std::optional<float> shownAfterFrameBegan;  // none: the host says nothing, so it is up as the next one begins
        bool sees;
    };
    const Case cases[] = {
        {"down as the next frame is read", std::nullopt, std::nullopt, true},
        {"down while the frame was made", 0.5f * interval, std::nullopt, false},
        {"down while a slow frame was made", 0.9f * interval, 0.95f * interval, false},
        {"down once its picture was up", 0.5f * interval, 0.25f * interval, true},
        {"stamped after the frame that reads it", 3.0f * interval, std::nullopt, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        test.Step();  // the frame that puts something up
        const int putUp = clock::FrameCount();
        const float began = clock::RealTime();
        if (each.shownAfterFrameBegan) clock::Presented(began + *each.shownAfterFrameBegan);
        const std::optional<float> downAt =
            each.downAfterFrameBegan ? std::optional(began + *each.downAfterFrameBegan) : std::nullopt;
        test.Press(At(0, 0), 0, downAt);
        test.Release();
        EXPECT_EQ(UICamera::LiftedTouchSaw(putUp), each.sees);
        EXPECT_FLOAT_EQ(UICamera::LiftedTouchPressTime(),
                        std::min(downAt.value_or(began + interval), began + interval));
    }
}

TEST(BackKey, GoesToTheQuitDialogOrTheTopScreenOnlyWhileNothingElseHappens) {
    struct Buttons : UIPhysicalButtons {
        void PushInterface(Component*) override { hasScreen = true; }
        Link<Object> PopInterface(Component*) override { return nullptr; }
        void CheckPhysicalButton() override {}
        bool IsPressedEscape() const override { return input::WasKeyReleased(input::Key::Escape); }
        bool CanOpenQuitDialog() override { return !hasScreen; }
        void SendMessageOpenQuitDialog() override { log += "quit "; }
        void SendMessagePressPhysicalButton() override { log += IsPressedEscape() ? "back " : ""; }

        bool hasScreen = false;
        std::string log;
    };
    TestEngine test;
    bool faded = false, loading = false;
    UICamera::hooks() = {
        [&] { return faded; }, [&] { return loading; }, [] { return std::make_unique<Buttons>(); }, {}};
    Object::Create("Camera")->Add<UICamera>();
    test.Back();
    UICamera::PushInterface(nullptr);
    test.Back();
    for (bool* obstacle : {&faded, &loading}) {
        *obstacle = true;
        test.Back();
        *obstacle = false;
    }
    test.Press({10, 10});
    test.Back();
    test.Release();
    // A desktop's other mouse buttons are pointers down too.
    input::SetMouseButton(1, true);
    test.Back();
    input::SetMouseButton(1, false);
    test.Back();
    EXPECT_EQ(static_cast<Buttons*>(UICamera::pbManager())->log, "quit back back ");
}

TEST_F(Input, AClippedPanelScrollsWithinItsContentsAndHidesTheRest) {
    Show("Ux/Example/Controls");
    test.Step();
    const auto last = scene::Find("Item5");
    EXPECT_FALSE(UICamera::Raycast({160, 480}));  // over Item2, which is cut off
    test.Press(At(-160, 120));
    test.Move(At(-160, 270));
    EXPECT_FLOAT_EQ(last->position().y, -100);
    test.Release();
    test.Step(30);
    EXPECT_NEAR(last->position().y, 150, 0.01);
    EXPECT_NEAR(Find<UIPanel>("Scroll")->worldClip()->y, 100, 0.01);
    Find<UIDraggablePanel>("Scroll")->ResetPosition();
    EXPECT_NEAR(last->position().y, -250, 0.01);
}

TEST_F(Input, SliderCheckBoxPopupAndClipAnswerTaps) {
    Show("Ux/Example/Controls");
    test.Step();
    test.Tap(At(210, 200));
    EXPECT_NEAR(Find<UISlider>("Slider")->sliderValue(), 0.75, 0.01);
    test.TapOn("Check");
    EXPECT_TRUE(Find<UICheckbox>("Check")->isChecked());

    int sound = 0;
    UIPopupList::SetPlaySoundMethod([&](int id) { sound = id; });
    test.TapOn("Popup");
    test.TapOn("Drop-down List/Item1");
    EXPECT_EQ(Find<UILabel>("Popup/Label")->text(), u"Flood");
    EXPECT_EQ(sound, 7);
    EXPECT_FALSE(scene::Find("Drop-down List"));

    scene::Find("Bouncy")->Add<Probe>();
    test.TapOn("Bouncy");
    EXPECT_LT(scene::Find("Body")->localScale().x, 0.95f);
    Probe::Take();
    test.Step(10);
    EXPECT_EQ(Probe::Take(), "Bouncy:Closed");
    EXPECT_FLOAT_EQ(scene::Find("Body")->localScale().x, 1.0f);
}

}  // namespace
}  // namespace kx::test
