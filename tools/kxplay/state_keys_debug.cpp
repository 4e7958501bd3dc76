#include "kxplay/state_keys.hpp"

namespace kxplay {

std::span<const StateKey> DebugKeys() { return {}; }

}  // namespace kxplay
