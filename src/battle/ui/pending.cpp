#include "engine/core/pending.hpp"
#include "battle/ui/after_battle.hpp"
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
void ListAndCharaSelectWindow::InitCharacterToolSelect(int) { KX_PENDING(); }
void ListAndCharaSelectWindow::InitCharacterMagicSelect(int) { KX_PENDING(); }
void ListAndCharaSelectWindow::InitCharacterSkillSelect(int) { KX_PENDING(); }
void ListAndCharaSelectWindow::InitStrategySelect(int, BattleTactics) { KX_PENDING(); }
void ListAndCharaSelectWindow::ShowDescriptionWindow(bool) { KX_PENDING(); }
void ListAndCharaSelectWindow::MovePartySelecterWindow(bool) { KX_PENDING(); }
void ListAndCharaSelectWindow::MoveMonsterTeamSelecterWindow(bool) { KX_PENDING(); }
void ListAndCharaSelectWindow::ResetMonsterTeamSelect() { KX_PENDING(); }
int ListAndCharaSelectWindow::GetMonsterTeamButtonIndex() const { KX_PENDING(); return 0; }
void ListAndCharaSelectWindow::SetCharSelWindowIconEnabled(int) { KX_PENDING(); }
void ListAndCharaSelectWindow::SetDecidePartyMemberMethod(DecidePartyMember) { KX_PENDING(); }
void ListAndCharaSelectWindow::ResetResult() { KX_PENDING(); }
void ListAndCharaSelectWindow::SetUseButtonCollider(bool) { KX_PENDING(); }
void ListAndCharaSelectWindow::SetItemListCollider(bool) { KX_PENDING(); }
BattleToolList* ListAndCharaSelectWindow::ToolList() const { KX_PENDING(); return nullptr; }
bool BattleToolList::IsCurse() const { KX_PENDING(); return false; }
bool BattleToolList::IsNotRemove() const { KX_PENDING(); return false; }
void BattleToolList::DisplayCurseMessage() { KX_PENDING(); }
void BattleLoadWindow::UpdateWindow() { KX_PENDING(); }
void BattleLoadWindow::MoveAll(bool) { KX_PENDING(); }
// clang-format on

}  // namespace kx
