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
struct ACTION_DATA;

/// Turns the results of actions into the round's visual commands.
namespace btl_viscom {

/// The entries of one resolved turn: tallies the results, builds them with the ordinary builder or the action's own,
/// queues every entry's narration under its id, then tidies the entries and removes the message-only ones. `tech` is
/// the team technique the turn belongs to, or null; every entry made keeps it.
void CreateVisCommand(VIS_COMMAND& table, brsCActionResult& result, CREATE_VIS_INFO& info, Ref<VIS_TECH_INFO> tech);
/// The ordinary builder: one entry for the action, with a separate counter entry when `separate_selfreaction`, a
/// reflect entry for a reflected spell, and the spill-over onto combatants standing aside.
void CreateVisCommand_Standard(ActionResultSum& sum, bool separate_selfreaction);
/// Writes the result into `ap.pVisTarget` (or the entry alone) with every writer in turn, then the target's base
/// motion after the action.
void SetVisAction_All(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
/// Queues the entry's narration; false without an entry, an action record or an actor.
bool CreateVisObjMessage(const Ref<VIS_COMMAND_OBJ>& obj, CREATE_VIS_INFO& info);
/// The turn's closing notices (a dropped or a broken item), queued after the entry; false without an entry.
bool CreateVisObjMessage_for_AfterAction(const Ref<VIS_COMMAND_OBJ>& obj, CREATE_VIS_INFO& info);
/// True without a record or for an action that deals no damage.
bool _check_is_dmg_action(const ACTION_DATA* data);
/// A dump of the tally and the results through the battle debug log, which writes nothing.
void PrintResultInfoForDebug(ActionResultSum& sum, brsCActionResult& result);

// The special builders. Each first tries the two short-cuts: a turn whose first result is a no-action or an NG
// result becomes one entry without targets, and nothing more is built.
bool CreateVisCommand_NoActionResult(ActionResultSum& sum);
bool CreateVisCommand_NGResult(ActionResultSum& sum);
void CreateVisCommand_SELFBLAST(ActionResultSum& sum, bool show_jibaku);
void CreateVisCommand_MARTYR(ActionResultSum& sum);
void CreateVisCommand_ITETSUKU_HADOU(ActionResultSum& sum);
void CreateVisCommand_SIPHON(ActionResultSum& sum);
void CreateVisCommand_MPGIFT(ActionResultSum& sum);
void CreateVisCommand_BANISH(ActionResultSum& sum);
void CreateVisCommand_CHANGE_RINRIN_LV5(ActionResultSum& sum);
void CreateVisCommand_TENSHI_CHEESE(ActionResultSum& sum);
void CreateVisCommand_KAIONPA(ActionResultSum& sum);
void CreateVisCommand_LOVE_STORY(ActionResultSum& sum);
void CreateVisCommand_FELMAR_SUZU(ActionResultSum& sum);
void CreateVisCommand_OnlyEffectiveAction(ActionResultSum& sum);

// Tension: the action, then member by member the members that reached high or super high tension or lost it.
void CreateVisCommand_TensionUp(ActionResultSum& sum);
void CreateVisCommand_MoeruStory(ActionResultSum& sum);
void CreateVisCommand_TensionDown(ActionResultSum& sum);
void CreateVisCommand_TensionUpContinue(ActionResultSum& sum);

// The monster team: its call, its return and its techniques.
void CreateVisCommand_CALL_TEAM(ActionResultSum& sum);
void CreateVisCommand_TEAM_BACK(ActionResultSum& sum);
void CreateVisCommand_TEAM_MENDALL(ActionResultSum& sum);
void CreateVisCommand_TEAM_RELIFEALL(ActionResultSum& sum);
void CreateVisCommand_TEAM_MASTERZONE(ActionResultSum& sum);
void CreateVisCommand_TEAM_RADICAL_STOME(ActionResultSum& sum);
void CreateVisCommand_TEAM_KURAYAMI_SONG(ActionResultSum& sum);
void CreateVisCommand_TEAM_NAGU_SOFTENALL(ActionResultSum& sum);
void CreateVisCommand_TEAM_NAGU_GOLD(ActionResultSum& sum);
void CreateVisCommand_TEAM_MIND_BREAK(ActionResultSum& sum);
void CreateVisCommand_TEAM_TRIPLE_SWORD(ActionResultSum& sum);
void CreateVisCommand_TEAM_REPPPU_JUJINZAN(ActionResultSum& sum);
void CreateVisCommand_TEAM_RIDERS_CARNIVAL(ActionResultSum& sum);
void CreateVisCommand_TEAM_MACHINE_RUSH_2(ActionResultSum& sum);
void CreateVisCommand_TEAM_JET_KILLER_ATTACK(ActionResultSum& sum);
void CreateVisCommand_TEAM_SURA_STRIKE_2(ActionResultSum& sum);
/// The hits of every member gathered in one entry, then the final blow in an entry of its own shown as
/// `exActionId`. `action_num` is the hits per member; 0 takes the tally's.
void CreateVisCommand_ReserveDamage_AddDamege(ActionResultSum& sum, ACTION_LIST_E exActionId, int action_num);
void CreateVisCommand_ReserveDamage(ActionResultSum& sum);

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
/// A tension change. A change that cannot show (the battle is decided, the target is down, gone or standing aside)
/// and one that the action shows in an entry of its own give the record back and clear `ap.pVisTarget`.
void SetVisAction_Tame(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
/// A status set or removed.
void SetVisAction_StatusChange(ActionResultSum& sum, ActionParam& ap, brsCAction* result);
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
