#pragma once

#include "app/app.hpp"
#include "app/field/kx_main_save.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/scene.hpp"
#include "menu/field/auto_panel_window.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_ux.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"
#include "support/test_game.hpp"

namespace kx::test {

// The field's interface over a stand-in for the field's scene, brought up as the field loop does.
struct FieldDisplay {
    using Hub = FieldGUIManager;
    using Btn = ButtonPanelWindow::BtnIndex;

    // The screen's size and the saved layout are settled before the interface comes up.
    struct Before {
        Before(int width, int height, int layout) {
            engine::screen::SetSize(width, height);
            kx_main::SaveData().UiOption.ControlPanel = layout;
        }
    } before;
    TestGame game{"field_display"};

    explicit FieldDisplay(int layout = 0, int width = engine::screen::kDefaultWidth,
                          int height = engine::screen::kDefaultHeight)
        : before(width, height, layout) {
        kx_menu::KXCommandLoad(nullptr, 0, 0, 0);
        // The boot presets the save data, so the layout is given again afterwards.
        kx_main::SaveData().UiOption.ControlPanel = layout;
        EXPECT_TRUE(game.Finish(App::LoadResidentUI()));
        engine::scene::Load("KXMain");
        game.Step();
        App::LoadGUIScene(App::GUIScene::Field);
        EXPECT_TRUE(game.StepUntil([this] {
            const auto hub = Hub::Get();
            const auto root = engine::scene::FindFirst<FieldUx>();
            rootWaited |= hub && root && !hub->IsInitControl() && !root->IsAlready();
            return App::isLoadedGUI();
        }));
    }
    /// The root was not the interface root while the hub was starting up.
    bool rootWaited = false;
    Hub& hub() const { return *Hub::Get(); }
    FieldController& controller() const { return *Hub::Controller(); }
    ButtonPanelWindow& panel() const { return *controller().ButtonPanel(); }
    AutoPanelWindow& autoPanel() const { return *controller().AutoPanel(); }
    bool Shown(Btn button) const { return panel().IsEnabled(button); }
    float MenuX() const { return panel().GetOtherGameObjectList(Btn::Menu)->position().x; }
    std::u16string AutoCaption() const {
        const auto& label =
            autoPanel().windowPrefabTag->textList[AutoPanelWindow::GetIndex(autoPanel().CurrentSetType())];
        return label->text();
    }
    void Start() {
        hub().StartControl();
        game.Step();
    }
};

}  // namespace kx::test
