#include "engine/core/pending.hpp"
#include "menu/legacy/ability_list.hpp"
#include "menu/legacy/field_use_item.hpp"
#include "menu/legacy/fldcmd_item.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/menu_event_driven.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "menu/legacy/normal_cmd.hpp"

#include "menu/legacy/item_transfer.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/menu_draw_info.hpp"
#include "menu/legacy/menu_parts.hpp"

namespace kx {

// clang-format off
std::span<PICKUP_ITEMINFO> fldcmd_item::g_PickUpList() { KX_PENDING(); return {}; }
void kx_menu::KxCommandCtrlEnable(int, bool) { KX_PENDING(); }
int kx_menu::ConvertPartyNoSceneToLocal(int sceneno) { KX_PENDING(); return sceneno; }
int fldcmd_item::g_PickUpListNum() { KX_PENDING(); return 0; }
const MKEY_CTRL_DEF* CMenuPartsCtrlIF::GetDef() const { KX_PENDING(); return {}; }
CMenuPartsCtrlIF* kx_menu::GetMenuCtrlIF() { KX_PENDING(); return {}; }
CMenuEventDriven* kx_menu::GetMenuDriver() { KX_PENDING(); return {}; }
bool CMenuEventDriven::Drive(int, bool) { KX_PENDING(); return false; }
void menu_parts_utl::UpdateAbilityList(int, int) { KX_PENDING(); }
int menu_parts_utl::GetAblilityNum(int) { KX_PENDING(); return {}; }
std::span<const std::int16_t> menu_parts_utl::GetAbilityListSort() { KX_PENDING(); return {}; }
int menu_parts_utl::GetAbilityList(int, int) { KX_PENDING(); return 0; }
int menu_parts_utl::UpdateDrawPersonBtlSts(int, int) { KX_PENDING(); return 0; }
void menu_parts_utl::UpdateDrawPartyFaceEffect(int, bool) { KX_PENDING(); }
void menu_parts_utl::CompStatusUpdateInfo(int) { KX_PENDING(); }
void kx_menu::InitCommandEngine(mgCMemory*) { KX_PENDING(); }
int kx_menu_sub::menu_page_select_2(int&, int&, int, int) { KX_PENDING(); return 0; }
bool item_transfer::IsConfirmingEquip() { KX_PENDING(); return false; }
int kx_menuwin::SetChrStatusWindow() { KX_PENDING(); return 0; }
std::int32_t fldcmd_tactics::check_recall_ability(int, int) { KX_PENDING(); return 0; }
bool field_use_item::CheckBattleEncount() { KX_PENDING(); return true; }
void field_use_item::WalkingItemEffective(float) { KX_PENDING(); }
int& normal_cmd::spell_action_id() { KX_PENDING(); static int none = 0; return none; }
bool& fldcmd_tactics::successACTION_WHITLE() { KX_PENDING(); static bool none = false; return none; }
bool kx_menu::IsEnableCmdOpen() { KX_PENDING(); return true; }
engine::Routine kx_menu::KXCommandInit(KX_CMD) { KX_PENDING(); return {}; }
int kx_menu::KXCommandKey() { KX_PENDING(); return KX_CMDLOOP_END; }
void kx_menu::KXCommandDraw() { KX_PENDING(); }
void kx_menu::KXCommandExit() { KX_PENDING(); }
bool kx_menu::IsCheckPartyTalkEnable() { KX_PENDING(); return false; }
void kx_menu::MenuDefaultMotion(kxCScene&) { KX_PENDING(); }
bool kx_menu::IsMenuCameraRotProhibit() { KX_PENDING(); return false; }
bool kx_menu::IsMenuCameraRotSp() { KX_PENDING(); return false; }
// clang-format on

}  // namespace kx
