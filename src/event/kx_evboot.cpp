#include "event/kx_evboot.hpp"

#include "app/field/kx_main.hpp"

namespace kx::kx_evboot {

bool is_event_end() { return kx_main::GetMainCtrlMode() == CM::CM_EVENT; }

}  // namespace kx::kx_evboot
