#include "engine/core/pending.hpp"
#include "battle/ui/after_battle.hpp"
#include "battle/ui/battle_damage_pop.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_monster_name.hpp"
#include "battle/ui/battle_tactics_list_page.hpp"
#include "battle/ui/battle_utility.hpp"
#include "battle/ui/battle_ux.hpp"
#include "battle/ui/party_select.hpp"

namespace kx {

// clang-format off
// The command turn waits on the top menu: it has decided, to fight with the commands given.
bool BattleTopMenu_V2::IsDecideCommand() { KX_PENDING(); return true; }
BattleMenu BattleTopMenu_V2::DecideMenu() { KX_PENDING(); return BattleMenu::Battle; }
void BattleTopMenu_V2::PreLoad() { KX_PENDING(); }
void BattleTopMenu_V2::UnloadForPreLoad() { KX_PENDING(); }
void BattleTopMenu_V2::StartMenu() { KX_PENDING(); }
void BattleTopMenu_V2::SetNextTurn() { KX_PENDING(); }
bool BattleCommandMenu_V2::IsThereBackOrBackClose() { KX_PENDING(); return false; }
void BattleMonsterName::StartMenu() { KX_PENDING(); }
void AfterBattle::StartMenu() { KX_PENDING(); }
void AfterBattle::End() { KX_PENDING(); }
// The battle's end waits on these screens: they have closed.
bool AfterBattle::IsExit() { KX_PENDING(); return true; }
bool AfterBattle::IsThereCloseButton() { KX_PENDING(); return false; }
Rect BattleGUIMain::GetMonsterScreenRectForGUI(int, int, int) { KX_PENDING(); return {}; }
void BattleMonsterSelecter::StartMonsterSelect(int, int) { KX_PENDING(); }
// Target taps wait on these: a command is being entered and no decision is under way.
bool BattleMenuProcess::IsProcessLive() const { KX_PENDING(); return true; }
void BattleMenuProcess::StartMonsterDeciding() { KX_PENDING(); }
bool BattleMenuProcess::IsMonsterDeciding() const { KX_PENDING(); return false; }
// clang-format on

}  // namespace kx
