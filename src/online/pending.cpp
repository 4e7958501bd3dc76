#include "engine/core/pending.hpp"

#include "online/ctrl_communication.hpp"

namespace kx {

// clang-format off
bool CtrlCommunication::RunPresentState(eStatus) { KX_PENDING(); return false; }
// clang-format on

}  // namespace kx
