#include "engine/core/pending.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {

// clang-format off
MaybeText TalkMsgManager::GetMsg(int) { KX_PENDING(); return {}; }
void MessageWindowControl::ForceExit() { KX_PENDING(); }
// clang-format on

}  // namespace kx
