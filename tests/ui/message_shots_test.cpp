/*
 * Poses the message window, the talk balloons and the name keyboard on the booted game and saves a
 * screenshot of each pose at two screen sizes. The size travels from the test parameter through
 * the fixture's constructor to the screen and again into the picture's file name. Each test sets
 * up its UI, waits where content loads over several frames, and hands over to one helper that
 * steps and captures. The assertions cover the loading alone; no picture is compared with another.
 */
#include "engine/asset/bundle.hpp"
#include "engine/asset/stored_object.hpp"
#include "engine/ui/ui_panel.hpp"
#include "ui/message/balloon/balloon_manager.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"
#include "ui/message/balloon/talk_balloon_window.hpp"
#include "ui/message/i_name_input_window.hpp"
#include "ui/message_fixture.hpp"

namespace kx::test {
namespace {

/// Pictures of the windows at a small and a tall screen, in build/<preset>/shots/, to be looked at.
class MessageShots : public MessageTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The size has to go up through the constructor: ScreenSize is a base of MessageTest and so is
    // built before its game member, which boots at that size. GetParam is static and can be read
    // before the WithParamInterface base exists.
    MessageShots() : MessageTest(GetParam().first, GetParam().second) {}

    void Shot(std::string_view what) {
        game.Step(4);
        // The size in the name keeps the two runs of one test from writing over each other, as in
        // message_select2_640x960 and message_select2_720x1600.
        game.Screenshot(fmt::format("message_{}_{}x{}", what, GetParam().first, GetParam().second));
    }
};

TEST_P(MessageShots, Window) {
    MessageWindowUtility::Open(101, Style::MessageClick, Position::Lower);
    Shot("name_tab");
    // Opened over the previous message with no Close between; each Open in this test takes the
    // window over as it stands.
    MessageWindowUtility::Open(100, Style::MessageClick, Position::Lower);
    Shot("page_cursor");
    MessageWindowUtility::Open(102, Style::MessageWithSelect2, Position::Lower);
    Shot("select2");
    MessageWindowUtility::Open(102, Style::MessageWithSelect3, Position::MiddleLower);
    const int captions[] = {60402, 60403, 60404};
    MessageWindowUtility::SetButtonString(Style::MessageWithSelect3, captions);
    Shot("select3");
    MessageWindowUtility::Open(100, Style::MessageWithSelect2, Position::Upper);
    Shot("select2_upper");
}

TEST_P(MessageShots, Balloons) {
    AddBalloonCamera();
    engine::LoadResource<engine::StoredObject>("Ux/Field/TalkBalloons")->root()->Instantiate(uiRoot.get());
    // The manager may not exist in the first frames, so it is tested before its window is asked
    // for. Posing starts once slot 7 has its window instance.
    ASSERT_TRUE(game.StepUntil([] {
        const auto manager = BalloonManager::Get();
        const auto last = manager ? manager->Window(7, BalloonManager::OtherActive) : nullptr;
        return last && last->windowInstance;
    }));
    using Type = TalkBalloonControl::BalloonType;
    const auto control = TalkBalloonControl::Instance();
    const std::tuple<Type, Vec2, TalkBalloonControl::BalloonPtn> shown[] = {
        {Type::Talk, {-160, 120}, TalkBalloonControl::BalloonPtn::A},
        {Type::Talk, {0, 200}, TalkBalloonControl::BalloonPtn::B},
        {Type::Other, {170, 60}, TalkBalloonControl::BalloonPtn::A},
        {Type::Other, {60, -80}, TalkBalloonControl::BalloonPtn::B},
    };
    // A row's place in the table is its slot, so the four looks stand side by side without sharing
    // a balloon.
    for (int slot = 0; slot < engine::Count(shown); ++slot) {
        const auto& [type, at, look] = shown[slot];
        control->SetPressDelegate([] {}, slot);
        control->SetDisplayType(type, slot, true);
        control->EnableDisplay(true, slot, false);
        control->SetPosition({at, 0.0f}, slot);
        control->UpdateNearNo(slot, slot, slot);
        control->ChangeBalloonPtn(look, slot);
    }
    Shot("balloons");
}

TEST_P(MessageShots, Keyboards) {
    const auto panel = engine::Object::Create("Panel", uiRoot.get());
    panel->Add<engine::UIPanel>();
    const auto holder = engine::Object::Create("NameInput", panel.get());
    panel->layer = holder->layer = uiRoot->layer;
    // The holder stays inactive until the prefab's file name is set, so that nothing run on
    // activation finds the name still unset.
    holder->set_active(false);
    const auto keyboard = holder->Add<iNameInputWindow>();
    keyboard->windowPrefabFilename = "Common/NameInput";
    holder->set_active(true);
    keyboard->Load();
    ASSERT_TRUE(game.StepUntil([&] { return keyboard->IsLoaded(); }));
    keyboard->CreateStart();
    keyboard->Init(iNameInputWindow::eMode::Player);
    keyboard->Open();
    for (const int key : {17, 4, 13}) keyboard->PressKey(key);
    Shot("keyboard_alphabet");
    keyboard->PressAlpTab(2);
    keyboard->PressBigSmallBtn();
    Shot("keyboard_alphabet_marked");
    // The same open keyboard is switched over: first the language, then Init with the other mode,
    // then the keys of the new layout.
    keyboard->set_InputLangMode(iNameInputWindow::eInputLangMode::JAPANESE);
    keyboard->Init(iNameInputWindow::eMode::MonsterTeam);
    for (const int key : {5, 25}) keyboard->PressKey(key);
    keyboard->PressDakutenBtn();
    Shot("keyboard_kana");
}

// The generated suffix is joined with an x because GoogleTest takes only letters, digits and
// underscores in parameter names.
INSTANTIATE_TEST_SUITE_P(Sizes, MessageShots, testing::Values(std::pair(640, 960), std::pair(720, 1600)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace kx::test
