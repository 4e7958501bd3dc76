#include "engine/core/pending.hpp"

#include "app/field/kx_main.hpp"

namespace kx {

// clang-format off
// clang-format on

}  // namespace kx
