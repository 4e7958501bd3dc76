#pragma once

#include <cstdint>

#include "battle/ai/action_def.hpp"
#include "battle/core/battle_def.hpp"
#include "port/debug.hpp"
#include "save/party_def.hpp"

namespace kx {

class bcalcRand;
class brsCAction;
class CPlayerAIParam;
struct BTL_CHARA_INFO;
struct CPlayerAIAction;

namespace user_param {
struct KX_AI_PARAM;
}

/// The action classes that a flow node of the party AI may offer (the `ID` of an action-select record).
namespace kx_playerai_act {
enum KX_PLAYERAI_ACT : int32_t {
    NONE = 0,
    ATTACK,
    ATTACK_MP0,
    ATTACK_MPUSE,
    HEAL,
    HEAL_MP0,
    REVIVE,
    REVIVE_MP0,
    CURE,
    CURE_MP0,
    ATTACK_DEATH,
    CONFUSE,
    SLEEP,
    SKIP_TURN,
    HUSH,
    MIRAGE,
    TREMBLE,
    DEF_DOWN,
    AGI_DOWN,
    TENSION_SAGE,
    DIVINE_SPELL,
    DEF_UP,
    AGI_UP,
    TAME,
    EMPOWER,
    BREATHWARD,
    MAGIC_BARRIER,
    ICE_SHIELD,
    FIRE_SHIELD,
    GUARD,
    SPELLMIRROR,
    SIPHON,
    MPGIFT,
    MARTYR,
    ALL,
    MAX = 36,
};
}  // namespace kx_playerai_act
using kx_playerai_act::KX_PLAYERAI_ACT;

/// What the party AI and the battle menu ask about the party and the acting list: the AI's random source and memory,
/// searches of the side order, counts, whether a combatant can use an action of a kind, the actions a flow node
/// offers, target re-choosers and the check of a repeated command.
///
/// The acting list is walked in side order (`nextQueue`), starting after the node given; a search answers the first
/// node that matches, or null at the list's end or given no node.
namespace kx_player_ai {

/// The party AI's own random source, seeded 0 when first used; each decision seeds it again.
bcalcRand& s_AIRnd();
/// The party AI's memory of the battle.
CPlayerAIParam& PlayerAIParam();

/// The decision's trace, written only while the battle-AI log switch is on (it never is).
template <class... Args>
void AI_PRINTF(const Args&... args) {
    if (DebugDefs::BATTLE_AI_LOG_OUT) Debug::Log(args...);
}

ACTION_CHAR_LIST* SearchCharaGroup(ACTION_CHAR_LIST* node, GROUP_ID group);
ACTION_CHAR_LIST* SearchCharaListID(ACTION_CHAR_LIST* node, GROUP_ID group, int slot);
ACTION_CHAR_LIST* SearchPlayerCharacter(ACTION_CHAR_LIST* node);
/// The next heroes'-group node whose combatant has HP above 0; the walk also stops at a node without a combatant.
ACTION_CHAR_LIST* SearchAlivePlayerCharacter(ACTION_CHAR_LIST* node);
/// The next monster-group node whose combatant has HP of at least 1.
ACTION_CHAR_LIST* SearchEnemyCharacter(ACTION_CHAR_LIST* node);
/// The next node of a higher group than the given node's; with `alive_only` its HP must be at least 1.
ACTION_CHAR_LIST* SearchNextGroup(ACTION_CHAR_LIST* node, bool alive_only);
ACTION_CHAR_LIST* SearchSameGroup(ACTION_CHAR_LIST* node);
ACTION_CHAR_LIST* SearchActionCharList(ACTION_CHAR_LIST* node, const BTL_CHARA_INFO* chara);

/// Party members not on standby, vanished ones included: the living ones, and all of them.
int GetAlivePartyCharaNum();
int GetPartyCharaNum();

/// Whether the effect is one of the bad statuses (or the action has a sub-effect), and whether it is one of those
/// that may be cast again on a target that already carries it.
bool ACTION_BAD_STATUS(const ACTION_DATA* action);
bool ACTION_BAD_STATUS_ADDITIONAL(const ACTION_DATA* action);

// Whether a combatant can use now some action of a kind. A monster is tried on the six actions of its record, a party
// member on its AI action table, which it must be given (null: false); only identifiers 1 to 700 with a record count,
// and with `ai_only` a party member's action also needs the tactics flag `MISC_AI`.

/// One action: the combatant has its MP, a spell is not hushed, a dance not blocked.
bool _CheckCanAction(const BTL_CHARA_INFO* chara, const ACTION_DATA* action);
bool CanUseFlagAction(const BTL_CHARA_INFO* chara, uint32_t effect_flags, const user_param::KX_AI_PARAM* table,
                      bool ai_only);
bool CanUseTypeAction(const BTL_CHARA_INFO* chara, ACTION_EFFECT_E effect, const user_param::KX_AI_PARAM* table,
                      bool ai_only);
bool CanUseAction(const BTL_CHARA_INFO* chara, int action_id, const user_param::KX_AI_PARAM* table, bool ai_only);
bool CanUseHeal(const BTL_CHARA_INFO* chara, const user_param::KX_AI_PARAM* table, bool ai_only);
bool CanUseRevive(const BTL_CHARA_INFO* chara, const user_param::KX_AI_PARAM* table, bool ai_only);
/// Never: no tactic looks for a cure this way.
bool CanUseStateCure(const BTL_CHARA_INFO* chara, const user_param::KX_AI_PARAM* table, bool ai_only);

/// Kept for its callers; does nothing.
void CheckEnemyAction(const BTL_CHARA_INFO* chara);
/// A blow, MP drain or death on a party member that costs it at least a tenth of its HP (or has no damage part).
bool IsBadForPlayer(const brsCAction& result);

/// Fills `out` with the entries of `in` that the action-select record offers to the actor under the tactic.
void ListAction(const BTL_CHARA_INFO* actor, user_param::KX_AI_PARAM& out, const user_param::KX_AI_PARAM& in,
                const CPlayerAIAction& select, PLAYER_AI_TYPE tactic);

/// Another target in place of a gone one: the combatant at (group, slot) while it can be aimed at, else the group's
/// lowest slot, else the lowest monster group's lowest slot; null when no monster is left.
BTL_CHARA_INFO* ChooseNextOne(GROUP_ID group, int slot);
/// The group while it has a member, else the lowest monster group; -1 when none is left.
int ChooseNextGroup(GROUP_ID group);

/// Whether the party member at `party_order` can repeat its last action now: 0, with the target group and slot it
/// should aim at (perhaps changed), or 1 when it cannot.
int VerifyPreTurnAction(int party_order, int& action_id, GROUP_ID& target_group, int& target_slot);

}  // namespace kx_player_ai
}  // namespace kx
