#pragma once

/// The codes of the functions of effect scripts, for `KX_COMMAND_ROW(es_extfunc, NAME, function)`.
namespace kx::es_extfunc {

enum Code : int {
#define KX_COMMAND(code, name) name = code,
#include "script/commands/effect.def"
#undef KX_COMMAND
};

}  // namespace kx::es_extfunc
