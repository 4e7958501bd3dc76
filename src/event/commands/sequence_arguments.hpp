#pragma once

#include <tuple>
#include <type_traits>

#include "script/script_call.hpp"

namespace kx::ScriptExtFunctionCode {

/// The next arguments of the call, one for each parameter of a sequence player's writer.
template <class Player, class... Parameters>
auto ReadArgumentsOf(void (Player::*)(Parameters...), [[maybe_unused]] ScriptCall& call) {
    return std::tuple<Parameters...>{call.Read<Parameters>()...};  // braces are evaluated in order
}

}  // namespace kx::ScriptExtFunctionCode
