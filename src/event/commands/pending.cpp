#include "event/commands/command_set.hpp"

namespace kx::ScriptExtFunctionCode {

bool _LOAD_CHARA_sub(const ScriptCall&, int, std::string_view, int, const FileBytePtr&) { return KX_PENDING(), false; }

CommandRows CharacterCommands() { return KX_PENDING(), CommandRows(); }

CommandRows MotionCommands() { return KX_PENDING(), CommandRows(); }

CommandRows CharacterDisplayCommands() { return KX_PENDING(), CommandRows(); }

CommandRows EquipmentCommands() { return KX_PENDING(), CommandRows(); }

CommandRows MapObjectCommands() { return KX_PENDING(), CommandRows(); }

}  // namespace kx::ScriptExtFunctionCode
