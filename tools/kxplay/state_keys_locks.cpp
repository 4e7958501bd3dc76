#include "kxplay/state_keys.hpp"

namespace kxplay {

std::span<const StateKey> LockKeys() { return {}; }

}  // namespace kxplay
