/*
 * Computes a combatant's battle values, statuses, tension and skill effects. The Calc methods are
 * the core: they take a base from the party record for a hero, or from the unit's own stored
 * values otherwise, cut it to its limit and write the current value. Setters, growth and the
 * defence and agility spells change a base or a modifier and then call them. ResetStatus changes
 * the status word first, lets AdjustStatusAll clear what the dropped statuses left behind, and
 * recalculates everything last.
 */
#include "battle/core/chara/btl_chara_info.hpp"

#include <algorithm>
#include <limits>

#include "app/field/kx_main_save.hpp"
#include "battle/action/btlitemdata.hpp"
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "port/conversion.hpp"
#include "record/save_battle_data.hpp"
#include "save/itemdata.hpp"
#include "save/player_grow.hpp"
#include "save/user_data.hpp"

namespace kx {
namespace {

using namespace ai_param;

// Tested for before any bit arithmetic, so it is not read as a word with 31 statuses set.
constexpr int64_t kNoPreviousWord = 0x7FFFFFFF;
constexpr int kHeroLimit = 999;
constexpr int kUnitLimit = 65535;
constexpr int kUnitMpLimit = 255;
constexpr int kTameCountMax = 32766;

CUserData& Party() { return kx_main::SaveData().UserData; }

// Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would turn it negative.
int16_t Short(int64_t value) { return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX)); }
int32_t Long(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

/// Grows one value by `add`: a hero's in the party's records, which keep the limits of growth, and another unit's base
/// here, kept within its field's width.
template <typename Field>
void GrowBase(bool hero, int scene_id, int (CUserData::*grow)(int, int&), Field& base, int& add) {
    // The hero's base in this record is not touched here; the Calc method that each caller runs
    // next reads the grown value back from the party record. `add` goes on by reference, so the
    // party code can change it for the caller.
    if (hero) {
        (Party().*grow)(scene_id, add);
        return;
    }
    // The sum is made in 64 bits and then cut: a 16-bit base of 32760 grown by 10 ends at 32767.
    base = static_cast<Field>(
        std::clamp<int64_t>(int64_t{base} + add, std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()));
}

/// The end status of a skipped turn, by sub-status.
BTL_END_STAT SkipTurnEndStatus(int substatus) {
    using S = BTL_END_STAT;
    // The order is the mapping: sub-status 9 gives KUBIWA and 17 gives MITORE. A new sub-status
    // needs its entry at its own index, and a value outside the table gives NONE.
    static constexpr std::array<S, 18> kBySubStatus{
        S::NONE,   S::ODOROKI, S::UTTORI,  S::MIBURUI, S::WARAI, S::ODOROKI2, S::QUESSAR, S::NOROI,      S::KOROBI,
        S::KUBIWA, S::IBARA,   S::UTTORI2, S::TOMADOI, S::ODORI, S::KOROBI2,  S::SUKUMI,  S::KOORITSUKI, S::MITORE,
    };
    return engine::HasIndex(kBySubStatus, substatus) ? kBySubStatus[substatus] : S::NONE;
}

}  // namespace

UNIT_CATEGORY BTL_CHARA_INFO::GetUnitCategory() const { return btl_chrinfo::get_unit_category(unit_id); }

// Status bits.

int64_t BTL_CHARA_INFO::SetState(int64_t st, AI_STATUS_CTRL ctrl) {
    int64_t& word = ai_params.status_flag;
    switch (ctrl) {
        case AI_STATUS_CTRL_SET: word = st; break;
        case AI_STATUS_CTRL_OR: word |= st; break;
        case AI_STATUS_CTRL_AND_INV: word &= ~st; break;
    }
    // The new word is returned. Timers and sub-statuses are not touched here; AdjustStatusAll
    // brings them into line.
    return word;
}

int BTL_CHARA_INFO::GetSubState(int status_id) const {
    const int slot = kx_battle::monsterAI().convStatusToSubStatusType(status_id);
    // Slots count from 1, so a result below 1 means that the status has no slot.
    return slot >= 1 && engine::HasIndex(ai_params.substatus, slot) ? ai_params.substatus[slot] : 0;
}

// Call this after the status word has changed. It clears the data of statuses that are not set,
// updates the round flags and then derives the end status from both. The resets come before new
// flags are raised, so a call that resets and reports at once keeps its own report.
void BTL_CHARA_INFO::AdjustStatusAll(int64_t before_status, bool reset_round_flags, bool reset_end_status,
                                     bool turn_end) {
    const bool has_before = before_status != kNoPreviousWord;
    const int64_t word = ai_params.status_flag;
    // Bits that were set before and are clear now: 0110 before and 0011 now leave 0100. Without a
    // previous word nothing counts as ended.
    const int64_t ended = has_before ? before_status & ~word : 0;
    for (int status = 0; status < action_status::COUNT_C; ++status) {
        if (word & (int64_t{1} << status)) continue;
        // The unit recorded in `stat_chg_by` is left in place here, because adjustEndStatus still
        // reads it for a status that has just ended.
        ai_params.status_timer[status] = 0;
        ai_params.cause_stat_chg[status] = 0;
        const int slot = kx_battle::monsterAI().convStatusToSubStatusType(status);
        if (slot >= 1 && engine::HasIndex(ai_params.substatus, slot)) ai_params.substatus[slot] = {};
    }
    // The mask keeps the shift within 0 to 31. The action that spans the round is dropped once the
    // status it hangs on is gone.
    if (ai_params.while_round_action && !(word & (int64_t{1} << (ai_params.while_round_action_status & 31)))) {
        ai_params.while_round_action = false;
        ai_params.while_round_action_status = 0;
    }
    if (reset_round_flags) ai_params.roundFlags = 0;
    if (reset_end_status) ai_params.end_status = BTL_END_STAT::NONE;
    if (turn_end) ai_params.roundFlags |= ROUND_FLAGS_TURN_END;
    if (has_before) {
        static constexpr std::array<std::pair<int64_t, uint32_t>, 8> kEnded{{
            {BTL_STATUS_CONFUSE, ROUND_FLAGS_CONFUSE},
            {BTL_STATUS_SLEEP, ROUND_FLAGS_SLEEP},
            {BTL_STATUS_PARALYSIS, ROUND_FLAGS_PARALYSIS},
            {BTL_STATUS_IRONHIDE, ROUND_FLAGS_IRONHIDE},
            {BTL_STATUS_MIMICRY, ROUND_FLAGS_MIMICRY},
            {BTL_STATUS_DRAGORAM, ROUND_FLAGS_DRAGORAM},
            {BTL_STATUS_DEAD, ROUND_FLAGS_DEAD},
            {BTL_STATUS_SKIPTURN, ROUND_FLAGS_SKIPTURN},
        }};
        for (const auto& [bit, flag] : kEnded) {
            if (ended & bit) ai_params.roundFlags |= flag;
        }
    }
    // Must come last, since it reads the round flags raised above.
    adjustEndStatus(before_status);
}

bool BTL_CHARA_INFO::adjustEndStatus(int64_t /*before_status*/) {
    BTL_AI_PARAM& ai = ai_params;
    // A failed escape is kept against every other cause; only a reset of the end status, as
    // AdjustStatusAll can do just before, clears it.
    if (ai.end_status == BTL_END_STAT::RUNAWAY_NG) return false;
    auto set = [&ai](BTL_END_STAT status, int supplier_status) {
        ai.end_status = status;
        // The supplier is the unit that last changed that status; a negative id stands for a cause
        // without one.
        ai.end_status_supplier = supplier_status >= 0 ? ai.stat_chg_by[supplier_status] : nullptr;
    };
    // Statuses that ended this round come first, then those that hold the combatant now.
    static constexpr std::array<std::tuple<uint32_t, BTL_END_STAT, int>, 7> kRecovered{{
        {ROUND_FLAGS_CONFUSE, BTL_END_STAT::CONFUSE_RECOVER, _STAT_ID_CONFUSE},
        {ROUND_FLAGS_SLEEP, BTL_END_STAT::SLEEP_RECOVER, _STAT_ID_SLEEP},
        {ROUND_FLAGS_PARALYSIS, BTL_END_STAT::PARALYSIS_RECOVER, _STAT_ID_PARALYSIS},
        {ROUND_FLAGS_IRONHIDE, BTL_END_STAT::RECOVERY, _STAT_ID_IRONHIDE},
        {ROUND_FLAGS_MIMICRY, BTL_END_STAT::RECOVERY, _STAT_ID_MIMICRY},
        {ROUND_FLAGS_DRAGORAM, BTL_END_STAT::RECOVERY, _STAT_ID_DRAGORAM},
        {ROUND_FLAGS_DEAD, BTL_END_STAT::RECOVERY, _STAT_ID_DEAD},
    }};
    static constexpr std::array<std::pair<BTL_END_STAT, int>, 3> kHeld{{
        {BTL_END_STAT::IRONHIDE, _STAT_ID_IRONHIDE},
        {BTL_END_STAT::PARALYSIS, _STAT_ID_PARALYSIS},
        {BTL_END_STAT::SLEEP, _STAT_ID_SLEEP},
    }};
    // The first match wins, and its return leaves only this lambda. A unit that woke up this round
    // but is now paralysed therefore shows SLEEP_RECOVER. Without a match the earlier end status
    // stays.
    [&] {
        for (const auto& [flag, status, supplier] : kRecovered) {
            if (ai.roundFlags & flag) return set(status, supplier);
        }
        for (const auto& [status, id] : kHeld) {
            if (CheckState(int64_t{1} << id)) return set(status, id);
        }
        if (CheckState(BTL_STATUS_SKIPTURN)) {
            // Sub-status 0 maps to NONE, so a skipped turn without a known kind clears the end
            // status and the method returns true.
            return set(SkipTurnEndStatus(GetSubState(_STAT_ID_SKIPTURN)), _STAT_ID_SKIPTURN);
        }
        if (ai.threaten == THREATEN::SURPRISED) return set(BTL_END_STAT::TOMADOI, -1);
        if (ai.threaten == THREATEN::NOREACTION) return set(BTL_END_STAT::NOREACTION, -1);
    }();
    return ai.end_status == BTL_END_STAT::NONE;
}

void BTL_CHARA_INFO::ResetStatus(bool reset_all_status) {
    if (reset_all_status) {
        ai_params.status_flag &= BTL_STATUS_KEPT_THROUGH_DEATH;
        // The modifiers go before RecalcValues, which would otherwise add them to the bases again.
        sts_param.agility_mod = sts_param.defence_mod = 0;
    } else {
        ai_params.status_flag &= ~BTL_STATUS_ROUND_ONLY;
    }
    // Either mask may have removed the dead bit, so it is set again from HP: a unit at 0 HP leaves
    // this method marked dead.
    if (GetHp() < 1) ai_params.status_flag |= BTL_STATUS_DEAD;
    AdjustStatusAll(kNoPreviousWord, false, false, false);
    // Runs after the word is final, because CalcDefence looks at a status bit.
    RecalcValues();
}

int64_t BTL_CHARA_INFO::SetInitialState() {
    // Cleared before the checks, so a unit without parameters also starts with no status.
    ai_params.status_flag = 0;
    const BTL_MONSTER_PARAM* param = sts_param.p_current_param;
    if (!param) return 0;
    // By INIT_STATUS_RATE; a rate outside them gives no status.
    static constexpr std::array<int, 4> kThresholds{0, 50, 75, 100};
    // Ties the table to the rate constants: adding a rate above P100 without a threshold here, or
    // the reverse, stops the build.
    static_assert(kThresholds.size() == init_status_rate::P100 + 1);
    if (!engine::HasIndex(kThresholds, param->initStatusRate)) return 0;
    const int r = Conversion::rand() % 100;
    if (r > kThresholds[param->initStatusRate]) return 0;
    CMonsterAI& ai = kx_battle::monsterAI();
    // The unit is both the target and the cause of its initial status.
    auto turn_on = [&](int status) { ai.statTurnOn(this, status, 0, this, STATUS_EFFECT_TYPE::SELF); };
    switch (param->initStatus) {
        case init_status::SLEEP: turn_on(_STAT_ID_SLEEP); break;
        case init_status::SPELLMIRROR: turn_on(_STAT_ID_SPELLMIRROR); break;
        case init_status::TENSION_LEVEL_1:
        case init_status::TENSION_LEVEL_2: {
            const int16_t level = param->initStatus == init_status::TENSION_LEVEL_1 ? 1 : 2;
            turn_on(_STAT_ID_ACCUMULATE);
            sts_param.tame_level = sts_param.tame_count = sts_param.tame_total = level;
            // With 0 as the level before, GetTensionLevel treats the starting tension as newly
            // reached.
            sts_param.tame_before = 0;
            ai_params.status_flag |= BTL_STATUS_ACCUMULATE;
            break;
        }
        default: break;  // NONE, and kinds that name no status
    }
    return ai_params.status_flag;
}

// HP and MP.

float BTL_CHARA_INFO::CheckHpRate() const {
    // Avoids a division by zero; a record without a maximum counts as full.
    if (GetHpMax() == 0) return 1.0f;
    return static_cast<float>(GetHp()) / static_cast<float>(GetHpMax());
}

int BTL_CHARA_INFO::AddHp(int add, int& change) {
    const int old = GetHp();
    // The 64-bit sum cannot overflow, and the inner max keeps the upper bound from falling below
    // 0, which clamp requires. At 30 of 40 HP, adding 25 gives 40 and a change of 10; adding -50
    // gives 0 and a change of -30.
    const int now = static_cast<int>(std::clamp<int64_t>(int64_t{old} + add, 0, std::max(GetHpMax(), 0)));
    sts_param.hp[1] = now;
    change = now - old;
    return now;
}

int BTL_CHARA_INFO::AddHp(int add) {
    int change = 0;
    return AddHp(add, change);
}

void BTL_CHARA_INFO::RecoverHpFull(int& change) {
    change = GetHpMax() - GetHp();
    sts_param.hp[1] = GetHpMax();
}

void BTL_CHARA_INFO::SetHpMax(int v) {
    sts_param.hp[0] = v;
    CalcHpMax();
}

int BTL_CHARA_INFO::CalcHpMax() {
    int m = IsHero() ? Party().GetHp(scene_id, GETUSER_PARAM_MAX) : sts_param.hp[0];
    // The maximum is at least 1, whatever the source holds, so CheckHpRate has a divisor after
    // this call.
    if (m < 2) m = 1;
    m = std::min(m, IsHero() ? kHeroLimit : kUnitLimit);
    sts_param.hp[0] = m;
    // Current HP is only cut to the new maximum and is not raised with it; 0 stays 0, so a
    // recalculation does not revive anyone.
    sts_param.hp[1] = std::clamp(sts_param.hp[1], 0, m);
    return m;
}

int BTL_CHARA_INFO::GrowUpHpMax(int& add, bool with_hp) {
    if (IsHero()) {
        Party().GrowUpHpMax(scene_id, add, with_hp);
    } else {
        sts_param.hp[0] = Long(int64_t{sts_param.hp[0]} + add);
        // A unit at 0 HP gains only the maximum; raising its current HP as well would bring it
        // back to life.
        if (with_hp && sts_param.hp[1] > 0) sts_param.hp[1] = Long(int64_t{sts_param.hp[1]} + add);
    }
    return CalcHpMax();
}

int BTL_CHARA_INFO::GetHpMaxOrg() const { return IsHero() ? Party().GetHpMaxOrg(scene_id) : GetHpMax(); }

int BTL_CHARA_INFO::AddMp(int add, int& change) {
    const int old = GetMp();
    const int now = static_cast<int>(std::clamp<int64_t>(int64_t{old} + add, 0, std::max(GetMpMax(), 0)));
    sts_param.mp[1] = Short(now);
    change = now - old;
    return now;
}

int BTL_CHARA_INFO::AddMp(int add) {
    int change = 0;
    return AddMp(add, change);
}

void BTL_CHARA_INFO::RecoverMpFull(int& change) {
    change = GetMpMax() - GetMp();
    sts_param.mp[1] = sts_param.mp[0];
}

void BTL_CHARA_INFO::SetMpMax(int v) {
    sts_param.mp[0] = Short(v);
    CalcMpMax();
}

int BTL_CHARA_INFO::CalcMpMax() {
    int m = IsHero() ? Party().GetMp(scene_id, GETUSER_PARAM_MAX) : sts_param.mp[0];
    m = std::clamp(m, 0, IsHero() ? kHeroLimit : kUnitMpLimit);
    sts_param.mp[0] = Short(m);
    sts_param.mp[1] = Short(std::clamp<int>(sts_param.mp[1], 0, m));
    return m;
}

int BTL_CHARA_INFO::GrowUpMpMax(int& add, bool with_mp) {
    if (IsHero()) {
        Party().GrowUpMpMax(scene_id, add, with_mp);
    } else {
        sts_param.mp[0] = Short(int64_t{sts_param.mp[0]} + add);
        if (with_mp) sts_param.mp[1] = Short(int64_t{sts_param.mp[1]} + add);
    }
    return CalcMpMax();
}

int BTL_CHARA_INFO::GetMpMaxOrg() const { return IsHero() ? Party().GetMpMaxOrg(scene_id) : GetMpMax(); }

int BTL_CHARA_INFO::UseMp(int cost) {
    // A non-hero with exactly 255 MP has an endless supply: nothing is taken, and the negative
    // result tells the caller so.
    if (!IsHero() && GetMp() == 255) return -cost;
    int change = 0;
    AddMp(-cost, change);
    // Returns what was really taken: a cost of 10 with 6 MP left returns 6.
    return -change;
}

int BTL_CHARA_INFO::GetUseMp(int cost) const {
    const int party_cost = Party().GetUseMp(scene_id, cost, 1, GetMp());
    // A negative answer means that the party has no cost for this unit, and the rules below
    // decide.
    if (party_cost >= 0) return party_cost;
    if (cost != 255 || GetMpMax() == 255) return cost;
    // A cost of 255 spends everything: with 37 MP left the cost is 37. With none left it is 1000,
    // above the highest MP limit of 999, so CheckUseMP fails.
    return GetMp() > 0 ? GetMp() : 1000;
}

int BTL_CHARA_INFO::GetStdUseMp(int cost) const {
    const int party_cost = Party().GetUseMp(scene_id, cost, 0, -1);
    return party_cost >= 0 ? party_cost : GetUseMp(cost);
}

bool BTL_CHARA_INFO::CheckUseActionMP(const ACTION_DATA* action) const {
    if (!action) return false;
    const int cost = GetUseMp(action->usedMP);
    const int mp = GetMp();
    // A cost up to 254 must be covered in full. Above that, having some MP is enough, and the 1000
    // that GetUseMp gives at 0 MP is refused.
    if (cost <= 254 ? (mp < cost || (cost >= 1 && mp == 0)) : mp == 0) return false;
    // A gift of MP is refused at 0 MP even when the action itself is free.
    return !(mp == 0 && action->effectType == ACTION_EFFECT_E::MPGIFT);
}

float BTL_CHARA_INFO::GetUseMPRate() const {
    if (sts_param.skill_effect & BTL_STS_PARAM::SKILL_MP_RATE_75) return 0.75f;
    if (sts_param.skill_effect & BTL_STS_PARAM::SKILL_MP_RATE_50) return 0.5f;
    // 0 means that neither skill bit is set, not that spells are free.
    return 0.0f;
}

int BTL_CHARA_INFO::GetMPAutoRecover() const {
    // Drawn before the skill is tested, so the random sequence advances equally for units with and
    // without the skill. A draw of 17 gives 5 + 17 % 6 = 10; the range is 5 to 10.
    const int draw = Conversion::rand();
    return (sts_param.skill_effect & BTL_STS_PARAM::SKILL_MP_AUTO) ? 5 + draw % 6 : 0;
}

// Basic values. A hero's come from the party record: set 0 the raw values, set 1 with equipment.

int BTL_CHARA_INFO::SourceParam(int element, bool equipped) const {
    CUserData::Params vol{};
    // Elements are 0 strength, 1 agility, 2 stamina, 3 wisdom and 4 luck, as the callers below use
    // them. A scene id without party data yields 0.
    if (!Party().GetCharaParam(scene_id, vol, equipped)) return 0;
    return vol[element];
}

int BTL_CHARA_INFO::SetPower(int v) {
    sts_param.tikara[0] = v;
    return CalcPower();
}

int BTL_CHARA_INFO::CalcPower() {
    const bool hero = IsHero();
    const int limit = hero ? kHeroLimit : kUnitLimit;
    const int strength = std::clamp(hero ? SourceParam(0, false) : sts_param.tikara[0], 0, limit);
    // Only a hero's attack can differ from strength, through equipment; for other units both come
    // from the same base.
    const int attack = std::clamp(hero ? SourceParam(0, true) : sts_param.tikara[0], 0, limit);
    sts_param.tikara = {strength, strength};
    // Base and current are both overwritten, so a change made only to the current strength or
    // attack is lost at the next recalculation.
    sts_param.power = {attack, attack};
    const int range = hero ? Party().BtlActionRange(scene_id) : 0;
    sts_param.is_extended_range_of_attack = hero && range >= 1 && range <= 5;
    return attack;
}

int BTL_CHARA_INFO::SetStamina(int v) {
    sts_param.stamina[0] = v;
    return CalcDefence();
}

int BTL_CHARA_INFO::GetDefenceLimit() const {
    // Reads the base defence, which must be up to date. A hero with 150 may reach 350, and one
    // with 850 stops at 999; another unit with 60 may reach 120.
    const int64_t base = sts_param.defence[0];
    return IsHero() ? static_cast<int>(std::min<int64_t>(base + 200, kHeroLimit))
                    : static_cast<int>(std::min<int64_t>(base * 2, kUnitLimit));
}

int BTL_CHARA_INFO::CalcDefence() {
    const bool hero = IsHero();
    const int limit = hero ? kHeroLimit : kUnitLimit;
    const int stamina = std::clamp(hero ? SourceParam(2, false) : sts_param.stamina[0], 0, limit);
    const int defence = std::clamp(hero ? SourceParam(2, true) : sts_param.stamina[0], 0, limit);
    sts_param.stamina = {stamina, stamina};
    // Stored before GetDefenceLimit is called below, which derives the limit from it.
    sts_param.defence[0] = defence;
    const int current = static_cast<int>(
        std::clamp<int64_t>(int64_t{defence} + sts_param.defence_mod, 0, std::max(GetDefenceLimit(), 0)));
    // Only the part of the modifier that took effect is kept. With base 60 and modifier 80, a
    // non-hero is cut to 120 and the modifier becomes 60, so a later decrease works at once and
    // has no hidden surplus to use up first.
    sts_param.defence_mod = Short(current - defence);
    sts_param.defence[1] = current;
    sts_param.is_equipped_shield = hero && Party().GetNowEquipNo(scene_id, EQUIP_ITEM_SHIELD) > 0;
    // Only the current value drops to 0. The modifier survives, so the next calculation after the
    // status ends restores the defence.
    if (CheckState(BTL_STATUS_DARK_SONG)) sts_param.defence[1] = 0;
    return current;
}

int BTL_CHARA_INFO::SetAgility(int v) {
    sts_param.agility[0] = Short(v);
    return CalcAgility();
}

int BTL_CHARA_INFO::CalcAgility() {
    const int agility = std::clamp<int>(IsHero() ? SourceParam(1, true) : sts_param.agility[0], 0, GetAgilityLimit());
    const int current = std::clamp(agility + sts_param.agility_mod, 0, GetAgilityLimit());
    // As with defence, the surplus is dropped: base 990 with modifier 20 gives 999 and leaves a
    // modifier of 9.
    sts_param.agility_mod = Short(current - agility);
    sts_param.agility = {Short(agility), Short(current)};
    return current;
}

int BTL_CHARA_INFO::SetWisdom(int v) {
    sts_param.wisdom[0] = Short(v);
    return CalcWisdom();
}

int BTL_CHARA_INFO::CalcWisdom() {
    int wisdom = std::max(IsHero() ? SourceParam(3, true) : sts_param.wisdom[0], 0);
    // Only heroes are capped at 999; other units are limited by the 16-bit field alone.
    if (IsHero() && wisdom > 998) wisdom = kHeroLimit;
    sts_param.wisdom = {Short(wisdom), Short(wisdom)};
    return sts_param.wisdom[1];
}

int BTL_CHARA_INFO::SetLuck(int v) {
    sts_param.luck[0] = Short(v);
    return CalcLuck();
}

int BTL_CHARA_INFO::CalcLuck() {
    const int luck = std::clamp<int>(IsHero() ? SourceParam(4, true) : sts_param.luck[0], 0, kHeroLimit);
    sts_param.luck = {Short(luck), Short(luck)};
    return luck;
}

// Safe to repeat: each step starts from the base, and defence and agility add their trimmed
// modifier once more instead of building on the last current value. For a hero this also brings in
// changes made to the party record since the last call.
void BTL_CHARA_INFO::RecalcValues() {
    CalcHpMax();
    CalcMpMax();
    CalcPower();
    CalcAgility();
    CalcDefence();
    CalcWisdom();
    CalcLuck();
    AnalyzeSkillEffect();
}

int BTL_CHARA_INFO::GrowUpTikara(int& add) {
    GrowBase(IsHero(), scene_id, &CUserData::GrowUpPower, sts_param.tikara[0], add);
    // Needed before the return: for a hero it fetches the grown strength from the party record
    // into the field that is returned. The other growth methods below follow the same pattern.
    CalcPower();
    return sts_param.tikara[0];
}

int BTL_CHARA_INFO::GrowUpAgility(int& add) {
    GrowBase(IsHero(), scene_id, &CUserData::GrowUpSpeed, sts_param.agility[0], add);
    CalcAgility();
    return sts_param.agility[0];
}

int BTL_CHARA_INFO::GrowUpStamina(int& add) {
    GrowBase(IsHero(), scene_id, &CUserData::GrowUpMamori, sts_param.stamina[0], add);
    CalcDefence();
    return sts_param.stamina[0];
}

int BTL_CHARA_INFO::GrowUpWisdom(int& add) {
    GrowBase(IsHero(), scene_id, &CUserData::GrowUpWisdom, sts_param.wisdom[0], add);
    CalcWisdom();
    return sts_param.wisdom[0];
}

int BTL_CHARA_INFO::GrowUpLuck(int& add) {
    GrowBase(IsHero(), scene_id, &CUserData::GrowUpLuck, sts_param.luck[0], add);
    CalcLuck();
    return sts_param.luck[0];
}

int BTL_CHARA_INFO::GetStrengthOrg() const { return IsHero() ? SourceParam(0, false) : sts_param.tikara[0]; }
int BTL_CHARA_INFO::GetStaminaOrg() const { return IsHero() ? SourceParam(2, false) : sts_param.stamina[0]; }
int BTL_CHARA_INFO::GetWisdomOrg() const { return IsHero() ? SourceParam(3, false) : sts_param.wisdom[0]; }
// For a hero this leaves equipment out, unlike `agility[0]`, which CalcAgility fills with
// equipment counted.
int BTL_CHARA_INFO::GetAgilityOrg() const { return IsHero() ? SourceParam(1, false) : sts_param.agility[0]; }

// Spell changes.

int BTL_CHARA_INFO::UpDefense(float percent) {
    const int before = sts_param.defence[1];
    // Refreshes the base first, since the step is a percentage of the base and not of the current
    // value. For a non-hero with base 60, 50 percent adds 30 each time: 90, then 120, and a third
    // call changes nothing and returns 0.
    CalcDefence();
    const int step = engine::ToInt(static_cast<float>(sts_param.defence[0]) * percent / 100.0f);
    sts_param.defence_mod = Short(int64_t{sts_param.defence_mod} + step);
    CalcDefence();
    return sts_param.defence[1] - before;
}

int BTL_CHARA_INFO::RecoverDefense() {
    const int before = sts_param.defence[1];
    // Drops raises and reductions alike, so the result is negative when a raise is lost.
    sts_param.defence_mod = 0;
    CalcDefence();
    return sts_param.defence[1] - before;
}

int BTL_CHARA_INFO::UpAgility(float percent) {
    const int before = sts_param.agility[1];
    CalcAgility();
    const int step = engine::ToInt(static_cast<float>(sts_param.agility[0]) * percent / 100.0f);
    sts_param.agility_mod = Short(int64_t{sts_param.agility_mod} + step);
    CalcAgility();
    return sts_param.agility[1] - before;
}

int BTL_CHARA_INFO::RecoverAgility() {
    const int before = sts_param.agility[1];
    sts_param.agility_mod = 0;
    CalcAgility();
    return sts_param.agility[1] - before;
}

// Tension.

int BTL_CHARA_INFO::GetTameLevelLimit() const { return IsHero() ? btl_chrinfo::getTensionLimit() : 4; }

void BTL_CHARA_INFO::AddTameLevel(int add, bool allow_add_tame_level, bool /*absolute_tension_max*/) {
    BTL_STS_PARAM& s = sts_param;
    s.tame_before = s.tame_level;
    s.tame_count = static_cast<int16_t>(std::clamp(s.tame_count + add, 0, kTameCountMax));
    // The total only grows; a negative `add` lowers the count but not the total.
    if (add > 0) s.tame_total = static_cast<int16_t>(std::clamp(s.tame_total + add, 0, kTameCountMax));
    // The count moves even when the level may not. At limit 4, level 3 plus 2 stops at level 4
    // while the count rises by 2.
    if (allow_add_tame_level)
        s.tame_level = static_cast<int16_t>(std::clamp(s.tame_level + add, 0, GetTameLevelLimit()));
    // The status bit follows the level, so both must change together.
    SetState(BTL_STATUS_ACCUMULATE, s.tame_level >= 1 ? AI_STATUS_CTRL_OR : AI_STATUS_CTRL_AND_INV);
}

void BTL_CHARA_INFO::ResetTameLevel() {
    // The lost level is remembered as the one before, and the total is left as it was.
    sts_param.tame_before = sts_param.tame_level;
    sts_param.tame_level = sts_param.tame_count = 0;
    SetState(BTL_STATUS_ACCUMULATE, AI_STATUS_CTRL_AND_INV);
}

int BTL_CHARA_INFO::GetEffectiveTameLevel(int level) const { return std::clamp(level, 0, GetTameLevelLimit()); }

int BTL_CHARA_INFO::GetTensionVolume(int level) const {
    return btl_chrinfo::get_tension_volume(GetEffectiveTameLevel(level));
}

float BTL_CHARA_INFO::GetTamePowerRate(int level) const {
    return btl_chrinfo::get_tame_power_rate(IsSide(), GetEffectiveTameLevel(level));
}

int BTL_CHARA_INFO::GetTensionLevel(int level, int before) const {
    // Both are cut to the limit first, so a negative `before` reads as 0: the level is reached now.
    const int limit = GetTameLevelLimit();
    level = std::clamp(level, 0, limit);
    before = std::clamp(before, 0, limit);
    if (level == 0) return 0;
    // Reaching the top and staying there are different grades: at limit 4, going from 2 to 4 gives
    // 4, and from 4 to 4 gives 6. With limit 3 the same pair is 3 and 5.
    if (limit >= 4 && level >= 4) return before < 4 ? 4 : 6;
    if (limit == 3 && level == 3) return before < 3 ? 3 : 5;
    if (level == 1) return 1;
    // A middle level gives 2, such as level 3 at limit 4. Level 2 at limit 2 gives -1, as there is
    // no grade for a top that low.
    return level < limit ? 2 : -1;
}

void BTL_CHARA_INFO::SetTameHit(int actor_unit_id, int actor_tame_level) {
    if (btl_chrinfo::get_unit_category(actor_unit_id) != UNIT_CATEGORY::HERO) return;
    const int grade = std::clamp(actor_tame_level, 0, 4);
    // The index relies on hero unit ids following BTL_USER_UNIT_ID without a gap; the array has
    // four places.
    int8_t& stored = tame_hit_lv[actor_unit_id - btl_chrinfo::BTL_USER_UNIT_ID];
    // Only a higher grade is stored and passed to the result list, so a weaker later hit does not
    // lower the record.
    if (grade <= stored) return;
    stored = static_cast<int8_t>(grade);
    kx_battle::BtlResult().UpdateTameHit(this, actor_unit_id - btl_chrinfo::BTL_USER_UNIT_ID, grade);
}

// Leaving is in btl_chara_death.cpp.

bool BTL_CHARA_INFO::CanAction(bool confuse_can_action, bool mimicry_can_action) const {
    // These conditions stop a unit whatever the caller allows; the two parameters lift only
    // confusion and mimicry.
    if (is_standby || GetHp() < 1 || CheckState(BTL_STATUS_CANNOT_ACT)) return false;
    if (!confuse_can_action && CheckState(BTL_STATUS_CONFUSE)) return false;
    return mimicry_can_action || !CheckState(BTL_STATUS_MIMICRY);
}

bool BTL_CHARA_INFO::CanDamage(const ACTION_DATA* attack_action) const {
    if (GetHp() < 1 || CheckState(BTL_STATUS_DEAD | BTL_STATUS_IRONHIDE)) return false;
    // The spell mirror counts only for actions that it can reflect. Without an action, only HP,
    // death and iron hide decide.
    return !(attack_action && (attack_action->effect_flags & kx_action_data::EFFECT_ACTION_SPELLMIRROR) &&
             CheckState(BTL_STATUS_SPELLMIRROR));
}

// Equipment and skills.

int BTL_CHARA_INFO::GetEquipItemNo(int place) const {
    return engine::HasIndex(sts_param.equip_item_no, place) ? sts_param.equip_item_no[place] : -1;
}

bool BTL_CHARA_INFO::IsExtendedRangeOfAttack(bool depend_action) const {
    const ACTION_DATA* action = ai_params.p_action_data;
    if (depend_action && ai_params.action_id >= 1 && action) {
        // The reach belongs to the weapon, so the chosen action must carry the weapon flag to
        // profit from it. Without a chosen action the plain equipment flag is returned.
        return sts_param.is_extended_range_of_attack && (action->effect_flags & kx_action_data::EFFECT_WEAPON_B);
    }
    return sts_param.is_extended_range_of_attack;
}

int BTL_CHARA_INFO::GetSkillPoint() const {
    if (!IsEnable() || group_id != GROUP_ID::HEROES) return 0;
    // The points are looked up by the equipped weapon, so changing weapons changes the answer.
    const int element = player_grow::get_skill_point_elemno(scene_id, GetEquipItemNo(EQUIP_ITEM_WEAPON));
    return engine::HasIndex(sts_param.skill_point, element) ? sts_param.skill_point[element] : 0;
}

void BTL_CHARA_INFO::AnalyzeSkillEffect() {
    sts_param.skill_effect = 0;
    if (!IsHero()) return;
    const int weapon = GetEquipItemNo(EQUIP_ITEM_WEAPON);
    // Both no weapon (0) and a missing place (-1) count as fighting bare-handed.
    int skill = weapon < 1 ? SKILL_ID_FIGHT : itemdata::GetItemSkillType(weapon);
    // For the party member with scene id 2, a sword uses the short sword skill.
    if (scene_id == 2 && skill == SKILL_ID_SWORD) skill = SKILL_ID_SHORT_SWORD;
    int bits = 0;
    Party().GetCharaParamSkill(scene_id, static_cast<SKILL_INDEX_ID>(skill), {}, bits);
    sts_param.skill_effect = bits;
}

float BTL_CHARA_INFO::GetKaishinRate() const {
    return (sts_param.skill_effect & BTL_STS_PARAM::SKILL_KAISHIN) ? 0.03125f : 0.0f;
}

float BTL_CHARA_INFO::GetMikawashiRate(const BTL_CHARA_INFO* enemy) const {
    if (!(sts_param.skill_effect & BTL_STS_PARAM::SKILL_MIKAWASHI) || !enemy) return 0.0f;
    // The gap must be at least 10 levels: level 30 against 20 gives one half, against 21 nothing.
    return sts_param.level >= enemy->sts_param.level + 10 ? 0.5f : 0.0f;
}

float BTL_CHARA_INFO::GetMitoreruRate() const {
    // The stronger skill is tested first, so it wins when both bits are set.
    if (sts_param.skill_effect & BTL_STS_PARAM::SKILL_MITORERU_12) return 1.0f / 12.0f;
    if (sts_param.skill_effect & BTL_STS_PARAM::SKILL_MITORERU_24) return 1.0f / 24.0f;
    return 0.0f;
}

int BTL_CHARA_INFO::GetSpellDefence(int spell_kind) const {
    int grade = btl_chrinfo::get_spell_defence(unit_id, spell_kind);
    if (IsHero()) {
        int best = -1;
        for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
            // Pieces do not add up; the best one counts. Starting from -1 tells no protection at
            // all from a grade of 0.
            best = std::max(best, btlitemdata::getItemSpellDefence(GetEquipItemNo(place), spell_kind));
        }
        // Equipment replaces the hero's own grade, even when that one is higher.
        if (best >= 0) grade = best;
    }
    return grade;
}

// Monster parameters.

void BTL_CHARA_INFO::CopyBasicParametersForMonster(bool change_level, bool change_max_hp, bool change_max_mp) {
    const BTL_MONSTER_PARAM* param = sts_param.p_current_param;
    // `p_current_param` must be loaded beforehand; without it the record stays unchanged.
    if (!param) return;
    auto adjust = [](int value) { return kx_battle::AdjustMonsterParam(value); };
    BTL_STS_PARAM& s = sts_param;
    if (change_level) s.level = Short(adjust(param->level));
    if (change_max_hp) s.hp[0] = adjust(param->maxHP);
    if (change_max_mp) s.mp[0] = Short(adjust(param->maxMP));
    s.agility[0] = Short(adjust(param->agility));
    s.tikara[0] = s.power[0] = adjust(param->power);
    s.stamina[0] = s.defence[0] = adjust(param->defence);
    s.current_id = unit_id;
    s.exp = adjust(param->exp);
    s.gold = adjust(param->gold);
    ai_params.p_monster_data = param;
    // Current HP and MP are only cut to the new maximum. A caller that wants a monster at full
    // strength has to fill them itself.
    s.hp[1] = std::min(s.hp[1], s.hp[0]);
    s.mp[1] = std::min(s.mp[1], s.mp[0]);
    s.StartAtBase();
    // Applies the limits and any defence and agility modifiers on top of the fresh bases, so it
    // must follow StartAtBase.
    RecalcValues();
}

void BTL_CHARA_INFO::CopyActionParam(const BTL_AI_PARAM* src) {
    if (!src) return;
    // Only the chosen action and its target are taken over; statuses, timers and action counts
    // stay. The two data pointers are shared with the source, not duplicated.
    ai_params.action_id = src->action_id;
    ai_params.direction = src->direction;
    ai_params.range = src->range;
    ai_params.target_group_id = src->target_group_id;
    ai_params.target_group_list_id = src->target_group_list_id;
    ai_params.p_action_data = src->p_action_data;
    ai_params.p_damage_data = src->p_damage_data;
}

}  // namespace kx
