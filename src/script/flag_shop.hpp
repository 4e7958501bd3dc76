#pragma once

#include "port/byte_ptr.hpp"

/// The flags and counters that change together when the story reaches a chapter. "event/flag_set.cfg" lists them as
/// `FSET progress, chapter, type, number, value;` with type 2 or 14 for a map counter, 3 for a map flag and 18 for a
/// bit flag.
namespace kx::CFlagShop {

/// Keeps a copy of the file. When it cannot be read, the copy from before stays.
void LoadFlagSet();
/// Applies the lines of that progress and chapter to the active save, in order.
void SetFlagSet(int progress, int chapter);
inline void LoadFlagShop(const BytePtr& /*text*/, int /*size*/, int /*progress*/, int /*chapter*/) {}

}  // namespace kx::CFlagShop
