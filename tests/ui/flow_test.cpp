#include "app/field/kx_main_save.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/draw_trigger_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/make_panels.hpp"
#include "ui/framework/state_battle_flow_base.hpp"
#include "ui/framework/state_field_flow_base.hpp"
#include "ui/framework/state_menu.hpp"
#include "ui/framework/ux_global_setting.hpp"
#include "ui/ui_fixture.hpp"

namespace kx::test {
namespace {

using engine::Object;

// Init is zero, which the flow base takes for no request at all.
enum class Status { Init, Opening, Waiting };

struct Screen : StateFieldFlowBase<Screen, Status> {
    using StateFieldFlowBase::currentStatus, StateFieldFlowBase::EnableUIPanel, StateFieldFlowBase::oldStatus;

    void OnCreate() override { InitInstance(this); }
    void UpdateStatus() override {
        // The list is emptied as it is read, so each request is made in one update only; all are
        // made before the change, which lets a later one replace an earlier.
        for (const Status status : std::exchange(requests, {})) SetNextStatus(status);
        ChangeNextStatus();
    }
    void Quit() override { ++quits; }
    bool IsQuitEnd() override { return closed; }
    void BringInBack(int type) override { broughtBack = type; }

    std::vector<Status> requests;
    // A type of -1 means that the screen was never brought back.
    int quits = 0, broughtBack = -1;
    bool closed = false;
};

struct Menu : StateMenu {
    using StateMenu::CloseMenuFlowWindows, StateMenu::WaitCloseMenuFlowWindows;
};

using Flows = UiTest;

TEST_F(Flows, TheLastRequestWinsAndStatusZeroIsNone) {
    const auto screen = root->Add<Screen>();
    // A second screen that comes and goes must neither take the first one's place as the instance
    // nor clear it.
    root->Add<Screen>()->DestroyNow();
    EXPECT_EQ(Screen::Get(), screen);
    screen->updateStatus = true;
    // The first round skips Opening, so the old status is still Init. The second asks for Init,
    // which changes nothing, and the same pair is expected again.
    for (const auto& requests : {std::vector{Status::Opening, Status::Waiting}, {Status::Init}}) {
        screen->requests = requests;
        test.Step();
        EXPECT_EQ(std::pair(screen->oldStatus, screen->currentStatus), std::pair(Status::Init, Status::Waiting));
    }
}

TEST_F(Flows, AMenuStacksItsScreensAndWaitsForThemToQuit) {
    const auto menu = root->Add<Menu>();
    const auto top = root->Add<Screen>(), sub = root->Add<Screen>();
    menu->SetStateFlow("Top", top, nullptr, {top.get(), &Screen::CloseButton}, {top.get(), &Screen::BringInBack});
    // Sub's back callback itself steps the menu back with type 6, and Top receives that 6. The
    // further step back below finds Top alone on the stack and must leave it there.
    menu->SetStateFlow(
        "Sub", sub, [&] { menu->BackStateFlow(6); }, nullptr, nullptr);
    menu->CallBackButton();
    menu->BackStateFlow();
    EXPECT_EQ(top->broughtBack, 6);
    EXPECT_EQ(menu->GetCurrentMenuName(), "Top");

    menu->CallCloseButton();
    menu->CloseMenuFlowWindows();
    // Sub is told to quit although the back button has already left it, and Top is told just once
    // over both calls.
    EXPECT_EQ(std::pair(top->quits, sub->quits), std::pair(1, 1));
    top->closed = true;
    EXPECT_FALSE(menu->WaitCloseMenuFlowWindows());
    sub->closed = true;
    EXPECT_TRUE(menu->WaitCloseMenuFlowWindows());
}

TEST_F(Flows, DimmingIsCountedAndItsEndRedrawsTheStatus) {
    int redraws = 0;
    // The resident screens carry one; the first made is the one that is asked.
    const Link<DrawTriggerManager> triggers =
        DrawTriggerManager::Get() ? DrawTriggerManager::Get() : root->Add<DrawTriggerManager>();
    triggers->AddDelegate([&](int) { ++redraws; }, DrawTrg::Type::CharStatus, 0, 0);
    const auto screen = root->Add<Screen>();
    // The count goes from 0 to 1, 2 and back to 1, the first false having nothing to undo. The
    // screen is therefore still dim and no redraw is due until the resets, which give one between
    // them.
    for (const bool dim : {false, true, true, false}) screen->ChangeScreenBrightness(dim);
    EXPECT_EQ(redraws, 0);
    screen->ForceResetScreenBrightness();
    screen->ResetScreenBrightness();
    EXPECT_EQ(redraws, 1);
    GUIUtility::UpdateCharacterStatus();
    // Two requests before the next step make a single redraw, from 1 to 2.
    GUIUtility::UpdateCharacterStatus();
    test.Step(2);
    EXPECT_EQ(redraws, 2);
}

TEST_F(Flows, BuiltPanelsAreSwitchedByIndex) {
    const auto manager = Object::Create("builder"), base = Object::Create("builder");
    manager->Add<MakePanelManagerForWindow>()->prefab = Object::Create("prefab");
    base->Add<MakePanelBaseForWindow>()->prefab = Object::Create("prefab");
    const auto maker = root->Add<MakePanels>();
    maker->panelManagerSetting = {root, "Panels", manager};
    // Index 5 and the name Top make up the built object's name, P5_Top.
    maker->panelSetting = {{5, "Top", base, nullptr}};
    test.Step();
    const auto panel = root->Find("Panels/P5_Top")->Add<engine::UIPanel>();
    EXPECT_FALSE(engine::scene::Find("builder(Clone)"));

    // The panel stands at index 5 of the list, and empty places before it have to be passed over.
    root->Add<FieldUIPanelManager>()->panelList = {nullptr, nullptr, nullptr, nullptr, nullptr, panel};
    test.Step();
    EXPECT_FALSE(panel->object().active());
    const auto screen = root->Add<Screen>();
    screen->targetPanelIndex = {FieldUIPanelManager::FieldPanelIndex::Panel_TopMenu,
                                FieldUIPanelManager::FieldPanelIndex::Panel_Magic};
    screen->EnableUIPanel(true);
    EXPECT_TRUE(panel->object().active());
}

TEST_F(Flows, DisablingAGroupReachesTheChildrenItDoesNotShowYet) {
    const auto group = Object::Create("Group", root.get());
    const auto hidden = Object::Create("Hidden", group.get());
    const auto sprite = hidden->Add<engine::UISprite>();
    const auto collider = hidden->Add<engine::BoxCollider>();
    const auto fading = Object::Create("Fading", hidden.get());
    const auto tween = fading->Add<engine::TweenColor>();
    // Both objects are inactive when the group is disabled, so a walk over active children alone
    // would miss the sprite, the collider and the tween.
    fading->set_active(false);
    hidden->set_active(false);

    GUIUtility::EnableObject(*group, false);
    hidden->set_active(true);
    fading->set_active(true);
    EXPECT_LT(sprite->color.r, 1.0f);
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(tween->enabled());
    GUIUtility::EnableObject(*group, true);
    EXPECT_EQ(sprite->color.r, 1.0f);
    EXPECT_TRUE(collider->enabled());
}

TEST_F(Flows, PartyQuestionsHaveAnAnswerForAnEmptyPlace) {
    // The party is left with one member, so the numbers asked for below have nobody behind them
    // and must get a fallback: no name, a full HP rate, the default colour, a stock face.
    kx_main::SaveData().UserData.InitJoinParyChara();
    EXPECT_EQ(GUIUtility::GetCurrentPartyPlayerNum(), 1);
    EXPECT_EQ(GUIUtility::GetNameByOrder(3), std::nullopt);
    EXPECT_EQ(GUIUtility::GetRateByHP(3), 1.0f);
    EXPECT_EQ(GUIUtility::GetHPColor(-1), UxGlobalSetting::COLOR_DEFAULT);
    EXPECT_EQ(GUIUtility::GetFaceName(9), "FaceCorin");
    EXPECT_EQ(GUIUtility::GetCarryItem(0, 12) + GUIUtility::GetCarryItem(4, 9999), 0);
}

}  // namespace
}  // namespace kx::test
