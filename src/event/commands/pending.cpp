/*
 * Answers for the map object commands with an empty CommandRows, after evaluating KX_PENDING().
 */
#include "event/commands/command_set.hpp"

namespace kx::ScriptExtFunctionCode {

CommandRows MapObjectCommands() { return KX_PENDING(), CommandRows(); }

}  // namespace kx::ScriptExtFunctionCode
