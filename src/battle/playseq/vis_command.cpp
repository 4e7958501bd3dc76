/*
 * Keeps a table of up to 128 entries describing what a battle round shows, and hands it back in
 * slot order. An entry comes from SearchSpaceVISCOMMAND, is bound to its actor by InitVISCOMMAND,
 * and then has its preallocated target and self-reaction records taken one at a time. Both kinds
 * of record go through the same helpers, which copy the combatant's current state into the record.
 * Playback shares one cursor, NowTableNo, that GetVISInfo advances, GetCurrentVisCOMMAND reads
 * from and Rewind resets.
 */
#include "battle/playseq/vis_command.hpp"

#include <algorithm>

#include "battle/ai/monster_ai.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "port/debug.hpp"

namespace kx {

namespace {

// Records made for an entry start with the combatant's own state; their other fields are as a fresh record has them.
void SetUpFor(BTL_ACTION_TARGETINFO& t, const BTL_CHARA_INFO& chara, int sub_unique_id) {
    t.sub_unique_id = static_cast<int16_t>(sub_unique_id);
    t.target_unit_id = chara.unit_id;
    t.target_scene_id = chara.scene_id;
    t.reaction = BTL_DMG_REACT::NO_REACT;
    t.result_point = 0;
    t.add_point = 0;
    t.sub_point[0] = 0;
    t.kaishin_flag = false;
    t.react_status_before = 0;
    t.react_status = 0;
    t.status_on = 0;
    t.status_off = 0;
    t.add_status = 0;
    // Hit points, status and tension are copied by value, so the record keeps them as they were
    // when it was taken, even if the combatant changes later.
    t.hp = chara.GetHp();
    t.hp_max = chara.GetHpMax();
    t.result_status = chara.GetState();
    t.substatus = {chara.ai_params.substatus[0], chara.ai_params.substatus[1]};
    t.tame_level = chara.GetTameLevel();
    t.tame_chg_status = TAME_CHG_STATUS::NONE;
    t.nondmg_flag = false;
    t.is_wide_range = t.is_same_unit = t.is_alone = t.is_effective = false;
    t.is_eff_wide_range = t.is_eff_same_unit = t.is_eff_alone = false;
    // The record holds a plain pointer and does not own the combatant, which must outlive every
    // use of the record.
    t.p_chara_info = const_cast<BTL_CHARA_INFO*>(&chara);
    t.react_mot = 0;
    t.msg_cnt = t.msg_cnt_n = t.msg_cnt_be = t.msg_cnt_e = t.msg_cnt_ae = 0;
    t.msg_special_id = 0;
    t.metamorphose_unit_id = -1;
    // A new object rather than a cleared one: a record given back and taken again must not carry
    // its earlier narration.
    t.msg_info = MakeRef<TARGET_MSG_INFO>();
}

// Takes the next record of one of an entry's two arrays, or null when the array is full.
Ref<BTL_ACTION_TARGETINFO> TakeNext(VIS_COMMAND_OBJ::TargetRecords& records, int32_t& num, int32_t max,
                                    const BTL_CHARA_INFO& chara) {
    // Both limits matter: the capacity is only a number, and an entry that was not made by the
    // table can have a capacity without the records behind it.
    if (num >= max || num >= static_cast<int32_t>(records.size())) return nullptr;
    const Ref<BTL_ACTION_TARGETINFO>& t = records[static_cast<size_t>(num)];
    // Raised before the set-up, so numbering is 1-based: the record at index 0 gets number 1.
    ++num;
    SetUpFor(*t, chara, num);
    return t;
}

// Each place gets its own record; filling the vector with copies of one reference would make all
// targets share a single record. The count must not be negative, since it is cast to an unsigned
// size.
VIS_COMMAND_OBJ::TargetRecords MakeRecords(int count) {
    VIS_COMMAND_OBJ::TargetRecords records;
    records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) records.push_back(MakeRef<BTL_ACTION_TARGETINFO>());
    return records;
}

}  // namespace

int VIS_COMMAND_OBJ::CheckDeadNum() const {
    if (act_scene_id < 1 || target_idnum <= 0) return 0;
    int dead = 0;
    // The count is held to the array's length, so a count above the stored records cannot read
    // past the end.
    const int n = std::min(target_idnum, static_cast<int32_t>(target_info.size()));
    for (int i = 0; i < n; ++i) {
        const BTL_DMG_REACT r = target_info[static_cast<size_t>(i)]->reaction;
        if (r == BTL_DMG_REACT::DEAD || r == BTL_DMG_REACT::DEAD2) ++dead;
    }
    return dead;
}

void VIS_COMMAND::Initialize(const void*, int, int) {
    NowTableNo = 0;
    end_action_type = 0;
    // With -1 here, GetVISInfo finds slot 0 already past the end and returns null until an entry
    // is handed out.
    end_action_tblno = -1;
    debug_mode = 0;
    Action.fill(nullptr);
}

Ref<VIS_COMMAND_OBJ> VIS_COMMAND::SearchSpaceVISCOMMAND(int target_num, int selfreaction_num) {
    int slot = 0;
    while (slot < kSlots && Action[slot] && !Action[slot]->IsFree()) ++slot;
    if (slot == kSlots) {
        Debug::Assert(false, "VIS_COMMAND full");
        return nullptr;
    }
    // A new entry still counts as free until InitVISCOMMAND gives it scene and unit ids. Asking
    // for a second entry before then lands on the same slot and drops the first from the table.
    if (Action[slot]) {
        // A freed entry is dropped, not reused.
        Debug::Log("VIS_COMMAND：取得した後使えよ！！");
        Action[slot] = nullptr;
    }
    const auto obj = MakeRef<VIS_COMMAND_OBJ>();
    obj->target_idmax = static_cast<int16_t>(target_num);
    obj->selfreaction_max = static_cast<int16_t>(selfreaction_num);
    // A negative capacity yields an empty array, and taking a record from it returns null.
    obj->target_info = MakeRecords(std::max(obj->target_idmax, 0));
    obj->selfreaction_info = MakeRecords(std::max(obj->selfreaction_max, 0));
    if (debug_mode != 0) {
        obj->debug = MakeRef<BTLDBG_DATAINFO>();
        for (const auto& t : obj->target_info) t->debug = MakeRef<BTLDBG_DATAINFO>();
    }
    Action[slot] = obj;
    end_action_tblno = slot;
    return obj;
}

// Call this before taking targets: it sets the target count back to 0, so records taken earlier
// would be handed out again. It also stores the actor that GetVISCOMMANDNextSelfReaction depends
// on.
void VIS_COMMAND::InitVISCOMMAND(VIS_COMMAND_OBJ* obj, const BTL_ORDER_INFO*, BTL_CHARA_INFO* actor, int unique_id) {
    if (!obj || !actor) return;
    VIS_COMMAND_OBJ& o = *obj;
    o.unique_id = static_cast<int16_t>(unique_id);
    o.act_scene_id = actor->scene_id;
    o.unit_id = static_cast<int16_t>(actor->unit_id);
    o.p_chara_info = actor;
    o.action_tagid = action_list::NULL_;
    o.action_tagid_org = action_list::NULL_;
    o.p_action_data = kx_battle::monsterAI().getActionDataPtr(0);
    o.threaten = THREATEN::NONE;
    o.end_status = BTL_END_STAT::NONE;
    o.end_status_supplier = nullptr;
    o.action_result = BTL_CHECK_ACTSTS{};  // OK
    o.is_damage_action = false;
    o.is_counter_damage_action = false;
    o.status_error_action = 0;
    o.status_error_info = 0;
    o.status_error_info_result = actor->GetState();
    o.use_item_no = -1;
    o.substatus = {actor->ai_params.substatus[0], actor->ai_params.substatus[1]};
    o.tame_level = actor->GetTameLevel();
    o.target_idnum = 0;
    o.sub_bit = 0;
    o.hide_action_msg = o.hide_damage_msg = o.no_visual = o.is_okobore = o.need_personal_msg = false;
    o.pVisTechInfo = nullptr;
    o.msg_info_act.Clear();
    o.msg_cnt = o.msg_cnt_n = o.msg_cnt_ba = o.msg_cnt_a = o.msg_cnt_be = o.msg_cnt_e = o.msg_cnt_ae = o.msg_cnt_aa = 0;
}

// Sets up a record under a number the caller chooses; no entry's count changes.
void VIS_COMMAND::InitVISCOMMANDTarget(BTL_ACTION_TARGETINFO* target, BTL_CHARA_INFO* chara, int sub_unique_id) {
    if (target && chara) SetUpFor(*target, *chara, sub_unique_id);
}

Ref<BTL_ACTION_TARGETINFO> VIS_COMMAND::GetVISCOMMANDNextTarget(VIS_COMMAND_OBJ* obj, BTL_CHARA_INFO* chara) {
    if (!obj || !chara) return nullptr;
    return TakeNext(obj->target_info, obj->target_idnum, obj->target_idmax, *chara);
}

Ref<BTL_ACTION_TARGETINFO> VIS_COMMAND::GetVISCOMMANDNextSelfReaction(VIS_COMMAND_OBJ* obj) {
    if (!obj || !obj->p_chara_info) return nullptr;
    return TakeNext(obj->selfreaction_info, obj->selfreaction_num, obj->selfreaction_max, *obj->p_chara_info);
}

void VIS_COMMAND::AddVISCOMMANDTarget(VIS_COMMAND_OBJ& obj, BTL_ACTION_TARGETINFO& target) {
    if (obj.target_idnum >= obj.target_idmax) return;
    target.sub_unique_id = ++obj.target_idnum;
}

void VIS_COMMAND::AddVISCOMMANDSelfReaction(VIS_COMMAND_OBJ& obj, BTL_ACTION_TARGETINFO& target) {
    if (obj.selfreaction_num >= obj.selfreaction_max) return;
    target.sub_unique_id = ++obj.selfreaction_num;
}

// Only the count drops. With 3 in use it becomes 2, and the next take resets and returns the same
// object at index 2, again as number 3, so references still held to it see the new contents.
void VIS_COMMAND::DelVISCOMMANDCurrTarget(VIS_COMMAND_OBJ& obj) {
    if (obj.target_idnum > 0) --obj.target_idnum;
}

void VIS_COMMAND::DelVISCOMMANDCurrSelfReaction(VIS_COMMAND_OBJ& obj) {
    if (obj.selfreaction_num > 0) --obj.selfreaction_num;
}

// The entry object stays in its slot, and GetVISCOMMAND still returns it, until
// SearchSpaceVISCOMMAND reuses the slot.
void VIS_COMMAND::DelVISCOMMAND(VIS_COMMAND_OBJ& obj) {
    obj.action_tagid = action_list::NULL_;
    obj.action_tagid_org = action_list::NULL_;
    obj.act_scene_id = -1;
    obj.unit_id = -1;
    obj.target_idnum = 0;
    obj.selfreaction_num = 0;
}

Ref<VIS_COMMAND_OBJ> VIS_COMMAND::GetVISCOMMAND(int index) const {
    if (index < 0 || index >= kSlots) return nullptr;
    return Action[static_cast<size_t>(index)];
}

// With the last slot at 2, calls from cursor 0 return slots 0, 1 and 2; the fourth parks the
// cursor at 128, where it stays until Rewind.
Ref<VIS_COMMAND_OBJ> VIS_COMMAND::GetVISInfo() {
    const int c = NowTableNo;
    if (c < 0 || c > end_action_tblno || c >= kSlots) {
        NowTableNo = kSlots;
        return nullptr;
    }
    NowTableNo = c + 1;
    return Action[static_cast<size_t>(c)];
}

// GetVISInfo has already moved the cursor on, so offset -1 is the entry it just returned and 0 the
// one after it.
Ref<VIS_COMMAND_OBJ> VIS_COMMAND::GetCurrentVisCOMMAND(int offset) const { return GetVISCOMMAND(NowTableNo + offset); }

int VIS_COMMAND::CheckActionNum() const {
    Debug::Assert(false, "CheckActionNum");
    return 0;
}

void VIS_COMMAND::PrintVISCommandList() {
    Rewind();
    while (!IsEndData()) {
        const Ref<VIS_COMMAND_OBJ> obj = GetVISInfo();
        // Skipping is enough to avoid an endless loop, because GetVISInfo has already advanced the
        // cursor.
        if (!obj) continue;
        if (obj->unique_id < 0) break;
        Debug::Log("VIS_COMMAND entry", obj->unique_id, obj->act_scene_id, obj->unit_id,
                   static_cast<int>(obj->action_tagid));
        for (int i = 0; i < obj->target_idnum && i < static_cast<int>(obj->target_info.size()); ++i) {
            const auto& t = *obj->target_info[static_cast<size_t>(i)];
            Debug::Log("  target", t.sub_unique_id, t.target_scene_id, static_cast<int>(t.reaction), t.add_point);
        }
    }
    Rewind();
}

}  // namespace kx
