#include "kxplay/state_keys.hpp"

namespace kxplay {

std::span<const StateKey> CasinoKeys() { return {}; }

}  // namespace kxplay
