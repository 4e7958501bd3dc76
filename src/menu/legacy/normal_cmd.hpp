#pragma once

#include <span>
#include <vector>

#include "menu/legacy/menu_event_driven.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"

/// The field's spell and skill commands.
namespace kx::normal_cmd {

/// The action of the last spell that the field menu cast.
int& spell_action_id();
/// The map numbers of the warp destinations, which the command load sizes.
std::vector<int>& recall_map_no();
/// The key function of the field command mode.
int KXCommandFieldKey(int skey, int pkey);

}  // namespace kx::normal_cmd

/// The key states and menu events of the field commands.
namespace kx::touch_normal_cmd_fctbl {

std::span<const MKEY_CTRL_DEF> mkey_field_main();
std::span<const MEVENT_DRIVEN_TBL> menu_field_event();

}  // namespace kx::touch_normal_cmd_fctbl
