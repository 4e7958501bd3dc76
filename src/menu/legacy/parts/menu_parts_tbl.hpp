#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "menu/legacy/parts/menu_parts_records.hpp"

namespace kx {

/// The group definition tables of the legacy menu screens and the primitive lists that their rows share, read from
/// the data file "menu/parts.json" (docs/formats/menu-parts.md). A screen enters a table into the parts manager with
/// `SetIndexEntry`. Until the file is loaded, and when it is missing or refused, every table is empty. The lists are
/// shared: a message assigned or a text anchor moved through one group is seen by every group that names the list.
namespace menu_parts_tbl {

inline constexpr std::string_view kTableFile = "menu/parts.json";

inline constexpr float FOLDER_TAB_PUTW = 124.8f;
inline constexpr float FOLDER_TAB_ATTRIBUTE_PUTW = 124.8f;
inline constexpr float FOLDER_TAB_PUTH = 93.6f;
inline constexpr int BTL_PTRN_W = 24;
inline constexpr int BTL_PTRN_H = 5;
inline constexpr int BTL_FACE_SPACE = 114;  // between the party's status panes
inline constexpr std::array<float, 4> DEF_ZERO_VEC = {0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr std::array<float, 4> DEF_UNIT_VEC = {1.0f, 1.0f, 1.0f, 1.0f};

/// Reads the data file the first time it is called; later calls do nothing. A missing or refused file is reported
/// with its path and leaves every table empty.
void LoadMenuPartsTable();
/// Reads a table file, as `LoadMenuPartsTable` does, from bytes already at hand. False, with a report naming `path`,
/// when they are refused; the tables in use stay as they were.
bool LoadMenuPartsTable(std::span<const std::uint8_t> bytes, std::string_view path);
bool IsLoaded();

// The tables. Empty until loaded; the ones that the game does not have are always empty.
MPARTS_GROUP_TABLE menu_parts_field_itemmode();
MPARTS_GROUP_TABLE menu_parts_talkwin();
MPARTS_GROUP_TABLE menu_parts_churchsts_table();
MPARTS_GROUP_TABLE menu_parts_btl_status();
MPARTS_GROUP_TABLE menu_parts_btl_control();
MPARTS_GROUP_TABLE menu_parts_fieldsts_table();
MPARTS_GROUP_TABLE menu_parts_renkin_table();
MPARTS_GROUP_TABLE menu_parts_field_face_table();
MPARTS_GROUP_TABLE menu_parts_field_itemboard();
MPARTS_GROUP_TABLE menu_parts_field_itemboard_nowselitem();
MPARTS_GROUP_TABLE menu_parts_guid_message();
MPARTS_GROUP_TABLE menu_parts_common_window();
MPARTS_GROUP_TABLE menu_parts_field_spell();
MPARTS_GROUP_TABLE menu_parts_field_status();
MPARTS_GROUP_TABLE menu_parts_field_tactics();
MPARTS_GROUP_TABLE menu_parts_field_tac_charaparam();
MPARTS_GROUP_TABLE menu_parts_field_chara_tactics_mes();
MPARTS_GROUP_TABLE menu_parts_yesno_window();
MPARTS_GROUP_TABLE menu_parts_field_last_entry();

/// A primitive list or cursor table by its name in the data file, such as ("_btl_fontprim_chrcmd", 0); for a cursor
/// table, its element `index`. None when there is no such list.
MPARTS_PRIM_ADDRESS GetPrimList(std::string_view name, int index = 0);
/// The placeholder that marks kinds without primitive records.
MPARTS_PLACEHOLDER dummy_obj();

/// The name of an id for the debug log: its first name in the data file, or its number.
std::string GetIdName(int id);

}  // namespace menu_parts_tbl
}  // namespace kx
