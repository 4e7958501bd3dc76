#pragma once

namespace kx {

class VIS_COMMAND;
class brsCActionResult;
struct CREATE_VIS_INFO;
struct VIS_TECH_INFO;

/// Turns the results of actions into the round's visual commands.
namespace btl_viscom {

/// The commands of one action's results; `tech` is the team technique the action belongs to, or null.
void CreateVisCommand(VIS_COMMAND& table, brsCActionResult& result, CREATE_VIS_INFO& info, VIS_TECH_INFO* tech);

}  // namespace btl_viscom

}  // namespace kx
