/*
 * Runs the full heal as a small state flow that leaves the work to the command menu. StartMenu
 * slides both close buttons out and calls Begin, which restarts the status at Init; UpdateStatus
 * then places the request, waits for the main key to be ready again, brings the back button in and
 * exits.
 */
#include "menu/field/equip/strategy_hp_full.hpp"

#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"

namespace kx {
namespace {

using Status = StrategyHPFullStatus;
using namespace menu_parts;

}  // namespace

void StrategyHPFull::StartMenu() {
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseOutBackClose();
    Begin();
}

void StrategyHPFull::Begin() {
    StateFieldFlowBase::Begin();
    StartStatusFromInit();
    EnableUIPanel(true);
}

void StrategyHPFull::End() { StateFieldFlowBase::End(); }

void StrategyHPFull::SetConsoleSelectMainMenu(int command) {
    // Without the key's environment the cursor stays where it is.
    if (MKEY_CTRL_ENV* env = kx_menu::GetMenuCtrlIF()->GetEnvOrder(kMainKey))
        env->pos.x = static_cast<std::int16_t>(command);
}

void StrategyHPFull::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            if (const Link<FieldGUIMenu> menu = Host()) menu->SetMenuCommand(FieldMenuCommand::Main::HpFull);
            mloop::GetMainPadCtrl().SetBtnRequest(FieldMenuCommand::BTN_CMD_OK_2, true);
            SetConsoleSelectMainMenu(kFullHealEntry);
            SetNextStatus(Status::Begin);
            break;
        // This extra step keeps the readiness test out of the update that makes the request, when
        // the main key may still read as ready and the flow would finish at once.
        case Status::Begin: SetNextStatus(Status::WaitCommand); break;
        case Status::WaitCommand:
            // The command menu is back on its main key once the last message of the heal has gone.
            if (kx_menu::GetMenuCtrlIF()->IsActiveKeyReadyToUse(kMainKey)) SetNextStatus(Status::Finish);
            break;
        case Status::Finish:
            if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseInBackClose();
            SetNextStatus(Status::Exit);
            break;
        default: UpdateFinishAndExit(); break;
    }
    ChangeNextStatus();
}

}  // namespace kx
