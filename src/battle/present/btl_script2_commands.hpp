#pragma once

// What the battle script commands share: their context, the current visual command and the combatants it names.

#include <span>
#include <vector>

#include "battle/present/btl_script2.hpp"
#include "battle/present/btl_script2_def.hpp"
#include "script/script_call.hpp"

namespace kx {
struct BTL_CHARA_INFO;
}

namespace kx::btl_script2::commands {

/// The camera step's context; null when a command runs outside it (in the battle script), where the commands that
/// need it fail.
const CBtlScriptInfo* Context();
/// The battle's current visual command; null for none.
VIS_COMMAND_OBJ* Current();
/// The scene id of the visual command's first target record; -1 without one.
int FirstTarget(const VIS_COMMAND_OBJ& command);
/// The camera runner's target list.
std::span<const int32_t> TargetList();
/// The actor followed by the other actors of its team technique.
std::vector<int32_t> ActorsOf(const VIS_COMMAND_OBJ& command);
/// The combatant with that scene id; null for none.
BTL_CHARA_INFO* Combatant(int scene_id);
/// A frame count of game frames at the running rate.
int Frames(int game_frames);

std::vector<FUNCCONVTABLE> CameraRows();
std::vector<FUNCCONVTABLE> QueryRows();

}  // namespace kx::btl_script2::commands
