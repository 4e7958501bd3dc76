#include "kxplay/state_keys.hpp"

namespace kxplay {

std::span<const StateKey> RecordKeys() { return {}; }

}  // namespace kxplay
