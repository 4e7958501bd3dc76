/*
 * Defines three key handlers of `fldcmd_tactics`, each of which runs `KX_PENDING()` and returns 1.
 * Their parameters are unnamed, so neither the key argument nor the parts manager is read or
 * changed, and the caller gets the same result whatever was selected.
 */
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
int fldcmd_tactics::_KEY_FIELD_CMD_SPELL_SEL_OK_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { KX_PENDING(); return 1; }
int fldcmd_tactics::_KEY_FIELD_CMD_SPELL_TARGET_OK_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { KX_PENDING(); return 1; }
int fldcmd_tactics::_KEY_FIELD_CMD_JUMPTO_OK_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { KX_PENDING(); return 1; }
// clang-format on

}  // namespace kx
