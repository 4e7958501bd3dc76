#pragma once

#include <array>
#include <cstdint>

#include "battle/core/round/full_heal_info.hpp"
#include "battle/playseq/vis_command.hpp"
#include "port/cpp_class.hpp"

namespace kx {

class brsCAction;
class brsCActionResult;
class brsCTargetInfo;

/// The tally of one turn's results, in three groups: first calls (`tgt_`), follow-up calls of a repeated action
/// (`add_`) and counters (`ctr_`). Each group counts its results with and without a damage result, and keeps the
/// first result of each subgroup with its unit and scene keys and whether all the subgroup shares them.
struct ActionResultTally {
    uint8_t tgt_grp_num{}, tgt_grp_actnum{}, team_tech_num{};
    uint8_t act_cnt_max{};  // the largest call count among the results
    uint8_t total_num{};
    // The first calls: all results, those with a damage result (of them, above 0) and those without (of them,
    // effective).
    uint8_t tgt_num{}, tgt_dmg_num{}, tgt_dmg_v_num{}, tgt_ndmg_num{}, tgt_ndmg_v_num{};
    brsCTargetInfo *tgt_top{}, *tgt_dmg_top{}, *tgt_dmg_v_top{}, *tgt_ndmg_top{}, *tgt_ndmg_v_top{};
    uint16_t tgt_top_uid{}, tgt_dmg_top_uid{}, tgt_dmg_v_top_uid{}, tgt_ndmg_top_uid{}, tgt_ndmg_v_top_uid{};
    uint16_t tgt_top_sid{}, tgt_dmg_top_sid{}, tgt_dmg_v_top_sid{}, tgt_ndmg_top_sid{}, tgt_ndmg_v_top_sid{};
    bool tgt_is_same_unit{}, tgt_dmg_is_same_unit{}, tgt_dmg_v_is_same_unit{}, tgt_ndmg_is_same_unit{},
        tgt_ndmg_v_is_same_unit{};
    bool tgt_is_alone{}, tgt_dmg_is_alone{}, tgt_dmg_v_is_alone{}, tgt_ndmg_is_alone{}, tgt_ndmg_v_is_alone{};
    // The follow-up calls: all results, those with a damage result (of them, above 0) and those without (of them,
    // effective).
    uint8_t add_num{}, add_dmg_num{}, add_dmg_v_num{}, add_ndmg_num{}, add_ndmg_v_num{};
    brsCTargetInfo *add_top{}, *add_dmg_top{}, *add_dmg_v_top{}, *add_ndmg_top{}, *add_ndmg_v_top{};
    uint16_t add_top_uid{}, add_dmg_top_uid{}, add_dmg_v_top_uid{}, add_ndmg_top_uid{}, add_ndmg_v_top_uid{};
    uint16_t add_top_sid{}, add_dmg_top_sid{}, add_dmg_v_top_sid{}, add_ndmg_top_sid{}, add_ndmg_v_top_sid{};
    bool add_is_same_unit{}, add_dmg_is_same_unit{}, add_dmg_v_is_same_unit{}, add_ndmg_is_same_unit{},
        add_ndmg_v_is_same_unit{};
    bool add_is_alone{}, add_dmg_is_alone{}, add_dmg_v_is_alone{}, add_ndmg_is_alone{}, add_ndmg_v_is_alone{};
    // The counters: all results, those with a damage result (of them, above 0) and those without (of them, effective).
    uint8_t ctr_num{}, ctr_dmg_num{}, ctr_dmg_v_num{}, ctr_ndmg_num{}, ctr_ndmg_v_num{};
    brsCTargetInfo *ctr_top{}, *ctr_dmg_top{}, *ctr_dmg_v_top{}, *ctr_ndmg_top{}, *ctr_ndmg_v_top{};
    uint16_t ctr_top_uid{}, ctr_dmg_top_uid{}, ctr_dmg_v_top_uid{}, ctr_ndmg_top_uid{}, ctr_ndmg_v_top_uid{};
    uint16_t ctr_top_sid{}, ctr_dmg_top_sid{}, ctr_dmg_v_top_sid{}, ctr_ndmg_top_sid{}, ctr_ndmg_v_top_sid{};
    bool ctr_is_same_unit{}, ctr_dmg_is_same_unit{}, ctr_dmg_v_is_same_unit{}, ctr_ndmg_is_same_unit{},
        ctr_ndmg_v_is_same_unit{};
    bool ctr_is_alone{}, ctr_dmg_is_alone{}, ctr_dmg_v_is_alone{}, ctr_ndmg_is_alone{}, ctr_ndmg_v_is_alone{};
    uint8_t tgt_recover_num{};  // first-call damage that woke its target
    uint8_t tgt_self_num{};     // first calls on the actor itself
    bool tgt_dmg_by_hayabusa_ken{};
    uint16_t ctr_dmg_cause_item_no{};
    uint16_t ctr_metamorphose{};
    bool ctr_dmg_v_by_yaiba_yoroi{};
};

/// The working record of one call of the builder for one acting unit's turn. Every builder takes, initialises and
/// frees entries and records through it.
class ActionResultSum : public ActionResultTally {
public:
    static constexpr int kListSize = 128;

    ActionResultSum(VIS_COMMAND& table, brsCActionResult& results, CREATE_VIS_INFO& build, Ref<VIS_TECH_INFO> tech);
    /// Takes the bindings, the list and the actor information; the tally and the save slot start empty.
    ActionResultSum(const ActionResultSum& other);
    ActionResultSum& operator=(const ActionResultSum&) = delete;

    int msg_unique_id() const { return info.msg_unique_id; }
    void msg_unique_id(int id) { info.msg_unique_id = id; }

    void InitActionInfo(ACTION_LIST_E id, int count, int count_max, brsCTargetInfo* actor_info, int scene_id,
                        int unit_id);
    /// Ignored (with an assertion) once the list holds 128 entries.
    void AddVISObj(const Ref<VIS_COMMAND_OBJ>& obj);
    void InitializeVISObj(const Ref<VIS_COMMAND_OBJ>& obj, brsCAction* result, bool add_to_list);
    /// Raises the running entry id, then takes a slot; null without a result or when the table is full (the id stays
    /// raised).
    Ref<VIS_COMMAND_OBJ> CreateVISObj(brsCAction* result, int target_num, int selfreaction_num, bool add_to_list);
    /// Frees the entry and lowers the count, whichever entry it is: builders free the last one they made.
    void RemoveVISObj(VIS_COMMAND_OBJ* obj);
    void InitializeVISTarget(BTL_ACTION_TARGETINFO* target, brsCAction* result);
    /// The entry's next record for the result's target; null when the target is missing or the entry is full.
    Ref<BTL_ACTION_TARGETINFO> CreateVISTarget(VIS_COMMAND_OBJ* obj, brsCAction* result);
    void RemoveVISTarget(VIS_COMMAND_OBJ* obj);
    /// The entry's next self-reaction record, set up for the result's target; null when the entry is full.
    Ref<BTL_ACTION_TARGETINFO> CreateVISSelfReaction(VIS_COMMAND_OBJ* obj, brsCAction* result);
    void RemoveVISSelfReaction(VIS_COMMAND_OBJ* obj);
    /// One save slot: a second push overwrites the first.
    void push();
    void pop();

    VIS_COMMAND& viscom;
    brsCActionResult& act_rslt;
    CREATE_VIS_INFO& info;
    Ref<VIS_TECH_INFO> p_tech_info;
    /// The list keeps its entries alive for the turn, also one whose slot the table has handed out again.
    std::array<Ref<VIS_COMMAND_OBJ>, kListSize> pVisObjList{};
    int VisObjListNum = 0;
    bool sum_cnt = false;  // not used

    ACTION_LIST_E action_id{};
    ACTION_LIST_E action_id_org{};
    int action_count = 0;
    int action_count_max = 0;
    const ACTION_DATA* p_act_data = nullptr;
    brsCTargetInfo* p_ac_info = nullptr;
    int act_info_id = 0;
    int first_act_info_id = 0;
    int au_id = 0;
    BTL_CHARA_INFO* p_act_chara_info = nullptr;

    ACTION_LIST_E push_action_id{};
    int push_action_count = 0;
    int push_action_count_max = 0;
    const ACTION_DATA* p_push_act_data = nullptr;
    brsCTargetInfo* p_push_ac_info = nullptr;
    int push_act_info_id = 0;
    int push_au_id = 0;
    BTL_CHARA_INFO* p_push_act_chara_info = nullptr;
};

/// The state of one walk of a builder over the results.
struct ActionParam {
    enum class AP_ACTION_TYPE : int32_t { UNKNOWN = -1, NORMAL = 0, COUNTER = 1, REFLECT = 2 };
    enum class AP_TARGET_TYPE : int32_t { UNKNOWN = -1, NORMAL = 0, COUNTER = 1 };

    ActionParam() = default;
    ActionParam(VIS_COMMAND_OBJ* obj, BTL_ACTION_TARGETINFO* target) : pVisObj(obj), pVisTarget(target) {}
    void Initialize() { *this = ActionParam(); }

    VIS_COMMAND_OBJ* pVisObj = nullptr;
    BTL_ACTION_TARGETINFO* pVisTarget = nullptr;
    BTL_ACTION_TARGETINFO* pVisTarget_prev = nullptr;
    VIS_COMMAND_OBJ* pVisObj_Normal = nullptr;
    VIS_COMMAND_OBJ* pVisObj_Counter = nullptr;
    VIS_COMMAND_OBJ* pVisObj_Reflect = nullptr;
    AP_ACTION_TYPE CurrentActionType = AP_ACTION_TYPE::UNKNOWN;
    AP_TARGET_TYPE CurrentTargetType = AP_TARGET_TYPE::UNKNOWN;
    bool IsSpellmirrorReflect = false;  // a spell-reflecting barrier sent the action back in this walk
};

}  // namespace kx
