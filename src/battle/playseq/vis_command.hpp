#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "port/cpp_class.hpp"
#include "port/types.hpp"

namespace kx {

// Defined with the action table, the battle AI record, the combatant record, the result records and the field's
// data definitions; the records here only hold them.
namespace action_list {
enum ACTION_LIST_E : int32_t;
}
using action_list::ACTION_LIST_E;
namespace action_effect {
enum ACTION_EFFECT_E : int32_t;
}
using action_effect::ACTION_EFFECT_E;
namespace action_subeffect {
enum ACTION_SUBEFFECT_E : int32_t;
}
using action_subeffect::ACTION_SUBEFFECT_E;
namespace action_substatus {
enum ACTION_SUBSTATUS_E : int32_t;
}
using action_substatus::ACTION_SUBSTATUS_E;
enum class THREATEN : int32_t;
enum class BTL_END_STAT : int32_t;
enum class BTL_CHECK_ACTSTS : int32_t;
enum class TENSION_LEVEL : int32_t;
namespace kx_dat_def {
enum class RESERVED_RESULT_E : int32_t;
}

struct ACTION_DATA;
struct BTL_CHARA_INFO;
class BTL_ORDER_INFO;
struct VIS_TECH_INFO;
class brsCAction;
class mgCMemory;
using mgCStack = mgCMemory;

/// How a target (or the actor itself) reacts on screen. The forms with a 2 are those of a record that was one of
/// several targets (`is_wide_range` without `is_alone`).
enum class BTL_DMG_REACT : int16_t {
    NO_REACT = 0,
    NODMG = 1,
    NODMG2 = 2,
    NODMG_SHIELD = 3,
    NODMG2_SHIELD = 4,
    NODMG_SHIELD_NON = 5,
    NODMG2_SHIELD_NON = 6,
    DMG = 7,
    DMG2 = 8,
    DEAD = 9,
    DEAD2 = 10,
    FAINT = 11,
    FAINT2 = 12,
    GUARD = 13,
    GUARD_NON = 14,
    STATUS_CHNG = 15,
    HEAL = 16,
    HEAL_FAIL = 17,
    HUKKATSU = 18,  // revived
    IRONHIDE = 19,
    ESCAPE = 20,
    DEAD_ALREADY = 21,
    ACCUMLATE = 22,  // tension gained
    HUKKATSU_FAIL = 23,
    SPELLMIRROR = 24,  // reflected
    CALL = 25,
    METAMORPHOSE = 26,
    EXTINCT = 27,
    PARAMETER_CHG = 28,
    BANISH_SUCCESS = 29,
    BANISH_FAILURE = 30,
    MP_DAMAGE = 31,
    ABOUT_SUCCESS = 32,
    ABOUT_FAILURE = 33,
    MP_HEAL = 34,
    NOROI_GUARD = 35,
    TENSION_SAGE = 36,  // tension lowered
    STEAL_GOLD = 37,
    STEAL_ITEM = 38,
    NUM = 39,
};

/// The tension change shown for a target.
enum class TAME_CHG_STATUS : int32_t { NONE = 0, UP = 1, UP_SUPER = 2, DOWN = 3, DOWN_SUPER = 4 };

/// A combatant's state at the moment a record was written; kept only while `VIS_COMMAND::debug_mode` is on.
struct BTLDBG_DATAINFO : CppClass {
    static constexpr int kStatusTimers = 39;

    int32_t hp = 0;
    int32_t mp = 0;
    int64_t status = 0;
    std::array<int32_t, kStatusTimers> status_timer{};
};

/// How one target of an entry is narrated. Filled by the result writers, read by the action message builders.
struct TARGET_MSG_INFO : CppClass {
    ACTION_EFFECT_E default_effect{};  // the effect whose text narrates the target
    ACTION_SUBEFFECT_E default_sub_effect{};
    ACTION_LIST_E action_id_target{};
    bool is_jibaku = false;  // the actor blew itself up
    bool is_use_only_default_effect = false;
    bool is_use_action_id_target = false;
    bool is_success = false;  // the effect took hold
    bool is_state_already = false;
    bool is_state_overwrite = false;
    bool could_action = false;  // the target can still act
    bool is_effect_zero = false;
    bool is_mikawashi = false;  // the target dodged
    bool is_tame_reset = false;
    /// The result that this target's narration tells; null for none.
    Ref<brsCAction> result;
    bool hide_msg = false;
    bool show_blank_msg = false;
    bool hide_standard_msg = false;
    bool hide_extended_msg = false;
    bool hide_dead_msg = false;
    bool is_no_msg = false;
};

/// One target of an entry, or one reaction of the actor to its own action.
struct BTL_ACTION_TARGETINFO : CppClass {
    int32_t target_unit_id = -1;
    /// 1-based place of the record in its entry; the target's messages carry it. -1 until handed out.
    int32_t sub_unique_id = -1;
    int16_t target_scene_id = -1;
    BTL_DMG_REACT reaction = BTL_DMG_REACT::NO_REACT;
    /// The target's points (hit points, or magic points for magic-point effects) after the action.
    int32_t result_point = 0;
    /// The change shown: damage, healing, tension, stolen gold and the like.
    int32_t add_point = 0;
    std::array<int32_t, 1> sub_point{};
    int32_t metamorphose_unit_id = -1;
    bool kaishin_flag = false;  // a critical hit
    bool nondmg_flag = false;
    /// The target's base motion type after the action.
    int8_t react_mot = 0;
    bool is_wide_range = false;  // the action had several targets
    bool is_same_unit = false;   // all of one unit
    bool is_alone = false;       // it had one target
    bool is_effective = false;   // it changed at least one target
    bool is_eff_wide_range = false;
    bool is_eff_same_unit = false;
    bool is_eff_alone = false;
    int32_t hp = 0;
    int32_t hp_max = 0;
    int64_t react_status_before = 0;
    /// 0 no status change shown, 1 a status set, 2 already set (or not removable), 3 a status removed.
    int32_t react_status = 0;
    int64_t add_status = 0;
    int64_t status_on = 0;
    int64_t status_off = 0;
    int64_t result_status = 0;
    std::array<ACTION_SUBSTATUS_E, 2> substatus{};
    int32_t tame_level = 0;
    TENSION_LEVEL tension_level{};  // NONE
    TAME_CHG_STATUS tame_chg_status = TAME_CHG_STATUS::NONE;
    BTL_CHARA_INFO* p_chara_info = nullptr;
    /// The combatant that this target stood in for; null for none.
    BTL_CHARA_INFO* migawari_from = nullptr;
    /// The weapon's or armour's item whose own effect this was; 0 or below for none.
    int32_t cause_item_no = 0;
    int8_t msg_cnt = 0;
    int8_t msg_cnt_n = 0;
    int8_t msg_cnt_be = 0;
    int8_t msg_cnt_e = 0;
    int8_t msg_cnt_ae = 0;
    int8_t msg_special_id = 0;
    Ref<TARGET_MSG_INFO> msg_info = MakeRef<TARGET_MSG_INFO>();
    Ref<BTLDBG_DATAINFO> debug;

    int GetChngPoint() const { return add_point; }
    int GetAddPoint() const { return sub_point[0]; }
    int GetTotalChngPoint() const { return add_point + sub_point[0]; }
};

/// How an entry as a whole is narrated.
struct MSG_INFO_ACTION {
    int16_t action_id_msg = 0;  // narrate by this action when `is_use_action_id_msg`
    bool is_use_action_id_msg = false;
    bool is_turn_action_first_visobj = false;  // the first entry of the actor's turn
    bool is_confused_action_msg = false;       // the confusion notice comes first
    /// Above 0: the entry's messages go under this id in place of its `unique_id`.
    int32_t special_msg_unique_id = 0;

    void Clear() { *this = {}; }
};

/// One thing to be shown in a round: an action with its targets and the actor's own reactions, or a notice.
///
/// An entry whose `act_scene_id` and `unit_id` are both negative is free: the table hands its slot out again, the
/// message builders skip it and the play stops at it (the round's end marker is one).
struct VIS_COMMAND_OBJ : CppClass {
    using TargetRecords = std::vector<Ref<BTL_ACTION_TARGETINFO>>;

    /// The id under which the entry's messages are queued and waited for.
    int16_t unique_id = 0;
    int16_t act_scene_id = -1;
    int16_t unit_id = -1;
    BTL_CHARA_INFO* p_chara_info = nullptr;
    /// The action shown, which builders may replace by a presentation id of 2000 and above.
    ACTION_LIST_E action_tagid{};
    /// The action as chosen; the narration picks its texts by it.
    ACTION_LIST_E action_tagid_org{};
    int16_t action_count = 0;
    int16_t action_count_max = 0;
    const ACTION_DATA* p_action_data = nullptr;
    bool is_damage_action = false;
    bool is_counter_damage_action = false;
    THREATEN threaten{};
    BTL_END_STAT end_status{};  // why the actor could not act; NONE when it acted
    BTL_CHARA_INFO* end_status_supplier = nullptr;
    BTL_CHECK_ACTSTS action_result{};
    int16_t use_item_no = 0;  // -1 none once initialised
    /// 3: the entry tells of a status that wore off or changed at the end of the actor's turn; 0 otherwise.
    int32_t status_error_action = 0;
    int64_t status_error_info = 0;
    int64_t status_error_info_result = 0;
    std::array<ACTION_SUBSTATUS_E, 2> substatus{};
    int32_t tame_level = 0;
    int32_t target_idnum = 0;
    int32_t target_idmax = 0;
    TargetRecords target_info;
    int32_t selfreaction_num = 0;
    int32_t selfreaction_max = 0;
    TargetRecords selfreaction_info;
    /// 1 on the round-end notice that a combatant's tension ran out.
    uint16_t sub_bit = 0;
    int8_t success_cnt = 0;
    int8_t msg_special_id = 0;
    bool hide_action_msg = false;
    bool hide_damage_msg = false;
    bool is_blank_msg = false;
    bool no_visual = false;
    /// The action's spill-over onto a combatant standing aside, told without motion.
    bool is_okobore = false;
    bool need_personal_msg = false;
    bool need_total_msg = false;
    bool need_spell_sound = false;
    bool no_spell_sound = false;
    /// A message-only entry, removed before the play.
    bool delete_reserved = false;
    Ref<VIS_TECH_INFO> pVisTechInfo;
    Ref<BTLDBG_DATAINFO> debug;
    int8_t msg_cnt_t = 0;  // all messages of the entry
    int8_t msg_cnt = 0;    // those that belong to no target
    int8_t msg_cnt_n = 0;
    int8_t msg_cnt_ba = 0;
    int8_t msg_cnt_a = 0;
    int8_t msg_cnt_be = 0;
    int8_t msg_cnt_e = 0;
    int8_t msg_cnt_ae = 0;
    int8_t msg_cnt_aa = 0;
    MSG_INFO_ACTION msg_info_act;

    /// Every count, id, bit set and flag 0, no actor, no records, no technique.
    void Clear() { *this = VIS_COMMAND_OBJ(); }
    /// Takes every field of `src`; the record arrays, the actor, the action record, the technique and the debug
    /// record are then shared with it.
    void Copy(const VIS_COMMAND_OBJ& src) { *this = src; }
    /// Target records in use that show a death; 0 for an actor in scene slot 0 or below.
    int CheckDeadNum() const;
    bool IsFree() const { return act_scene_id < 0 && unit_id < 0; }
};

/// The state carried through the building of one round's entries.
struct CREATE_VIS_INFO : CppClass {
    int32_t turn_count = 0;
    /// The running entry and message id; raised before each entry is made.
    int32_t msg_unique_id = 1;
    int32_t take_item_id = -1;  // above 0: an item dropped and taken in this turn
    BTL_CHARA_INFO* take_item_actor = nullptr;
    BTL_CHARA_INFO* take_item_target = nullptr;
    int32_t take_item_target_id = -1;
    bool take_item_in_hukuro = false;  // it went to the bag
    int32_t steal_item_id = -1;
    BTL_CHARA_INFO* steal_item_actor = nullptr;
    BTL_CHARA_INFO* steal_item_target = nullptr;
    int32_t steal_item_target_id = -1;
    bool steal_item_in_hukuro = false;
    int32_t steal_gold = -1;
    BTL_CHARA_INFO* steal_gold_actor = nullptr;
    BTL_CHARA_INFO* steal_gold_target = nullptr;
    int32_t steal_gold_target_id = 0;
    int32_t break_item_id = -1;  // above 0: an item broke in this turn
    int32_t call_team_id = -1;
    bool call_team_result = false;
    bool banish_success = false;
    kx_dat_def::RESERVED_RESULT_E reserved_result{};  // UNKNOWN
};

/// The round's table of entries, filled while the round is resolved and then played in slot order.
class VIS_COMMAND {
public:
    static constexpr int _KX_BATTLE_TARGET_NUM = 20;
    static constexpr int _KX_BATTLE_SELFREACTION_NUM = 1;
    static constexpr int kSlots = 128;

    int32_t end_action_type = 0;
    /// The slot most recently handed out; -1 when the table is empty.
    int32_t end_action_tblno = 0;
    /// Non-zero: every entry handed out, and each of its target records, carries a debug record.
    int8_t debug_mode = 0;
    mgCStack* m_Stack = nullptr;  // kept; entries are not drawn from it
    /// The play cursor, 0 to 128; 128 is past the end.
    int32_t NowTableNo = 0;
    std::array<Ref<VIS_COMMAND_OBJ>, kSlots> Action;

    /// The three arguments are not used.
    void Initialize(const void* buffer = nullptr, int pos = 0, int size = 0);
    /// A fresh entry in the first free slot with records of the capacities asked for; null when all 128 slots are
    /// taken, and nothing changes.
    Ref<VIS_COMMAND_OBJ> SearchSpaceVISCOMMAND(int target_num, int selfreaction_num);
    /// Nothing when the entry or the actor is null. The order record is not used.
    void InitVISCOMMAND(VIS_COMMAND_OBJ* obj, const BTL_ORDER_INFO* order, BTL_CHARA_INFO* actor, int unique_id);
    void InitVISCOMMANDTarget(BTL_ACTION_TARGETINFO* target, BTL_CHARA_INFO* chara, int sub_unique_id);
    /// The next record, numbered and set up for the combatant; null when the entry is full or either is null.
    Ref<BTL_ACTION_TARGETINFO> GetVISCOMMANDNextTarget(VIS_COMMAND_OBJ* obj, BTL_CHARA_INFO* chara);
    /// The next self-reaction record, set up for the entry's actor; null when the entry has no room.
    Ref<BTL_ACTION_TARGETINFO> GetVISCOMMANDNextSelfReaction(VIS_COMMAND_OBJ* obj);
    void AddVISCOMMANDTarget(VIS_COMMAND_OBJ& obj, BTL_ACTION_TARGETINFO& target);
    void AddVISCOMMANDSelfReaction(VIS_COMMAND_OBJ& obj, BTL_ACTION_TARGETINFO& target);
    /// Gives the last record in use back; nothing when none is.
    void DelVISCOMMANDCurrTarget(VIS_COMMAND_OBJ& obj);
    void DelVISCOMMANDCurrSelfReaction(VIS_COMMAND_OBJ& obj);
    /// Frees the entry; its slot is handed out again.
    void DelVISCOMMAND(VIS_COMMAND_OBJ& obj);
    /// Null for a slot outside 0 to 127 or an empty one.
    Ref<VIS_COMMAND_OBJ> GetVISCOMMAND(int index) const;
    Ref<VIS_COMMAND_OBJ> GetVisCOMMAND(int index) const { return GetVISCOMMAND(index); }
    /// The entry under the cursor, which moves on; null, with the cursor at 128, past the last handed-out slot.
    Ref<VIS_COMMAND_OBJ> GetVISInfo();
    Ref<VIS_COMMAND_OBJ> GetCurrentVisCOMMAND(int offset) const;
    void Rewind() { NowTableNo = 0; }
    bool IsEndData() const { return NowTableNo >= end_action_tblno; }
    int CheckActionNum() const;
    /// Walks the table through the battle debug log, which writes nothing; leaves the cursor at 0.
    void PrintVISCommandList();
};

}  // namespace kx
