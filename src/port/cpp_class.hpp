#pragma once

namespace kx {

/// The empty base of the game's class hierarchies. Whether a record exists is asked of its `Ref` or `Link`; plain
/// data records need no base.
struct CppClass {};

}  // namespace kx
