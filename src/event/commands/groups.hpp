/*
 * Declares one function for each group, returning a view of that group's command table, and
 * gathers the functions in kGroups so that a single loop can reach every table. A new group needs
 * both a declaration and an entry in kGroups; with the declaration alone, such a loop passes its
 * commands by.
 */
#pragma once

#include <span>

#include "script/script_function.hpp"

// The groups of event commands. Each is the file of its name here, and lists its own commands.
namespace kx::ScriptExtFunctionCode {

using CommandRows = std::span<const FUNCCONVTABLE>;

CommandRows BootCommands();
CommandRows FlowCommands();
CommandRows PadCommands();
CommandRows FileReadCommands();
CommandRows CameraSequenceCommands();
CommandRows ObjectSequenceCommands();
CommandRows MessageCommands();
CommandRows MessageWindowCommands();
CommandRows LipSyncCommands();
CommandRows TalkCommands();
CommandRows VillagerCommands();
CommandRows CharacterCommands();
CommandRows MotionCommands();
CommandRows CharacterDisplayCommands();
CommandRows EquipmentCommands();
CommandRows SoundEffectCommands();
CommandRows MusicCommands();
CommandRows EventCameraCommands();
CommandRows FieldCameraCommands();
CommandRows ObjectHandleCommands();
CommandRows SpriteCommands();
CommandRows PictureCommands();
CommandRows MathCommands();
CommandRows ConsoleCommands();
CommandRows ScreenCommands();
CommandRows FieldLoadingCommands();
CommandRows MapStateCommands();
CommandRows SaveCommands();
CommandRows MapObjectCommands();
CommandRows PartyCommands();

// Holds the functions and not their tables, so it can be a constant here although the tables are
// defined in other source files. A table is reached only when its function is called. Being
// inline, the array is one object shared by all files that include this header.
inline constexpr CommandRows (*kGroups[])() = {
    BootCommands,           FlowCommands,      PadCommands,           FileReadCommands,         CameraSequenceCommands,
    ObjectSequenceCommands, MessageCommands,   MessageWindowCommands, LipSyncCommands,          TalkCommands,
    VillagerCommands,       CharacterCommands, MotionCommands,        CharacterDisplayCommands, EquipmentCommands,
    SoundEffectCommands,    MusicCommands,     EventCameraCommands,   FieldCameraCommands,      ObjectHandleCommands,
    SpriteCommands,         PictureCommands,   MathCommands,          ConsoleCommands,          ScreenCommands,
    FieldLoadingCommands,   MapStateCommands,  SaveCommands,          MapObjectCommands,        PartyCommands,
};

}  // namespace kx::ScriptExtFunctionCode
