/*
 * Carries out on cameras, panels, input and the party selector what the StateFieldFlowBase
 * template asks for, as free functions that keep no state themselves. Dim and Undim form a pair:
 * the template's counter calls the first when it leaves zero and the second when it returns there,
 * passing the same ColorChanger to both. Calling them directly would bypass that count.
 */
#include "ui/framework/state_field_flow_base.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/input/game_input_manager.hpp"
#include "battle/ui/party_select.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_ux.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "ui/framework/draw_trigger_manager.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx::field_flow {
namespace {

/// The character tab and the party selector colour themselves, so they are told.
void TellSelfColoring(bool dimmed, const Ref<ColorChanger>& colorChanger) {
    const float rate = dimmed ? ColorChangerSettings::DEFAULT_DARKNESS_RATE() : 0.0f;
    const auto tab = FieldCharacterTab::Get();
    if (tab && tab->characterTab) tab->characterTab->SetColorFromOutside(dimmed, rate);
    PartySelect::SetColorFromOutside(dimmed, rate, colorChanger);
}

}  // namespace

void EnableFieldCameras(bool enable) {
    // A missing camera or camera component skips only that part; the balloons are still switched.
    const auto camera = App::cameraManager ? App::cameraManager->menuBgCamera : nullptr;
    if (const auto input = camera ? camera->object().Get<engine::UICamera>() : nullptr) input->set_enabled(enable);
    if (const auto root = App::GUIRoot.As<FieldUx>()) root->SetBalloonCameraEnabled(enable);
}

void EnablePanels(std::span<const FieldUIPanelManager::FieldPanelIndex> panels, bool sw, const std::string& flowName) {
    const auto manager = FieldUIPanelManager::Get();
    if (!manager) return;
    for (const auto panel : panels) manager->EnableFieldPanel(panel, sw);
    // Only a log line, written on enabling as well as on disabling; the panels have been switched
    // by then.
    if (panels.size() >= 2) {
        UIDebug::LogWarning(flowName, ":Panelが2つ以上あるときは、パネルを無効にするタイミングに注意せよ");
    }
}

void DimWidgets(const Ref<ColorChanger>& colorChanger) { MessageWindowUtility::FadeBg(false, colorChanger.get()); }

void Dim(const Ref<ColorChanger>& colorChanger) {
    DimWidgets(colorChanger);
    NoColliderInput::LockInput();
    TellSelfColoring(true, colorChanger);
}

void Undim(const Ref<ColorChanger>& colorChanger) {
    // Takes back the steps of Dim in the same order, then fires the CharStatus trigger, if there
    // is a manager for it.
    colorChanger->Revert();
    NoColliderInput::UnlockInput();
    TellSelfColoring(false, colorChanger);
    if (const auto triggers = DrawTriggerManager::Get()) triggers->CallEventImmediate(DrawTrg::Type::CharStatus, 0, 0);
}

void ForgetOutsideColor() { PartySelect::UnsetColorFromOutside(); }

void SetInputLock(bool lock, const std::string& flowName) {
    // Logging is forced on for this one call, and the caller's setting is put back at the end.
    const bool logged = std::exchange(engine::UICamera::isBlockInputLog, true);
    if (lock) {
        engine::UICamera::LockInput(flowName);
    } else {
        engine::UICamera::UnlockInput(flowName);
    }
    engine::UICamera::isBlockInputLog = logged;
}

bool IsActiveKey(std::string_view keyname) {
    const CMenuPartsCtrlIF* controller = kx_menu::GetMenuCtrlIF();
    const MKEY_CTRL_DEF* key = controller ? controller->GetDef() : nullptr;
    // No controller and no current key both count as "not this key", so a screen polling this
    // simply goes on waiting.
    if (!key) {
        UIDebug::Log(controller ? "MKEY_CTRL_DEF is null" : "MenuCtrlIF is null");
        return false;
    }
    UIDebug::Log("activekey is ", key->name);
    return key->name == keyname;
}

}  // namespace kx::field_flow
