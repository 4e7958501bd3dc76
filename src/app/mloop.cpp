#include "app/mloop.hpp"

namespace kx::mloop {

DEBUG_INFO& DebugInfo() { return engine::Immortal<DEBUG_INFO>(); }

}  // namespace kx::mloop
