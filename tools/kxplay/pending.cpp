#include "engine/core/pending.hpp"

#include "kxplay/player.hpp"

namespace kxplay {

// clang-format off
void Player::WalkTo(float, float, int) { KX_PENDING(); }
// clang-format on

}  // namespace kxplay
