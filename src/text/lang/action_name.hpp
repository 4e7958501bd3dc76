#pragma once

#include "text/text_ops.hpp"

namespace kx::action_name {

/// The name of a spell or ability, from the word table.
MaybeText GetActionNameEx(int actionId);

}  // namespace kx::action_name
