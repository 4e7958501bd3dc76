#pragma once

#include <span>

#include "save/party_item_data.hpp"

/// The field's item command.
namespace kx::fldcmd_item {

/// The items that the command has gathered, and how many of the records are valid.
std::span<PICKUP_ITEMINFO> g_PickUpList();
int g_PickUpListNum();

}  // namespace kx::fldcmd_item
