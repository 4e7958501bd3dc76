#pragma once

#include "battle/playseq/vis_command.hpp"

namespace kx {

class VIS_COMMAND;
class brsCActionResult;
struct CREATE_VIS_INFO;
struct VIS_TECH_INFO;
struct VIS_COMMAND_OBJ;
struct BTL_ACTION_TARGETINFO;
class brsCAction;
class ActionResultSum;
struct ActionParam;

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

// The result writers: each copies one kind of result into the record `ap.pVisTarget` of the entry `ap.pVisObj`, with
// the reaction shown, the points, the message choices and the entry's success count, and does nothing for a result
// of another kind.
void SetVisAction_Damage(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
void SetVisAction_Heal(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
void SetVisAction_MPDamage(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
void SetVisAction_MPHeal(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
void SetVisAction_Death(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
void SetVisAction_Failed(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
void SetVisAction_Revival(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
/// Needs only the entry.
void SetVisAction_NoAction(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
/// Needs only the entry.
void SetVisAction_NG(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
void SetVisAction_Escape(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
/// The called combatants fill the entry's records from the first, as many as it holds.
void SetVisAction_CallFamily(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
void SetVisAction_CallFriend(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
/// A failed change frees the entry and clears `ap.pVisObj`; the combatants merged in follow as vanishing targets, as
/// many as the entry holds.
void SetVisAction_Metamorphose(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
void SetVisAction_ParameterChange(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
/// Needs only the record.
void SetVisAction_Steal(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
/// By the build state's reserved result; a skill seed that worked gives its remaining skill points.
void SetVisAction_ETC(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
/// Whether the party member in the scene slot shows the full super high tension presentation: the first time only,
/// or always in an event battle. Records that it has.
bool _check_is_super_high_tension_visualsp(int scene_id);
/// A target that could act sidesteps the breath and throwing actions it was not hurt by; a curse it shrugged off
/// shows as warded.
void SetMissAvoidMotion(BTL_ACTION_TARGETINFO* target, brsCAction* result);
/// The tension-up presentation for the combatant; 0 without one.
ACTION_LIST_E GetActionIDForTensionUp(const BTL_CHARA_INFO* chara, int tame_after, int tame_before);

}  // namespace btl_viscom

}  // namespace kx
