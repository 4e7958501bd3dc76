#pragma once

#include "text/text_ops.hpp"

/// The numbered message set that the facility screens speak from.
namespace kx::TalkMsgManager {

/// Nothing for a number that the selected set lacks.
MaybeText GetMsg(int msgNo);

}  // namespace kx::TalkMsgManager
