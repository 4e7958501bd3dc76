#include "app/mloop.hpp"

#include "sound/stream/strm_manager.hpp"

namespace kx::mloop {

DEBUG_INFO& DebugInfo() { return engine::Immortal<DEBUG_INFO>(); }
CStrmManager& GetStrmManager() { return engine::Immortal<CStrmManager>(); }

}  // namespace kx::mloop
