#include "kxplay/state_keys.hpp"

namespace kxplay {

std::span<const StateKey> AlchemyKeys() { return {}; }

}  // namespace kxplay
