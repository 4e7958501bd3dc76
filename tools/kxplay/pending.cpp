#include "engine/core/pending.hpp"

#include "kxplay/player.hpp"

namespace kxplay {

// clang-format off
Vec2 Player::Locate(std::string_view) const { KX_PENDING(); return {}; }
void Player::WalkTo(float, float, int) { KX_PENDING(); }
// clang-format on

}  // namespace kxplay
