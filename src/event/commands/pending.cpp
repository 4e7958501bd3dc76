#include "event/commands/groups.hpp"

namespace kx::ScriptExtFunctionCode {

CommandRows CharacterCommands() { return KX_PENDING(), CommandRows(); }

CommandRows MotionCommands() { return KX_PENDING(), CommandRows(); }

CommandRows CharacterDisplayCommands() { return KX_PENDING(), CommandRows(); }

CommandRows EquipmentCommands() { return KX_PENDING(), CommandRows(); }

CommandRows EventCameraCommands() { return KX_PENDING(), CommandRows(); }

CommandRows FieldCameraCommands() { return KX_PENDING(), CommandRows(); }

CommandRows FieldLoadingCommands() { return KX_PENDING(), CommandRows(); }

CommandRows MapStateCommands() { return KX_PENDING(), CommandRows(); }

CommandRows MapObjectCommands() { return KX_PENDING(), CommandRows(); }

}  // namespace kx::ScriptExtFunctionCode
