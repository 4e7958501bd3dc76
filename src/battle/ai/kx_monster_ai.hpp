#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "battle/ai/action_def.hpp"

namespace kx {

struct BTL_AI_PARAM;
struct BTL_CHARA_INFO;

/// How a status comes onto a combatant: by an action, by an action bounced back onto its user, or by the combatant
/// itself outside any action.
enum class STATUS_EFFECT_TYPE : int32_t { NORMAL, REFLECT, SELF };

/// What putting a status on does: it sets `on`, clears `off`, and is refused while the status word ANDed with `mask`
/// differs from `condition`.
struct SET_STATUS_FLAGS {
    int64_t on = 0;
    int64_t off = 0;
    int64_t mask = 0;
    int64_t condition = 0;
};

/// The battle AI's fixed tables and constants, the combatant values that the AI reads, and its random numbers.
namespace kx_monster_ai {

/// Entries of a monster-call request.
constexpr int CALL_UNIT_MAX = 2;
// Acting priorities: a round is ordered by an action's priority class times the shift.
constexpr uint16_t ACTION_PRIORITY_NORMAL = 50;
constexpr uint16_t ACTION_PRIORITY_SHIFT = 1000;
constexpr uint16_t ACTION_PRIORITY_LAST = 65000;

/// By status id.
const std::array<SET_STATUS_FLAGS, ACTION_STATUS_E::COUNT_C>& g_aStatusFlags();
/// Statuses 1 to 38 in id order.
const std::array<ACTION_STATUS_NAME, ACTION_STATUS_E::COUNT_C - 1>& action_status_name();
/// Sub-statuses 1 to 17 in id order, all of the skip-turn kind.
const std::array<ACTION_SUBSTATUS_NAME, ACTION_SUBSTATUS_E::COUNT_C - 1>& action_substatus_name();
/// A blank AI record, copied over a combatant's to reset it.
const BTL_AI_PARAM& zeroAIParam();
const ACTION_CHAR_LIST& _zeroActionList();

/// The `on` and `off` words of a status's row; both 0 for a number outside the statuses.
void GetStatusOnOff(int iStatus, int64_t& on, int64_t& off);

// How a status change is shown: some sub-effects look different on each hero and on the monsters.
int convert_effect(int unit_id, int effect_id, int subeffect_id);
int convert_subeffect(int unit_id, int effect_id, int subeffect_id);
int convert_substatus(int unit_id, int status_id, int substatus_id);

/// From the smaller bound to the larger, both included; the bounds themselves when they are equal, without a draw.
int AIRandI(int li, int ri);
/// From `lf` toward `rf`, which only rounding reaches; `lf` when they are equal, without a draw.
float AIRandF(float lf, float rf);

// A combatant's values. A pair's entry 0 is the value without battle changes (the maximum for HP and MP), entry 1 the
// current one; the accessors ending in Org give a party member's saved value without equipment, a monster's entry 0.
int _g_getMaxHPOrg(const BTL_CHARA_INFO* pCharInfo);
int _g_getMaxHP(const BTL_CHARA_INFO* pCharInfo);
int _g_getCurrentHP(const BTL_CHARA_INFO* pCharInfo);
/// Held between 0 and the maximum.
void _g_addHP(BTL_CHARA_INFO* pCharInfo, int addHP);
int _g_getMaxMPOrg(const BTL_CHARA_INFO* pCharInfo);
int _g_getMaxMP(const BTL_CHARA_INFO* pCharInfo);
int _g_getCurrentMP(const BTL_CHARA_INFO* pCharInfo);
/// The MP an action of that cost takes after equipment and skills.
int _g_getUseMP(const BTL_CHARA_INFO* pCharInfo, int use_mp);
bool _g_checkUseMP(const BTL_CHARA_INFO* pCharInfo, int use_mp);
int _g_getLevel(const BTL_CHARA_INFO* pCharInfo);
int _g_getStrengthOrg(const BTL_CHARA_INFO* pCharInfo);
int _g_getStrength(const BTL_CHARA_INFO* pCharInfo);
int _g_getCurrentStrength(const BTL_CHARA_INFO* pCharInfo);
int _g_getStaminaOrg(const BTL_CHARA_INFO* pCharInfo);
int _g_getStamina(const BTL_CHARA_INFO* pCharInfo);
int _g_getCurrentStamina(const BTL_CHARA_INFO* pCharInfo);
int _g_getWisdomOrg(const BTL_CHARA_INFO* pCharInfo);
int _g_getWisdom(const BTL_CHARA_INFO* pCharInfo);
int _g_getCurrentWisdom(const BTL_CHARA_INFO* pCharInfo);
int _g_getAgilityOrg(const BTL_CHARA_INFO* pCharInfo);
int _g_getAgility(const BTL_CHARA_INFO* pCharInfo);
int _g_getCurrentAgility(const BTL_CHARA_INFO* pCharInfo);
int _g_getPower(const BTL_CHARA_INFO* pCharInfo);
int _g_getCurrentPower(const BTL_CHARA_INFO* pCharInfo);
int _g_getDefence(const BTL_CHARA_INFO* pCharInfo);
int _g_getCurrentDefence(const BTL_CHARA_INFO* pCharInfo);
int64_t _g_getCurrentStatus(const BTL_CHARA_INFO* pCharInfo);
/// The combatant's sub-status of the status's kind; 0 for a status without one.
int _g_getCurrentSubstatus(const BTL_CHARA_INFO* pCharInfo, int status_id);
int _g_getTameLevel(const BTL_CHARA_INFO* pCharInfo);

}  // namespace kx_monster_ai
}  // namespace kx
