#include "engine/core/pending.hpp"

#include "event/event_sprite2.hpp"
#include "event/kx_evboot.hpp"

namespace kx {

// clang-format off
void kx_evboot::PreEventFunc(kxCScene&) { KX_PENDING(); }
void kx_evboot::FindItemEntry(int, Vec3) { KX_PENDING(); }
// clang-format on

}  // namespace kx
