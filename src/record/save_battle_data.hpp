#pragma once

#include <array>
#include <cstdint>

#include "record/btl_savedata.hpp"

namespace kx {

struct BTL_RESULTINFO;

/// What the party has done to one kind of monster.
struct SAVE_MONSTER_DATA {
    int32_t kill_num = 0;
    int32_t oiharatta_num = 0;
    std::array<int16_t, 2> get_item_num{};  // drops, in the reverse order of the monster's item list
    int8_t kill_lv = 0;
    std::array<int8_t, 3> padding_c{};
    std::array<int8_t, 16> padding_c2{};

    void ZeroClear() { *this = {}; }
    void CopyTo(SAVE_MONSTER_DATA& other) const { other = *this; }

    static void Stored(auto& c) {
        c.Name("SAVE_MONSTER_DATA");
        c.Field("kill_num", &SAVE_MONSTER_DATA::kill_num);
        c.Field("oiharatta_num", &SAVE_MONSTER_DATA::oiharatta_num);
        c.Field("get_item_num", &SAVE_MONSTER_DATA::get_item_num);
        c.Field("kill_lv", &SAVE_MONSTER_DATA::kill_lv);
        c.Field("padding_c", &SAVE_MONSTER_DATA::padding_c);
        c.Field("padding_c2", &SAVE_MONSTER_DATA::padding_c2);
    }
};

/// The highest damage of one action.
struct DMG_PERFORMANCE {
    int32_t id = 0;  // the monster that took it
    int32_t max = 0;
    std::array<int32_t, 2> padding{};

    void ZeroClear() { *this = {}; }
    void CopyTo(DMG_PERFORMANCE& other) const {
        other.id = id;
        other.max = max;
    }

    static void Stored(auto& c) {
        c.Name("DMG_PERFORMANCE");
        c.Field("id", &DMG_PERFORMANCE::id);
        c.Field("max", &DMG_PERFORMANCE::max);
        c.Field("padding", &DMG_PERFORMANCE::padding);
    }
};

struct BTL_SCORE_TENSION {
    float child = 0.0f;       // the power rates of charged actions, added up
    int32_t mother = 0;       // tension levels charged
    int32_t btlend_tame = 0;  // tension levels left unspent when battles ended
    std::array<int32_t, 5> dmy{};

    void ZeroClear() { *this = {}; }
    void CopyTo(BTL_SCORE_TENSION& other) const { other = *this; }

    static void Stored(auto& c) {
        c.Name("BTL_SCORE_TENSION");
        c.Field("child", &BTL_SCORE_TENSION::child);
        c.Field("mother", &BTL_SCORE_TENSION::mother);
        c.Field("btlend_tame", &BTL_SCORE_TENSION::btlend_tame);
        c.Field("dmy", &BTL_SCORE_TENSION::dmy);
    }
};

/// What the party of one saved game has done in battle, and how far it has walked.
///
/// Every counter is clamped to its range, so nothing here fails. A monster is found by its unit id through the
/// battle's monster table; a unit without a bestiary number counts in record 0.
class CSaveBattleData {
public:
    void Initialize() { *this = {}; }
    void CopyTo(CSaveBattleData& other) const;

    /// The record of the monster's bestiary number; null when the number lies outside the records.
    SAVE_MONSTER_DATA* GetMonsterData(int unit_id);
    const SAVE_MONSTER_DATA* GetMonsterData(int unit_id) const;

    /// Encounters, 0 to 999,999; the new count.
    int AddEncountNum(int add);
    int GetEncountNum() const { return m_battle_encount_num; }
    /// Gold won in battle, added as unsigned, which stops at 99,999,999; the new total.
    uint32_t AddBattleMoney(int addVal);
    std::uint32_t GetBattleMoney() const { return m_battle_get_money; }
    /// Monsters defeated in all, 0 to 999,999; the new total.
    int AddKillNum(int addVal);
    /// That monster's defeats, 0 to 99,999; nothing when it has no record. Returns 0.
    int AddKillNum(int unit_id, int addVal);
    /// One more defeat, in all and of that monster.
    void IncrementKillNum(int unit_id);
    int GetKillNum() const { return m_battle_kill_total_num; }
    /// Critical hits and first strikes, which stop at 999,999 but have no lower bound.
    void AddKaishinNum(int an);
    void AddFirstAttackNum(int an);
    int GetKaishinNum() const { return m_battle_kaishin_num; }
    int GetFirstAttackNum() const { return m_battle_first_attack_num; }
    /// Threaten actions, 0 to 999,999; the new count (0 reads it).
    int AddOdokasitaNum(int addVal);
    /// Monsters that took a threat in any way.
    int GetOdokasitaMonsterNum() const;
    /// Monsters that fought on after a threat.
    int GetOdokashiFailNum() const { return odokasu_btl_num; }
    int GetOdokashitaTotal() const { return m_battle_oiharatta_num; }
    int GetViectoryNum() const { return m_battle_victory_num; }
    int GetHusensyouNum() const { return m_battle_husensyou_num; }
    int GetAllDeadNum() const { return m_battle_all_dead_num; }
    int GetEscapeNum() const { return m_battle_escape_num; }

    /// Counts an item taken from that monster in the slot of its drop list; the slot's new count, or 0 when the
    /// item is neither of the monster's drops or the monster has no record.
    int CountupMonstersItem(int unit_id, int item_id);
    /// 1 when `dmg` beats the highest damage recorded, which `set` then replaces with it.
    int CheckMaxPerformance(int unit_id, int dmg, int set);
    const DMG_PERFORMANCE& GetDmgPerformance() const { return dmg_performance; }

    void ResetDeadCount() { dead_count.fill(0); }
    /// Counts a death of party member 0-3; the count stops below 2,147,483,647.
    void AddDeadCount(int member) {
        if (member >= 0 && member < static_cast<int>(dead_count.size()) && dead_count[member] < 2'147'483'646) {
            ++dead_count[member];
        }
    }
    /// Knock-outs of the member at battle position 0 to 3; 0 for any other position.
    int GetDeadCount(int chara) const;

    /// The tension record: power rates added up (0 to 100,000), levels charged and levels left at battles' ends.
    /// A power rate that is not a number adds nothing.
    void AddTensionChild(float addVal);
    void AddTensionMother(int addVal);
    void AddTensionSuka(int addVal);
    /// The party's tension limit: 4 once the party has charged 90 tension levels, else 3.
    int GetTensionLimmit() const { return btl_tension.mother >= 90 ? 4 : 3; }
    /// How well the party spends its tension, 0 to 200.
    int GetTensionPerformance() const;
    /// Fills the tension record and returns the tension performance.
    float GetTensionInfo(BTL_SCORE_TENSION& tension) const;

    /// Adds the distance walked in one frame.
    void Step(float dist);
    /// 1: in kilometres; 2: in tenths of one; otherwise in game units.
    float GetFieldWalkDistance(int gettype) const;

    /// Adds to a battle score counter; counter 0 takes the experience of defeated metal monsters (0 to
    /// 2,147,483,647), the others do not exist.
    void AddBtlScoreNum(int type, int addVal);
    /// 0 for a counter that does not exist.
    uint32_t GetBtlScoreNum(int type) const { return type == 0 ? metal_exp : 0; }

    /// Counts the end of a battle that was not an arena bout.
    void AddBattleResult(const BTL_RESULTINFO& info);

    static void Stored(auto& c) {
        c.Name("CSaveBattleData");
        c.Field("m_battle_encount_num", &CSaveBattleData::m_battle_encount_num);
        c.Field("m_battle_kill_total_num", &CSaveBattleData::m_battle_kill_total_num);
        c.Field("m_battle_oiharatta_num", &CSaveBattleData::m_battle_oiharatta_num);
        c.Field("m_battle_victory_num", &CSaveBattleData::m_battle_victory_num);
        c.Field("m_battle_husensyou_num", &CSaveBattleData::m_battle_husensyou_num);
        c.Field("m_battle_escape_num", &CSaveBattleData::m_battle_escape_num);
        c.Field("m_battle_all_dead_num", &CSaveBattleData::m_battle_all_dead_num);
        c.Field("m_battle_kaishin_num", &CSaveBattleData::m_battle_kaishin_num);
        c.Field("m_battle_first_attack_num", &CSaveBattleData::m_battle_first_attack_num);
        c.Field("m_battle_get_money", &CSaveBattleData::m_battle_get_money);
        c.Field("field_walk_dist", &CSaveBattleData::field_walk_dist);
        c.Field("field_ravella_walk", &CSaveBattleData::field_ravella_walk);
        c.Field("padding_i", &CSaveBattleData::padding_i);
        c.Field("dmg_performance", &CSaveBattleData::dmg_performance);
        c.Field("m_monster_data", &CSaveBattleData::m_monster_data);
        c.Field("dead_count", &CSaveBattleData::dead_count);
        c.Field("btl_tension", &CSaveBattleData::btl_tension);
        c.Field("m_battle_escape_none_dead_num", &CSaveBattleData::m_battle_escape_none_dead_num);
        c.Field("odokasu_nige_num", &CSaveBattleData::odokasu_nige_num);
        c.Field("odokasu_sukumi_num", &CSaveBattleData::odokasu_sukumi_num);
        c.Field("odokasu_btl_num", &CSaveBattleData::odokasu_btl_num);
        c.Field("odokasu_noreact_num", &CSaveBattleData::odokasu_noreact_num);
        c.Field("dmy_i", &CSaveBattleData::dmy_i);
        c.Field("flag_chk_val_i", &CSaveBattleData::flag_chk_val_i);
        c.Field("flag_chk_val_s", &CSaveBattleData::flag_chk_val_s);
        c.Field("metal_exp", &CSaveBattleData::metal_exp);
        c.Field("dmy", &CSaveBattleData::dmy);
        c.Field("touch_val_i", &CSaveBattleData::touch_val_i);
    }

    int32_t m_battle_encount_num = 0;
    int32_t m_battle_kill_total_num = 0;
    int32_t m_battle_oiharatta_num = 0;  // threaten actions
    int32_t m_battle_victory_num = 0;
    int32_t m_battle_husensyou_num = 0;  // victories without a fight
    int32_t m_battle_escape_num = 0;
    int32_t m_battle_all_dead_num = 0;
    int32_t m_battle_kaishin_num = 0;  // critical hits
    int32_t m_battle_first_attack_num = 0;
    uint32_t m_battle_get_money = 0;
    float field_walk_dist = 0.0f;
    float field_ravella_walk = 0.0f;  // counted by the save root
    std::array<int32_t, 2> padding_i{};
    DMG_PERFORMANCE dmg_performance;
    std::array<SAVE_MONSTER_DATA, btl_savedata::KX_BATTLE_MONSTER_DATA_NUM> m_monster_data{};  // by bestiary number
    std::array<int32_t, 4> dead_count{};                                                       // by battle position
    BTL_SCORE_TENSION btl_tension;
    int32_t m_battle_escape_none_dead_num = 0;

    // How monsters took a threat: ran away, cowered, fought on, did not react.
    int32_t odokasu_nige_num = 0;
    int32_t odokasu_sukumi_num = 0;
    int32_t odokasu_btl_num = 0;
    int32_t odokasu_noreact_num = 0;

    std::array<int32_t, 3> dmy_i{};
    std::array<int32_t, 16> flag_chk_val_i{};
    std::array<int16_t, 64> flag_chk_val_s{};  // counters by story period
    uint32_t metal_exp = 0;
    std::array<int32_t, 15> dmy{};
    std::array<int32_t, 16> touch_val_i{};  // frozen at the first clear
};

}  // namespace kx
