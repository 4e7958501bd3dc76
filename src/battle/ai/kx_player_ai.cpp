/*
 * Answers the party AI's questions about the battle by walking the acting list, testing action
 * records and holding the AI's random source and memory. The searches share one bounded walk along
 * `nextQueue` and return nodes of the live list, so a caller can pass a result back in to find the
 * next match. The usability questions share one scan of a combatant's own actions, which ends in
 * `_CheckCanAction`. `ListAction` applies that same test, then the class test of the flow node, to
 * build the list that a node may choose from.
 */
#include "battle/ai/kx_player_ai.hpp"

#include <algorithm>

#include "battle/action/calc/bcalc_rand.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/action/result/brs_action.hpp"
#include "battle/ai/player_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/core/playerai_data.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/ref.hpp"
#include "save/user_param.hpp"

namespace kx::kx_player_ai {
namespace {

using E = ACTION_EFFECT_E;
using A = ACTION_LIST_E;
using ai_param::BTL_STATUS_HUSH;
using ai_param::BTL_STATUS_ODORIFUUJI;
using ai_param::BTL_STATUS_TREMBLE;

// Reached by reference through `s_AIRnd` and `PlayerAIParam`, so a seeding, a draw or a memory
// change by one caller is what the next caller finds.
struct State {
    bcalcRand random{0};
    CPlayerAIParam memory;
};
State& state() { return engine::Immortal<State>(); }

/// The side order holds every combatant once, with a head and a tail; a walk longer than this has lost its way.
constexpr int kLongestWalk = 256;

// Tests the nodes behind `node`, not `node` itself: pass the head to cover the whole list, or the
// last result to go on from it. Nodes without a combatant are stepped over, and the step limit
// ends the walk even if the links form a loop.
template <class Match>
ACTION_CHAR_LIST* Search(ACTION_CHAR_LIST* node, Match&& match) {
    if (!node) {
        Debug::Assert(false);
        return nullptr;
    }
    int steps = 0;
    for (ACTION_CHAR_LIST* n = node->nextQueue; n && steps < kLongestWalk; n = n->nextQueue, ++steps) {
        if (n->pCharInfo && match(*n->pCharInfo)) return n;
    }
    return nullptr;
}

int GroupOf(const BTL_CHARA_INFO& c) { return static_cast<int>(c.group_id); }

}  // namespace

bcalcRand& s_AIRnd() { return state().random; }
CPlayerAIParam& PlayerAIParam() { return state().memory; }

// HP plays no part here, so fallen members are found too. The same goes for `SearchCharaListID`,
// `SearchPlayerCharacter` and `SearchSameGroup`.
ACTION_CHAR_LIST* SearchCharaGroup(ACTION_CHAR_LIST* node, GROUP_ID group) {
    return Search(node, [group](const BTL_CHARA_INFO& c) { return c.group_id == group; });
}

ACTION_CHAR_LIST* SearchCharaListID(ACTION_CHAR_LIST* node, GROUP_ID group, int slot) {
    return Search(node, [=](const BTL_CHARA_INFO& c) { return c.group_id == group && c.group_list_id == slot; });
}

ACTION_CHAR_LIST* SearchPlayerCharacter(ACTION_CHAR_LIST* node) { return SearchCharaGroup(node, GROUP_ID::HEROES); }

ACTION_CHAR_LIST* SearchAlivePlayerCharacter(ACTION_CHAR_LIST* node) {
    if (!node) {
        Debug::Assert(false);
        return nullptr;
    }
    int steps = 0;
    // This walk has its own loop because a node without a combatant ends it, where `Search` would
    // step over that node and go on.
    for (ACTION_CHAR_LIST* n = node->nextQueue; n && n->pCharInfo && steps < kLongestWalk; n = n->nextQueue, ++steps) {
        if (n->pCharInfo->group_id == GROUP_ID::HEROES && n->pCharInfo->GetHp() > 0) return n;
    }
    return nullptr;
}

ACTION_CHAR_LIST* SearchEnemyCharacter(ACTION_CHAR_LIST* node) {
    // Relies on the monster groups having the highest `GROUP_ID` values, from `MONSTERS1` up.
    return Search(node, [](const BTL_CHARA_INFO& c) { return c.group_id >= GROUP_ID::MONSTERS1 && c.GetHp() >= 1; });
}

ACTION_CHAR_LIST* SearchNextGroup(ACTION_CHAR_LIST* node, bool alive_only) {
    if (!node || !node->pCharInfo) {
        Debug::Assert(false);
        return nullptr;
    }
    const int group = GroupOf(*node->pCharInfo);
    // Side order rises by group, so the first higher group met is also the nearest. With
    // `alive_only` a group that has wholly fallen is passed over: from group 2, with all of group
    // 3 down, the answer is the first living member of group 4.
    return Search(node, [=](const BTL_CHARA_INFO& c) { return GroupOf(c) > group && (!alive_only || c.GetHp() >= 1); });
}

ACTION_CHAR_LIST* SearchSameGroup(ACTION_CHAR_LIST* node) {
    if (!node || !node->pCharInfo) {
        Debug::Assert(false);
        return nullptr;
    }
    // The search starts behind `node`, so the last member of a group gets null rather than itself.
    return SearchCharaGroup(node, node->pCharInfo->group_id);
}

ACTION_CHAR_LIST* SearchActionCharList(ACTION_CHAR_LIST* node, const BTL_CHARA_INFO* chara) {
    if (!chara) {
        Debug::Assert(false);
        return nullptr;
    }
    // Compares addresses: a copy of a combatant's record is not found, even with equal contents.
    return Search(node, [chara](const BTL_CHARA_INFO& c) { return &c == chara; });
}

namespace {
// Both counts make the same choice with the same settings and differ just in whether the fallen
// are included.
int CountParty(bool dead_too) {
    return kx_battle::btlChrMan().ChooseGroup(static_cast<int>(GROUP_ID::HEROES), {},
                                              CBattleCharaMan::CBATTLE_CHARA_MAN, true, dead_too, false, -1, true);
}
}  // namespace

int GetAlivePartyCharaNum() { return CountParty(false); }
int GetPartyCharaNum() { return CountParty(true); }

bool ACTION_BAD_STATUS(const ACTION_DATA* action) {
    if (!action) return false;
    // A sub-effect is enough by itself, whatever the main effect is.
    if (action->subEffectType != ACTION_SUBEFFECT_E::NULL_) return true;
    // Every effect of the additional set is a bad status as well.
    if (ACTION_BAD_STATUS_ADDITIONAL(action)) return true;
    switch (action->effectType) {
        case E::MOUDOKU:
        case E::KOORITSUKI:
        case E::MABUSIIHIKARI:
        case E::ODORIFUUJI:
        case E::KUSUGURINOKEI:
        case E::BUKIMI_HIKARI:
        case E::ITETSUKU_HADOU:
        case E::SUNAKEMURI:
        case E::TREMBLE: return true;
        default: return false;
    }
}

// An effect added to this set counts in `ACTION_BAD_STATUS` as well, without a case of its own
// there.
bool ACTION_BAD_STATUS_ADDITIONAL(const ACTION_DATA* action) {
    if (!action) return false;
    switch (action->effectType) {
        case E::MAHI:
        case E::NEMURI:
        case E::MIRAGE:
        case E::KONRAN:
        case E::DOKU:
        case E::DEFENCE_DOWN:
        case E::AGILITY_DOWN:
        case E::DIVINE_SPELL:
        case E::HALFPOWER:
        case E::CHANGE_FOOL: return true;
        default: return false;
    }
}

bool _CheckCanAction(const BTL_CHARA_INFO* chara, const ACTION_DATA* action) {
    if (!chara || !action) return false;
    // The record's cost goes through `GetUseMp` first, so the combatant is tested on what it would
    // really pay.
    if (!chara->CheckUseMP(chara->GetUseMp(action->usedMP))) return false;
    if ((action->effect_flags & kx_action_data::EFFECT_ACTION_HUSH) && chara->CheckState(BTL_STATUS_HUSH)) return false;
    return !((action->effect_flags & kx_action_data::EFFECT_ACTION_ODORIFUUJI) &&
             chara->CheckState(BTL_STATUS_ODORIFUUJI | BTL_STATUS_TREMBLE));
}

namespace {

/// Whether some action of the combatant's own (a monster's record, a party member's table) passes `wanted` and can
/// be used now.
template <class Wanted>
bool AnyUsable(const BTL_CHARA_INFO* chara, const user_param::KX_AI_PARAM* table, bool ai_only, Wanted&& wanted) {
    if (!chara) return false;
    const CMonsterAI& ai = kx_battle::monsterAI();
    auto usable = [&](int id, bool party) {
        // The range test must come before the lookup: `getActionDataPtr` answers an identifier
        // outside its range with record 0, not null, and that record would then be judged as if it
        // were the action.
        if (id < 1 || id > kLastActionRecord) return false;
        const ACTION_DATA* record = ai.getActionDataPtr(id);
        if (!record) return false;
        // The tactics flag is asked of party members alone; a monster's actions are taken without
        // it.
        if (party && ai_only && !(record->misc_flags & kx_action_data::MISC_AI)) return false;
        return wanted(id, *record) && _CheckCanAction(chara, record);
    };
    // Every group but the heroes goes by its monster record, and `table` is not looked at, so it
    // may be null for them.
    if (chara->group_id != GROUP_ID::HEROES) {
        const BTL_MONSTER_PARAM* monster = chara->ai_params.p_monster_data;
        return monster && std::ranges::any_of(monster->aAction, [&](int id) { return usable(id, false); });
    }
    if (!table) {
        Debug::Assert(false);
        return false;
    }
    // Keeps the index inside the list: a count of -1 scans nothing, and one above the maximum
    // stops at the last entry.
    const int count = std::clamp(table->action_num, 0, user_param::AI_PARAM_ACTION_LIST_MAX);
    for (int i = 0; i < count; ++i) {
        if (usable(table->action_id[static_cast<size_t>(i)], true)) return true;
    }
    return false;
}

}  // namespace

bool CanUseFlagAction(const BTL_CHARA_INFO* chara, uint32_t effect_flags, const user_param::KX_AI_PARAM* table,
                      bool ai_only) {
    // One shared bit is enough: a mask of 6 accepts a record with flag 2 alone. A mask of 0
    // accepts nothing.
    return AnyUsable(chara, table, ai_only,
                     [=](int, const ACTION_DATA& record) { return (record.effect_flags & effect_flags) != 0; });
}

bool CanUseTypeAction(const BTL_CHARA_INFO* chara, ACTION_EFFECT_E effect, const user_param::KX_AI_PARAM* table,
                      bool ai_only) {
    return AnyUsable(chara, table, ai_only,
                     [=](int, const ACTION_DATA& record) { return record.effectType == effect; });
}

bool CanUseAction(const BTL_CHARA_INFO* chara, int action_id, const user_param::KX_AI_PARAM* table, bool ai_only) {
    // The action must be among the combatant's own; one that it could afford but does not have
    // gives false.
    return AnyUsable(chara, table, ai_only, [=](int id, const ACTION_DATA&) { return id == action_id; });
}

bool CanUseHeal(const BTL_CHARA_INFO* chara, const user_param::KX_AI_PARAM* table, bool ai_only) {
    return CanUseTypeAction(chara, E::KAIFUKU, table, ai_only) ||
           CanUseTypeAction(chara, E::ZENKAIFUKU, table, ai_only);
}

bool CanUseRevive(const BTL_CHARA_INFO* chara, const user_param::KX_AI_PARAM* table, bool ai_only) {
    // `MARTYR` is not held out here, as it is from the `REVIVE` class in `OffersClass`.
    return CanUseTypeAction(chara, E::FUKKATSU, table, ai_only);
}

bool CanUseStateCure(const BTL_CHARA_INFO*, const user_param::KX_AI_PARAM*, bool) { return false; }

void CheckEnemyAction(const BTL_CHARA_INFO*) {}

bool IsBadForPlayer(const brsCAction& result) {
    const BTL_CHARA_INFO* target = kx_battle::btlChrMan().GetCharaInfoPtrScene(result.GetTargetInfoID());
    if (!target || target->IsSide() == 1) return false;
    const int kind = result.GetActType();
    if (kind != brsACT_DAMAGE && kind != brsACT_MP_DMG && kind != brsACT_DEATH) return false;
    const brsCDamage* damage = result.GetDamageResult();
    // A result without a damage part counts as bad. Otherwise the limit is a tenth of the HP held
    // before the action: from 100 HP, 10 counts and 9 does not. Doubles keep the fraction, so from
    // 55 HP the limit is 5.5 and 5 is not enough.
    return !damage ||
           static_cast<double>(damage->GetResultValue()) >= static_cast<double>(result.GetBeforeInfo().GetHP()) * 0.1;
}

namespace {

/// Whether an action of this class is offered by a node of that class.
bool OffersClass(int action_class, int id, const ACTION_DATA& d) {
    using C = KX_PLAYERAI_ACT;
    const E e = d.effectType;
    // An `_MP0` class accepts the same actions as its plain class; what keeps out actions with an
    // MP cost is the `UseMP` test in `ListAction`. Cases that name an identifier accept that
    // action whatever its effect, so one action can belong to several classes.
    switch (action_class) {
        case C::ATTACK:
        case C::ATTACK_MP0: return e == E::DAMAGE;
        // Yields nothing under `NOSPELL` or with a `UseMP` of 0, since `ListAction` has then
        // already dropped each action that costs MP.
        case C::ATTACK_MPUSE: return e == E::DAMAGE && d.usedMP > 0;
        case C::HEAL:
        case C::HEAL_MP0: return e == E::KAIFUKU || e == E::ZENKAIFUKU;
        case C::REVIVE:
        // `MARTYR` has a class of its own, so a node that asks for a revival is not given it.
        case C::REVIVE_MP0: return e == E::FUKKATSU && id != A::MARTYR;
        case C::CURE:
        case C::CURE_MP0:
            return e == E::ST_CLR || e == E::DOKU_KAIJYO || e == E::MAHI_KAIJYO || e == E::NEMURI_KAIJYO ||
                   e == E::MAHI_NEMURI_KAIJYO || e == E::KONRAN_KAIJO;
        case C::ATTACK_DEATH: return e == E::SOKUSHI || id == A::SHINIGAMI_KAMA;
        case C::CONFUSE: return e == E::KONRAN;
        case C::SLEEP: return e == E::MAHI || e == E::NEMURI || id == A::SIBIRE_UCHI || id == A::LULL_ARROW;
        case C::SKIP_TURN: return e == E::PATH_1 || id == A::HEARTBREAK || id == A::MIND_BREAK;
        case C::HUSH: return e == E::HUSH;
        case C::MIRAGE: return e == E::MIRAGE;
        case C::TREMBLE: return e == E::TREMBLE;
        case C::DEF_DOWN: return e == E::DEFENCE_DOWN || id == A::KABUTOWARI;
        case C::AGI_DOWN: return e == E::AGILITY_DOWN;
        case C::TENSION_SAGE: return e == E::TENSION_SAGE;
        case C::DIVINE_SPELL: return e == E::DIVINE_SPELL;
        case C::DEF_UP: return e == E::DEFENCE_UP;
        case C::AGI_UP: return e == E::AGILITY_UP;
        case C::TAME: return e == E::TAMEKEI || e == E::TENSION_AGE;
        case C::EMPOWER: return e == E::EMPOWER;
        case C::BREATHWARD: return e == E::BREATHWARD;
        case C::MAGIC_BARRIER: return e == E::MAGIC_BARRIER;
        case C::ICE_SHIELD: return e == E::ICE_SHIELD;
        case C::FIRE_SHIELD: return e == E::FIRE_SHIELD;
        case C::GUARD: return e == E::GUARD;
        case C::SPELLMIRROR: return e == E::SPELLMIRROR;
        case C::SIPHON: return e == E::SIPHON || id == A::FAIRY_ARROW;
        case C::MPGIFT: return e == E::MPGIFT;
        case C::MARTYR: return id == A::MARTYR;
        default:  // ALL included: a class outside 1 to 33 offers nothing
            return false;
    }
}

}  // namespace

void ListAction(const BTL_CHARA_INFO* actor, user_param::KX_AI_PARAM& out, const user_param::KX_AI_PARAM& in,
                const CPlayerAIAction& select, PLAYER_AI_TYPE tactic) {
    // Cleared before `in` is read, so the two must be different objects; passing the same one
    // would empty the input.
    out = {};
    const int count = std::clamp(in.action_num, 0, user_param::AI_PARAM_ACTION_LIST_MAX);
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<size_t>(i);
        const int id = in.action_id[k];
        const ACTION_DATA* record = btl_act::bactGetActionData(id);
        if (!record || !(record->misc_flags & kx_action_data::MISC_AI)) continue;
        // Looks at the cost in the record, not the one after equipment and skills, so an action
        // whose cost is reduced to 0 is still dropped.
        if (record->usedMP != 0 && (tactic == PLAYER_AI_TYPE::NOSPELL || select.UseMP == 0)) continue;
        if (!_CheckCanAction(actor, record) || !OffersClass(select.ID, id, *record)) continue;
        // Accepted entries close up and keep their order: if entry 1 of three is refused, entry 2
        // lands at index 1. The identifier and both item numbers must move together, as they are
        // matched by index. `out` cannot overflow, because it gains at most one entry for each one
        // read.
        const auto o = static_cast<size_t>(out.action_num++);
        out.action_id[o] = id;
        out.use_item_no[o] = in.use_item_no[k];
        out.use_have_item_no[o] = in.use_have_item_no[k];
    }
}

}  // namespace kx::kx_player_ai
