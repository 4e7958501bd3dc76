#include "app/app.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_camera.hpp"
#include "support/errors.hpp"
#include "support/test_game.hpp"
#include "ui/framework/state_field_flow_base.hpp"

namespace kx {
namespace {

using engine::UICamera;
using test::TakeErrorText;
using test::TestGame;

/// Takes a lock under its object's name when told to, in a step of its own, and once in its first update.
class LockTaker : public engine::Component {
public:
    static void Describe(engine::Class<LockTaker>& c) {
        c.Operation("Take", [](LockTaker& taker) { UICamera::LockInput(taker.object().name); });
    }

private:
    void OnUpdate() override {
        if (!std::exchange(m_tookInUpdate, true)) UICamera::LockInput("FirstUpdate");
    }
    bool m_tookInUpdate = false;
};

Link<engine::Object> MakeTaker(std::string name) {
    engine::RegisterClass<LockTaker>("LockTaker");
    const Link<engine::Object> taker = engine::Object::Create(std::move(name));
    taker->Add<LockTaker>();
    return taker;
}

TEST(InputLocks, EachHeldLockNamesItsHolderAndStepUntilItIsGivenBack) {
    TestGame game;
    UICamera::LockInput("Loose");  // outside any component's step
    const Link<engine::Object> taker = MakeTaker("Shelf");
    game.Step();
    taker->Get<LockTaker>()->Call("Take");

    std::vector<std::string> held;
    for (const auto& holder : UICamera::LockHolders()) held.push_back(holder.Describe());
    ASSERT_EQ(held.size(), 3u);
    EXPECT_TRUE(held[0].starts_with("Loose at frame ")) << held[0];
    EXPECT_TRUE(held[1].starts_with("FirstUpdate, by Shelf (LockTaker) in OnUpdate at frame ")) << held[1];
    EXPECT_TRUE(held[2].starts_with("Shelf, by Shelf (LockTaker) in Take at frame ")) << held[2];

    // A release takes the latest lock of its name, or else the latest of all.
    EXPECT_EQ(UICamera::UnlockInput("FirstUpdate"), 2);
    EXPECT_EQ(UICamera::LockHolders().back().keyword, "Shelf");
    EXPECT_EQ(UICamera::UnlockInput("Unknown"), 1);
    EXPECT_EQ(UICamera::LockHolders().back().keyword, "Loose");
    EXPECT_EQ(UICamera::UnlockInput("Loose"), 0);
    EXPECT_TRUE(UICamera::LockHolders().empty());
}

// Nothing that the field, a battle or a casino game left holding input follows the game into the title or out of the
// battle or the game: the lock is given back, and its holder named in the error log, gone or not.
TEST(InputLocks, LeftByAScreenThatWentAreGivenBackAndReportedWhenTheTitleComesOrABattleOrCasinoGameEnds) {
    struct Case {
        App::GUIScene from, to;
        bool reported;
    };
    const Case cases[] = {
        {App::GUIScene::Field, App::GUIScene::Title, true},    {App::GUIScene::Battle, App::GUIScene::Field, true},
        {App::GUIScene::Slot, App::GUIScene::Field, true},     {App::GUIScene::Bingo, App::GUIScene::Field, true},
        {App::GUIScene::Roulette, App::GUIScene::Field, true}, {App::GUIScene::Title, App::GUIScene::Field, false},
    };
    for (const auto& [from, to, reported] : cases) {
        SCOPED_TRACE(fmt::format("from {} to {}", static_cast<int>(from), static_cast<int>(to)));
        TestGame game;
        App::LoadGUIScene(from);
        const Link<engine::Object> taker = MakeTaker("Window");
        game.Step();
        taker->Get<LockTaker>()->Call("Take");
        taker->Destroy();
        game.Step();
        ASSERT_EQ(UICamera::GetLockCount(), 2);

        App::LoadGUIScene(to);
        game.Step();
        const std::string errors = TakeErrorText();
        if (!reported) {
            EXPECT_EQ(UICamera::GetLockCount(), 2);
            EXPECT_EQ(errors, "");
            continue;
        }
        EXPECT_EQ(UICamera::GetLockCount(), 0);
        EXPECT_TRUE(UICamera::LockHolders().empty());
        EXPECT_NE(errors.find("FirstUpdate, by Window (LockTaker) (destroyed) in OnUpdate"), std::string::npos)
            << errors;
        EXPECT_NE(errors.find("Window, by Window (LockTaker) (destroyed) in Take"), std::string::npos) << errors;
        App::LoadGUIScene(App::GUIScene::None);
        game.Step();
        EXPECT_EQ(TakeErrorText(), "") << "reported once";
    }
}

/// The root of an interface scene, which goes as the application's roots do: after the phase of the frame.
struct SceneRoot : engine::Component, IUxRoot {
    bool IsAlready() const override { return true; }
    void Destroy() override { object().Destroy(); }
};

enum class HeldStatus { Init, Held };

/// A field screen that takes its flow's lock in its first step and keeps it.
struct HeldScreen : StateFieldFlowBase<HeldScreen, HeldStatus> {
    static void Describe(engine::Class<HeldScreen>& c) { c.Base<StateFieldFlowBase>(); }
    void OnCreate() override {
        InitInstance(this);
        updateStatus = true;
    }
    void UpdateStatus() override {
        if (currentStatus == HeldStatus::Init) LockInputFieldFlow();
        SetNextStatus(HeldStatus::Held);
        ChangeNextStatus();
    }
};

// The title comes up over a field screen that kept its lock and a window caught in mid-slide. The window gives its
// slide's lock back as it goes, and no one is told of it; the screen's lock is given back and reported, naming the
// screen; the title's own first lock, taken before the field's interface has gone, is left alone.
TEST(InputLocks, TheTitleGivesBackWhatAScreenKeptAndLeavesASlideToGiveBackItsOwn) {
    TestGame game;
    engine::RegisterClass<HeldScreen>("HeldScreen");
    App::LoadGUIScene(App::GUIScene::Battle);  // a scene whose end is not looked at, and which the test data lacks
    game.Step();
    TakeErrorText();
    const Link<engine::Object> root = engine::Object::Create("FieldUx");
    App::GUIRoot = root->Add<SceneRoot>().get();
    engine::Object::Create("Strategy", root.get())->Add<HeldScreen>();
    const Link<engine::Object> window = engine::Object::Create("CommandWindow", root.get());
    engine::TweenPosition::Begin(*window, 5.0f, Vec3(100.0f), engine::BlockInputOnPlay::All);
    game.Step();
    ASSERT_EQ(UICamera::GetLockCount(), 2);

    App::LoadGUIScene(App::GUIScene::Title);
    UICamera::LockInput("TitleMenu");
    game.Step(2);
    const std::string errors = TakeErrorText();
    EXPECT_TRUE(
        errors.starts_with("UICamera: an input lock was still held when the title came up: Strategy, by "
                           "FieldUx/Strategy (HeldScreen) (destroyed) in OnUpdate at frame "))
        << errors;
    EXPECT_EQ(errors.find("CommandWindow"), std::string::npos) << errors;
    ASSERT_EQ(UICamera::LockHolders().size(), 1u);
    EXPECT_EQ(UICamera::LockHolders().front().keyword, "TitleMenu");
}

}  // namespace
}  // namespace kx
