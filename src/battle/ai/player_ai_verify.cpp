// Re-choosing targets, and whether a party member's repeated command can be carried out again.

#include <fmt/format.h>
#include <algorithm>

#include "app/field/kx_main_save.hpp"
#include "battle/action/calc/calc_damage.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/ai/kx_player_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/action_check.hpp"
#include "debug/battle_debug.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"

namespace kx::kx_player_ai {
namespace {

using A = ACTION_LIST_E;
using E = ACTION_EFFECT_E;
using Candidates = std::vector<BTL_CHARA_INFO*>;

constexpr int kSlots = CBattleCharaMan::CBATTLE_CHARA_MAN;
constexpr int kMonsterSide = 1;
constexpr int kGroups = static_cast<int>(GROUP_ID::NUM);
/// The event battle whose party may raise the sceptre.
constexpr int kSceptreBattle = 9035;

// Items whose repeated use the check knows.
constexpr int DEF_ITEMLIST_SWORD_MADOROMI = 6;
constexpr int DEF_ITEMLIST_DRAGON_GOD_SWORD_1 = 22;
constexpr int DEF_ITEMLIST_NO_34 = 34;
constexpr int DEF_ITEMLIST_NO_45 = 45;
constexpr int DEF_ITEMLIST_ROD_MAGIC = 88;
constexpr int DEF_ITEMLIST_NO_89 = 89;
constexpr int DEF_ITEMLIST_NO_90 = 90;
constexpr int DEF_ITEMLIST_NO_91 = 91;
constexpr int DEF_ITEMLIST_NO_93 = 93;
constexpr int DEF_ITEMLIST_NO_94 = 94;
constexpr int DEF_ITEMLIST_NO_95 = 95;
constexpr int DEF_ITEMLIST_NO_176 = 176;
constexpr int DEF_ITEMLIST_NO_182 = 182;
constexpr int DEF_ITEMLIST_FELMAR_BELL = 301;
constexpr int DEF_ITEMLIST_SHINTYOU_TUE = 373;
constexpr int DEF_ITEMLIST_NO_385 = 385;
constexpr int DEF_ITEMLIST_NO_386 = 386;

CBattleCharaMan& Slots() { return kx_battle::btlChrMan(); }

// `which` is a side number when `side` is true and a group number otherwise. Both branches pass
// the same flags, so group and side searches judge combatants alike. The list keeps the order of
// the filled table, and that order settles ties in Best.
Candidates Collect(bool side, int which) {
    std::array<BTL_CHARA_INFO*, kSlots> table{};
    const int count = side ? Slots().ChooseSide(which, table, kSlots, true, false, false, -1, true)
                           : Slots().ChooseGroup(which, table, kSlots, true, false, false, -1, true);
    // The count becomes the end of an iterator range, so a negative or oversized one would reach
    // outside the table; after the clamp, -1 gives an empty list.
    return {table.begin(), table.begin() + std::clamp(count, 0, kSlots)};
}

Candidates GroupMembers(GROUP_ID group) { return Collect(false, static_cast<int>(group)); }
Candidates AllMonsters() { return Collect(true, kMonsterSide); }

/// The group's living members, or else every living monster.
Candidates GroupOrAllMonsters(GROUP_ID group) {
    // An empty party group falls back to the monsters as well, which is why the support effects
    // further down search with GroupMembers alone.
    Candidates members = GroupMembers(group);
    return members.empty() ? AllMonsters() : members;
}

/// The first candidate that no later one beats by `better`.
template <class Better>
BTL_CHARA_INFO* Best(const Candidates& candidates, Better&& better) {
    // Stays null only for an empty list, since the first candidate is taken without a comparison.
    // Callers that dereference the result at once must rule out an empty list beforehand.
    BTL_CHARA_INFO* best = nullptr;
    for (BTL_CHARA_INFO* c : candidates) {
        // `better` has to be a strict comparison; with `>=` a later equal candidate would displace
        // the earlier one.
        if (!best || better(*c, *best)) best = c;
    }
    return best;
}

/// Lowest group first, then the highest of a value; the first on ties.
template <class Value>
BTL_CHARA_INFO* LowestGroupHighest(const Candidates& candidates, Value&& value) {
    // With HP as the value, two members of group 2 with 30 and 50 and one of group 3 with 90 give
    // the one with 50, because the group is compared before the value.
    return Best(candidates, [&](const BTL_CHARA_INFO& c, const BTL_CHARA_INFO& best) {
        if (c.group_id != best.group_id) return c.group_id < best.group_id;
        return value(c) > value(best);
    });
}

// The result may name no combatant, so each user puts it through IsValidCharaInfo before reading
// it.
BTL_CHARA_INFO* TargetAt(GROUP_ID group, int slot) {
    return Slots().GetCharaInfoPtrGroupList(static_cast<int>(group), slot);
}
bool ValidTarget(GROUP_ID group, int slot) { return CBattleCharaMan::IsValidCharaInfo(TargetAt(group, slot)); }

// Writes through the references that came in with VerifyPreTurnAction, so the new aim reaches its
// caller.
void Aim(const BTL_CHARA_INFO& target, GROUP_ID& group, int& slot) {
    group = target.group_id;
    slot = target.group_list_id;
}

/// 0 with the group kept while it has a member, else moved to the lowest monster group; 1 when none is left.
int AimGroup(GROUP_ID& group) {
    // Only the group can change here; the slot keeps its old number.
    const int next = ChooseNextGroup(group);
    if (next < 0) return 1;
    group = static_cast<GROUP_ID>(next);
    return 0;
}

/// The single-target blow on a gone target: within the lowest group, a target the blow fells beats one it does not,
/// the stronger of two that it fells and the weaker of two that it does not. The walk keeps the first best it meets.
BTL_CHARA_INFO* ChooseBlowTarget(BTL_CHARA_INFO* actor, const Candidates& candidates) {
    BTL_CHARA_INFO* best = nullptr;
    bool best_falls = false;
    for (BTL_CHARA_INFO* c : candidates) {
        CCalcDamage estimate;
        estimate.setCharacter(actor, c);
        bool critical = false;
        const bool falls = c->GetHp() <= estimate.getFinalDamage(critical);
        bool replace = !best;
        if (best && c->group_id < best->group_id) replace = true;
        if (best && c->group_id == best->group_id) {
            replace = falls ? (!best_falls || c->GetHp() > best->GetHp()) : (best_falls || c->GetHp() <= best->GetHp());
        }
        if (replace) {
            best = c;
            best_falls = falls;
        }
    }
    return best;
}

bool IsSupportEffect(E effect) {
    return effect == E::EMPOWER || effect == E::BREATHWARD || effect == E::MAGIC_BARRIER || effect == E::ICE_SHIELD ||
           effect == E::FIRE_SHIELD;
}

/// The status bits that an effect gives; 0 when the effect has none.
int64_t EffectStatus(E effect) {
    // A missing record and a record without bits both come out as 0. The callers then answer 0, a
    // repeat, without looking at the target's status.
    const NOTDMG_ACTION_RESULTINFO* info = btl_playdata::get_notdmg_sts_chnginfo(effect);
    return info ? info->bit : 0;
}

/// Step 4: an item action. 0 or 1 is an answer; -1 goes on with the spell checks.
int VerifyItem(int item, GROUP_ID& group, int& slot) {
    // Tested before the list, so an item for which IsItemSpend holds is refused even when its
    // number has a case below.
    if (itemdata::IsItemSpend(item)) return 1;
    switch (item) {
        case DEF_ITEMLIST_SWORD_MADOROMI:
        case DEF_ITEMLIST_NO_45:
        case DEF_ITEMLIST_NO_93:
        case DEF_ITEMLIST_NO_95:
        case DEF_ITEMLIST_FELMAR_BELL:
        case DEF_ITEMLIST_NO_385:
        case DEF_ITEMLIST_NO_386: return -1;
        case DEF_ITEMLIST_DRAGON_GOD_SWORD_1:
        case DEF_ITEMLIST_NO_34:
        case DEF_ITEMLIST_NO_89:
        // The group is settled here, but -1 lets the later checks on the action and its effect
        // still refuse it.
        case DEF_ITEMLIST_NO_90: return AimGroup(group) == 0 ? -1 : 1;
        case DEF_ITEMLIST_ROD_MAGIC:
            if (BTL_CHARA_INFO* next = ChooseNextOne(group, slot)) {
                Aim(*next, group, slot);
                return -1;
            }
            return 1;
        case DEF_ITEMLIST_NO_91:
        case DEF_ITEMLIST_NO_94:
        case DEF_ITEMLIST_NO_176:
        case DEF_ITEMLIST_NO_182: return 0;
        case DEF_ITEMLIST_SHINTYOU_TUE: {
            if (!kx_ctrl_ext::IsRunEventBattle() || kx_ctrl_ext::GetEventBattleMonsterGroupID() != kSceptreBattle) {
                return 1;
            }
            // Passes no table, as only the count matters, and swaps the two flags that Collect
            // sets to true and false. A count of one or more refuses the item.
            const int down = Slots().ChooseSide(0, {}, kSlots, false, true, false, -1, true);
            return down == 0 ? -1 : 1;
        }
        // Items without a case are refused, so another reusable item needs one before its use can
        // repeat.
        default: return 1;
    }
}

/// Step 9: by the effect and the range; -1 when the combination is not one of these.
int VerifyByEffect(BTL_CHARA_INFO* actor, const ACTION_DATA& d, GROUP_ID& group, int& slot) {
    const bool bad = ACTION_BAD_STATUS(&d);
    if (d.effectType == E::DAMAGE) {
        if (d.range == TARGET_RANGE::GROUP) return AimGroup(group);
        // GROUP has returned above, so any other range but ONE passes without a look for monsters.
        // A single target is kept as long as it is valid.
        if (d.range != TARGET_RANGE::ONE || ValidTarget(group, slot)) return 0;
        const Candidates candidates = GroupOrAllMonsters(group);
        if (candidates.empty()) return 1;
        // The dereference relies on the empty test just before it: ChooseBlowTarget returns null
        // for an empty list.
        Aim(*ChooseBlowTarget(actor, candidates), group, slot);
        return 0;
    }
    if (d.effectType == E::SOKUSHI && d.range == TARGET_RANGE::ONE) {
        if (ValidTarget(group, slot)) return 0;
        const Candidates candidates = GroupOrAllMonsters(group);
        if (candidates.empty()) return 1;
        Aim(*LowestGroupHighest(candidates, [](const BTL_CHARA_INFO& c) { return c.GetHp(); }), group, slot);
        return 0;
    }
    // A single-target SOKUSHI has already returned, so only its wider ranges get here. A bad
    // status with range ONE passes both tests and goes on to the next block.
    if (d.effectType == E::SOKUSHI || bad) {
        if (d.range == TARGET_RANGE::ALL) return AllMonsters().empty() ? 1 : 0;
        if (d.range == TARGET_RANGE::GROUP) return AimGroup(group);
    }
    if (bad && d.range == TARGET_RANGE::ONE) {
        const int64_t status = EffectStatus(d.effectType);
        if (status == 0) return 0;
        const bool again = ACTION_BAD_STATUS_ADDITIONAL(&d);
        BTL_CHARA_INFO* target = TargetAt(group, slot);
        // A target that already has the status is kept only when `again` is set; otherwise another
        // one is sought.
        if (CBattleCharaMan::IsValidCharaInfo(target) && (!target->CheckState(status) || again)) {
            Aim(*target, group, slot);
            return 0;
        }
        Candidates candidates = GroupOrAllMonsters(group);
        if (candidates.empty()) return 1;
        // If the group has living members and all of them have the status, the list ends up empty
        // and the answer is 1. Other groups are not tried, since GroupOrAllMonsters has already
        // settled on this one.
        if (!again) std::erase_if(candidates, [&](const BTL_CHARA_INFO* c) { return c->CheckState(status); });
        BTL_CHARA_INFO* best = Best(candidates, [](const BTL_CHARA_INFO& c, const BTL_CHARA_INFO& b) {
            if (c.group_id != b.group_id) return c.group_id > b.group_id;
            return c.GetHp() > b.GetHp();
        });
        if (!best) return 1;
        Aim(*best, group, slot);
        return 0;
    }
    return -1;
}

}  // namespace

// Takes three steps in turn: the aimed target while it is valid and has HP, then the lowest slot
// of its group, then the lowest slot of the lowest monster group. Null means that the last step
// found nobody either.
BTL_CHARA_INFO* ChooseNextOne(GROUP_ID group, int slot) {
    BTL_CHARA_INFO* at = TargetAt(group, slot);
    if (CBattleCharaMan::IsValidCharaInfo(at) && at->GetHp() > 0) return at;
    auto lowest = [](const BTL_CHARA_INFO& c, const BTL_CHARA_INFO& best) {
        if (c.group_id != best.group_id) return c.group_id < best.group_id;
        return c.group_list_id < best.group_list_id;
    };
    if (BTL_CHARA_INFO* member = Best(GroupMembers(group), lowest)) return member;
    return Best(AllMonsters(), lowest);
}

int ChooseNextGroup(GROUP_ID group) {
    if (!GroupMembers(group).empty()) return static_cast<int>(group);
    const Candidates monsters = AllMonsters();
    // Starts one past the group numbers, so a monster found lowers it and an unchanged value means
    // there was none, which the return turns into -1.
    int lowest = kGroups;
    for (const BTL_CHARA_INFO* c : monsters) lowest = std::min(lowest, static_cast<int>(c->group_id));
    return lowest < kGroups ? lowest : -1;
}

// Returns 0 when the command can be repeated and 1 when it cannot; `group` and `slot` may come
// back re-aimed. The tests run from general to specific: fixed answers, cost, item, silencing
// status, then the target by action, by effect and at last by direction and range. The first one
// that gives an answer ends the check, so moving a step changes which rule wins.
int VerifyPreTurnAction(int party_order, int& action_id, GROUP_ID& group, int& slot) {
    BTL_CHARA_INFO* actor = Slots().GetPartyCharaInfoPtrByOrder(party_order);
    const ACTION_DATA* d = btl_act::bactGetActionData(action_id);
    if (!actor || !d) {
        BattleDebug::LogWarning(
            fmt::format("VerifyPreTurnAction Invalid Arguments {0}, {1}\n", party_order, action_id));
        return 1;
    }
    // These answers come before the cost test, so the MP in the action's record plays no part in
    // them.
    switch (action_id) {
        case A::GUARD: return 0;
        case A::TEAM_CALL: return 1;
        case A::ACCMULATE: {
            // Charging again is pointless once the next charge would pass the party's tension limit.
            const int limit = kx_main::SaveData().BattleData.GetTensionLimmit();
            const int stage = actor->GetTensionLevel();
            // With a limit of 3, stage 2 may charge again and stage 3 may not; with a limit of 4,
            // stage 3 may and stage 4 may not.
            return (limit <= 3 && stage > 2) || (limit > 3 && stage > 3) ? 1 : 0;
        }
        default: break;
    }
    // Exactly enough is enough: at a cost of 4, an actor with 4 MP goes on and one with 3 is
    // refused.
    if (actor->GetMp() < d->usedMP) return 1;
    if (d->actionType == ACTION_TYPE::ITEM) {
        // Item number 0 skips VerifyItem, which leaves such an action to the general checks.
        if (const int item = itemdata::GetItemNoFromActionID(action_id); item != 0) {
            if (const int answer = VerifyItem(item, group, slot); answer >= 0) return answer;
        }
    }
    if (d->actionType == ACTION_TYPE::SPELL && actor->CheckState(ai_param::BTL_STATUS_HUSH)) return 1;
    // The cost test does not cover this case: with a usedMP of 0, an actor without MP passes it.
    if (action_id == A::MPGIFT && actor->GetMp() == 0) return 1;
    switch (action_id) {
        case A::HARDEN:
        case A::EMPOWR:
        case A::MEND:
        case A::MIDMEND:
        case A::FULLMEND:
        case A::DETOX:
        case A::MPGIFT:
        case A::SYUKUHUKU_TUE:
            // No replacement is sought for these actions. A valid target only leaves the switch,
            // so the effect checks below still apply.
            if (!ValidTarget(group, slot)) return 1;
            break;
        case A::SIPHON: {
            // SIPHON is answered completely here and never reaches the effect checks; a lost
            // target is replaced by the one with the most MP in the lowest group.
            if (ValidTarget(group, slot)) return 0;
            const Candidates candidates = GroupOrAllMonsters(group);
            if (candidates.empty()) return 1;
            Aim(*LowestGroupHighest(candidates, [](const BTL_CHARA_INFO& c) { return c.GetMp(); }), group, slot);
            return 0;
        }
        default: break;
    }
    if (const int answer = VerifyByEffect(actor, *d, group, slot); answer >= 0) return answer;

    if (IsSupportEffect(d->effectType)) {
        const int64_t status = EffectStatus(d->effectType);
        if (status == 0) return 0;
        BTL_CHARA_INFO* target = TargetAt(group, slot);
        if (CBattleCharaMan::IsValidCharaInfo(target) && !target->CheckState(status)) {
            // Only the slot is written in this branch, because the search does not leave the
            // chosen group.
            slot = target->group_list_id;
            return 0;
        }
        const Candidates members = GroupMembers(group);
        if (members.empty()) return 1;
        const auto lacking =
            std::ranges::find_if(members, [&](const BTL_CHARA_INFO* c) { return !c->CheckState(status); });
        // Everyone in the group already has the status, so a repeat would add nothing.
        if (lacking == members.end()) return 1;
        slot = (*lacking)->group_list_id;
        return 0;
    }
    if (d->effectType == E::SPELLMIRROR) {
        if (!ValidTarget(group, slot)) return 1;
        return TargetAt(group, slot)->CheckState(ai_param::BTL_STATUS_SPELLMIRROR) ? 1 : 0;
    }
    // What remains has no rule of its own. Actions not aimed at the enemy pass as they are, and an
    // enemy action on neither a group nor one target passes at the final return.
    if (d->direction != TARGET_DIR::ENEMY) return 0;
    if (d->range == TARGET_RANGE::GROUP) return AimGroup(group);
    if (d->range == TARGET_RANGE::ONE) {
        BTL_CHARA_INFO* next = ChooseNextOne(group, slot);
        if (!next) return 1;
        Aim(*next, group, slot);
    }
    return 0;
}

}  // namespace kx::kx_player_ai
