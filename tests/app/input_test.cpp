#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/input/flick_area.hpp"
#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/physical_button_manager.hpp"
#include "app/input/touch_receivers.hpp"
#include "app/input/virtual_pad_center_button.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "effect/image_effect_manager.hpp"
#include "engine/host/device.hpp"
#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_buttons.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "online/device_apis.hpp"
#include "port/utility.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "support/test_game.hpp"

namespace kx {
namespace {

using test::TestGame;

// A screen that counts what it is sent.
class Screen : public engine::Component, public IPhysicalBackButton {
public:
    static void Describe(engine::Class<Screen>& c) {
        c.Operation("OnClickPhysicalBackButton", &Screen::OnClickPhysicalBackButton);
        c.Operation("Count", [](Screen& screen) { ++screen.calls; });
    }
    void OnClickPhysicalBackButton() override { ++calls; }
    bool CanOpenQuitDialog() override { return false; }

    int calls = 0;
};

Link<Screen> MakeScreen() { return engine::Object::Create("Screen")->Add<Screen>(); }

// Drags from the middle of the large pad at 640 x 960 (pixels from the top left), and what they steer: half the touch
// area is full deflection, and the dead zone is none.
struct PadDrag {
    Vec2 drag, direction;
    int index;
};
constexpr PadDrag kPadDrags[] = {
    {{101.5f, 0.0f}, {1.0f, 0.0f}, 4},
    {{19.0f, 0.0f}, {0.0f, 0.0f}, -1},
    {{-300.0f, 0.0f}, {-1.0f, 0.0f}, 0},
    {{0.0f, -50.75f}, {0.0f, 0.5f}, 6},
};

// The shell's pad, shown and taking input.
VirtualPadDir8& ShownPad(TestGame& game) {
    game.LoadScene("Pad");
    VirtualPadDir8& pad = *engine::scene::FindFirst<VirtualPadDir8>();
    pad.AwakeInput();
    pad.Show(true);
    return pad;
}

TEST(VirtualPad, OneFingersDragSteers) {
    TestGame game{"shell"};
    VirtualPadDir8& pad = ShownPad(game);
    const Vec2 centre = game.Locate("Pad");
    game.Press(centre);
    game.Press(centre + Vec2(0.0f, 100.0f), 1);

    for (const auto& [drag, direction, index] : kPadDrags) {
        game.Move(centre + drag);
        pad.Step();
        EXPECT_LT(glm::distance(pad.direction(), direction), 1e-4f) << index;
        EXPECT_EQ(pad.dir8, index);
    }
    game.Release();
    pad.Step();
    EXPECT_FALSE(pad.isOperating);
    EXPECT_EQ(pad.direction(), Vec2());
    EXPECT_FALSE(pad.IsValidClickInput());
}

// A talk that closes holds input back a moment; a finger that came down on the pad then gets no press, yet must steer
// once input is free, without being lifted first.
// The finger held out along `drag` moves a little: the pad steers its way, and lets go with the finger.
void SteersAlongTheHeldDrag(TestGame& game, VirtualPadDir8& pad, Vec2 centre, const PadDrag& drag) {
    game.Move(centre + drag.drag + Vec2(0.0f, 1.0f));
    game.Move(centre + drag.drag);
    pad.Step();
    EXPECT_LT(glm::distance(pad.direction(), drag.direction), 1e-4f);
    game.Release();
    pad.Step();
    EXPECT_FALSE(pad.isOperating);
    EXPECT_EQ(pad.direction(), Vec2());
}

TEST(VirtualPad, AFingerThatCameDownWhileInputWasHeldBackSteersOnceItIsFree) {
    TestGame game{"shell"};
    VirtualPadDir8& pad = ShownPad(game);
    const Vec2 centre = game.Locate("Pad");
    const PadDrag& drag = kPadDrags[0];
    engine::UICamera::LockInput("closing");
    game.Press(centre);
    game.Move(centre + drag.drag);
    pad.Step();
    EXPECT_EQ(pad.direction(), Vec2()) << "held back";

    engine::UICamera::UnlockInput("closing");
    SteersAlongTheHeldDrag(game, pad, centre, drag);
}

// A swipe on a screen that closes under it (a casino game left by its close button, say) goes on over the field once
// the screen is gone: the pad must not take it up and walk the hero off, wherever the finger came down.
// The held finger slides through the points, the pad neither steering nor taking it up, and lifts.
void SlidesWithoutSteering(TestGame& game, VirtualPadDir8& pad, std::initializer_list<Vec2> points) {
    for (const Vec2 point : points) {
        game.Move(point);
        pad.Step();
        EXPECT_EQ(pad.direction(), Vec2());
    }
    EXPECT_FALSE(pad.isOperating);
    game.Release();
    pad.Step();
}

// The held finger slides on to the pad's centre and out along a drag.
void SlidesOnToThePadWithoutSteering(TestGame& game, VirtualPadDir8& pad, Vec2 centre) {
    SlidesWithoutSteering(game, pad, {centre + Vec2(0.0f, 1.0f), centre + kPadDrags[0].drag});
}

// A screen over the whole of the pad's place, which takes every touch while it stands.
Link<engine::Object> OpenScreenOver(const VirtualPadDir8& pad) {
    const Link<engine::Object> screen = engine::Object::Create("OtherScreen");
    screen->layer = pad.object().layer;
    screen->set_position(pad.object().position());
    screen->Add<engine::BoxCollider>()->size = {4000.0f, 4000.0f, 0.0f};
    return screen;
}

TEST(VirtualPad, AFingerThatCameDownOnAnotherScreenIsNotTakenUpWhenItSlidesOnToThePad) {
    TestGame game{"shell"};
    VirtualPadDir8& pad = ShownPad(game);
    const Vec2 centre = game.Locate("Pad");
    for (const bool onThePadsSpot : {false, true}) {
        SCOPED_TRACE(onThePadsSpot ? "on the hidden pad's spot" : "away from the pad");
        pad.Show(false);
        const Link<engine::Object> screen = OpenScreenOver(pad);
        engine::UICamera::LockInput("closing");
        game.Press(onThePadsSpot ? centre : centre - Vec2(0.0f, 400.0f));
        pad.Step();
        screen->DestroyNow();
        pad.Show(true);
        engine::UICamera::UnlockInput("closing");
        SlidesOnToThePadWithoutSteering(game, pad, centre);
    }
}

// The pad is away a moment while nothing else stands there (the hero walks up to a statue to take hold of her): a
// finger that came down on its spot then reached for it, and steers once it is back, without being lifted first.
TEST(VirtualPad, AFingerThatCameDownOnTheSpotOfThePadAwayAMomentSteersOnceItIsBack) {
    TestGame game{"shell"};
    VirtualPadDir8& pad = ShownPad(game);
    const Vec2 centre = game.Locate("Pad");
    const PadDrag& drag = kPadDrags[0];
    pad.Show(false);
    game.Press(centre);
    pad.Step();
    game.Move(centre + drag.drag);
    pad.Step();
    EXPECT_EQ(pad.direction(), Vec2()) << "away";

    pad.Show(true);
    SteersAlongTheHeldDrag(game, pad, centre, drag);
}

// A finger that comes down beside the pad and slides on to it never steers, whether input was free (the pad never had
// its press) or held back a moment as a talk closed.
TEST(VirtualPad, AFingerThatCameDownBesideThePadDoesNotSteerWhenItSlidesOnToIt) {
    TestGame game{"shell"};
    VirtualPadDir8& pad = ShownPad(game);
    const Vec2 centre = game.Locate("Pad");
    for (const bool heldBack : {false, true}) {
        SCOPED_TRACE(heldBack ? "input held back" : "input free");
        if (heldBack) engine::UICamera::LockInput("closing");
        game.Press(centre - Vec2(0.0f, 400.0f));
        pad.Step();
        if (heldBack) engine::UICamera::UnlockInput("closing");
        SlidesOnToThePadWithoutSteering(game, pad, centre);
    }
}

// The party leaves for another map while a finger steers: on the new map, where the camera has come round behind the
// hero, that finger steers nothing, held still or slid along, until it has been lifted and put down again.
TEST(VirtualPad, AFingerHeldThroughAChangeOfMapSteersOnlyOnceLiftedAndDownAgain) {
    TestGame game{"shell"};
    VirtualPadDir8& pad = ShownPad(game);
    const Vec2 centre = game.Locate("Pad");
    const PadDrag& drag = kPadDrags[0];
    game.Press(centre);
    game.Move(centre + drag.drag);
    pad.Step();
    ASSERT_TRUE(pad.isOperating);

    pad.LetGoUntilLifted();
    SlidesWithoutSteering(game, pad,
                          {centre + drag.drag, centre + drag.drag + Vec2(0.0f, 1.0f), centre + kPadDrags[3].drag});

    game.Press(centre);
    SteersAlongTheHeldDrag(game, pad, centre, drag);
}

TEST(FlickArea, NeedsALongQuickSwipeWithinIt) {
    TestGame game{"shell"};
    game.LoadScene("Touches");
    const struct {
        Vec2 from, by;
        int frames;
        UIFlickDir expected;
    } cases[] = {
        {{320, 480}, {80, 0}, 0, UIFlickDir::Right},      {{320, 480}, {79, 0}, 0, UIFlickDir::None},
        {{320, 480}, {80, 0}, 8, UIFlickDir::None},       {{320, 480}, {41, -100}, 0, UIFlickDir::Up},
        {{320, 480}, {-42, -100}, 0, UIFlickDir::UpLeft}, {{320, 480}, {250, 0}, 0, UIFlickDir::None},
        {{100, 480}, {100, 0}, 0, UIFlickDir::None},
    };
    for (const auto& [from, by, frames, expected] : cases) {
        game.Press(from);
        game.Step(frames);
        game.Move(from + by);
        game.Release();
        UIFlickDir dir;
        engine::scene::FindFirst<FlickArea>()->IsFlick(dir);
        EXPECT_EQ(dir, expected) << by.x << ", " << by.y;
    }
}

TEST(AnyTouchInput, ATapCallsEachArmedTypeAndAWobbleDoesNot) {
    TestGame game{"shell"};
    game.LoadScene("Touches");
    const auto screen = MakeScreen();
    AnyTouchInput& catcher = *engine::scene::FindFirst<AnyTouchInput>();
    catcher.touchParam.fill({screen, "Count"});
    game.Tap({20, 20});
    EXPECT_EQ(screen->calls, 0);

    catcher.EnableAnyTouchInput(true, AnyTouchInput::TouchType::Balloon);
    catcher.EnableAnyTouchInput(true, AnyTouchInput::TouchType::Navi);
    game.Play("press 20 20\nmove 30 20\nmove 20 20\nrelease\ntap 20 20");
    EXPECT_EQ(screen->calls, 2);
    catcher.EnableAnyTouchInput(false, AnyTouchInput::TouchType::Balloon);
    game.Tap({20, 20});
    EXPECT_EQ(screen->calls, 3);
}

TEST(BackKey, GoesToTheTopScreenThatStillLives) {
    TestGame game;
    const auto lower = MakeScreen(), upper = MakeScreen();
    engine::UICamera::PushInterface(lower);
    engine::UICamera::PushInterface(upper);
    game.Back();
    EXPECT_EQ(std::pair(lower->calls, upper->calls), std::pair(0, 1));
    upper->object().DestroyNow();
    game.Back();
    EXPECT_EQ(lower->calls, 1);
    lower->object().DestroyNow();
    game.Play("back\nuntil dialog == \"Exit Confirmation\" 2");
}

TEST(PadControl, ARequestLastsOneUpdate) {
    using namespace pad_def;
    CGamePad pad;
    CPadControl keys;
    for (const int key : {int{BTN_OPEN_MENU}, int{BTN_YESNO_CANCEL}, 200}) keys.SetBtnRequest(key, true);
    EXPECT_FALSE(keys.Btn(BTN_OPEN_MENU));
    keys.Update(pad);
    EXPECT_TRUE(keys.Btn(BTN_OPEN_MENU));
    EXPECT_FALSE(keys.Btn(BTN_YESNO_CANCEL) || keys.Btn(200));
    keys.Update(pad);
    EXPECT_FALSE(keys.Btn(BTN_OPEN_MENU));
}

TEST(GamePad, AxesHaveADeadZone) {
    for (const auto& [raw, calibrated] : {std::pair{0, -128}, {77, -1}, {78, 0}, {177, 0}, {178, 1}, {255, 128}}) {
        EXPECT_EQ(input::AxisCalibration(raw), calibrated) << raw;
    }
}

TEST(DeviceApis, ReadTheLocaleAndALargeDisk) {
    for (const auto& [locale, script] :
         {std::pair{"zh_TW", 0}, {"zh-HK", 0}, {"zh", 1}, {"zh_Hant_TW", 1}, {"ja_JP", -1}, {"", -1}}) {
        engine::device::facts().locale = locale;
        EXPECT_EQ(LanguageSettingAPI::GetChineseLanguageSetting(), script) << locale;
    }
    engine::device::facts().freeStorageKb = std::int64_t{3} << 30;
    EXPECT_GT(FreeSpaceAPI::GetAvailableFreeSpace(), 499);
}

// The same drags on the town's own pad, which steps itself once the field's hub has taken control. On a screen wider
// than 2:3 the pad stands in the game's column, drawn smaller, and steers just the same.
// With `resized`, the window takes that size once the town is up; `more` then runs before the town goes.
void DragTheTownsPad(int width, int height, float scale, std::optional<std::pair<int, int>> resized = {},
                     const std::function<void()>& more = {}) {
    engine::screen::SetSize(width, height);
    test::TestField field{"m01"};
    field.Step(10);
    if (resized) {
        engine::Host::ResizeScreen(resized->first, resized->second);
        field.Step(2);
    }
    const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad();
    ASSERT_TRUE(pad && pad->isShow);
    const auto middle = engine::UICamera::ScreenPointOf(pad->object().position(), pad->object().layer);
    ASSERT_TRUE(middle);
    const Vec2 origin(middle->x, static_cast<float>(engine::screen::Height()) - middle->y);  // from the top left

    field.Press(origin);
    for (const auto& [drag, direction, index] : kPadDrags) {
        field.Move(origin + drag * scale);
        EXPECT_LT(glm::distance(pad->direction(), direction), 1e-3f) << drag.x << ", " << drag.y;
        EXPECT_EQ(pad->dir8, index) << drag.x << ", " << drag.y;
    }
    field.Release();
    field.Step();
    EXPECT_EQ(pad->direction(), Vec2());
    if (more) more();
    test::TakeErrorText();
}

TEST(FieldPad, ADragOnTheTownsPadSteersByItsDistanceFromThePadsMiddle) { DragTheTownsPad(640, 960, 1.0f); }

TEST(FieldPad, ThePadSteersOnALandscapeScreen) { DragTheTownsPad(1280, 720, 0.75f); }

// A landscape window made tall while the town is up: the picture takes the window's size, the town drawn across its
// whole width and the interface in its 2:3 band (720 wide, 1080 tall, drawn 9/8 of the layout), the image effects
// drawing at that size; and the pad, drawn where the new band puts it, steers as it does on a phone of that shape.
TEST(FieldPad, ThePadSteersInAWindowMadeTallWhileTheGameRuns) {
    DragTheTownsPad(1280, 720, 1.125f, std::pair{720, 1200}, [] {
        EXPECT_EQ(Utility::useScreenRect(), (Rect{0.0f, 0.0f, 720.0f, 1200.0f}));
        EXPECT_EQ(App::cameraManager->mainCamera->viewport, (Rect{0.0f, 0.0f, 1.0f, 1.0f}));
        const Rect band = App::cameraManager->menuCamera->viewport;
        EXPECT_EQ(band.width, 1.0f);
        EXPECT_FLOAT_EQ(band.height * 1200.0f, 1080.0f);
        EXPECT_EQ(ImageEffectManager::GetInstance()->renderTarget->width(), 736) << "720 to a multiple of 32";
        EXPECT_EQ(ImageEffectManager::GetInstance()->renderTarget->height(), 1216);
    });
}

// Through a window resized and resized back, each camera keeps the area that its own rule gave it: the world's
// cameras, the drawing of the processed picture and the menus' background fill the used area, the interface takes
// its 2:3 band, and the cameras that no rule placed (the black belts' and the fade's) keep the whole window. A view's
// size is left as it was.
TEST(ResizedWindow, EachCameraKeepsTheAreaOfItsOwnRule) {
    engine::screen::SetSize(720, 1200);
    test::TestField field{"m01"};
    field.Step(10);
    const AppCameraManager& cameras = *App::cameraManager;
    Link<engine::Camera> fade;
    for (const Link<engine::Camera>& camera : engine::scene::FindAll<engine::Camera>(engine::Search::InactiveToo)) {
        if (camera->object().name == "FadeCamera") fade = camera;
    }
    ASSERT_TRUE(fade);
    // A camera put in the interface's band and then given a view of its own size, as the bingo's is, keeps that size.
    const Link<engine::Camera> own = engine::Object::Create("OwnView")->Add<engine::Camera>();
    own->orthographic = true;
    Utility::SetViewportUIForBlackBelt(*own);
    own->orthographicSize = 300.0f;
    const Rect whole{0.0f, 0.0f, 1.0f, 1.0f};
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{720, 1200}, std::pair{640, 960}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        engine::Host::ResizeScreen(width, height);
        field.Step(2);
        for (const Link<engine::Camera>& camera : {cameras.mainCamera, cameras.mainDrawCamera, cameras.menuBgCamera}) {
            EXPECT_EQ(camera->viewport, Utility::viewportForBlackBelt()) << camera->object().name;
        }
        EXPECT_EQ(cameras.menuCamera->viewport, Utility::viewportUIForBlackBelt());
        EXPECT_EQ(own->viewport, Utility::viewportUIForBlackBelt());
        EXPECT_EQ(own->orthographicSize, 300.0f);
        EXPECT_EQ(cameras.blackBeltBgCamera->viewport, whole);
        EXPECT_EQ(fade->viewport, whole);
    }
    test::TakeErrorText();
}

// A balloon on offer through a fade to black, as on arriving, lights the pad's centre again once the picture is back,
// and a tap there presses it.
TEST(FieldPad, TheCentreLightsAgainForABalloonStillOfferedAfterAFade) {
    constexpr int kNoStartEvent = 9'999;
    test::TestField field{"m01", kNoStartEvent};
    kxCScene& scene = *kx_main::GetActiveScene();
    const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad();
    ASSERT_TRUE(pad);
    const Link<VirtualPadCenterButton> centre = pad->object().GetInTree<VirtualPadCenterButton>();
    ASSERT_TRUE(centre);
    using enum VirtualPadCenterButton::AnimeState;

    // Up against the reeve's door, which offers itself.
    scene.GetControlChara()->SetPosition({0.0f, 0.0f, -192.0f});
    field.Step(10);
    field.WalkTo(0.0f, -241.0f, 120);
    field.Step(10);
    ASSERT_EQ(centre->lastState, Flashing);

    scene.FadeOut(4, 0.0f, 0.0f, 0.0f, false);
    ASSERT_TRUE(field.StepUntil([] { return engine::UICamera::IsFadeBlockInput(); }, 30));
    field.Step(10);
    EXPECT_NE(centre->lastState, Flashing) << "nothing to tap in the dark";

    scene.FadeIn(4);
    ASSERT_TRUE(field.StepUntil([] { return !engine::UICamera::IsFadeBlockInput(); }, 30));
    field.Step(10);
    EXPECT_EQ(centre->lastState, Flashing);
    const auto middle = engine::UICamera::ScreenPointOf(pad->object().position(), pad->object().layer);
    ASSERT_TRUE(middle);
    field.Tap({middle->x, static_cast<float>(engine::screen::Height()) - middle->y});
    field.Step(2);
    EXPECT_EQ(engine::UICamera::GetSystemBlockStatus(),
              1 << static_cast<int>(engine::UICamera::SystemBlock::TouchBalloon))
        << "the door's balloon is pressed";
    test::TakeErrorText();
}

// The centre lights where a tap there would do something, with the same face as a lever held down; its light pulses,
// so that a walk which began on the lever and ended at a door does not look as if the lever were still held.
TEST(FieldPad, TheLitCentrePulsesAndTheLeverLetGoIsNoLongerHeld) {
    constexpr int kNoStartEvent = 9'999;
    test::TestField field{"m01", kNoStartEvent};
    const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad();
    ASSERT_TRUE(pad);
    const Link<VirtualPadCenterButton> centre = pad->object().GetInTree<VirtualPadCenterButton>();
    ASSERT_TRUE(centre);
    const Link<engine::UIImageButton> lever = centre->object().Get<engine::UIImageButton>();
    ASSERT_TRUE(lever);
    const auto look = [&](VirtualPadCenterButton::ListIndex index) { return centre->object().child(index); };
    const auto sprite = [&](VirtualPadCenterButton::ListIndex index) {
        return look(index)->GetInTree<engine::UISprite>(engine::Search::InactiveToo);
    };
    using enum VirtualPadCenterButton::AnimeState;

    kx_main::GetActiveScene()->GetControlChara()->SetPosition({0.0f, 0.0f, -192.0f});
    field.Step(10);
    field.WalkTo(0.0f, -241.0f, 120);
    field.Step(10);
    ASSERT_EQ(centre->lastState, Flashing) << "the reeve's door offers itself";

    const auto point = engine::UICamera::ScreenPointOf(pad->object().position(), pad->object().layer);
    ASSERT_TRUE(point);
    const Vec2 middle(point->x, static_cast<float>(engine::screen::Height()) - point->y);
    field.Press(middle);
    field.Move(middle + Vec2(0.0f, -30.0f));
    field.Step(2);
    EXPECT_EQ(sprite(VirtualPadCenterButton::NormalSpr)->spriteName, lever->pressedSprite) << "held";
    EXPECT_FALSE(look(VirtualPadCenterButton::LightSpr)->activeInScene()) << "held, it does not pulse";
    field.Release();
    field.Step(10);
    EXPECT_FALSE(pad->isOperating);
    EXPECT_EQ(sprite(VirtualPadCenterButton::NormalSpr)->spriteName, lever->normalSprite) << "let go";

    ASSERT_EQ(centre->lastState, Flashing) << "the door is still there";
    ASSERT_TRUE(look(VirtualPadCenterButton::LightSpr)->activeInScene());
    float dimmest = 1.0f, brightest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        field.Step();
        const float alpha = sprite(VirtualPadCenterButton::LightSpr)->alpha();
        dimmest = std::min(dimmest, alpha);
        brightest = std::max(brightest, alpha);
    }
    EXPECT_LT(dimmest, 0.4f);
    EXPECT_GT(brightest, 0.9f);
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
