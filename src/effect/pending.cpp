#include "engine/core/pending.hpp"

#include "effect/spot.hpp"

namespace kx {

// clang-format off
void Cspot::Initialize() { KX_PENDING(); }
void Cspot::Draw() { KX_PENDING(); }
// clang-format on

}  // namespace kx
