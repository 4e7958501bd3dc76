#include "engine/core/pending.hpp"
#include "battle/ui/after_battle.hpp"
#include "battle/ui/battle_command_routine.hpp"
#include "battle/ui/battle_damage_pop.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_item_list.hpp"
#include "battle/ui/battle_monster_name.hpp"
#include "battle/ui/battle_tactics_list_page.hpp"
#include "battle/ui/battle_utility.hpp"
#include "battle/ui/battle_ux.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/monster_team_window.hpp"
#include "battle/ui/party_select.hpp"

namespace kx {

// clang-format off
void BattleMonsterName::StartMenu() { KX_PENDING(); }
void BattleMonsterName::SetWindowMonsterName() { KX_PENDING(); }
void BattleMonsterName::MoveWindow(bool) { KX_PENDING(); }
void AfterBattle::StartMenu() { KX_PENDING(); }
void AfterBattle::End() { KX_PENDING(); }
// The battle's end waits on these screens: they have closed.
bool AfterBattle::IsExit() { KX_PENDING(); return true; }
bool AfterBattle::IsThereCloseButton() { KX_PENDING(); return false; }
Rect BattleGUIMain::GetMonsterScreenRectForGUI(int, int, int) { KX_PENDING(); return {}; }
void BattleMonsterSelecter::StartMonsterSelect(int, int) { KX_PENDING(); }
void BattleLoadWindow::UpdateWindow() { KX_PENDING(); }
void BattleLoadWindow::MoveAll(bool) { KX_PENDING(); }
// clang-format on

}  // namespace kx
