#include "kxplay/state_keys.hpp"

namespace kxplay {

std::span<const StateKey> OnlineKeys() { return {}; }

}  // namespace kxplay
