/*
 * Registers the battle UI classes with the engine, each under a text name, in a single function.
 * The includes supply the full class types that the template calls need.
 */
#include "battle/ui/register.hpp"

#include "battle/ui/after_battle.hpp"
#include "battle/ui/after_battle_join.hpp"
#include "battle/ui/after_battle_level_up_window.hpp"
#include "battle/ui/attack_target_select_window.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_command_routine.hpp"
#include "battle/ui/battle_damage_pop.hpp"
#include "battle/ui/battle_gui_controller.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_input_event.hpp"
#include "battle/ui/battle_item_list.hpp"
#include "battle/ui/battle_list_magic.hpp"
#include "battle/ui/battle_list_skill.hpp"
#include "battle/ui/battle_list_strategy.hpp"
#include "battle/ui/battle_monster_name.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "battle/ui/battle_ux.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/monster_select_window.hpp"
#include "battle/ui/monster_target_select.hpp"
#include "battle/ui/monster_team_window.hpp"
#include "battle/ui/party_select.hpp"
#include "engine/scene/class.hpp"

namespace kx {

// Each text repeats its class name exactly, and the compiler does not compare the two, so a
// renamed class needs both halves of its line changed. A new battle UI class needs its header
// above and a line here.
void RegisterBattleUiClasses() {
    engine::RegisterClass<AfterBattle>("AfterBattle");
    engine::RegisterClass<AfterBattleLevelUpWindow>("AfterBattleLevelUpWindow");
    engine::RegisterClass<BattleDamagePopRunner>("BattleDamagePopRunner");
    engine::RegisterClass<BattleUx>("BattleUx");
    engine::RegisterClass<BattleGUIController>("BattleGUIController");
    engine::RegisterClass<BattleGUIMain>("BattleGUIMain");
    engine::RegisterClass<BattleGUIMenu>("BattleGUIMenu");
    engine::RegisterClass<BattleInputEvent>("BattleInputEvent");
    engine::RegisterClass<EnemySelectManager>("EnemySelectManager");
    engine::RegisterClass<MonsterSelectWindow>("MonsterSelectWindow");
    // This class is declared in monster_team_window.hpp, under a file name unlike its own. Its
    // Describe names GUIDelayWindow as the base, and that base is not among the classes registered
    // here.
    engine::RegisterClass<BattleLoadWindow>("BattleLoadWindow");
    engine::RegisterClass<BattleMonsterName>("BattleMonsterName");
    engine::RegisterClass<BattleMonsterNameWindow>("BattleMonsterNameWindow");
    engine::RegisterClass<BattleMonsterSelecter>("BattleMonsterSelecter");
    engine::RegisterClass<AttackTargetSelectWindow>("AttackTargetSelectWindow");
    engine::RegisterClass<AttackHistory>("AttackHistory");
    engine::RegisterClass<ListAndCharaSelectWindow>("ListAndCharaSelectWindow");
    // The suffix belongs to the registered name. A menu and its window are separate classes, so
    // each has its own entry; the same goes for the command menu below.
    engine::RegisterClass<BattleTopMenu_V2>("BattleTopMenu_V2");
    engine::RegisterClass<BattleTopMenu_V2_Window>("BattleTopMenu_V2_Window");
    engine::RegisterClass<BattleCommandMenu_V2>("BattleCommandMenu_V2");
    engine::RegisterClass<BattleCommandMenu_V2_Window>("BattleCommandMenu_V2_Window");
    engine::RegisterClass<BattleBackButtonWindow>("BattleBackButtonWindow");
    engine::RegisterClass<BattleBackCloseButtonWindow>("BattleBackCloseButtonWindow");
    engine::RegisterClass<BattleCloseButtonWindow>("BattleCloseButtonWindow");
    engine::RegisterClass<BattleCharacterTabPlayerStatusWindow>("BattleCharacterTabPlayerStatusWindow");
    engine::RegisterClass<BattleCommandMenuMagic>("BattleCommandMenuMagic");
    engine::RegisterClass<BattleCommandMenuSkill>("BattleCommandMenuSkill");
    engine::RegisterClass<BattleCommandMenuTool>("BattleCommandMenuTool");
    engine::RegisterClass<BattleCommandMenuStrategy>("BattleCommandMenuStrategy");
    engine::RegisterClass<BattleListButtons>("BattleListButtons");
    engine::RegisterClass<BattleToolList>("BattleToolList");
    engine::RegisterClass<BattleMagicList>("BattleMagicList");
    engine::RegisterClass<BattleSkillList>("BattleSkillList");
    engine::RegisterClass<BattleStrategyList>("BattleStrategyList");
    engine::RegisterClass<BattleNullList>("BattleNullList");
    // Only the component is registered. PartySelect, which does the work, is a plain object that
    // the component creates in OnCreate and frees in OnDestroy, so it has no entry. The
    // component's Describe declares the two tap operations that PartySelect::xInit refers to by
    // text, so the owner it is given must be of a class that declares them.
    engine::RegisterClass<BattlePartySelect>("BattlePartySelect");
}

}  // namespace kx
