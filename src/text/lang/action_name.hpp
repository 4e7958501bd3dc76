#pragma once

#include "port/byte_ptr.hpp"
#include "text/text_ops.hpp"

namespace kx::action_name {

/// The name of a spell or ability, from the word table.
MaybeText GetActionNameEx(int actionId);
/// Reads the language's "skill_info.txt" from the current folder through the read buffer.
void LoadActionNameEx(FileBytePtr buffer);

}  // namespace kx::action_name
