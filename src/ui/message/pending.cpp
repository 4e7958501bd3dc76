#include "engine/core/pending.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {

// clang-format off
MaybeText TalkMsgManager::GetMsg(int) { KX_PENDING(); return {}; }
// clang-format on

}  // namespace kx
