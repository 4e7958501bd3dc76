// The field's full heal: one caster and one spell per cast, poison first, then the cheapest healing in MP.

#include "battle/ai/action_list.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/core/round/round_state.hpp"
#include "save/user_param.hpp"

namespace kx::btl_playdata {

using action_list::ACTION_LIST_E;

namespace {

// The order decides ties: a later spell replaces the best plan only when its total is strictly
// smaller, and the second pass of get_heal_action_id takes the first spell here that fits.
constexpr std::array<int, MANTAN_ACTION_NUM> action_tbl_for_get_heal_action_id{
    ACTION_LIST_E::MEND, ACTION_LIST_E::MIDMEND, ACTION_LIST_E::FULLMEND, ACTION_LIST_E::MENDALL,
    ACTION_LIST_E::FULLMENDALL};
constexpr int kPartyPositions = 4;
constexpr int kUsableActions = 128;

// One shared buffer for the list that EnableUseAction asks for. Each call overwrites it, so
// nothing may rely on its contents between calls.
struct State {
    std::array<int, kUsableActions> magic_table_for_EnableUseAction{};
};
State& S() { return engine::Immortal<State, struct FullHealTag>(); }

bool IsGroupSpell(int action) { return action == ACTION_LIST_E::MENDALL || action == ACTION_LIST_E::FULLMENDALL; }
bool IsFullSpell(int action) { return action == ACTION_LIST_E::FULLMEND || action == ACTION_LIST_E::FULLMENDALL; }

const ACTION_DATA* Record(int action) { return Tables().getActionDataPtr(action); }

// Accepts a null record and answers null, so callers can look up first and test both pointers
// together afterwards.
const ACTION_DAMAGE* DamageOf(const ACTION_DATA* action) {
    return action ? Tables().getDamageDataPtr(action->damageType) : nullptr;
}

// Asks only whether the spell is in the caster's field list. Whether the MP suffices is a separate
// question that the callers put to CheckUseActionMP.
bool CanCastInField(const BTL_CHARA_INFO& caster, int action) {
    return EnableUseAction(caster.scene_id, ACTION_RADIUS::FIELD, action, ACTION_TYPE::SPELL, false);
}

// Sets the caster's planned action for one cast at a party member.
void SetCast(BTL_CHARA_INFO& caster, int action, const ACTION_DATA* record, int target_member) {
    BTL_AI_PARAM& ai = caster.ai_params;
    ai.action_id = action;
    btl_chrinfo::set_action_default_info(ai, record);
    ai.action_deny_metamorphose = false;
    ai.action_count = 0;
    ai.action_count_max = 1;
    ai.target_group_id = GROUP_ID::HEROES;
    ai.target_group_list_id = target_member;
}

// Picks the first poisoned member from the front, then the first able caster from the back. Null
// means either that nobody is poisoned or that nobody can cast the cure; in both cases
// get_action_mantanPlayer goes on to healing.
BTL_CHARA_INFO* CurePoison(CBattleCharaMan& btlman) {
    constexpr int64_t kPoisoned = ai_param::BTL_STATUS_POISON | ai_param::BTL_STATUS_POISON_HIGH;
    int poisoned = -1;
    for (int position = 0; position < kPartyPositions && poisoned < 0; ++position)
        if (BTL_CHARA_INFO* member = get_actioner_party(btlman, position); member && member->CheckState(kPoisoned))
            poisoned = position;
    if (poisoned < 0) return nullptr;
    const ACTION_DATA* detox = Record(ACTION_LIST_E::DETOX);
    for (int position = kPartyPositions - 1; position >= 0; --position) {
        BTL_CHARA_INFO* caster = get_actioner_party(btlman, position);
        if (!caster || !CanCastInField(*caster, ACTION_LIST_E::DETOX) || !caster->CheckUseActionMP(detox)) continue;
        SetCast(*caster, ACTION_LIST_E::DETOX, detox, poisoned);
        return caster;
    }
    return nullptr;
}

}  // namespace

// Matches the party position, not the index in the list, and passes over the dead. A null
// therefore means an empty position or a fallen member, who can neither cast nor be chosen as a
// target.
BTL_CHARA_INFO* get_actioner_party(CBattleCharaMan& btlman, int party_id) {
    for (BTL_CHARA_INFO& chara : btlman.GetCharaInfoPtr())
        if (chara.IsEnable() && chara.IsSide() == 0 && chara.GetHp() > 0 && chara.group_list_id == party_id)
            return &chara;
    return nullptr;
}

bool EnableUseAction(int chara_id, ACTION_RADIUS use_scene, int action, ACTION_TYPE action_type, bool now_equip_check) {
    auto& table = S().magic_table_for_EnableUseAction;
    table.fill(0);
    const int count =
        user_param::GetUseableActMagicList(chara_id, use_scene, table, 0, kUsableActions, action_type, now_equip_check);
    // The clamp keeps the search inside the table whatever count comes back, and a negative count
    // searches nothing.
    const int listed = std::clamp(count, 0, kUsableActions);
    return std::find(table.begin(), table.begin() + listed, action) != table.begin() + listed;
}

// Tells whether s2 belongs before s1: more casts first, then more missing hit points, with unused
// entries (b of 0) last. For s1 with a 30, b 1 and s2 with a 80, b 2 it is true, so the two are
// swapped.
bool check_FULL_HEAL_INFO_SUB(const FULL_HEAL_INFO_SUB& s1, const FULL_HEAL_INFO_SUB& s2) {
    if (s2.b == 0) return false;
    if (s1.b == 0) return true;
    if (s2.b < s1.b) return true;
    return s2.b == s1.b && s1.a < s2.a;
}

void swap_FULL_HEAL_INFO(FULL_HEAL_INFO& a, FULL_HEAL_INFO& b) { std::swap(a, b); }

// Prices every castable spell for this caster and copies the cheapest into plan. Returns how many
// spells were usable; on 0, plan is left untouched. The targets must be packed to the front, as
// the loop over them stops at the first null.
int get_heal_action_id(BTL_CHARA_INFO* caster, const std::array<BTL_CHARA_INFO*, 4>& targets, FULL_HEAL_INFO& plan) {
    if (!caster) return 0;
    std::array<FULL_HEAL_INFO, MANTAN_ACTION_NUM> plans{};
    int usable = 0;
    int best = -1;
    for (int spell : action_tbl_for_get_heal_action_id) {
        const ACTION_DATA* record = Record(spell);
        const ACTION_DAMAGE* damage = DamageOf(record);
        if (!CanCastInField(*caster, spell) || !record || !damage || !caster->CheckUseActionMP(record)) continue;
        const int mean = (damage->player_min + damage->player_max) / 2;
        // The mean is the divisor of the cast count below, so a spell whose mean rounds down to 0
        // has to be dropped here.
        if (mean == 0) continue;

        FULL_HEAL_INFO& p = plans[usable];
        p.action_id = spell;
        p.p_action = record;
        p.player_id = caster->scene_id;
        p.use_mp = caster->GetUseMp(record->usedMP);
        p.heal_minpts = damage->player_min;
        int largest = 0;
        int sum = 0;
        for (int k = 0; k < FULL_HEAL_INFO::kTargets && targets[k]; ++k) {
            BTL_CHARA_INFO& target = *targets[k];
            // A target at full health leaves its entry at target_id -1 and b 0, which adds no
            // casts and sorts to the end.
            if (target.CheckHpRate() >= 1.0f) continue;
            FULL_HEAL_INFO_SUB& entry = p.sub_info[k];
            entry.target_id = target.group_list_id;
            entry.a = std::max(target.GetHpMax() - target.GetHp(), 1);
            // Rounds up. With 80 points missing and a mean of 35, (80 + 34) / 35 gives 3 casts; a
            // full spell counts as one whatever is missing.
            entry.b = IsFullSpell(spell) ? 1 : std::max((entry.a + mean - 1) / mean, 1);
            largest = std::max(largest, entry.b);
            sum += entry.b;
        }
        // A single-target spell needs the sum of all casts, a group spell only those of the
        // neediest target. Needs of 3 and 1 cost 4 casts singly but 3 as a group.
        int casts = sum;
        if (IsGroupSpell(spell)) {
            casts = largest;
        } else {
            // Brings the neediest target to sub_info[0], the entry that the second pass and
            // get_action_mantanPlayer read. Group plans stay unsorted, as their cast is not aimed
            // at one entry.
            for (int i = 0; i < FULL_HEAL_INFO::kTargets; ++i)
                for (int j = i + 1; j < FULL_HEAL_INFO::kTargets; ++j)
                    if (check_FULL_HEAL_INFO_SUB(p.sub_info[i], p.sub_info[j])) std::swap(p.sub_info[i], p.sub_info[j]);
        }
        p.total_mp = p.use_mp * casts;
        if (best < 0 || p.total_mp < plans[best].total_mp) best = usable;
        ++usable;
    }
    if (usable == 0) return 0;

    FULL_HEAL_INFO& chosen = plans[best];
    if (!IsGroupSpell(chosen.action_id)) {
        // A spell no dearer whose smallest heal still covers the first target.
        for (int spell : action_tbl_for_get_heal_action_id) {
            if (IsGroupSpell(spell) || !CanCastInField(*caster, spell)) continue;
            const ACTION_DATA* record = Record(spell);
            if (!record) continue;
            const ACTION_DAMAGE* damage = DamageOf(record);
            if (caster->GetUseMp(record->usedMP) > chosen.use_mp || !damage || !caster->CheckUseActionMP(record))
                continue;
            if (damage->player_min < chosen.sub_info[0].a) continue;
            // Only the spell and its record change. The MP figures keep the values of the original
            // choice, and total_mp remains what casters are compared by.
            chosen.action_id = spell;
            chosen.p_action = record;
            break;
        }
    }
    plan = chosen;
    return usable;
}

// Sets up one cast and returns its caster, or null when there is nothing to do or nobody to do it.
// Only the first cast of the plan is ordered; a further call plans again from the hit points and
// MP of that moment.
BTL_CHARA_INFO* get_action_mantanPlayer(CBattleCharaMan& btlman) {
    if (BTL_CHARA_INFO* curer = CurePoison(btlman)) return curer;

    std::array<BTL_CHARA_INFO*, 4> hurt{};
    int hurt_num = 0;
    for (int position = 0; position < kPartyPositions; ++position)
        if (BTL_CHARA_INFO* member = get_actioner_party(btlman, position); member && member->CheckHpRate() < 1.0f)
            hurt[hurt_num++] = member;
    if (hurt_num == 0) return nullptr;

    std::array<FULL_HEAL_INFO, kPartyPositions> plans{};
    int plan_num = 0;
    for (int position = kPartyPositions - 1; position >= 0; --position) {
        BTL_CHARA_INFO* caster = get_actioner_party(btlman, position);
        // The index moves on only after a success, so a caster without a usable spell has its slot
        // taken by the next one.
        if (caster && get_heal_action_id(caster, hurt, plans[plan_num]) > 0) ++plan_num;
    }
    if (plan_num == 0) return nullptr;
    // Only a strictly smaller total swaps, so among equal plans the first one gathered stays in
    // front, which is the caster furthest back in the party.
    for (int i = 0; i < plan_num; ++i)
        for (int j = i + 1; j < plan_num; ++j)
            if (plans[j].total_mp < plans[i].total_mp) swap_FULL_HEAL_INFO(plans[i], plans[j]);

    const FULL_HEAL_INFO& plan = plans[0];
    if (!plan.p_action) return nullptr;
    BTL_CHARA_INFO* caster = btlman.GetCharaInfoPtrScene(plan.player_id);
    if (!caster) return nullptr;
    // A one-target spell aims at the party position of the neediest member; any other range uses
    // position 0.
    const int member = plan.p_action->range == TARGET_RANGE::ONE ? plan.sub_info[0].target_id : 0;
    SetCast(*caster, plan.action_id, plan.p_action, member);
    return caster;
}

}  // namespace kx::btl_playdata
