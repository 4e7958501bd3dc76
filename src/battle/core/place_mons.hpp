#pragma once

namespace kx {

/// The monsters that walk visibly in the field.
namespace place_mons {

/// 0 pauses their loading and movement, 1 resumes it.
void SeqPlaceMonsterOrder(int flag);

}  // namespace place_mons

}  // namespace kx
