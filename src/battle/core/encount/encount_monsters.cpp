/*
 * Counts down the distance to the next random battle, then decides its monsters and who strikes
 * first. initEncountStep draws a distance, decEncountStep wears it down with movement, and
 * isEncount reports when it is used up. executeEncountProcess builds the chain of candidate
 * groups, draws from it and writes the result to the shared list of getMonsterList. The countdown
 * looks up its tile from its arguments, but the party and the first strike use the tile kept by
 * set(), so set() has to come before them.
 */
#include "battle/core/encount_monsters.hpp"

#include <algorithm>
#include <cmath>

#include "app/field/kx_main_save.hpp"
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/core/encount/encount_group.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/kx_encounter.hpp"
#include "debug/battle_debug.hpp"
#include "engine/core/numbers.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "port/c_runtime.hpp"
#include "port/debug.hpp"
#include "port/mg_calc.hpp"
#include "save/kx_save_data.hpp"

// The countdown to the next random battle, and the decision of its monster party and first strike.

namespace kx {
namespace {

using namespace kx_encounter;

constexpr float kMetresPerUnit = 0.05f;
constexpr float kFactorOne = 256.0f;
constexpr float kStepsPerDeviation = 8.333333f;  // 25/3
constexpr float kStepsMean = 6.0f;
constexpr float kFewestSteps = 5.0f;
constexpr float kFirstNightHour = 19.0f, kFirstDayHour = 5.0f;
constexpr int kNoGroupMonster = 1;

// Repel spell and holy water by the hero's lead over the tile's level.
constexpr int kRepelClose = 3;
constexpr int kRepelStrongTile = 50;
constexpr float kRepelCloseFactor = 0.5f, kRepelStrongFactor = 0.25f;

template <class Table>
auto Entry(const Table& table, int index) {
    // An index outside the table falls back to entry 0, so bad data in a tile record still gives a
    // usable factor.
    return engine::HasIndex(table, index) ? table[static_cast<size_t>(index)] : table[0];
}

/// The terrain factor of the countdown.
float TerrainFactor(const ENCOUNT_TABLE_INFO& table, const ENCOUNT_TILE& tile, int land_id, int enc_bit) {
    if (enc_bit & ENC_ACTION_SEISUI_SUPER) return 0.0f;
    // Table factors are in 256ths: 256 leaves the distance as it is and 128 halves it.
    float factor = static_cast<float>(Entry(table.aStep, land_id)) / kFactorOne;
    if (!(enc_bit & (ENC_ACTION_REPEL | ENC_ACTION_SEISUI))) return factor;
    // On a tile of level 20, a hero up to level 17 gets no relief, levels 18 to 22 halve the
    // factor, and from 23 the countdown stands still. On a tile of level 60, a hero of 63 or more
    // still keeps a quarter of it.
    const int lead = kx_main::SaveData().UserData.GetLevel(0, 1) - tile.level;
    if (lead <= -kRepelClose) return factor;
    if (lead < kRepelClose) return factor * kRepelCloseFactor;
    return tile.level <= kRepelStrongTile ? 0.0f : factor * kRepelStrongFactor;
}

/// Swaps `k` pairs of entries, k drawn below the number of entries.
void Shuffle(ENCOUNT_MONSTER_LIST& list) {
    const int n = list.groupCount;
    // With a single entry the loop below could never find two different indices and would not end.
    if (n < 2) return;
    const int swaps = Conversion::rand() % n;
    for (int i = 0; i < swaps; ++i) {
        int a = 0, b = 0;
        do {
            a = Conversion::rand() % n;
            b = Conversion::rand() % n;
        } while (a == b);
        std::swap(list.info[static_cast<size_t>(a)], list.info[static_cast<size_t>(b)]);
    }
}

/// Takes monsters away, going round the entries and sparing the last of each, until at most `cap` are left.
void CapHeadCount(ENCOUNT_MONSTER_LIST& list, int cap) {
    // Each entry keeps at least one monster, so a cap below the number of entries could never be
    // reached and the loop would not end. Counts of 3, 1, 2 with a cap of 4 become 2, 1, 1.
    cap = std::max(cap, list.groupCount);
    int total = 0;
    for (int i = 0; i < list.groupCount; ++i) total += list.info[static_cast<size_t>(i)].monsterCount;
    for (int i = 0; total > cap; i = (i + 1) % list.groupCount) {
        auto& entry = list.info[static_cast<size_t>(i)];
        if (entry.monsterCount <= 1) continue;
        --entry.monsterCount;
        --total;
    }
}

/// Walks the chain with a draw of 1 to the sum of the rates; null when nothing can be drawn.
CEncountGroup* Draw(int mode) {
    int sum = 0;
    for (CEncountGroup* group = CEncountGroup::first(); group; group = group->next()) sum += group->getAppearRate(mode);
    if (sum <= 0) return nullptr;
    // With rates 10, 0, 30 and a draw of 25, the first group leaves 15, the second changes nothing
    // and the third is chosen. As the draw is at least 1, a group with rate 0 can't be picked.
    int t = Conversion::rand() % sum + 1;
    for (CEncountGroup* group = CEncountGroup::first(); group; group = group->next()) {
        const int rate = group->getAppearRate(mode);
        if (rate >= t) return group;
        t -= rate;
    }
    return nullptr;
}

}  // namespace

void CEncountMonsters::initEncountStep() {
    float distance = encount_alpha;
    if (IsLoaded()) {
        // A random draw of 0 gives 6 * 8.333, about 50 steps; draws below about -5.4 are held at 5
        // steps.
        const float steps = std::max((mg_calc::mgNRnd() + kStepsMean) * kStepsPerDeviation, kFewestSteps);
        distance = steps * Table().meterPerStep;
    }
    NextEncountDistance = m_nextEncountDistanceSave = distance;
}

int CEncountMonsters::decEncountStep(int tile_id, int land_id, float distance, int time_band, int enc_bit,
                                     float ext_rate) {
    if (tile_id == 0) return 0;
    const int index = SelectTile(tile_id, time_band);
    // This check must stand before the lookup below: once tiles are loaded, SelectTile gives an
    // index that exists, so the pointer is not null.
    if (!IsLoaded()) return 0;
    const ENCOUNT_TABLE_INFO& table = Table();
    const ENCOUNT_TILE& tile = *GetTileInfoIndex(index);
    const float step = static_cast<float>(Entry(table.aStepMagnify, tile.iStepMagnify)) / kFactorOne;
    const float terrain = TerrainFactor(table, tile, land_id, enc_bit);
    // With every factor at 1 and the rate at 100, moving 20 units takes 1 metre off. The sign of
    // the distance does not matter.
    NextEncountDistance -= std::fabs(distance) * kMetresPerUnit * step * terrain * ext_rate *
                           static_cast<float>(m_allEncountRate_i) / 100.0f;
    if (NextEncountDistance <= 0.0f) {
        // The used-up distance is noted first, because initEncountStep overwrites the saved value.
        // When it does run, the return below judges the new countdown and not the old one.
        m_lastEncountDistance = m_nextEncountDistanceSave;
        if ((enc_bit & ENC_ACTION_SHINOBI) && mg_calc::mgRnd() < 0.5f) initEncountStep();
    }
    return isEncount() ? 1 : 0;
}

bool CEncountMonsters::isEncount() const { return IsLoaded() && NextEncountDistance <= 0.0f; }

int CEncountMonsters::addEncountKeisu(int add) {
    // The rate is a percentage: 100 is neutral, 0 stops the countdown and 1000 makes it ten times
    // as fast.
    m_allEncountRate_i = std::clamp(m_allEncountRate_i + add, 0, 1000);
    return m_allEncountRate_i;
}

int CEncountMonsters::EncountTimeBand(float hour) {
    return hour < kFirstDayHour || hour >= kFirstNightHour ? NIGHT : DAY;
}

ENCOUNT_MONSTER_LIST& CEncountMonsters::getMonsterList() { return engine::Immortal<ENCOUNT_MONSTER_LIST>(); }

void CEncountMonsters::executeEncountProcess() {
    Debug::Assert(CEncountGroup::empty(), "CEncountMonsters: the group list is not empty");
    CEncountGroup::release();
    const ENCOUNT_TILE& tile = *TileInfo();
    // The special group takes pointers to the first four single groups, so those must be added
    // before it. The pointers hold until release() destroys the chain.
    std::array<CEncountGroupSingle*, 4> singles{};
    for (const ENCOUNT_GROUP_MULTI& group : tile.aMulti) CEncountGroup::Add<CEncountGroupMulti>(group);
    for (size_t i = 0; i < tile.aSingle.size(); ++i) {
        CEncountGroupSingle& single = CEncountGroup::Add<CEncountGroupSingle>(*this, tile.aSingle[i]);
        if (i < singles.size()) singles[i] = &single;
    }
    CEncountGroup::Add<CEncountGroupSpecial>(*this, tile.aSpecial[0], singles);
    for (CEncountGroup* group = CEncountGroup::first(); group; group = group->next()) group->_create(true);

    const int two = tile.twoGroupRate, three = tile.threeGroupRate;
    // Rates of 30 and 10 give two draws for 0 to 29 and three for 30 to 39. When both are 0 the
    // parity of a draw decides, as the modulo would otherwise divide by zero.
    const int multiDraws =
        two + three == 0 ? (Conversion::rand() % 2 == 0 ? 2 : 3) : (Conversion::rand() % (two + three) < two ? 2 : 3);

    ENCOUNT_MONSTER_LIST& list = getMonsterList();
    CEncountGroup* chosen = Draw(CEncountGroup::RETRIEVE_ALL);
    // The list is never left empty: when no group can be drawn, it gets one monster of a fixed ID.
    if (!chosen) {
        list.groupCount = 1;
        list.info[0] = {kNoGroupMonster, 1};
        CEncountGroup::release();
        return;
    }
    // The kind of the first draw settles the party. Only a multi group leads to more draws, again
    // among multi groups, and the same group may come up twice and give two entries with separate
    // head counts.
    const int kind = chosen->appear();
    for (int draws = 1; kind == CEncountGroup::RETRIEVE_MULTI && draws < multiDraws; ++draws) {
        if (CEncountGroup* again = Draw(CEncountGroup::RETRIEVE_MULTI)) again->appear();
    }

    list.groupCount = 0;
    for (CEncountGroup* group = CEncountGroup::first(); group; group = group->next()) {
        for (int i = 0; i < group->getGroupCount(); ++i) {
            // A decision never has more than four entries; a table that would give more is cut there.
            if (list.groupCount >= ENC_MAX_GROUP_C) break;
            auto& entry = list.info[static_cast<size_t>(list.groupCount++)];
            entry.monsterID = group->getMonsterID();
            entry.monsterCount = group->getMonsterCount();
        }
    }
    // A special party keeps its order and its head counts; only the other kinds are mixed and
    // trimmed.
    if (kind != CEncountGroup::RETRIEVE_SPECIAL) {
        Shuffle(list);
        CapHeadCount(list, tile.cMaxMonster);
        AdjustEncountMonstersInRange(list);
    }
    CEncountGroup::release();
    // A developer's order replaces the drawn monsters once.
    BattleDebug::Settings& order = BattleDebug::settings();
    if (order.OrderBattleSelFlag) {
        order.OrderBattleSelFlag = false;
        if (order.MonsterNo[0] > BattleDebug::MONS_ID_INVALID) BattleDebug::SettingBattleMonster(list);
    }
}

bool CEncountMonsters::AdjustEncountMonstersInRange(ENCOUNT_MONSTER_LIST& monster_list) const {
    const CMonsterID& widths = kx_battle_data::btlMonsterID();
    const int groups = std::clamp(monster_list.groupCount, 0, ENCOUNT_MONSTER_LIST::kGroups);
    float total = 0.0f;
    for (int i = 0; i < groups; ++i) {
        const auto& entry = monster_list.info[static_cast<size_t>(i)];
        total += static_cast<float>(entry.monsterCount) * static_cast<float>(widths.GetWidth(entry.monsterID));
    }
    const int area = getAreaCode();
    bool changed = false;
    // Monsters go from the first entry that has two or more, so the front entry shrinks to 1
    // before the next is touched. With a width of 40 each, counts 4 and 2 make 240; against a
    // limit of 180 they end as 2 and 2, at 160. If every entry is down to one, the loop stops even
    // when the total is still too wide.
    while (!IsInRangeOfMonstersWidth1(total, area)) {
        const auto end = monster_list.info.begin() + groups;
        const auto entry =
            std::find_if(monster_list.info.begin(), end, [](const auto& e) { return e.monsterCount >= 2; });
        if (entry == end) break;
        --entry->monsterCount;
        total -= static_cast<float>(widths.GetWidth(entry->monsterID));
        changed = true;
    }
    return changed;
}

FIRST_ATTACK CEncountMonsters::checkFirstAttack(bool stealthy) const {
    if (kx_ctrl_ext::IsRunEventBattle()) return FIRST_ATTACK::NG;
    const ENCOUNT_MONSTER_LIST& ordered = kx_battle::dbg_encount_list();
    // When this roll fails, the ordinary odds below still apply.
    if (ordered.first_atk != FIRST_ATTACK::NG && kx_monster_ai::AIRandI(0, 100) <= ordered.first_atk_rate) {
        return ordered.first_atk;
    }
    const auto odds = Entry(Table().aFirstAtkMagnify, TileInfo()->iFirstAtkMagnify);
    // The player's side is tried first, so the monsters' roll is made only when this one fails.
    // Stealth replaces the monsters' odds from the table with a fixed roll.
    if (kx_monster_ai::AIRandI(1, 32) <= odds.player) return FIRST_ATTACK::PLAYER;
    if (stealthy) return kx_monster_ai::AIRandI(1, 4) <= 1 ? FIRST_ATTACK::MONSTER : FIRST_ATTACK::NG;
    return kx_monster_ai::AIRandI(1, 32) <= odds.monster ? FIRST_ATTACK::MONSTER : FIRST_ATTACK::NG;
}

}  // namespace kx

namespace kx::kx_encounter {

namespace {
constexpr float kFieldWidth = 180.0f, kNarrowFieldWidth = 160.0f, kSideWidth = 320.0f;
constexpr int kNarrowArea = 35;
constexpr int kKairyuCounter = 32, kKairyuItem = 351;
}  // namespace

bool IsInRangeOfMonstersWidth1(float total_width, int area_code) {
    // A total of 170 fits everywhere but in the narrow area; a total equal to the limit still
    // fits.
    return total_width <= (area_code == kNarrowArea ? kNarrowFieldWidth : kFieldWidth);
}

bool IsInRangeOfMonstersWidth2(float add_width, int /*area_code*/) {
    return kx_battle::btlChrMan().GetSideWidth(1) + add_width <= kSideWidth;
}

bool CheckKairyuEncount() {
    const CKxSaveData& save = kx_main::SaveData();
    // False only when the counter is 0 and the item is held.
    return save.Scenario.GetMapCounter(kKairyuCounter) != 0 || save.UserData.IsHaveItem(kKairyuItem) == 0;
}

}  // namespace kx::kx_encounter
