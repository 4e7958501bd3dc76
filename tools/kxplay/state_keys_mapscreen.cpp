#include "kxplay/state_keys.hpp"

namespace kxplay {

std::span<const StateKey> MapScreenKeys() { return {}; }

}  // namespace kxplay
