/*
 * Creates the battle's command input, keeps it as long as the host lives and lends it out through
 * Process. BackKeyTarget alone decides which screen would take a back press; the click handler and
 * CanOpenQuitDialog both ask it, so the quit dialog is refused exactly while the key has somewhere
 * to go. Putting the host on the UI camera's interface stack is tied to a flag, so that each push
 * gets one pop.
 */
#include "battle/ui/battle_gui_menu.hpp"

#include "battle/ui/battle_monster_name.hpp"

#include "battle/ui/after_battle.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "battle/ui/monster_target_select.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/ui_camera.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {

void BattleGUIMenu::Describe(engine::Class<BattleGUIMenu>& c) {
    c.Base<StateMenu>();
    c.Field("enableDebugSkillPointDebug", &BattleGUIMenu::enableDebugSkillPointDebug);
    c.Field("enemySelectManager", &BattleGUIMenu::enemySelectManager);
}

BattleMenuProcess* BattleGUIMenu::Process() { return instance ? instance->m_process.get() : nullptr; }

void BattleGUIMenu::OnCreate() {
    m_process = std::make_unique<BattleMenuProcess>(enemySelectManager);
    // A host made while another is registered gets its own command input, but Process and the
    // other static calls keep reaching the first one.
    if (!instance) instance = Link<BattleGUIMenu>(this, lifeline());
    InitFlowParam();
    setPhysicalButtonManager = false;
    m_process->InitPlayerPartyInput();
}

void BattleGUIMenu::OnUpdate() {
    if (m_process) m_process->UpdateShowMonster();
}

void BattleGUIMenu::OnStart() {
    // The battle's message window speaks from the shop's talk set.
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
    if (const Link<BattleMonsterName> names = BattleMonsterName::Get()) names->StartMenu();
}

void BattleGUIMenu::OnDestroy() {
    TalkMsgManager::Exit();
    // Pops this host directly, because TermPhysicalButtonManager acts on the registered instance,
    // which may be another host or none.
    if (setPhysicalButtonManager) engine::UICamera::PopInterface(this);
    setPhysicalButtonManager = false;
    m_process.reset();
    enemySelectManager = nullptr;
    if (instance.get() == this) instance = nullptr;
}

void BattleGUIMenu::InitPhysicalButtonManager() {
    if (!instance || instance->setPhysicalButtonManager) return;
    engine::UICamera::PushInterface(instance.get());
    instance->setPhysicalButtonManager = true;
}

void BattleGUIMenu::TermPhysicalButtonManager() {
    if (!instance || !instance->setPhysicalButtonManager) return;
    engine::UICamera::PopInterface(instance.get());
    instance->setPhysicalButtonManager = false;
}

void BattleGUIMenu::SetNextTurn() {
    if (const auto top = BattleTopMenu_V2::Get()) top->SetNextTurn();
    if (m_process) m_process->SetNextTurn();
}

void BattleGUIMenu::InitPlayerPartyInput() {
    if (m_process) m_process->InitPlayerPartyInput();
}

int BattleGUIMenu::BackKeyTarget() const {
    // The command menu is asked first, so it gets the key even when the after-battle close button
    // is there too.
    if (const auto menu = BattleCommandMenu_V2::Get(); menu && menu->IsThereBackOrBackClose()) return 1;
    if (AfterBattle::IsThereCloseButton()) return 2;
    return 0;
}

void BattleGUIMenu::OnClickPhysicalBackButton() {
    switch (BackKeyTarget()) {
        case 1:
            StateMenu::OnClickPhysicalBackButton();
            PressBack();
            break;
        case 2:
            StateMenu::OnClickPhysicalBackButton();
            PressClose();
            StartCloseButtonDelegate();
            break;
        default: break;
    }
}

bool BattleGUIMenu::CanOpenQuitDialog() { return BackKeyTarget() == 0; }

}  // namespace kx
