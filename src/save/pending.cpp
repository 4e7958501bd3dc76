#include "engine/core/pending.hpp"
#include "save/suspend_data.hpp"

namespace kx {

// clang-format off
void CSuspendData::RecordScene() { KX_PENDING(); }
// clang-format on

}  // namespace kx
