/*
 * Turns the computed results of an action into the entries that the battle's presentation plays
 * back. InitActionInfo sets the acting character and action, CreateVISObj then takes a free entry
 * from the command table and fills it, and CreateVISTarget and CreateVISSelfReaction attach the
 * characters affected. The two btl_viscom functions do the filling: the entry describes the actor,
 * and each target describes one result. Targets also read the group counts held in the sum, so
 * those must be complete before targets are made.
 */
#include "battle/playseq/action_result_sum.hpp"

#include "battle/action/result/brs_action.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_def.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/btl_viscom.hpp"
#include "port/debug.hpp"

namespace kx {

namespace {

// Where a cause item marks a magic-point heal as a counter's own effect.
constexpr int kCounterHealCauseItem = 37;
constexpr int kSubStatusTension = 19;
// Reaching or leaving this tension level is what selects the SUPER variants of the change status.
constexpr int kTensionMax = 4;

// The counts and flags of one group's damage and no-damage subgroups.
struct GroupRange {
    // The plain counts decide whether a target belongs to a wide range; the _v counts decide
    // whether it is effective.
    int dmg_num, dmg_v_num, ndmg_num, ndmg_v_num;
    bool dmg_same, ndmg_same, dmg_alone, ndmg_alone;
};

// The counter test comes first, so a counter uses the ctr set even when its call count is 1. A
// magic-point heal with the counter's cause item is treated the same way. Of the rest, call count
// 1 reads the tgt set and other counts read the add set.
GroupRange RangeOf(const ActionResultSum& s, const brsCAction& r) {
    const bool counter =
        r.GetCounterFlag() || (r.GetCauseItemNo() == kCounterHealCauseItem && r.GetMpHealResult() != nullptr);
    if (counter)
        return {s.ctr_dmg_num,          s.ctr_dmg_v_num,         s.ctr_ndmg_num,     s.ctr_ndmg_v_num,
                s.ctr_dmg_is_same_unit, s.ctr_ndmg_is_same_unit, s.ctr_dmg_is_alone, s.ctr_ndmg_is_alone};
    if (r.GetActionCallCnt() == 1)
        return {s.tgt_dmg_num,          s.tgt_dmg_v_num,         s.tgt_ndmg_num,     s.tgt_ndmg_v_num,
                s.tgt_dmg_is_same_unit, s.tgt_ndmg_is_same_unit, s.tgt_dmg_is_alone, s.tgt_ndmg_is_alone};
    return {s.add_dmg_num,          s.add_dmg_v_num,         s.add_ndmg_num,     s.add_ndmg_v_num,
            s.add_dmg_is_same_unit, s.add_ndmg_is_same_unit, s.add_dmg_is_alone, s.add_ndmg_is_alone};
}

}  // namespace

ActionResultSum::ActionResultSum(VIS_COMMAND& table, brsCActionResult& results, CREATE_VIS_INFO& build,
                                 Ref<VIS_TECH_INFO> tech)
    : viscom(table), act_rslt(results), info(build), p_tech_info(std::move(tech)) {}

// The tally base is built fresh, so a copy shares the action, the actor and the listed entries but
// starts its counts over. A new member is not carried across until it is named here.
ActionResultSum::ActionResultSum(const ActionResultSum& other)
    : ActionResultTally(),
      viscom(other.viscom),
      act_rslt(other.act_rslt),
      info(other.info),
      p_tech_info(other.p_tech_info),
      pVisObjList(other.pVisObjList),
      VisObjListNum(other.VisObjListNum),
      action_id(other.action_id),
      p_act_data(other.p_act_data),
      p_ac_info(other.p_ac_info),
      act_info_id(other.act_info_id),
      first_act_info_id(other.first_act_info_id),
      au_id(other.au_id),
      p_act_chara_info(other.p_act_chara_info) {}

void ActionResultSum::InitActionInfo(ACTION_LIST_E id, int count, int count_max, brsCTargetInfo* actor_info,
                                     int scene_id, int unit_id) {
    action_id = action_id_org = id;
    action_count = count;
    action_count_max = count_max;
    p_act_data = kx_battle::monsterAI().getActionDataPtr(static_cast<int>(id));
    p_ac_info = actor_info;
    act_info_id = first_act_info_id = scene_id;
    au_id = unit_id;
    p_act_chara_info = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id);
    // Assigning through the base resets the tally alone. The entry list belongs to the derived
    // class and survives, so entries of earlier actions stay listed.
    static_cast<ActionResultTally&>(*this) = ActionResultTally();
}

// When the list is full the entry is dropped from it, though it still exists in the command table.
void ActionResultSum::AddVISObj(const Ref<VIS_COMMAND_OBJ>& obj) {
    if (VisObjListNum >= kListSize) {
        Debug::Assert(false, "ActionResultSum: list full");
        return;
    }
    pVisObjList[static_cast<size_t>(VisObjListNum++)] = obj;
}

void ActionResultSum::InitializeVISObj(const Ref<VIS_COMMAND_OBJ>& obj, brsCAction* result, bool add_to_list) {
    if (!obj || !result) return;
    btl_viscom::InitializeVISObj(obj.get(), *this, result);
    if (add_to_list) AddVISObj(obj);
}

Ref<VIS_COMMAND_OBJ> ActionResultSum::CreateVISObj(brsCAction* result, int target_num, int selfreaction_num,
                                                   bool add_to_list) {
    if (!result) return nullptr;
    // The message id advances before the search, because filling the entry stamps the current id
    // on it. A failed search therefore still uses up a number.
    ++info.msg_unique_id;
    Ref<VIS_COMMAND_OBJ> obj = viscom.SearchSpaceVISCOMMAND(target_num, selfreaction_num);
    if (!obj) {
        Debug::Assert(false, "ActionResultSum: no free entry");
        return nullptr;
    }
    InitializeVISObj(obj, result, add_to_list);
    return obj;
}

// The list shrinks from its end without looking for the entry, so pass the one that was added
// last.
void ActionResultSum::RemoveVISObj(VIS_COMMAND_OBJ* obj) {
    if (!obj) return;
    viscom.DelVISCOMMAND(*obj);
    if (VisObjListNum > 0) --VisObjListNum;
}

void ActionResultSum::InitializeVISTarget(BTL_ACTION_TARGETINFO* target, brsCAction* result) {
    if (!target || !result) return;
    btl_viscom::InitializeVISTarget(target, *this, result);
}

Ref<BTL_ACTION_TARGETINFO> ActionResultSum::CreateVISTarget(VIS_COMMAND_OBJ* obj, brsCAction* result) {
    if (!obj || !result) return nullptr;
    // The character is looked up before a target is requested, so a result whose target is absent
    // takes up no place in the entry.
    BTL_CHARA_INFO* chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(result->GetTargetInfoID());
    if (!chara) return nullptr;
    Ref<BTL_ACTION_TARGETINFO> target = viscom.GetVISCOMMANDNextTarget(obj, chara);
    if (target) InitializeVISTarget(target.get(), result);
    return target;
}

void ActionResultSum::RemoveVISTarget(VIS_COMMAND_OBJ* obj) {
    if (obj) viscom.DelVISCOMMANDCurrTarget(*obj);
}

// Self-reactions are filled like ordinary targets but kept in their own sequence, and no character
// is needed to obtain one.
Ref<BTL_ACTION_TARGETINFO> ActionResultSum::CreateVISSelfReaction(VIS_COMMAND_OBJ* obj, brsCAction* result) {
    if (!obj || !result) return nullptr;
    Ref<BTL_ACTION_TARGETINFO> target = viscom.GetVISCOMMANDNextSelfReaction(obj);
    if (target) InitializeVISTarget(target.get(), result);
    return target;
}

void ActionResultSum::RemoveVISSelfReaction(VIS_COMMAND_OBJ* obj) {
    if (obj) viscom.DelVISCOMMANDCurrSelfReaction(*obj);
}

// There is one saved set, not a stack: a second push before pop overwrites the first.
void ActionResultSum::push() {
    push_action_id = action_id;
    push_action_count = action_count;
    push_action_count_max = action_count_max;
    p_push_act_data = p_act_data;
    p_push_ac_info = p_ac_info;
    push_act_info_id = act_info_id;
    push_au_id = au_id;
    p_push_act_chara_info = p_act_chara_info;
}

// Brings back the action and actor but not the tally, so counts cleared by an InitActionInfo in
// between stay cleared. action_id_org and first_act_info_id also keep their current values.
void ActionResultSum::pop() {
    action_id = push_action_id;
    action_count = push_action_count;
    action_count_max = push_action_count_max;
    p_act_data = p_push_act_data;
    p_ac_info = p_push_ac_info;
    act_info_id = push_act_info_id;
    au_id = push_au_id;
    p_act_chara_info = p_push_act_chara_info;
}

void btl_viscom::InitializeVISObj(VIS_COMMAND_OBJ* obj, ActionResultSum& sum, brsCAction* result) {
    // Without an actor's target info nothing is filled, so InitActionInfo must have supplied one
    // first.
    if (!obj || !result || !sum.p_ac_info) return;
    const brsCTargetInfo& actor = *sum.p_ac_info;
    sum.viscom.InitVISCOMMAND(obj, nullptr, sum.p_act_chara_info, sum.msg_unique_id());
    VIS_COMMAND_OBJ& o = *obj;
    o.unique_id = static_cast<int16_t>(sum.msg_unique_id());
    o.act_scene_id = static_cast<int16_t>(sum.act_info_id);
    o.unit_id = static_cast<int16_t>(sum.au_id);
    o.action_tagid = sum.action_id;
    o.action_tagid_org = sum.action_id_org;
    o.action_count = static_cast<int16_t>(sum.action_count);
    o.action_count_max = static_cast<int16_t>(sum.action_count_max);
    o.p_action_data = sum.p_act_data;
    const THREATEN threat = result->GetOdokasuReaction();
    // An ATTACK threat is stored as NONE; the other kinds are kept as they are.
    o.threaten = threat == THREATEN::ATTACK ? THREATEN::NONE : threat;
    o.end_status = BTL_END_STAT::NONE;
    o.end_status_supplier = nullptr;
    o.action_result = BTL_CHECK_ACTSTS::OK;
    o.status_error_action = 0;
    o.status_error_info = 0;
    // Item numbers below 1, or a missing character, become -1 so that readers have a single value
    // for no item.
    const int item = sum.p_act_chara_info ? sum.p_act_chara_info->sts_param.use_item_no : -1;
    o.use_item_no = static_cast<int16_t>(item >= 1 ? item : -1);
    o.status_error_info_result = actor.GetStatus();
    o.substatus = {actor.GetSubStatus(0), actor.GetSubStatus(kSubStatusTension)};
    o.tame_level = actor.GetTame();
    // Targets are attached after this point; filling an entry again would reset the counts of
    // those it already has.
    o.target_idnum = 0;
    o.selfreaction_num = 0;
    o.sub_bit = 0;
    o.hide_action_msg = o.hide_damage_msg = o.no_visual = o.is_okobore = o.need_personal_msg = false;
    // Entries made from this sum share the same technique record rather than holding copies.
    o.pVisTechInfo = sum.p_tech_info;
    o.msg_info_act.action_id_msg = static_cast<int16_t>(sum.action_id);
}

// Describes the target as it stands after the result; the state before it serves only to work out
// the change in tension.
void btl_viscom::InitializeVISTarget(BTL_ACTION_TARGETINFO* target, ActionResultSum& sum, brsCAction* result) {
    if (!target || !result) return;
    BTL_ACTION_TARGETINFO& t = *target;
    const brsCTargetInfo& after = result->GetAfterInfo();
    const int tame_after = after.GetTame();
    const int tame_before = result->GetBeforeInfo().GetTame();
    t.target_scene_id = static_cast<int16_t>(result->GetTargetInfoID());
    t.target_unit_id = result->GetTargetUnitID();
    t.reaction = BTL_DMG_REACT::NO_REACT;
    t.react_status = 0;
    t.hp = after.GetHP();
    t.hp_max = after.GetMaxHP();
    t.result_status = after.GetStatus();
    t.substatus = {ACTION_SUBSTATUS_E{}, after.GetSubStatus(kSubStatusTension)};
    t.tame_level = tame_after;
    // A change from 2 to 3 is UP and from 3 to 4 is UP_SUPER. A fall from 4 to 0 is DOWN_SUPER,
    // since the level before decides there, and 4 to 4 is NONE.
    if (tame_after > tame_before)
        t.tame_chg_status = tame_after == kTensionMax ? TAME_CHG_STATUS::UP_SUPER : TAME_CHG_STATUS::UP;
    else if (tame_after < tame_before)
        t.tame_chg_status = tame_before == kTensionMax ? TAME_CHG_STATUS::DOWN_SUPER : TAME_CHG_STATUS::DOWN;
    else
        t.tame_chg_status = TAME_CHG_STATUS::NONE;
    // The character may be absent: tension_level is then NONE, and could_action keeps the default
    // of the new message record.
    BTL_CHARA_INFO* chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(result->GetTargetInfoID());
    t.p_chara_info = chara;
    t.tension_level =
        chara ? static_cast<TENSION_LEVEL>(chara->GetTensionLevel(tame_after, tame_before)) : TENSION_LEVEL::NONE;
    t.cause_item_no = result->GetCauseItemNo();
    t.msg_special_id = 0;
    // Each target gets its own message record, which must exist before could_action is written
    // below.
    t.msg_info = MakeRef<TARGET_MSG_INFO>();
    if (chara) t.msg_info->could_action = chara->CanAction(true, true);

    const GroupRange g = RangeOf(sum, *result);
    // One subgroup with more than one member is enough: 2 damaged and 0 undamaged targets make a
    // wide range, while 1 and 1 do not.
    t.is_wide_range = g.dmg_num > 1 || g.ndmg_num > 1;
    t.is_same_unit = g.dmg_same || g.ndmg_same;
    t.is_alone = g.dmg_alone || g.ndmg_alone;
    t.is_effective = g.dmg_v_num != 0 || g.ndmg_v_num != 0;
    if (g.dmg_v_num == 0 || g.ndmg_v_num == 0) {
        t.is_eff_wide_range = t.is_eff_same_unit = t.is_eff_alone = false;
    } else if (g.dmg_v_num == 1 || g.ndmg_v_num == 1) {
        t.is_eff_wide_range = false;
        t.is_eff_same_unit = t.is_eff_alone = true;
    } else {
        t.is_eff_wide_range = true;
        t.is_eff_same_unit = g.dmg_same || g.ndmg_same;
        t.is_eff_alone = g.dmg_alone || g.ndmg_alone;
    }
}

void btl_viscom::FuncCallLog(const char* text) { Debug::Log("btl_viscom: ", text); }

}  // namespace kx
