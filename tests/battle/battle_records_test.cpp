/*
 * Checks the records a battle keeps beside the fighting: arena bouts, cheese and prayer counts,
 * the list of the fallen with its rewards, challenge records and booked encounters. Tests start an
 * event battle through RunEventBattle, and the condition manager and record functions then read
 * which battle is running. CBtlResultList is filled by Add or by writing its entries directly, and
 * CalcResult turns the list and the battle's outcome into one result. The condition manager, save
 * data and event record are reached through global accessors, so the order of calls within a test
 * matters.
 */
#include <gmock/gmock.h>

#include "app/field/kx_main_save.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "save/kx_save_data.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

using testing::ElementsAre;

void RunEventBattle(int battle, EVBTL kind = EVBTL_EVENT, int team = 0) {
    kx_ctrl_ext::RunKxEventBattle({.tile_no = battle, .btl_type = kind, .val = {team, 0}});
}

/// A monster parameter file of these units, each of which always leaves its spoils; 130 is metal.
void LoadMonsters(std::initializer_list<int> units) {
    // Builds the file in memory: an 80-byte header with the record count at 64 and the start of
    // the records, 80, at 68, then 128 bytes per unit. Two units make 80 + 2 * 128 = 336 bytes.
    ByteArray file(80);
    const auto put32 = [&](size_t at, int32_t v) { std::memcpy(&file[at], &v, 4); };
    put32(64, static_cast<int32_t>(units.size()));
    put32(68, 80);
    for (const int unit : units) {
        ByteArray record(128);
        record[78] = 1;
        if (unit == 130) record[36] = series_flags::METAL;
        std::memcpy(&record[122], &unit, 2);
        file.insert(file.end(), record.begin(), record.end());
    }
    // The table gets a copy, so file is still whole when Count reads it, whichever argument is
    // evaluated first. A failed ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(kx_battle_data::btlMonsterParam().BuildTable(BytePtr(ByteArray(file)), engine::Count(file), "p.bin"));
}

BTL_CHARA_INFO Monster(int unit, int identification, int exp, int gold, GROUP_ID group = GROUP_ID::MONSTERS1) {
    BTL_CHARA_INFO monster;
    monster.unit_id = monster.first_unit_id = unit;
    monster.group_id = group;
    monster.identification = identification;
    // Scene slots repeat after 16 monsters, so identifications 1 and 17 both stand in 129, and it
    // is the identification that differs between them.
    monster.scene_id = static_cast<int16_t>(128 + identification % 16);
    monster.appear_round = 0;
    monster.sts_param.exp = exp;
    monster.sts_param.gold = gold;
    return monster;
}

class BattleRecords : public testing::Test {
protected:
    test::TestEngine engine;
    CBattleConditionManager& conditions = kx_battle_cond::btlConditionMan();
    CBtlResultList results;
};

TEST_F(BattleRecords, ArenaBoutsHaveARankABoutAndATeam) {
    // The expected values fit three bouts per rank, counted from 9100 at rank 7. 9113 is 13
    // further: 13 / 3 = 4 ranks up gives 3, and the remainder 1 means the second bout. 9124 lies
    // past the last such bout; it keeps rank 0 but has bout 0, so it is neither first nor final.
    const struct {
        int battle;
        EVBTL kind;
        int rank;
        const char* letter;
        int bout;
    } cases[] = {
        {9100, EVBTL_BTLLOAD_MYTEAM, 7, "G", 1},
        {9113, EVBTL_BTLLOAD_ENEMY, 3, "C", 2},
        {9123, EVBTL_BTLLOAD_ENEMY, 0, "S", 3},
        {9124, EVBTL_BTLLOAD_MYTEAM, 0, "S", 0},
    };
    for (const auto& c : cases) {
        RunEventBattle(c.battle, c.kind, 1);
        EXPECT_TRUE(conditions.IsInBattleLoad()) << c.battle;
        EXPECT_EQ(conditions.GetBattleLoadRank(), c.rank) << c.battle;
        EXPECT_EQ(conditions.GetBattleLoadRankName(), engine::ToUtf16(c.letter)) << c.battle;
        EXPECT_EQ(conditions.GetBattleLoadBattleOrder(), c.bout) << c.battle;
        EXPECT_EQ(conditions.BattleLoadIsFirstBattle(), c.bout == 1) << c.battle;
        EXPECT_EQ(conditions.BattleLoadIsFinalBattle(), c.bout == 3) << c.battle;
        EXPECT_EQ(conditions.BattleLoadInMyTeam(), c.kind == EVBTL_BTLLOAD_ENEMY) << c.battle;
        EXPECT_EQ(conditions.BattleLoadInMyParty(), c.kind == EVBTL_BTLLOAD_MYTEAM) << c.battle;
        EXPECT_EQ(conditions.GetBattleLoadTeamID(), 1);
    }
    // Rank 0 is a real rank, S, so having no bout needs -1. The team answers -1 too, although this
    // event battle was started with team 0.
    RunEventBattle(9004);
    EXPECT_FALSE(conditions.IsInBattleLoad());
    EXPECT_EQ(conditions.GetBattleLoadRank(), -1);
    EXPECT_EQ(conditions.GetBattleLoadTeamID(), -1);
    EXPECT_EQ(conditions.GetBattleLoadRankName(), std::nullopt);
    EXPECT_EQ(conditions.GetBattleLoadTeamName(), std::nullopt);
    // The field keeps the record of the last event battle after it ends: only a running one is a bout.
    RunEventBattle(9113);
    kx_ctrl_ext::InitKxEventBattle();
    EXPECT_FALSE(conditions.IsInBattleLoad());
}

TEST_F(BattleRecords, CheeseIsLimitedPerBattleAndPrayersPerRound) {
    conditions.Initialize();
    EXPECT_TRUE(conditions.CanConsumeCheese(2));
    EXPECT_FALSE(conditions.CanConsumeCheese(0));
    // One is already used, so asking for 2 makes 3 and is refused with -1, while asking for 1 is
    // accepted and returns the new total, 1 + 1 = 2. CanConsumeCheese(2) passed above with nothing
    // used, which puts the limit at 2.
    conditions.m_ConsumedCheeseVol = 1;
    EXPECT_EQ(conditions.ReserveConsumeCheese(500, 2), -1);
    EXPECT_EQ(conditions.m_ReservedConsumeCheeseVol, 0) << "a refused reservation changes nothing";
    EXPECT_EQ(conditions.ReserveConsumeCheese(500, 1), 2);
    EXPECT_EQ(conditions.ApplyConsumeCheese(), 0) << "nobody stands in scene slot 0";
    EXPECT_EQ(conditions.m_ReservedConsumeCheeseVol, 1) << "and the reservation stays";
    conditions.InitializeForBeginBattle();
    EXPECT_EQ(conditions.GetConsumedCheeseVol(), 0);

    for (int prayer = 1; prayer <= 4; ++prayer) EXPECT_EQ(conditions.IncrementInoriNum(), prayer);
    EXPECT_TRUE(conditions.IsCompleteInoriNum());
    conditions.InitializeForBeginRound();
    EXPECT_FALSE(conditions.IsCompleteInoriNum());
    // Six are not enough; the seventh completes the count.
    for (int sage = 0; sage < 6; ++sage) conditions.IncrementKenjaNum();
    EXPECT_FALSE(conditions.IsCompleteKenjaNum());
    conditions.IncrementKenjaNum();
    EXPECT_TRUE(conditions.IsCompleteKenjaNum());
}

TEST_F(BattleRecords, AWinPaysTheSpoilsOfTheFallen) {
    LoadMonsters({120, 121});
    BTL_CHARA_INFO newt = Monster(120, 1, 12, 5), other = Monster(121, 2, 30, 9, GROUP_ID::MONSTERS2);
    BTL_CHARA_INFO hero;
    hero.unit_id = 1000;
    hero.group_id = GROUP_ID::HEROES;
    EXPECT_TRUE(results.Add(&newt, 75, &hero));
    EXPECT_TRUE(results.Add(&other, 75, nullptr));
    EXPECT_FALSE(results.Add(&hero, 75, &newt)) << "only the monster side is listed";
    // The call that refused to list the hero still marked it as having fallen.
    EXPECT_TRUE(hero.had_been_dead);
    EXPECT_EQ(results.GetDefeatedCount(), 2);
    EXPECT_EQ(results.defeat_info[0].action_chara_id, hero.scene_id);
    EXPECT_EQ(results.defeat_info[1].action_chara_id, other.scene_id) << "no cause: the fallen one";

    // CalcResult can be run again on the same list, as the LOSE call below does, and works the
    // result out anew. Here exp is 12 + 30 = 42 and gold 5 + 9 = 14.
    results.CalcResult(BTL_ROUND_RESULT::WIN);
    const CHK_BTLROUND_INFO& out = results.GetResult();
    EXPECT_EQ(out.exp, 42);
    EXPECT_EQ(out.gold, 14);
    EXPECT_EQ(out.genki_count, 0);
    EXPECT_EQ(out.result_type, BTL_ROUND_WIN_TYPE::NORMAL);
    EXPECT_EQ(out.defeat_p_unit_id, 120) << "equal kinds: the earlier";
    EXPECT_EQ(out.defeat_unit_types, 2);
    EXPECT_EQ(out.item_cnt, 0) << "the drop judgement is not built yet, and gives nothing";

    results.CalcResult(BTL_ROUND_RESULT::LOSE);
    EXPECT_EQ(results.GetResult().exp, 0) << "only a win pays";
}

TEST_F(BattleRecords, RewardsAreSummedWithoutOverflowAndDoubledByVigour) {
    LoadMonsters({120});
    // A second INT32_MAX would already overflow a 32-bit sum, so the totals have to stop at that
    // value.
    for (int i = 0; i < CBtlResultList::DEFEAT_INFO_STRNUM; ++i) {
        BTL_CHARA_INFO monster = Monster(120, i + 1, INT32_MAX, INT32_MAX);
        EXPECT_TRUE(results.Add(&monster, 75, nullptr));
    }
    BTL_CHARA_INFO extra = Monster(120, 500, 1, 1);
    EXPECT_FALSE(results.Add(&extra, 75, nullptr)) << "the list holds 99";
    results.CalcResult(BTL_ROUND_RESULT::WIN);
    EXPECT_EQ(results.GetResult().exp, INT32_MAX);
    EXPECT_EQ(results.GetResult().gold, INT32_MAX);
    EXPECT_EQ(results.GetResult().defeat_p_unit_num, 99);

    results.Initialize();
    BTL_CHARA_INFO one = Monster(120, 1, 100, 7);
    results.Add(&one, 75, nullptr);
    // With charges left a win pays double: 100 becomes 200 and 7 becomes 14.
    kx_main::SaveData().UserData.PersistItem.set_Genki(3);
    results.CalcResult(BTL_ROUND_RESULT::WIN);
    EXPECT_EQ(results.GetResult().exp, 200);
    EXPECT_EQ(results.GetResult().gold, 14);
    EXPECT_EQ(results.GetResult().genki_count, 3);
    // The count is still 3 after the win, so CalcResult reads the saved charges without lowering
    // them.
    results.CalcResult(BTL_ROUND_RESULT::ESCAPE);
    EXPECT_EQ(results.GetResult().genki_count, 3) << "an escape spends a charge too";
    RunEventBattle(9101);
    results.CalcResult(BTL_ROUND_RESULT::WIN);
    EXPECT_EQ(results.GetResult().exp, 0) << "an arena bout pays nothing here";
    EXPECT_EQ(results.GetResult().genki_count, 0);
}

TEST_F(BattleRecords, TheMainKindIsTheLeastFinalWayOfLeavingThenTheMost) {
    const auto fell = [&](int at, int unit, int group, DEFEAT_MESSAGE how) {
        DEFEAT_INFO_STR& entry = results.defeat_info[static_cast<size_t>(at)];
        entry.unit_id = entry.first_unit_id = static_cast<int16_t>(unit);
        entry.group_id = static_cast<int8_t>(group);
        entry.defeat_type = how;
        entry.dead_count = 1;
    };
    using enum DEFEAT_MESSAGE;
    // Unit 140 stands first but left by DISAPPEAR, while 120 has three DEAD entries, two in group
    // 2 and one in group 3. So 120 is the main kind with 3, and since defeat_unit_types is 1, 140
    // is not counted as a kind.
    fell(0, 140, 2, DISAPPEAR);
    fell(1, 120, 2, DEAD);
    fell(2, 120, 2, DEAD);
    fell(3, 120, 3, DEAD);
    results.CalcResult(BTL_ROUND_RESULT::WIN);
    const CHK_BTLROUND_INFO& out = results.GetResult();
    EXPECT_EQ(out.defeat_p_unit_id, 120);
    EXPECT_EQ(out.defeat_p_unit_num, 3);
    EXPECT_EQ(out.defeat_p_unit_num2, 3);
    EXPECT_EQ(out.result_type, BTL_ROUND_WIN_TYPE::NORMAL);
    EXPECT_EQ(out.defeat_unit_types, 1);
    EXPECT_EQ(out.defeat_unit_num[0], 3) << "one kind across two groups";

    results.Initialize();
    fell(0, 120, 2, RUNAWAY);
    results.CalcResult(BTL_ROUND_RESULT::WIN);
    EXPECT_EQ(results.GetResult().result_type, BTL_ROUND_WIN_TYPE::NOTBTL);
    EXPECT_EQ(results.GetResult().defeat_type, RUNAWAY);

    // A win over an empty list is not an error: it counts as NOTBTL, with -1 in place of a unit.
    results.Initialize();
    results.CalcResult(BTL_ROUND_RESULT::WIN);
    EXPECT_EQ(results.GetResult().result_type, BTL_ROUND_WIN_TYPE::NOTBTL);
    EXPECT_EQ(results.GetResult().defeat_p_unit_id, -1);
}

TEST_F(BattleRecords, ARobbedMonsterGivesNoDropInTheTurnItFell) {
    LoadMonsters({120});
    BTL_CHARA_INFO newt = Monster(120, 7, 1, 1);
    results.Add(&newt, 75, nullptr);
    results.defeat_info[0].dead_round = 2;
    results.defeat_info[0].dead_turn = 1;
    // The theft is noted on the entry of the fallen monster and blocks the drop for round 2, turn
    // 1, when it fell. Turn 2 of the same round is unaffected.
    results.UpdateStealItem(&newt);
    EXPECT_FALSE(results.IsEnableDropItemCheck(2, 1));
    EXPECT_TRUE(results.IsEnableDropItemCheck(2, 2));
    // Four places exist, 0 to 3. Place 3 takes the level 4, while 4, -1 and a null monster are
    // ignored, leaving 0, 0, 0, 4.
    results.UpdateTameHit(&newt, 3, 4);
    results.UpdateTameHit(&newt, 4, 4);
    results.UpdateTameHit(&newt, -1, 4);
    results.UpdateTameHit(nullptr, 0, 4);
    EXPECT_THAT(results.defeat_info[0].tame_hit_lv, ElementsAre(0, 0, 0, 4));

    BTL_CHARA_INFO robbed = Monster(120, 8, 1, 1);
    robbed.ai_params.is_stole_item = true;  // robbed before it fell
    results.Add(&robbed, 75, nullptr);
    EXPECT_TRUE(results.defeat_info[1].is_item_stolen);
    EXPECT_FALSE(results.IsEnableDropItemCheck(results.defeat_info[1].dead_round, results.defeat_info[1].dead_turn));
}

TEST_F(BattleRecords, PartyCodesInMonsterValuesAndTheChallengeRecords) {
    CUserData& party = kx_main::SaveData().UserData;
    // Some negative values are codes: -9 and -1 are replaced by values of party member 0. -10 and
    // ordinary numbers such as 40 come back unchanged.
    EXPECT_EQ(kx_battle::AdjustMonsterParam(-9), party.GetLevel(0) + 111);
    EXPECT_EQ(kx_battle::AdjustMonsterParam(-1), party.GetHpMax(0));
    EXPECT_EQ(kx_battle::AdjustMonsterParam(-10), -10);
    EXPECT_EQ(kx_battle::AdjustMonsterParam(40), 40);

    CKxSaveData& save = kx_main::SaveData();
    RunEventBattle(9051);
    // The record functions take no argument and go by the event battle started last. Flag 37
    // counts two rounds in 9051 and one in 9052, 2 + 1 = 3, so preparing 9052 must not reset it.
    // Losing clears both flags.
    kx_battle::PrepareSpecialBattleRecordForBeginBattle();
    kx_battle::UpdateSpecialBattleRecordForBeginRound();
    kx_battle::UpdateSpecialBattleRecordForBeginRound();
    save.SetShortFlag(38, 1);
    RunEventBattle(9052);
    kx_battle::PrepareSpecialBattleRecordForBeginBattle();
    kx_battle::UpdateSpecialBattleRecordForBeginRound();
    EXPECT_EQ(save.GetShortFlag(37), 3) << "the second battle of a pair goes on counting";
    EXPECT_EQ(save.GetShortFlag(38), 1);
    RunEventBattle(9051);
    kx_battle::UpdateSpecialBattleRecordForLose();
    EXPECT_EQ(save.GetShortFlag(37), 0);
    EXPECT_EQ(save.GetShortFlag(38), 0);
}

TEST_F(BattleRecords, AFixedEncounterStaysBookedUntilReplaced) {
    ENCOUNT_MONSTER_LIST list;
    list.groupCount = 2;
    list.info[0] = {120, 2};
    list.tileNo = 77;
    // The tile number passed in wins over the list's own tileNo of 77.
    kx_battle::SetOrderEncount(1234, &list);
    EXPECT_EQ(kx_battle::Debug_Encount_TileNo(), 1234);
    EXPECT_EQ(kx_battle::get_encount_list().info[0].monsterCount, 2);
    kx_battle::LoadBattleDataFile({});
    EXPECT_EQ(kx_battle::get_encount_list().groupCount, 2) << "a map without battles keeps it";
    kx_battle::SetOrderEncount(99, nullptr);
    EXPECT_EQ(kx_battle::get_encount_list().groupCount, 0);
}

}  // namespace
}  // namespace kx
