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
int fldcmd_item::g_PickUpListNum() { KX_PENDING(); return 0; }
bool item_transfer::IsConfirmingEquip() { KX_PENDING(); return false; }
int& normal_cmd::spell_action_id() { KX_PENDING(); static int none = 0; return none; }
int normal_cmd::KXCommandFieldKey(int, int) { KX_PENDING(); return 1; }
std::vector<int>& normal_cmd::recall_map_no() { KX_PENDING(); static std::vector<int> none; return none; }
std::span<const MKEY_CTRL_DEF> touch_normal_cmd_fctbl::mkey_field_main() { KX_PENDING(); return {}; }
std::span<const MEVENT_DRIVEN_TBL> touch_normal_cmd_fctbl::menu_field_event() { KX_PENDING(); return {}; }
// clang-format on

}  // namespace kx
