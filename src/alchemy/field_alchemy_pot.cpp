/*
 * Links the field menu to the alchemy pot's screen through a small state machine. Begin starts it
 * at Init, and UpdateStatus creates the screen from its prefab and moves on through Begin to
 * WaitCommand, leaving the other statuses to UpdateFinishAndExit. The menu's back and close
 * buttons are stored here as a press, which CtrlAlchemyPotTop reads through PressBtn.
 */
#include "alchemy/field_alchemy_pot.hpp"

#include "alchemy/alchemy_pot_ui.hpp"
#include "engine/core/errors.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/field/sub_menu_prefabs.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

using Status = FieldAlchemyPotStatus;

}  // namespace

void FieldAlchemyPot::Describe(engine::Class<FieldAlchemyPot>& c) { c.Base<StateFieldFlowBase>(); }

void FieldAlchemyPot::OnCreate() {
    InitInstance(this);
    currentStatus = Status::None;
}

void FieldAlchemyPot::StartMenu() {
    menu_parts::RegisterFlow(*this, std::string(kFlowName));
    Begin();
}

void FieldAlchemyPot::Begin() {
    StateFieldFlowBase::Begin();
    currentStatus = Status::Init;
    oldStatus = Status::Idling;
    updateStatus = true;
    EnableUIPanel(true);
}

void FieldAlchemyPot::End() {
    StateFieldFlowBase::End();
    updateStatus = false;
}

void FieldAlchemyPot::Press(PressCommonButton press) {
    engine::UICamera::LockInput(object().name);
    pressBtn = press;
}

void FieldAlchemyPot::BackButton() { Press(PressCommonButton::Back); }

void FieldAlchemyPot::CloseButton() { Press(PressCommonButton::Close); }

void FieldAlchemyPot::BackToMenu() {
    if (const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu()) menu->BackStateFlow(kBringBackType, false);
}

void FieldAlchemyPot::CloseToField() {
    StateFlowBase::CloseButton();
    if (const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu()) menu->EventCloseDelegate();
}

void FieldAlchemyPot::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init: {
            const Link<SubMenuPrefabs> table = SubMenuPrefabs::Instance;
            // A missing prefab table also gives a null screen, so one check covers both failures;
            // the report then names the table instead of the prefab path.
            const Link<engine::Object> screen =
                table ? GUIUtility::CreatePrefabUI(table->alchemyPotRoot.get(), table->alchemyPotPrefabPath, {}, true)
                      : nullptr;
            if (!screen) {
                // The screen's stored object did not load and has been reported: the strategy page comes back.
                engine::ReportError(table ? table->alchemyPotPrefabPath : "SubMenuPrefabs",
                                    "the alchemy pot screen cannot be made");
                BackToMenu();
                SetNextStatus(Status::Finish);
                break;
            }
            // The entrance is recorded only once the screen exists. CtrlAlchemyPotTop compares it
            // with FieldTopMenu to decide whether back and close set an exit.
            AlchemyPotUI::SetAlchemyPotUIEntrance(AlchemyPotUI::AlchemyPotUIEntrance::FieldTopMenu);
            SetNextStatus(Status::Begin);
            break;
        }
        case Status::Begin: SetNextStatus(Status::WaitCommand); break;
        default: UpdateFinishAndExit(); break;
    }
    // Runs after every case, the failed Init included, so a status requested above is handed on in
    // the same call.
    ChangeNextStatus();
}

}  // namespace kx
