/*
 * Checks a planned battle action and works out its targets, MP cost and damage. The functions
 * share the actor's ai_params: the action id and action record there must be set first, as
 * set_auto_ai_param does. The actor's own check gives a result code, and the same kind of code
 * decides in _action_used_mp whether MP is spent. _func_action_shindan_taisyou gathers the
 * targets, judges each through _checkTargetShindan and writes those it keeps into the command. Two
 * constant tables link effects to the statuses they give or take away.
 */
#include "battle/core/round/action_check.hpp"

#include "app/field/kx_main_save.hpp"
#include "arena/monster_team_data.hpp"
#include "battle/action/calc/calc_damage.hpp"
#include "battle/action/calc/kx_calc_damage.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/core/round/round_state.hpp"
#include "battle/playseq/vis_command.hpp"
#include "port/mg_calc.hpp"

namespace kx::btl_playdata {

using namespace ai_param;
using namespace kx_action_data;
using action_list::ACTION_LIST_E;
using E = ACTION_EFFECT_E;

namespace {

constexpr int kDmgNotDecided = -2;  // the damage kind of a target not yet judged
constexpr int kGive = 1;
constexpr int kTake = 3;

// Every status that the freezing wave takes away.
constexpr int64_t kItetsukuHadouBits =
    BTL_STATUS_IRONHIDE | BTL_STATUS_MIRAGE | BTL_STATUS_EMPOWR | BTL_STATUS_BREATHWARD | BTL_STATUS_SPELLMIRROR |
    BTL_STATUS_ACCUMULATE | BTL_STATUS_HUSH | BTL_STATUS_DRAGORAM | BTL_STATUS_MIMICRY | BTL_STATUS_MAGICBARRIER |
    BTL_STATUS_CHG_DEFENCE | BTL_STATUS_CHG_AGILITY | BTL_STATUS_FIRESHIELD | BTL_STATUS_ICESHIELD |
    BTL_STATUS_BUKIMI_HIKARI | BTL_STATUS_DIVINE_SPELL | BTL_STATUS_DARK_SONG;
// Pins the combined mask: a changed status constant that alters it stops the build here.
static_assert(kItetsukuHadouBits == 206654643780);

// Raising and lowering defence or agility share one status bit, so a row does not tell the
// direction of the change. A new row needs NOTDMG_ACTION_RESULTINFO_NUM raised with it; a number
// larger than the rows given would pad the table with empty rows that the lookup also searches.
const std::array<NOTDMG_ACTION_RESULTINFO, NOTDMG_ACTION_RESULTINFO_NUM> kNotDmg{{
    {E::NEMURI, kGive, BTL_STATUS_SLEEP},
    {E::KONRAN, kGive, BTL_STATUS_CONFUSE},
    {E::DOKU, kGive, BTL_STATUS_POISON},
    {E::MOUDOKU, kGive, BTL_STATUS_POISON_HIGH},
    {E::DOKU_KAIJYO, kTake, BTL_STATUS_POISON | BTL_STATUS_POISON_HIGH},
    {E::MAHI_KAIJYO, kTake, BTL_STATUS_PARALYSIS},
    {E::NEMURI_KAIJYO, kTake, BTL_STATUS_SLEEP},
    {E::MAHI_NEMURI_KAIJYO, kTake, BTL_STATUS_PARALYSIS | BTL_STATUS_SLEEP},
    {E::EMPOWER, kGive, BTL_STATUS_EMPOWR},
    {E::PATH_1, kGive, BTL_STATUS_SKIPTURN},
    {E::HUSH, kGive, BTL_STATUS_HUSH},
    {E::MIRAGE, kGive, BTL_STATUS_MIRAGE},
    {E::BREATHWARD, kGive, BTL_STATUS_BREATHWARD},
    {E::SPELLMIRROR, kGive, BTL_STATUS_SPELLMIRROR},
    {E::MIMICRY, kGive, BTL_STATUS_MIMICRY},
    {E::TAMEKEI, kGive, BTL_STATUS_ACCUMULATE},
    {E::WYRMFORM, kGive, BTL_STATUS_DRAGORAM},
    {E::DEFENCE_UP, kGive, BTL_STATUS_CHG_DEFENCE},
    {E::AGILITY_UP, kGive, BTL_STATUS_CHG_AGILITY},
    {E::KOORITSUKI, kGive, BTL_STATUS_KOORITSUKI},
    {E::MABUSIIHIKARI, kGive, BTL_STATUS_GLARE},
    {E::ODORIFUUJI, kGive, BTL_STATUS_ODORIFUUJI},
    {E::MAGIC_BARRIER, kGive, BTL_STATUS_MAGICBARRIER},
    {E::DEFENCE_DOWN, kGive, BTL_STATUS_CHG_DEFENCE},
    {E::AGILITY_DOWN, kGive, BTL_STATUS_CHG_AGILITY},
    {E::BUKIMI_HIKARI, kGive, BTL_STATUS_BUKIMI_HIKARI},
    {E::TUMBLER, kGive, BTL_STATUS_TUMBLER},
    {E::DIVINE_SPELL, kGive, BTL_STATUS_DIVINE_SPELL},
    {E::HALFPOWER, kGive, BTL_STATUS_HALFMIGHT},
    {E::CHANGE_FOOL, kGive, BTL_STATUS_CHG_FOOL},
    {E::ITETSUKU_HADOU, kTake, kItetsukuHadouBits},
    {E::SUNAKEMURI, kGive, BTL_STATUS_CLOUD_DUST},
    {E::MIGAWARI, kGive, BTL_STATUS_MIGAWARI},
    {E::TENCHI_KAMAE, kGive, BTL_STATUS_TENCHI_KAMAE},
    {E::TREMBLE, kGive, BTL_STATUS_TREMBLE},
    {E::ICE_SHIELD, kGive, BTL_STATUS_ICESHIELD},
    {E::FIRE_SHIELD, kGive, BTL_STATUS_FIRESHIELD},
    {E::GUARD, kGive, BTL_STATUS_GUARD},
    {E::KONRAN_KAIJO, kTake, BTL_STATUS_CONFUSE},
    {E::DARK_SONG, kGive, BTL_STATUS_DARK_SONG},
}};

// The masks repeat those of the same effects in kNotDmg, so a change belongs in both tables. The
// freezing wave takes statuses away too but has no row here, so _func_check_chng_status does not
// compare it with what the target holds.
constexpr std::array<CHK_STATUS_TYPE_for_func_check_chng_status, CST_for_func_check_chng_status_NUM> kCures{{
    {E::DOKU_KAIJYO, BTL_STATUS_POISON | BTL_STATUS_POISON_HIGH},
    {E::MAHI_KAIJYO, BTL_STATUS_PARALYSIS},
    {E::NEMURI_KAIJYO, BTL_STATUS_SLEEP},
    {E::MAHI_NEMURI_KAIJYO, BTL_STATUS_PARALYSIS | BTL_STATUS_SLEEP},
    {E::KONRAN_KAIJO, BTL_STATUS_CONFUSE},
}};

CMonsterAI& AI() { return RoundAI(); }

const ACTION_DATA* ActionOf(const BTL_CHARA_INFO& chara) { return chara.ai_params.p_action_data; }

bool HasFlag(const ACTION_DATA* action, uint32_t flag) { return action && (action->effect_flags & flag) != 0; }

// Without a record the action counts as one that does not work on the dead.
bool EffectiveOnDead(const ACTION_DATA* action) { return action && (action->misc_flags & MISC_EFFECTIVE_DEAD) != 0; }

}  // namespace

std::span<const NOTDMG_ACTION_RESULTINFO> notdmg_action_resultinfo() { return kNotDmg; }

std::span<const CHK_STATUS_TYPE_for_func_check_chng_status> CST_for_func_check_chng_status() { return kCures; }

const NOTDMG_ACTION_RESULTINFO* get_notdmg_sts_chnginfo(ACTION_EFFECT_E effect) {
    for (const auto& row : kNotDmg)
        if (row.act_type == effect) return &row;
    return nullptr;
}

int _get_chng_state_effecttype(ACTION_EFFECT_E effect) {
    const ACTION_EFFECT* record = Tables().getActionEffectDataPtr(effect);
    return record ? static_cast<int>(record->action_status_id) : 0;
}

int _get_chng_state_effecttype(int /*action_id*/, const ACTION_DATA* action) {
    return action ? _get_chng_state_effecttype(action->effectType) : 0;
}

// Three tests run in turn and a later one overrides an earlier one. An effect that none of them
// covers keeps the initial true.
bool _func_check_chng_status(BTL_CHARA_INFO* chara, ACTION_EFFECT_E effect, int action_id) {
    bool answer = true;
    if (int status = _get_chng_state_effecttype(effect); status >= 1) {
        const ACTION_STATUS* status_record = nullptr;
        const ACTION_SUBSTATUS* substatus_record = nullptr;
        // The call fills in both records, but only its answer is used.
        answer = AI().statIsPossibleChg(chara, status, action_id, status_record, substatus_record);
    }
    // A cure is possible only if there is something to cure: DOKU_KAIJYO on a target without
    // either poison gives false, whatever the test above answered. A null combatant gives false as
    // well.
    for (const auto& cure : kCures)
        if (cure.type == effect) answer = chara && chara->CheckState(cure.check_status);
    // This effect needs a target whose HP is below 1, so it is refused on the living.
    if (effect == E::FUKKATSU) answer = chara && chara->GetHp() < 1;
    return answer;
}

// The first refusal wins, so an actor that is both out of MP and hushed is reported as NGMP. A
// null actor gets that answer too. Only the MP and hush refusals also leave a mark in battleFlags.
BTL_CHECK_ACTSTS _checkActionExeShindan(VIS_COMMAND_OBJ& command, CBattleCharaMan& /*btlman*/, BTL_CHARA_INFO* actor) {
    if (!actor) return BTL_CHECK_ACTSTS::NGMP;
    BTL_AI_PARAM& ai = actor->ai_params;
    const ACTION_DATA* action = ai.p_action_data;
    if (!actor->CheckUseActionMP(action)) {
        ai.battleFlags |= BATTLE_FLAGS_NG_MP;
        return BTL_CHECK_ACTSTS::NGMP;
    }
    if (HasFlag(action, EFFECT_ACTION_HUSH) && actor->CheckState(BTL_STATUS_HUSH)) {
        ai.battleFlags |= BATTLE_FLAGS_NG_HUSH;
        return BTL_CHECK_ACTSTS::HUSH;
    }
    if (HasFlag(action, EFFECT_ACTION_ODORIFUUJI) && actor->CheckState(BTL_STATUS_ODORIFUUJI))
        return BTL_CHECK_ACTSTS::ODORIHUJI;
    if (ai.action_id == ACTION_LIST_E::TEAM_CALL) {
        constexpr int kTeamRecord = 3;
        // The team number travels in the result_point of the command's fourth target record, which
        // must be filled before this check. A command made with three records or fewer has no such
        // record; the team becomes -1 and the call is refused.
        const int team = command.target_idmax > kTeamRecord ? command.target_info[kTeamRecord]->result_point : -1;
        return team >= 0 && kx_main::SaveData().MonsterTeam.EnableCallTeam(team) ? BTL_CHECK_ACTSTS::OK
                                                                                 : BTL_CHECK_ACTSTS::NOT_CALLTEAM;
    }
    return BTL_CHECK_ACTSTS::OK;
}

// Draws random numbers on some paths, so two calls for the same actor can differ. Ask once per
// target and keep the answer. A missing actor or action record counts as a miss.
bool _check_PlayerActionMiss(BTL_CHARA_INFO* actor) {
    if (!actor) return true;
    const int action_id = actor->ai_params.action_id;
    if (action_id == ACTION_LIST_E::ZETTAI_MISS) return true;
    // The action goes on only if the draw does not exceed the rate times 0.375. A rate of 1 gives
    // a limit of 0.375 and a rate of 2 gives 0.75, so a higher rate misses less often. Passing
    // this test does not yet mean a hit, as the checks below still apply.
    if (action_id == ACTION_LIST_E::MAJINGIRI && actor->GetTamePowerRate() * 0.375f < mg_calc::mgRnd()) return true;
    const ACTION_DATA* action = ActionOf(*actor);
    if (!action) return true;
    constexpr int64_t kBlinded = BTL_STATUS_MIRAGE | BTL_STATUS_CLOUD_DUST | BTL_STATUS_GLARE;
    // The roll of a blinded actor is final: the item check below is not asked.
    if (HasFlag(action, EFFECT_ACTION_MIRAGE) && actor->CheckState(kBlinded)) return mg_calc::mgRnd() < 0.625f;
    return kx_calc_damage::g_isMissItem(actor);
}

// The order sets which reason is reported: a dead target is never judged for dodging, and a dodge
// comes before a miss. The miss is rolled anew for each target, so an action on three targets can
// hit one and miss the others.
BTL_TARGET_STAT _checkTargetShindan(BTL_CHARA_INFO* actor, BTL_CHARA_INFO* target) {
    if (!actor || !target) return BTL_TARGET_STAT::NOT_EXIST;
    if (!EffectiveOnDead(ActionOf(*actor)) && target->GetHp() < 1) return BTL_TARGET_STAT::DEAD;
    if (kx_calc_damage::g_isSuccessStepOut(actor, target, Tables().getBattleTablePtr()))
        return BTL_TARGET_STAT::MIKAWASHI;
    return _check_PlayerActionMiss(actor) ? BTL_TARGET_STAT::MISS : BTL_TARGET_STAT::OK;
}

// With no_sindan set, or without an action id or record, no target is judged: all keep the result
// OK and dead ones are not removed here.
int _func_action_shindan_taisyou(BTL_CHARA_INFO* actor, VIS_COMMAND_OBJ* command, std::span<_TARGET_SHINDAN_STR> list,
                                 bool no_sindan) {
    if (!actor || !command || list.empty()) return 0;
    std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> chosen{};
    // The smaller of the caller's list and the local array bounds the choice, so the copying loop
    // stays inside both.
    const int max_num = std::min<int>(static_cast<int>(list.size()), static_cast<int>(chosen.size()));
    int count = kx_battle::btlChrMan().ChooseTarget(actor, std::span(chosen).first(max_num), max_num, no_sindan);
    count = std::clamp(count, 0, max_num);
    for (int i = 0; i < count; ++i)
        list[i] = {.btl_info = chosen[i],
                   .result = static_cast<int>(BTL_TARGET_STAT::OK),
                   .dmg_type = kDmgNotDecided,
                   .before_status = 0,
                   .after_status = 0};

    const int action_id = actor->ai_params.action_id;
    const ACTION_DATA* action = ActionOf(*actor);
    if (!no_sindan && action_id != 0 && action) {
        for (int i = 0; i < count; ++i) list[i].result = static_cast<int>(_checkTargetShindan(actor, list[i].btl_info));
        // Dead targets leave the list, except for MIGAWARI and for actions that work on the dead.
        if (action_id != ACTION_LIST_E::MIGAWARI && !EffectiveOnDead(action)) {
            // Closes the gaps in place and keeps the order: OK, DEAD, MISS becomes OK, MISS with a
            // count of 2. Copying two fields is enough, because the others still hold the same
            // starting values in every entry. Entries past the new count keep old data and must
            // not be read.
            int kept = 0;
            for (int i = 0; i < count; ++i) {
                if (list[i].result == static_cast<int>(BTL_TARGET_STAT::DEAD)) continue;
                list[kept].btl_info = list[i].btl_info;
                list[kept].result = list[i].result;
                ++kept;
            }
            count = kept;
        }
    }

    // The command holds as many target records as it was made with.
    count = std::min(count, command->target_idmax);
    // Only the first count records are written; later ones keep what they held, so readers must go
    // by the returned count. The sub ids start at 1, not 0.
    for (int i = 0; i < count; ++i) {
        BTL_ACTION_TARGETINFO& record = *command->target_info[i];
        BTL_CHARA_INFO* target = list[i].btl_info;
        record.sub_unique_id = i + 1;
        record.target_scene_id = target ? target->scene_id : -1;
        record.target_unit_id = target ? target->unit_id : -1;
        record.p_chara_info = target;
        record.migawari_from = target ? target->tmp_migawari_from : nullptr;
        // The link is handed over to the record once. Clearing it keeps a later action on this
        // target from picking it up again, so the copy above has to come first.
        if (target) target->tmp_migawari_from = nullptr;
        record.msg_cnt = record.msg_cnt_n = record.msg_cnt_be = record.msg_cnt_e = record.msg_cnt_ae = 0;
        record.msg_special_id = 0;
    }
    return count;
}

// OK and states without a case leave the record as it is. DEAD returns early and so keeps
// nondmg_flag, while the other handled states clear it.
void _chk_target_state_disable(BTL_ACTION_TARGETINFO& record, BTL_TARGET_STAT state, int target_count) {
    switch (state) {
        case BTL_TARGET_STAT::DEAD: record.reaction = BTL_DMG_REACT::DEAD_ALREADY; return;
        case BTL_TARGET_STAT::IRONHIDE: record.reaction = BTL_DMG_REACT::IRONHIDE; break;
        case BTL_TARGET_STAT::MIKAWASHI:
            // A dodge by a lone target gets FAINT; with two or more targets each dodge gets
            // FAINT2.
            record.reaction = target_count < 2 ? BTL_DMG_REACT::FAINT : BTL_DMG_REACT::FAINT2;
            break;
        case BTL_TARGET_STAT::MISS: record.reaction = BTL_DMG_REACT::NODMG; break;
        default: return;
    }
    record.nondmg_flag = false;
}

void _action_used_mp(CBattleCharaMan& /*btlman*/, BTL_CHARA_INFO* actor, BTL_CHECK_ACTSTS result) {
    if (!actor) return;
    // Hushed, dance-sealed and ineffective attempts still cost their MP. The other refusals, such
    // as NGMP and NOT_CALLTEAM, return before anything is taken.
    switch (result) {
        case BTL_CHECK_ACTSTS::OK:
        case BTL_CHECK_ACTSTS::HUSH:
        case BTL_CHECK_ACTSTS::NOT_SPELL_EFFECTIVE:
        case BTL_CHECK_ACTSTS::ODORIHUJI: break;
        default: return;
    }
    constexpr int kNoCost = 255;  // a monster with this much MP spends none; an action with this cost takes all
    // Heroes are exempt from this rule: a hero whose maximum happens to be 255 still pays.
    if (actor->GetUnitCategory() != UNIT_CATEGORY::HERO && actor->GetMpMax() == kNoCost) return;
    const ACTION_DATA* action = ActionOf(*actor);
    if (!action) return;
    // An action cost of 255 takes whatever is left, for example all 37 of 37 MP. Other costs go
    // through GetUseMp, and the cap below limits them to the MP at hand: a cost of 12 with 10 left
    // takes 10.
    const int cost = action->usedMP == kNoCost ? actor->GetMp() : actor->GetUseMp(action->usedMP);
    actor->UseMp(std::min(cost, actor->GetMp()));
}

// Plans one action for the combatant. The id and record are stored first because the defaults are
// derived from the record; the counters come last, so they hold whatever the defaults wrote.
void set_auto_ai_param(int action_id, BTL_CHARA_INFO& chara) {
    BTL_AI_PARAM& ai = chara.ai_params;
    ai.action_id = action_id;
    ai.p_action_data = Tables().getActionDataPtr(action_id);
    btl_chrinfo::set_action_default_info(ai, ai.p_action_data);
    ai.action_count = 0;
    ai.action_count_max = 1;
    ai.action_deny_metamorphose = false;
}

bool _check_is_dmg_action(const BTL_AI_PARAM& ai) {
    // An action without a record answers true as well, so true does not promise that a record
    // exists.
    return !ai.p_action_data || ai.p_action_data->effectType != E::DAMAGE;
}

int _get_PlayerAttackNum(const BTL_CHARA_INFO* actor) {
    // Two attacks for HAYABUSAGIRI, one for anything else and for a null actor.
    return actor && actor->ai_params.action_id == ACTION_LIST_E::HAYABUSAGIRI ? 2 : 1;
}

bool IsPlayerGroup(const BTL_CHARA_INFO* actor) { return actor && actor->group_id == GROUP_ID::HEROES; }

bool IsMonsterTech(int action_id) {
    const ACTION_DATA* action = Tables().getActionDataPtr(action_id);
    // An id without a record is not a team technique.
    return action && action->actionType == ACTION_TYPE::MOSTECH;
}

// Each member that is present strikes the same target in its own calculation and the results are
// added up. Scene ids that find no combatant add nothing.
int GetMonsterTechDmg(int team, int /*action_id*/, BTL_CHARA_INFO* leader, BTL_CHARA_INFO* target) {
    constexpr int kTeamSceneTop = 160;
    std::array<int, CMonsterTeamData::kTeamSize> members{};
    // Only the size of the party matters here. The members are found by scene id, so a party of
    // three is looked up at 160, 161 and 162.
    const int count =
        std::clamp(kx_main::SaveData().MonsterTeam.GetPartyInfo(team, members), 0, static_cast<int>(members.size()));
    int total = 0;
    for (int i = 0; i < count; ++i) {
        BTL_CHARA_INFO* member = kx_battle::btlChrMan().GetCharaInfoPtrScene(kTeamSceneTop + i);
        if (!member) continue;
        if (leader && member != leader) {
            // The other members take over the leader's action, record and damage data before their
            // calculation. Nothing here restores them, so they still hold that action after the
            // call.
            member->ai_params.action_id = leader->ai_params.action_id;
            member->ai_params.p_action_data = leader->ai_params.p_action_data;
            member->ai_params.p_damage_data = leader->ai_params.p_damage_data;
        }
        CCalcDamage calc;
        calc.setCharacter(member, target);
        // A fresh flag for each member, dropped afterwards: the caller learns the sum but not who
        // landed a critical hit.
        bool critical = false;
        total += calc.getFinalDamage(critical);
    }
    return total;
}

// Uses target_num and target_no of the correction as input and writes kaishin back. The order
// number has to be set before the damage is calculated.
int _getFinalDamage(BTL_CHARA_INFO* actor, BTL_CHARA_INFO* target, DMG_HOSEI_INFO& correction) {
    CCalcDamage calc;
    calc.setCharacter(actor, target);
    calc.setCharaOrderNo(correction.target_num, correction.target_no);
    bool critical = false;
    int damage = calc.getFinalDamage(critical);
    correction.kaishin = critical ? 1 : 0;
    if (actor && IsMonsterTech(actor->ai_params.action_id)) {
        // For a team technique the sum over the team replaces the actor's own damage, while
        // kaishin keeps the result of the actor's own calculation above. sub_point is cleared only
        // on this path; otherwise the caller's value stays.
        damage = GetMonsterTechDmg(battle_cmd::KXCmdBattleMan().IsNowTeamCallingID(), actor->ai_params.action_id, actor,
                                   target);
        correction.sub_point = 0;
    }
    return damage;
}

}  // namespace kx::btl_playdata
