#pragma once

#include "app/app.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "support/test_game.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx::test {

/// Settles the screen before the game boots.
struct ScreenSize {
    ScreenSize(int width, int height) { engine::screen::SetSize(width, height); }
};

/// The booted game with the message window hung into a UI root of its own, the shop's set selected, and the texts of
/// tests/content/message/ among the messages.
class MessageTest : public testing::Test, private ScreenSize {
protected:
    using Style = MessageWindow::Style;
    using Position = MessageWindow::Position;
    using InputResult = MessageWindowUtility::InputResult;

    explicit MessageTest(int width = engine::screen::kDefaultWidth, int height = engine::screen::kDefaultHeight)
        : ScreenSize(width, height) {
        kx_menu::KXCommandLoad(nullptr, 0, 0, 0);
        EXPECT_TRUE(game.Finish(App::LoadResidentUI()));
        uiRoot = engine::Object::Create(std::string(MessageWindowManager::ROOT_NAME));
        uiRoot->layer = engine::LayerByName("GUI");
        EXPECT_TRUE(game.StepUntil([] { return MessageWindowManager::IsMessageWindowUsable(); }));
        MessageWindowManager::Instance()->MoveWindowOnHierarchy();
        TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
    }

    /// The talk balloons' own camera, as the field's interface has it: over the interface, one unit a pixel of the
    /// layout.
    static void AddBalloonCamera() {
        const auto camera = engine::Object::Create("BalloonCamera")->Add<engine::Camera>();
        camera->clearMode = engine::ClearMode::Nothing;
        camera->depth = 42.0f;
        camera->cullingMask = engine::MaskOf(engine::LayerByName("TalkBalloon"));
        camera->orthographic = true;
        camera->orthographicSize = 480.0f;
        camera->nearClip = -2000.0f;
        camera->farClip = 2000.0f;
        camera->object().Add<engine::UICamera>();
    }

    MessageWindowControl& control() { return *MessageWindowUtility::Control(); }
    MessageWindow& window() { return *control().WindowControl(); }

    /// From the layout to the test's pixels.
    static Vec2 At(float x, float y) { return {320.0f + x, 480.0f - y}; }
    /// The touch box that a tap at those pixels reaches.
    static Link<engine::BoxCollider> HitAt(Vec2 pixels) {
        return engine::UICamera::Raycast({pixels.x, static_cast<float>(engine::screen::Height()) - pixels.y});
    }

    TestGame game{"message"};
    Link<engine::Object> uiRoot;
};

}  // namespace kx::test
