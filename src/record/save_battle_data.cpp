/*
 * Keeps the running battle totals of a saved game and holds them at their limits instead of
 * failing. AddBattleResult is the widest path: at a battle's end it reads the story progress from
 * the global save data, then feeds first strikes, critical hits, gold, drops and defeats through
 * the smaller Add methods. Per-monster counts go through GetMonsterData, which turns a unit id
 * into an index and gives null outside the array, so callers must test it.
 */
#include "record/save_battle_data.hpp"

#include "app/field/kx_main_save.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_small_records.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "record/btl_savedata.hpp"

namespace kx {

namespace {

using namespace btl_savedata;

constexpr int64_t kTensionCountMax = 2'147'483'646;
// The counter itself is a uint32_t, but this cap keeps its value within the range of a signed int.
constexpr int64_t kMetalExpMax = 2'147'483'647;
constexpr int kFirstClearTakenBit = 66;  // set once the first-clear figures are taken; the touch values freeze then

// The parameters are 64 bits wide so that two int32_t values cannot overflow before the clamp:
// 999,998 plus 5 with a limit of 999,999 gives 999,999. Both limits must fit an int32_t for the
// cast to keep the value.
int32_t ClampedSum(int64_t value, int64_t add, int64_t lo, int64_t hi) {
    return static_cast<int32_t>(std::clamp(value + add, lo, hi));
}

// Raises a count by one unless it is at its cap already.
void CountUp(int32_t& value, int32_t cap) {
    if (value < cap) ++value;
}

}  // namespace

void CSaveBattleData::CopyTo(CSaveBattleData& other) const {
    // Taken before the assignment and put back after it, because assigning the whole object
    // overwrites this field too.
    const auto padding = other.dmg_performance.padding;  // which a damage record does not copy
    other = *this;
    other.dmg_performance.padding = padding;
}

// The pointer leads into this object's own array, so writes through it change the record directly
// and it must not outlive the object.
SAVE_MONSTER_DATA* CSaveBattleData::GetMonsterData(int unit_id) {
    const int book_id = kx_battle_data::btlMonsterParam().UnitIDtoBookID(unit_id);
    return engine::HasIndex(m_monster_data, book_id) ? &m_monster_data[book_id] : nullptr;
}

const SAVE_MONSTER_DATA* CSaveBattleData::GetMonsterData(int unit_id) const {
    // Casting const away is sound only while the other overload does nothing but look up; it must
    // not start writing.
    return const_cast<CSaveBattleData*>(this)->GetMonsterData(unit_id);
}

int CSaveBattleData::AddEncountNum(int add) {
    m_battle_encount_num = ClampedSum(m_battle_encount_num, add, 0, KX_BATTLE_ENCOUNT_MAX);
    return m_battle_encount_num;
}

uint32_t CSaveBattleData::AddBattleMoney(int addVal) {
    // Unsigned arithmetic wraps modulo 2^32, so adding -30 to a total of 100 gives 70.
    const uint32_t sum = m_battle_get_money + static_cast<uint32_t>(addVal);
    m_battle_get_money = std::min(sum, KX_BATTLE_GETMONEY_MAX);
    return m_battle_get_money;
}

int CSaveBattleData::AddKillNum(int addVal) {
    m_battle_kill_total_num = ClampedSum(m_battle_kill_total_num, addVal, 0, KX_BATTLE_KILL_MAX);
    return m_battle_kill_total_num;
}

int CSaveBattleData::AddKillNum(int unit_id, int addVal) {
    if (SAVE_MONSTER_DATA* monster = GetMonsterData(unit_id))
        monster->kill_num = ClampedSum(monster->kill_num, addVal, 0, KX_BATTLE_MONSTER_PSL_KILL);
    return 0;
}

void CSaveBattleData::IncrementKillNum(int unit_id) {
    // The overall total rises even when the unit has no record, so it need not equal the sum of
    // the monsters' counts.
    AddKillNum(1);
    AddKillNum(unit_id, 1);
}

void CSaveBattleData::AddKaishinNum(int an) {
    m_battle_kaishin_num =
        static_cast<int32_t>(std::min<int64_t>(int64_t{m_battle_kaishin_num} + an, KX_BATTLE_KAISHIN_MAX));
}

void CSaveBattleData::AddFirstAttackNum(int an) {
    m_battle_first_attack_num =
        static_cast<int32_t>(std::min<int64_t>(int64_t{m_battle_first_attack_num} + an, KX_BATTLE_FIRST_ATTACK_MAX));
}

int CSaveBattleData::AddOdokasitaNum(int addVal) {
    m_battle_oiharatta_num = ClampedSum(m_battle_oiharatta_num, addVal, 0, KX_BATTLE_ODOKASU_MAX);
    return m_battle_oiharatta_num;
}

int CSaveBattleData::GetOdokasitaMonsterNum() const {
    // Each of the four stops at the int range, so their sum is taken as the battle's own ints would wrap.
    return static_cast<int>(static_cast<uint32_t>(odokasu_nige_num) + static_cast<uint32_t>(odokasu_sukumi_num) +
                            static_cast<uint32_t>(odokasu_btl_num) + static_cast<uint32_t>(odokasu_noreact_num));
}

int CSaveBattleData::CountupMonstersItem(int unit_id, int item_id) {
    // Unit ids of zero or less leave here, before any table is consulted.
    if (unit_id <= 0) return 0;
    SAVE_MONSTER_DATA* monster = GetMonsterData(unit_id);
    const BTL_MONSTER_PARAM* param = kx_battle_data::btlMonsterParam().GetMonsterParam(unit_id);
    if (!monster || !param) return 0;
    // The slots run in the reverse order of the drop list; equal drops count in the first drop's slot.
    int slot;
    // With drops 7 and 9, item 7 counts in slot 1 and item 9 in slot 0. With 7 in both places, the
    // first test wins and only slot 1 grows.
    if (item_id == param->aItem[0])
        slot = 1;
    else if (item_id == param->aItem[1])
        slot = 0;
    else
        return 0;
    int16_t& count = monster->get_item_num[slot];
    if (count < MONS_GETITEM_CNTCHK) ++count;
    return count;
}

int CSaveBattleData::CheckMaxPerformance(int unit_id, int dmg, int set) {
    // A tie is not a new record, so the monster that took the highest damage first stays.
    if (dmg <= dmg_performance.max) return 0;
    if (set != 0) {
        dmg_performance.id = unit_id;
        dmg_performance.max = dmg;
    }
    return 1;
}

int CSaveBattleData::GetDeadCount(int chara) const {
    return engine::HasIndex(dead_count, chara) ? dead_count[chara] : 0;
}

void CSaveBattleData::AddTensionChild(float addVal) {
    constexpr float kChildMax = 100'000.0f;
    // A NaN would pass through the clamp and stay in the sum from then on. Infinities are dropped
    // here as well, rather than filling the sum to its limit.
    if (!std::isfinite(addVal)) addVal = 0.0f;
    btl_tension.child = std::clamp(btl_tension.child + addVal, 0.0f, kChildMax);
}

void CSaveBattleData::AddTensionMother(int addVal) {
    btl_tension.mother = ClampedSum(btl_tension.mother, addVal, 0, kTensionCountMax);
}

void CSaveBattleData::AddTensionSuka(int addVal) {
    btl_tension.btlend_tame = ClampedSum(btl_tension.btlend_tame, addVal, 0, kTensionCountMax);
}

int CSaveBattleData::GetTensionPerformance() const {
    // The levels charged go first and the summed power rates second, the reverse of the field
    // order in the struct.
    return getTensionPerformance(btl_tension.mother, btl_tension.child);
}

float CSaveBattleData::GetTensionInfo(BTL_SCORE_TENSION& tension) const {
    btl_tension.CopyTo(tension);
    return static_cast<float>(GetTensionPerformance());
}

void CSaveBattleData::Step(float dist) {
    field_walk_dist = std::clamp(field_walk_dist + dist, 0.0f, KX_FIELD_WALK_DISTANCE);
}

// A walk of 30,000 units reads as 1.5 for type 1 and 15 for type 2.
float CSaveBattleData::GetFieldWalkDistance(int gettype) const {
    constexpr float kUnitsPerKilometre = 20'000.0f;
    switch (gettype) {
        case 1: return field_walk_dist / kUnitsPerKilometre;
        case 2: return field_walk_dist / kUnitsPerKilometre * 10.0f;
        default: return field_walk_dist;
    }
}

void CSaveBattleData::AddBtlScoreNum(int type, int addVal) {
    // Types other than 0 have no counter behind them and are ignored.
    if (type != 0) return;
    metal_exp = static_cast<uint32_t>(std::clamp<int64_t>(int64_t{metal_exp} + addVal, 0, kMetalExpMax));
}

void CSaveBattleData::AddBattleResult(const BTL_RESULTINFO& info) {
    const CKxSaveData& save = kx_main::SaveData();
    const int period =
        GetSenrekiBigFlag(save.Scenario.GetProgress(), save.Scenario.GetChapter(save.Scenario.GetProgress()));
    // Freezing affects the touch values alone; the counters below go on rising after the first
    // clear.
    const bool frozen = save.GetBitFlag(kFirstClearTakenBit);

    if (info.first_attack) {
        AddFirstAttackNum(1);
        // The touch value receives the new running total, not the increment, so the counter has to
        // be raised first.
        if (!frozen) SetTouchBtlFlag(0, m_battle_first_attack_num);
    }
    if (info.kaishin_num > 0) {
        AddKaishinNum(info.kaishin_num);
        if (!frozen) SetTouchBtlFlag(1, m_battle_kaishin_num);
    }

    const CHK_BTLROUND_INFO& end = info.end_inf;
    // A result without a case of its own changes no outcome counter but still reaches the defeat
    // counting below.
    switch (static_cast<BTL_ROUND_RESULT>(info.result)) {
        case BTL_ROUND_RESULT::LOSE:
            CountUp(m_battle_all_dead_num, KX_BATTLE_ALLDEAD_MAX);
            AddBtlFlg(period, SENREKI_SPFUNCTYPE::ZENMETSU, 1);
            break;
        case BTL_ROUND_RESULT::WIN:
            if (end.result_type == BTL_ROUND_WIN_TYPE::NOTBTL)
                CountUp(m_battle_husensyou_num, KX_BATTLE_HUSENSYOU_MAX);
            else
                CountUp(m_battle_victory_num, KX_BATTLE_VICTORY_MAX);
            // Gold and drops are taken for both kinds of victory, with or without a fight.
            AddBattleMoney(end.gold);
            // The loop visits the full item array; entries with no valid unit, or an item that is
            // not one of its drops, count nothing.
            for (int i = 0; i < CHK_BTLROUND_INFO::kItems; ++i) CountupMonstersItem(end.unit_id[i], end.item[i]);
            break;
        case BTL_ROUND_RESULT::ESCAPE:
            CountUp(m_battle_escape_num, KX_BATTLE_ESCAPE_MAX);
            AddBtlFlg(period, SENREKI_SPFUNCTYPE::ESCAPE, 1);
            // An escape without deaths counts twice over: once among all escapes above and once in
            // this separate counter.
            if (info.dead_num <= 0) CountUp(m_battle_escape_none_dead_num, KX_BATTLE_ESCAPE_MAX);
            break;
        // This outcome raises the victories only; no gold or drops are added.
        case BTL_ROUND_RESULT::COMPLETE: CountUp(m_battle_victory_num, KX_BATTLE_VICTORY_MAX); break;
        default: break;
    }

    // A lost event battle goes on as the story says; its monsters are not counted as defeated.
    if (kx_ctrl_ext::IsRunEventBattle() && !CBattleConditionManager::IsInBattleLoad() &&
        static_cast<BTL_ROUND_RESULT>(info.result) == BTL_ROUND_RESULT::LOSE)
        return;

    // The count is held to the array's size, so a value outside it cannot make the loop read past
    // the end.
    const int kinds = std::clamp(end.defeat_unit_types, 0, CHK_BTLROUND_INFO::kDefeatKinds);
    for (int i = 0; i < kinds; ++i) {
        // Three of one monster and two of another add 5 to the overall total, then 3 and 2 to
        // their own records.
        AddKillNum(end.defeat_unit_num[i]);
        AddKillNum(end.defeat_unit_id[i], end.defeat_unit_num[i]);
    }
}

}  // namespace kx
