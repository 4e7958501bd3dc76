#pragma once

#include <array>
#include <cstdint>

#include "battle/ai/action_def.hpp"
#include "battle/core/battle_def.hpp"
#include "save/party_def.hpp"  // PLAYER_AI_TYPE, the tactics that the party record keeps

namespace kx {

struct BTL_CHARA_INFO;
struct BTL_MONSTER_PARAM;

/// How a monster answers the party's threat in this round.
enum class THREATEN : int32_t { NONE, RUNAWAY, SURPRISED, ATTACK, NOREACTION };

/// Why a combatant's turn ends without its action.
enum class BTL_END_STAT : int32_t {
    NONE,
    RUNAWAY_NG,
    RECOVERY,
    IRONHIDE,
    PARALYSIS,
    SLEEP,
    DEAD,
    ODORI,
    KOROBI,
    SUKUMI,
    UTTORI,
    UTTORI2,
    MITORE,
    MIBURUI,
    WARAI,
    QUESSAR,
    NOROI,
    KUBIWA,
    IBARA,
    TOMADOI,
    PARALYSIS_RECOVER,
    SLEEP_RECOVER,
    CONFUSE_RECOVER,
    NOREACTION,
    ODOROKI,
    ODOROKI2,
    KOROBI2,
    KOORITSUKI,
    STANDBY,
};

/// A combatant's battle AI record: the actions planned for the round, its statuses and how its turn ends.
///
/// A new record is all zero, like the one that `Init` leaves. The record and the tables and combatants that its
/// pointers reach all live for the whole game, so they are plain pointers; a copy shares them.
struct BTL_AI_PARAM {
    static constexpr int ACTION_COUNT_MAX = 3;
    static constexpr int SUBSTATUS_KINDS = ACTION_SUBSTATUSTYPE_E::COUNT_C;

    /// -1 while not chosen, 0 for no action.
    int32_t action_id = 0;
    /// Slot 0 to 5 of the monster's action list; 3 for an action forced by a debug setting; -1 for a confused party
    /// member's forced action.
    int32_t action_no = 0;
    TARGET_DIR direction = TARGET_DIR::NONE;
    TARGET_RANGE range = TARGET_RANGE::NONE;
    GROUP_ID target_group_id = GROUP_ID::HEROES;
    /// -1 for the whole group or side.
    int32_t target_group_list_id = 0;
    // The actions planned for this round, by action number.
    std::array<int32_t, ACTION_COUNT_MAX> act_action_id{};
    std::array<int32_t, ACTION_COUNT_MAX> act_action_no{};
    std::array<TARGET_DIR, ACTION_COUNT_MAX> act_direction{};
    std::array<TARGET_RANGE, ACTION_COUNT_MAX> act_range{};
    std::array<GROUP_ID, ACTION_COUNT_MAX> act_target_group_id{};
    std::array<int32_t, ACTION_COUNT_MAX> act_target_group_list_id{};
    int32_t action_count = 0;
    /// 0 to 3; 0 is a combatant that does not act.
    int32_t action_count_max = 0;
    bool action_deny_metamorphose = false;
    int32_t damage_sp = 0;
    THREATEN threaten = THREATEN::NONE;
    /// Bit n is status n.
    int64_t status_flag = 0;
    /// By sub-status kind; entry 0 stays 0.
    std::array<ACTION_SUBSTATUS_E, SUBSTATUS_KINDS> substatus{};
    int64_t br_status_flag = 0;
    std::array<ACTION_SUBSTATUS_E, SUBSTATUS_KINDS> br_substatus{};
    /// Per status: minus the turns it was given while on, counted up by the recovery checks; 0 while off.
    std::array<int32_t, ACTION_STATUS_E::COUNT_C> status_timer{};
    /// Per status: the action that put it on, 0 while off.
    std::array<int32_t, ACTION_STATUS_E::COUNT_C> cause_stat_chg{};
    /// Per status: the combatant that put it on, null while off.
    std::array<BTL_CHARA_INFO*, ACTION_STATUS_E::COUNT_C> stat_chg_by{};
    bool reserved_action = false;
    bool while_round_action = false;
    int32_t while_round_action_status = 0;
    bool is_confused_action = false;
    PLAYER_AI_TYPE playerAIType = PLAYER_AI_TYPE::GANGAN;
    uint32_t roundFlags = 0;
    uint32_t battleFlags = 0;
    GROUP_ID aim_group_id = GROUP_ID::HEROES;
    int32_t aim_group_list_id = 0;
    /// Null for the party.
    const BTL_MONSTER_PARAM* p_monster_data = nullptr;
    const ACTION_DATA* p_action_data = nullptr;
    const ACTION_DAMAGE* p_damage_data = nullptr;
    BTL_END_STAT end_status = BTL_END_STAT::NONE;
    BTL_CHARA_INFO* end_status_supplier = nullptr;
    bool is_dropped_item = false;
    bool is_stole_item = false;

    void Init() { *this = {}; }
    void Copy(const BTL_AI_PARAM& src) { *this = src; }
    /// Keeps the chosen action, its targets included, as planned action `entry` (0 to 2).
    void SetPlanned(int entry) {
        act_action_id[entry] = action_id;
        act_action_no[entry] = action_no;
        act_direction[entry] = direction;
        act_range[entry] = range;
        act_target_group_id[entry] = target_group_id;
        act_target_group_list_id[entry] = target_group_list_id;
    }
    /// Makes planned action `entry` (0 to 2) the chosen one.
    void TakePlanned(int entry) {
        action_id = act_action_id[entry];
        action_no = act_action_no[entry];
        direction = act_direction[entry];
        range = act_range[entry];
        target_group_id = act_target_group_id[entry];
        target_group_list_id = act_target_group_list_id[entry];
    }
};

}  // namespace kx
