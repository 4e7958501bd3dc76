#pragma once

/// Passing an item from one holder to another.
namespace kx::item_transfer {

/// Whether the phase is `TRNSITEM_EXE_EQUIP_CONFIRM`: the receiver is about to be asked to wear the item.
bool IsConfirmingEquip();

}  // namespace kx::item_transfer
