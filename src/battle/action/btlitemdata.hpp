#pragma once

#include "port/byte_ptr.hpp"

/// What weapons and armour do in battle.
namespace kx::btlitemdata {

/// Loads the table from the current folder, through the caller's buffer.
void LoadBtlItemFileBin(FileBytePtr buff);
/// 0 for an item that is no weapon.
int getItemBattleRange(int item_no);

}  // namespace kx::btlitemdata
