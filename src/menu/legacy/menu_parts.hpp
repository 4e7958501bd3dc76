#pragma once

#include <span>

#include "menu/legacy/parts/menu_parts_group_manager.hpp"
#include "menu/legacy/parts/menu_parts_tbl.hpp"
#include "menu/legacy/parts/menu_parts_utl.hpp"

// The parts of the console-style menus: groups of pictures, texts and windows, by id.
namespace kx {

/// The holder of the one menu parts manager, and the constants of menu parts.
namespace menu_base {

inline constexpr int PARTS_TABLE_TERMINATE = -9999;  // the x of the record that ends a primitive list
// Group attribute bits.
inline constexpr int MPRTS_GRP_ATTR_VIS = 1;  // set: hidden
inline constexpr int MPRTS_GRP_ATTR_UNDEROFF_VIS = 2;
inline constexpr int MPRTS_GRP_ATTR_SHADOW = 32;
inline constexpr int MPRTS_GRP_ATTR_POS_CENT = 64;
inline constexpr int MPRTS_GRP_ATTR_INACTIVE = 128;  // drawn dimmed, its message greyed
inline constexpr int MENU_PARTS_GROUP_NUM = 384;
inline constexpr int MENU_PARTS_MOVEINFO_NUM = 192;
// The shadow of a group: offset and strength.
inline constexpr int DEF_MPARTSGRP_SDHADOW_OFS_XY = 3;
inline constexpr float DEF_MPARTSGRP_SHADOW_RATE = 0.6f;

/// The menus need nothing at start-up.
inline void MenuDataInit() {}
/// The process's manager, made on first use: disabled and without tables until the command menu loads.
CMenuPartsGroupManager* GetMenuPartsMan();
/// Turns a row into a live group, hidden. A kind without a primitive reference becomes `NONE`. Nothing when either
/// is missing.
void CopyMPartsDefData(const MPARTS_PRIM_GROUP_DEF* src, MPARTS_PRIM_GROUP* dst);

}  // namespace menu_base

namespace kx_menuwin {
/// Lays out the status panes of the party and returns their width.
int SetChrStatusWindow();
}  // namespace kx_menuwin

}  // namespace kx
