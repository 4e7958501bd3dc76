/*
 * Runs the record of battle inside the field menu as a chain of statuses. StartMenu registers the
 * flow and begins it; UpdateStatus then makes the screen, passes through Begin and rests in
 * WaitCommand, which has no case of its own. Finish leads to Exit, which runs the finish delegate.
 * The back and close overrides only note the press in pressBtn; leaving is done separately, by
 * BackToMenu or CloseToField.
 */
#include "record/field_record_of_battle.hpp"

#include "engine/core/errors.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/field/sub_menu_prefabs.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {

namespace {
using Status = FieldRecordOfBattleStatus;
constexpr int kBackToMenu = 8;  // what the strategy page is told when the record gives it back
}  // namespace

void FieldRecordOfBattle::Describe(engine::Class<FieldRecordOfBattle>& c) { c.Base<StateFieldFlowBase>(); }

void FieldRecordOfBattle::OnCreate() {
    InitInstance(this);
    currentStatus = Status::None;
}

void FieldRecordOfBattle::StartMenu() {
    menu_parts::RegisterFlow(*this, "kx::FieldRecordOfBattle");
    Begin();
}

void FieldRecordOfBattle::Begin() {
    StateFieldFlowBase::Begin();
    // A press left over from the last time the flow ran would otherwise still read as a new one.
    pressBtn = PressCommonButton::None;
    StartStatusFromInit();
    EnableUIPanel(true);
}

void FieldRecordOfBattle::End() {
    StateFieldFlowBase::End();
    updateStatus = false;
}

void FieldRecordOfBattle::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init: {
            const auto table = SubMenuPrefabs::Instance;
            const Link<engine::Object> screen =
                table && table->recordOfBattleRoot
                    ? GUIUtility::CreatePrefabUI(table->recordOfBattleRoot.get(), table->recordOfBattlePrefabPath, {},
                                                 false)
                    : nullptr;
            // Without its screen nothing would ever end the wait below: the menu closes toward the field instead.
            if (!screen) {
                engine::ReportError(object().name, "the record of battle's screen cannot be made; the menu closes");
                FieldGUIMenu::set_IsEndMenu(true);
                CloseToField();
                SetNextStatus(Status::End);
                break;
            }
            SetNextStatus(Status::Begin);
            break;
        }
        case Status::Begin: SetNextStatus(Status::WaitCommand); break;
        case Status::Finish: SetNextStatus(Status::Exit); break;
        case Status::Exit: RunFinishDelegate(); break;
        default: break;
    }
    // The break on failure leaves only the switch, so the End status set there reaches this call
    // too.
    ChangeNextStatus();
}

void FieldRecordOfBattle::BackToMenu() {
    UIDebug::Log("PressBack:", static_cast<int>(currentStatus));
    if (const Link<FieldGUIMenu> menu = menu_parts::Host()) menu->BackStateFlow(kBackToMenu, false);
}

void FieldRecordOfBattle::CloseToField() {
    // Called through the base because this class's own CloseButton would only store Close in
    // pressBtn and close nothing.
    StateFieldFlowBase::CloseButton();
    if (const Link<FieldGUIMenu> menu = menu_parts::Host()) menu->EventCloseDelegate();
}

}  // namespace kx
