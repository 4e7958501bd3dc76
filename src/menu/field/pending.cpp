#include "engine/core/pending.hpp"

namespace kx {

// clang-format off
// clang-format on

}  // namespace kx
