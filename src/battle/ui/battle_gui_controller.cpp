/*
 * Holds one pending request and acts on it in an update, so posting never runs menu code inside
 * the poster's own call. Request stores the value and raises isReq; UpdateBase lowers the flag and
 * forwards the request to the screen concerned. Each screen is looked up at that moment, and a
 * missing one is skipped, so its part of the request is dropped and not retried.
 */
#include "battle/ui/battle_gui_controller.hpp"

#include "battle/present/btl_message.hpp"
#include "battle/ui/after_battle.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/class.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {

void BattleGUIController::Describe(engine::Class<BattleGUIController>& c) {
    c.Field("guiCamera", &BattleGUIController::guiCamera);
}

void BattleGUIController::OnCreate() {
    if (!instance) instance = Link<BattleGUIController>(this, lifeline());
}

void BattleGUIController::OnDestroy() {
    guiCamera = nullptr;
    // A second box never became the instance, so its end must leave the first one registered.
    if (instance.get() == this) instance = nullptr;
}

bool BattleGUIController::Request(Req req) {
    requestNextStatus = req;
    isReq = true;
    return true;
}

bool BattleGUIController::IsAllGUILoaded() { return MessageWindowManager::IsMessageWindowUsable(); }

void BattleGUIController::UpdateBase() {
    if (!isReq) return;
    // Lowered before the switch, so a request posted by one of the calls below survives until the
    // next update.
    isReq = false;
    switch (requestNextStatus) {
        case Req::StartBattleGUI:
            if (const Link<BattleGUIMenu> menu = BattleGUIMenu::Get()) menu->EnableUpdateGUI(true);
            if (const auto top = BattleTopMenu_V2::Get()) top->PreLoad();
            break;
        case Req::EndBattleGUI:
            // The reverse of the start: the top menu unloads before the menu's updates are
            // switched off.
            if (const auto top = BattleTopMenu_V2::Get()) top->UnloadForPreLoad();
            if (const Link<BattleGUIMenu> menu = BattleGUIMenu::Get()) menu->EnableUpdateGUI(false);
            break;
        case Req::StartBattleMenu:
            kx_battle::BtlMess().CloseLeftWindow();
            if (const auto top = BattleTopMenu_V2::Get()) top->StartMenu();
            break;
        case Req::ReturnBattleMenuTop:
            if (const Link<BattleGUIMenu> menu = BattleGUIMenu::Get()) menu->SetNextTurn();
            break;
        case Req::StartSkillPointDivideUp:
            if (const Link<AfterBattle> flow = AfterBattle::Get()) flow->StartMenu();
            break;
        case Req::EndSkillPointDivideUp:
            if (const Link<AfterBattle> flow = AfterBattle::Get()) flow->End();
            break;
        default: break;  // nothing to do, or never posted
    }
}

}  // namespace kx
