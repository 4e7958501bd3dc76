#include "battle/ui/battle_gui_main.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/input/game_input_manager.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/ui/after_battle.hpp"
#include "battle/ui/battle_gui_controller.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_input_event.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

constexpr int kFirstPartyUnit = 1000;  // + the character id

}  // namespace

void BattleGUIMain::Describe(engine::Class<BattleGUIMain>& c) {
    c.Field("selectBackColor", &BattleGUIMain::selectBackColor);
    c.Field("bgc", &BattleGUIMain::bgc);
}

BattleGUIMain* BattleGUIMain::Instance() { return _instance.get(); }

void BattleGUIMain::OnCreate() {
    _instance = Link<BattleGUIMain>(this, lifeline());
    const Link<BattleInputEvent> input = object().GetInTree<BattleInputEvent>();
    if (const Link<GameInputManager> manager = GameInputManager::Get(); manager && input)
        manager->ResetGameInputEvent(input);
}

void BattleGUIMain::OnDestroy() {
    bgc = nullptr;
    if (_instance.get() == this) _instance = nullptr;
}

void BattleGUIMain::Post(int request) {
    if (bgc) bgc->Request(static_cast<BattleGUIController::Req>(request));
}

void BattleGUIMain::GUIStart() { Post(static_cast<int>(BattleGUIController::Req::StartBattleGUI)); }

void BattleGUIMain::CommandMenuStart() {
    if (isCommandMenuStart) return;
    Post(static_cast<int>(BattleGUIController::Req::StartBattleMenu));
    isCommandMenuStart = true;
}

void BattleGUIMain::GoNextTurn() {
    if (!isCommandMenuStart) return;
    Post(static_cast<int>(BattleGUIController::Req::ReturnBattleMenuTop));
    isCommandMenuStart = false;
}

void BattleGUIMain::LevelUpStart() {
    if (isLevelUpFlowStart) return;
    Post(static_cast<int>(BattleGUIController::Req::StartSkillPointDivideUp));
    isLevelUpFlowStart = true;
}

bool BattleGUIMain::IsLevelUpFlowEnd() const { return AfterBattle::IsExit(); }

bool BattleGUIMain::CanAction(int order) {
    if (order < 0 || order >= GUIUtility::GetCurrentPartyPlayerNum()) return false;
    const int charaId = kx_main::SaveData().UserData.GetPartyOrder(order);
    if (charaId < 0) return false;
    const BTL_CHARA_INFO* const combatant = kx_battle::btlChrMan().GetCharaInfoPtrUnitId(kFirstPartyUnit + charaId);
    return combatant && combatant->CanAction(true, false);
}

void BattleGUIMain::EnemySetSelector(int groupId, int groupListId, int range) {
    const BattleMenuProcess* const process = BattleGUIMenu::Process();
    if (!process) return;
    const int charaId = kx_main::SaveData().UserData.GetPartyOrder(process->GetCurrentPlayerOrder());
    // A member who left, or a slot that was emptied, takes no target.
    BTL_CHARA_INFO* const combatant = charaId < 0 ? nullptr : kx_battle::btlChrMan().GetCharaInfoPtrScene(charaId);
    if (!combatant) return;
    combatant->ai_params.target_group_id = static_cast<GROUP_ID>(groupId);
    combatant->ai_params.target_group_list_id = static_cast<int16_t>(groupListId);
    combatant->ai_params.range = static_cast<TARGET_RANGE>(range & 0xff);
}

}  // namespace kx
