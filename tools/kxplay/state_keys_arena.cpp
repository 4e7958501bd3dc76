#include "kxplay/state_keys.hpp"

namespace kxplay {

std::span<const StateKey> ArenaKeys() { return {}; }

}  // namespace kxplay
