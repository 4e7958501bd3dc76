#pragma once

namespace kx {

class VIS_COMMAND;
class brsCActionResult;
struct CREATE_VIS_INFO;
struct VIS_TECH_INFO;
struct VIS_COMMAND_OBJ;
struct BTL_ACTION_TARGETINFO;
class brsCAction;
class ActionResultSum;

/// Turns the results of actions into the round's visual commands.
namespace btl_viscom {

/// The commands of one action's results; `tech` is the team technique the action belongs to, or null.
void CreateVisCommand(VIS_COMMAND& table, brsCActionResult& result, CREATE_VIS_INFO& info, VIS_TECH_INFO* tech);

/// Sets the entry up for the tally's actor and action; nothing without an entry, a result or the actor's information.
void InitializeVISObj(VIS_COMMAND_OBJ* obj, ActionResultSum& sum, brsCAction* result);
/// Sets the record up for the result's target, with the range flags of the result's group in the tally.
void InitializeVISTarget(BTL_ACTION_TARGETINFO* target, ActionResultSum& sum, brsCAction* result);
/// A line of the battle debug log; it changes nothing.
void FuncCallLog(const char* text);

}  // namespace btl_viscom

}  // namespace kx
