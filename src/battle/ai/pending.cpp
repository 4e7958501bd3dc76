#include "engine/core/pending.hpp"
#include "battle/ai/monster_ai.hpp"

namespace kx {

// clang-format off
// clang-format on

}  // namespace kx
