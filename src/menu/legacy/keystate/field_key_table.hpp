#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "menu/legacy/menu_event_driven.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"

/// The key states of the field commands and the menu events that run them, read from the data file
/// "menu/field_keys.json" (docs/formats/field-keys.md). Every handler and event function is bound by its name when the
/// file is read; a name that the game does not know refuses the whole file.
namespace kx::touch_normal_cmd_fctbl {

inline constexpr std::string_view kFieldKeyFile = "menu/field_keys.json";

/// The states in table order, then one with an empty name that ends them; reads the file on first use. Empty when
/// the file is missing or refused (which is reported once, with its path).
std::span<const MKEY_CTRL_DEF> mkey_field_main();
/// The events in table order, then one with id 0; reads the file on first use, and is empty as the states are.
std::span<const MEVENT_DRIVEN_TBL> menu_field_event();

/// Reads a table file from bytes at hand. False, with a report naming `path`, when they are refused. The first table
/// accepted stays in use for the life of the process, since installed states point into it.
bool LoadFieldKeyTable(std::span<const std::uint8_t> bytes, std::string_view path);

/// The handler or event function of that name, or null.
MKEY_FUNC FindKeyHandler(std::string_view name);
EVENT_DRIVEN_FUNC FindEventFunction(std::string_view name);

}  // namespace kx::touch_normal_cmd_fctbl
