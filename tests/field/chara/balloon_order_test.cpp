#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "port/conversion.hpp"
#include "port/utility.hpp"
#include "support/test_field.hpp"
#include "ui/message/balloon/balloon_manager.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"

namespace kx {
namespace {

// The balloons are drawn under the interface, so a button or the pad over a balloon is seen whole, and it takes the tap
// on it: the menu button over the sign's balloon opens the menu, and the sign is not read.
TEST(FieldBalloons, AButtonOverABalloonIsDrawnOverItAndTakesTheTap) {
    test::TestField field{"m01"};
    field.Play("walk-to 40 375\nwalk-to 55 365\nwait 10\nexpect active:OtherNormal0 == 1");
    const Link<engine::Camera> balloons = engine::scene::Find("BalloonCamera")->Get<engine::Camera>();
    ASSERT_TRUE(balloons && App::cameraManager->menuBgCamera);
    EXPECT_LT(balloons->depth, App::cameraManager->menuCamera->depth) << "under the interface";
    EXPECT_GT(balloons->depth, App::cameraManager->menuBgCamera->depth) << "over the menus' backdrop";
    EXPECT_EQ(balloons->clearMode, engine::ClearMode::DepthOnly) << "no wall near the field's camera cuts a balloon";

    // The navigator may leave a balloon anywhere on the screen: this one is kept on the menu button before each touch.
    const Link<engine::Object> balloon = engine::scene::Find("OtherNormal0");
    const Link<engine::Object> button = engine::scene::Find("Menu");
    ASSERT_TRUE(balloon && button);
    const auto screenPoint = engine::UICamera::ScreenPointOf(button->position(), button->layer);
    ASSERT_TRUE(screenPoint);
    const auto onButton = engine::UICamera::WorldPointOf(*screenPoint, balloon->layer);
    ASSERT_TRUE(onButton);
    test::TestEngine::EveryFrame(engine::frame::Phase::Begin, [balloon, onButton] {
        if (balloon) balloon->set_position({onButton->x, onButton->y, balloon->position().z});
    });
    field.Play("wait 2\ntap-on Menu\nuntil menu == \"FieldTopMenu\" 30\nexpect event == -1");
}

struct Shape {
    int width, height;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }

class BalloonsClearOfTheButtons : public testing::TestWithParam<Shape> {};

// Wherever on the screen the navigator puts a balloon's point, over a round button, the mini map, the pad, the bar or
// the auto-run button, the balloon stands aside where a tap anywhere on it reaches it, at every shape of the screen
// and in each of the four places of the pad and the buttons; and a tap on it reads the sign.
TEST_P(BalloonsClearOfTheButtons, WhereverItsPointFallsATapOnTheBalloonReachesIt) {
    engine::screen::SetSize(GetParam().width, GetParam().height);
    test::TestField field{"m01"};
    field.Play("walk-to 40 375\nwalk-to 55 365\nwait 10\nexpect balloons contains \"fuda@\"");
    const Link<BalloonManager> pool = BalloonManager::Get();
    const Link<TalkBalloonControl> balloons = TalkBalloonControl::Instance();
    ASSERT_TRUE(pool && balloons);
    // The navigator places its balloons as the field loop steps; the point is put on a button after that, before the
    // frame's last steps, and the tap comes in the next frame.
    const auto point = std::make_shared<std::optional<Vec2>>();
    test::TestEngine::EveryFrame(engine::frame::Phase::Animate, [point, balloons] {
        if (*point && balloons) balloons->SetPosition({**point, 0.0f}, 0);
    });
    const auto onScreenOf = [&](const engine::Object& button) {
        const engine::Bounds box = button.Get<engine::BoxCollider>()->bounds();
        const auto pixels = engine::UICamera::ScreenPointOf(box.center, button.layer);
        const auto world = pixels ? engine::UICamera::WorldPointOf(*pixels, pool->object().layer) : std::nullopt;
        EXPECT_TRUE(world) << button.path();
        return world ? Vec2(pool->object().ToLocal(*world)) * Vec2(pool->object().localScale()) : Vec2(0.0f);
    };
    const std::string_view buttons[] = {"Eye",  "Mirror", "DirectMap",         "MiniMap/Frame",          "Walk",
                                        "Menu", "Centre", "VirtualPad(Clone)", "CameraLowerPanel(Clone)"};
    for (int arrangement = 0; arrangement < 4; ++arrangement) {
        for (const std::string_view name : buttons) {
            const Link<engine::Object> button = engine::scene::Find(name);
            ASSERT_TRUE(button && button->Get<engine::BoxCollider>()) << name;
            *point = onScreenOf(*button);
            SCOPED_TRACE(
                fmt::format("{} in place {} at {}x{}", name, arrangement, GetParam().width, GetParam().height));
            field.Play("wait 2\nexpect balloons_covered == \"\"");
        }
        *point = std::nullopt;
        field.Play("tap-on Mirror\nwait 2");
    }
    *point = onScreenOf(*engine::scene::Find("Eye"));
    field.Play("wait 2\ntap-on OtherNormal0\nuntil event == 700 30");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BalloonsClearOfTheButtons,
                         testing::Values(Shape{640, 960}, Shape{720, 1280}, Shape{1280, 720}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

class BalloonsOverTheirOwn : public testing::TestWithParam<Shape> {};

// On the keeper's ledge, with the camera behind the hero as he faces the chest, the notice stands between them and is
// drawn faint over the chest. The balloon that stands over the chest is the chest's own, and the notice's stands clear
// of it; a tap on the chest's opens the chest.
TEST_P(BalloonsOverTheirOwn, TheBalloonOverAThingSeenThroughAFaintOneIsItsOwn) {
    engine::screen::SetSize(GetParam().width, GetParam().height);
    test::TestField field{"d02"};
    field.Play(R"(until event == 100 300
wait 40
tap-on AnyTouch
until control == 1 300
until event == -1 100
walk-to 0 200
walk-to 0 120
walk-to 0 -120
walk-to -60 -300
walk-to -60 -338
wait 10
tap-balloon ladder_foot
walk-to -60 -400 300
until y > 70 30
walk-to -40 -463
walk-to 7 -463
tap-on TurnBack
wait 40
expect faint contains "sign@-10,-450"
expect balloons == "fuda@-10,94,-450;ibox_func@60,80,-432")");
    const Link<TalkBalloonControl> balloons = TalkBalloonControl::Instance();
    const Link<engine::Camera> camera = engine::Camera::Main();
    ASSERT_TRUE(balloons && camera);
    // Where the navigator points the chest's balloon: over its event point, raised as any thing's is.
    const Vec2 chest = Vec2(Utility::WorldToTouchGUIForDownResolution(
        *camera, Conversion::KX3ToStagePos(Vec3(60.0f, 80.0f + 25.0f, -432.0f))));
    const Vec2 own = Vec2(balloons->GetPosition(1)), notice = Vec2(balloons->GetPosition(0));
    EXPECT_LT(glm::distance(own, chest), glm::distance(notice, chest)) << "the notice's balloon stands over the chest";
    EXPECT_LT(glm::distance(own, chest), 2.0f) << "the chest's balloon stands by its point";
    field.Play("tap-on OtherNormal1\nuntil event == 800 30");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BalloonsOverTheirOwn,
                         testing::Values(Shape{640, 960}, Shape{720, 1280}, Shape{1280, 720}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

}  // namespace
}  // namespace kx
