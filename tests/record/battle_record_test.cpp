/*
 * Feeds made-up battle results and direct calls into the battle record of a test game and checks
 * the totals, per-monster entries and story-period counters that come out. The fixture loads the
 * monster table first, because the record finds a monster's entry through that table's numbers.
 * The tests reach one shared record in two ways, through the fixture's reference and through free
 * functions such as GetBtlFlag that take no record, so a change made one way shows in the other.
 * The last test saves in a child process and compares what a fresh load returns.
 */
#include <nlohmann/json.hpp>

#include "battle/core/chara/btl_small_records.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "port/file.hpp"
#include "record/btl_savedata.hpp"
#include "record/save_battle_data.hpp"
#include "save/save_payload.hpp"
#include "support/event_commands.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using enum BTL_ROUND_RESULT;
using namespace btl_savedata;

constexpr int kHopper = 101, kCrow = 102;  // the sample's bestiary records 1 and 2
constexpr int kBtlScoreFlgChng = 569;

// The active game's record, over the sample's monster table.
class BattleRecord : public PartyTest {
protected:
    // The directory is switched only around the load, so that files a test opens later are not
    // looked for under bin_ext/.
    BattleRecord() {
        file::ChangeDir("bin_ext/");
        kx_battle_data::btlMonsterParam().Load(FileBytePtr());
        file::ChangeDir();
    }

    // Both halves of each drop slot start at -1, so a result drops nothing until a test names a
    // unit and an item in the same slot.
    static BTL_RESULTINFO Result(BTL_ROUND_RESULT result) {
        BTL_RESULTINFO info;
        info.result = static_cast<int32_t>(result);
        for (int i = 0; i < CHK_BTLROUND_INFO::kItems; ++i) info.end_inf.unit_id[i] = info.end_inf.item[i] = -1;
        return info;
    }
    // Spreads the pairs over two parallel arrays: {{101, 2}, {102, 1}} gives two kinds, with ids
    // 101 and 102 and numbers 2 and 1. The pairs are not checked against the arrays' size, so pass
    // no more kinds than they hold.
    static BTL_RESULTINFO Defeats(BTL_ROUND_RESULT result, std::vector<std::pair<int, int>> kinds) {
        BTL_RESULTINFO info = Result(result);
        info.end_inf.defeat_unit_types = engine::Count(kinds);
        for (int i = 0; i < engine::Count(kinds); ++i)
            std::tie(info.end_inf.defeat_unit_id[i], info.end_inf.defeat_unit_num[i]) = kinds[i];
        return info;
    }
    // Dereferences the lookup at once, so the unit must be in the loaded table.
    static const BTL_MONSTER_PARAM& Param(int unit_id) {
        return *kx_battle_data::btlMonsterParam().GetMonsterParam(unit_id);
    }
    // Refers to the live entry, so tests also write through it to set up a count near its cap.
    SAVE_MONSTER_DATA& Monster(int unit_id) { return *record.GetMonsterData(unit_id); }

    // Bound to the save root's own member, so it stays valid when a whole record is assigned to
    // root.BattleData.
    CSaveBattleData& record = root.BattleData;
};

TEST_F(BattleRecord, ANewRecordReadsNothing) {
    EXPECT_EQ(record.GetEncountNum() + record.GetKillNum() + record.GetViectoryNum() + record.GetEscapeNum() +
                  record.GetAllDeadNum() + record.GetKaishinNum() + record.GetFirstAttackNum(),
              0);
    EXPECT_EQ(record.GetBattleMoney(), 0u);
    EXPECT_EQ(record.GetTensionLimmit(), 3);
    EXPECT_EQ(record.GetTensionPerformance(), 0);
    EXPECT_EQ(record.GetDmgPerformance().max, 0);
}

TEST_F(BattleRecord, FindsMonstersByTheirBestiaryNumber) {
    // Entries are indexed by the table's book_id and not by the unit number, so hopper 101 does
    // not sit at index 101.
    EXPECT_EQ(record.GetMonsterData(kHopper), &record.m_monster_data[Param(kHopper).book_id]);
    EXPECT_EQ(record.GetMonsterData(kCrow), &record.m_monster_data[Param(kCrow).book_id]);
    EXPECT_EQ(record.GetMonsterData(99'999), &record.m_monster_data[0]) << "a unit without a number counts in 0";
    // The increment raises both the monster's count and the overall total. Adding to one monster
    // moves only that monster's count, which stops at its cap while the total stays at 1.
    record.IncrementKillNum(kHopper);
    record.AddKillNum(kHopper, 100'000);
    EXPECT_EQ(Monster(kHopper).kill_num, KX_BATTLE_MONSTER_PSL_KILL);
    EXPECT_EQ(record.GetKillNum(), 1);
}

TEST_F(BattleRecord, ClampsEveryCounterToItsRange) {
    EXPECT_EQ(record.AddEncountNum(-3), 0);
    EXPECT_EQ(record.AddEncountNum(2'000'000), KX_BATTLE_ENCOUNT_MAX);
    EXPECT_EQ(record.AddKillNum(-1), 0);
    record.AddKaishinNum(-4);
    record.AddFirstAttackNum(-2);
    EXPECT_EQ(record.GetKaishinNum(), -4) << "no lower bound";
    EXPECT_EQ(record.GetFirstAttackNum(), -2);
    // The count stands at -4 here, so the sum is 2,147,483,643, which still fits an int and is
    // then cut to the maximum.
    record.AddKaishinNum(INT32_MAX);
    EXPECT_EQ(record.GetKaishinNum(), KX_BATTLE_KAISHIN_MAX);
    EXPECT_EQ(record.AddBattleMoney(99'999'990), 99'999'990u);
    // 99,999,990 + 100 would be 100,000,090, so the sum is held at the money cap.
    EXPECT_EQ(record.AddBattleMoney(100), KX_BATTLE_GETMONEY_MAX);

    // Knock-outs have four places, 0 to 3. Places 4 and -1 are ignored, and reading place 4 gives
    // 0 instead of a neighbouring field.
    record.AddDeadCount(4);
    record.AddDeadCount(-1);
    record.AddDeadCount(3);
    EXPECT_EQ(record.GetDeadCount(3), 1);
    EXPECT_EQ(record.GetDeadCount(4), 0);
    // This counter stops one below the largest int32_t, so one more knock-out leaves it unchanged.
    record.dead_count[0] = 2'147'483'646;
    record.AddDeadCount(0);
    EXPECT_EQ(record.GetDeadCount(0), 2'147'483'646);

    // The score has a floor of 0, as 3 - 5 shows, and saturates at 2,147,483,647 when two large
    // additions would pass it. An addition to index 1 is not kept.
    record.AddBtlScoreNum(0, 3);
    record.AddBtlScoreNum(0, -5);
    EXPECT_EQ(record.GetBtlScoreNum(0), 0u);
    record.AddBtlScoreNum(0, INT32_MAX);
    record.AddBtlScoreNum(0, INT32_MAX);
    EXPECT_EQ(record.GetBtlScoreNum(0), 2'147'483'647u);
    record.AddBtlScoreNum(1, 100);
    EXPECT_EQ(record.GetBtlScoreNum(1), 0u);

    // Distinct powers of two make the sums readable: 15 can only be the four counters together,
    // and 4 only odokasu_btl_num.
    record.odokasu_nige_num = 1;
    record.odokasu_sukumi_num = 2;
    record.odokasu_btl_num = 4;
    record.odokasu_noreact_num = 8;
    EXPECT_EQ(record.GetOdokasitaMonsterNum(), 15);
    EXPECT_EQ(record.GetOdokashiFailNum(), 4);
}

TEST_F(BattleRecord, WalkedDistanceStaysWithinItsBounds) {
    // Going back further than was walked leaves 0, not -5, so the next step starts from nothing.
    record.Step(5.0f);
    record.Step(-10.0f);
    EXPECT_EQ(record.GetFieldWalkDistance(0), 0.0f);
    // The argument picks the scale of the reading: the same 20,000 reads as 1 under 1 and as 10
    // under 2, while 0 gives the distance as it is stored.
    record.Step(20'000.0f);
    EXPECT_EQ(record.GetFieldWalkDistance(1), 1.0f);
    EXPECT_EQ(record.GetFieldWalkDistance(2), 10.0f);
    record.Step(3e8f);
    EXPECT_EQ(record.GetFieldWalkDistance(0), KX_FIELD_WALK_DISTANCE);
}

TEST_F(BattleRecord, CountsDropsInTheSlotsOppositeTheDropList) {
    const BTL_MONSTER_PARAM& hopper = Param(kHopper);
    // With two equal drops the slots could not be told apart, and the checks below would prove
    // nothing.
    ASSERT_NE(hopper.aItem[0], hopper.aItem[1]);
    EXPECT_EQ(record.CountupMonstersItem(kHopper, hopper.aItem[0]), 1);
    EXPECT_EQ(record.CountupMonstersItem(kHopper, hopper.aItem[1]), 1);
    EXPECT_EQ(record.CountupMonstersItem(kHopper, hopper.aItem[0]), 2);
    // The first drop fell twice and the second once, yet the array reads {1, 2}: aItem[0] is
    // counted in slot 1 and aItem[1] in slot 0.
    EXPECT_EQ(Monster(kHopper).get_item_num, (std::array<int16_t, 2>{1, 2}));

    EXPECT_EQ(record.CountupMonstersItem(kHopper, 9999), 0) << "neither drop";
    EXPECT_EQ(record.CountupMonstersItem(0, hopper.aItem[0]), 0);
    EXPECT_EQ(record.CountupMonstersItem(99'999, hopper.aItem[0]), 0) << "no parameters";
    // At the cap of 999 another drop returns the cap and leaves the count there. The refused calls
    // above have not touched slot 0, which still holds 1.
    Monster(kHopper).get_item_num[1] = MONS_GETITEM_CNTCHK;
    EXPECT_EQ(record.CountupMonstersItem(kHopper, hopper.aItem[0]), MONS_GETITEM_CNTCHK);
    EXPECT_EQ(Monster(kHopper).get_item_num, (std::array<int16_t, 2>{1, 999}));
}

TEST_F(BattleRecord, KeepsTheHighestDamageOnlyWhenItIsBeaten) {
    // Only a higher damage wins, so the crow's equal 40 is refused. With 0 as the last argument
    // the call merely asks: 41 would win and returns 1, but the hopper's 40 stays on record.
    EXPECT_EQ(record.CheckMaxPerformance(kHopper, 40, 1), 1);
    EXPECT_EQ(record.CheckMaxPerformance(kCrow, 40, 1), 0);
    EXPECT_EQ(record.CheckMaxPerformance(kCrow, 41, 0), 1);
    EXPECT_EQ(record.GetDmgPerformance().id, kHopper);
    EXPECT_EQ(record.GetDmgPerformance().max, 40);
}

TEST_F(BattleRecord, TensionIsMeasuredInSinglePrecision) {
    struct Case {
        int mother;
        float child;
        int performance;
    };
    // The 0.7 case tells the precisions apart: 0.7f lies just below 0.7, so ten times it truncates
    // to 6 in double but rounds to 7 in float. Results are held between 0 and 200.
    for (const Case& c : {Case{0, 1.0f, 10}, Case{0, 0.7f, 7}, Case{0, 50.0f, 200}, Case{90, 250.0f, 200},
                          Case{0, -1.0f, 0}, Case{2'147'483'646, 100'000.0f, 0}}) {
        EXPECT_EQ(getTensionPerformance(c.mother, c.child), c.performance) << c.mother << ", " << c.child;
    }
    // The limit steps from 3 to 4 exactly when the mother count reaches 90, so 89 must still give
    // 3.
    record.AddTensionMother(89);
    EXPECT_EQ(record.GetTensionLimmit(), 3);
    record.AddTensionMother(1);
    EXPECT_EQ(record.GetTensionLimmit(), 4);
    // A NaN or an infinity added to a running sum would stay in it for good, so both are skipped
    // and only the 5 counts.
    record.AddTensionChild(std::numeric_limits<float>::quiet_NaN());
    record.AddTensionChild(5.0f);
    record.AddTensionChild(std::numeric_limits<float>::infinity());
    BTL_SCORE_TENSION copy;
    EXPECT_EQ(record.GetTensionInfo(copy), 5.0f);
    EXPECT_EQ(copy.child, 5.0f) << "what is not a number adds nothing";
    EXPECT_EQ(copy.mother, 90);
    // 90 + INT32_MAX does not fit an int, so the addition has to saturate, here at one below the
    // largest value.
    record.AddTensionMother(INT32_MAX);
    record.AddTensionSuka(-1);
    EXPECT_EQ(record.btl_tension.mother, 2'147'483'646);
    EXPECT_EQ(record.btl_tension.btlend_tame, 0);
}

TEST_F(BattleRecord, AWonBattleCountsItsVictoryGoldDropsAndDefeats) {
    const BTL_MONSTER_PARAM& hopper = Param(kHopper);
    BTL_RESULTINFO info = Defeats(WIN, {{kHopper, 2}, {kCrow, 1}});
    info.end_inf.gold = 12;
    // Slot 3 is filled while slots 0 to 2 hold -1, so the record must skip empty slots and not
    // stop at the first one.
    info.end_inf.unit_id[3] = kHopper;
    info.end_inf.item[3] = hopper.aItem[1];
    info.first_attack = true;
    info.kaishin_num = 2;
    record.AddBattleResult(info);

    EXPECT_EQ(record.GetViectoryNum(), 1);
    EXPECT_EQ(record.GetBattleMoney(), 12u);
    EXPECT_EQ(record.GetKillNum(), 3);
    EXPECT_EQ(Monster(kHopper).kill_num, 2);
    EXPECT_EQ(Monster(kCrow).kill_num, 1);
    // The hopper's second drop is counted in slot 0, opposite its place in the drop list.
    EXPECT_EQ(Monster(kHopper).get_item_num, (std::array<int16_t, 2>{1, 0}));
    EXPECT_EQ(record.GetFirstAttackNum(), 1);
    EXPECT_EQ(GetTouchBtlFlag(0), 1);
    EXPECT_EQ(GetTouchBtlFlag(1), 2);

    // Once the first-clear figures are taken, the touch values stay as they were.
    root.SetBitFlag(66, true);
    // The result is still WIN, but this type moves the battle to its own counter, so victories
    // stay at 1. The same info adds its kaishin_num of 2 again, giving 4, while the touch value
    // keeps the earlier 2.
    info.end_inf.result_type = BTL_ROUND_WIN_TYPE::NOTBTL;
    info.end_inf.defeat_unit_types = 12;  // more kinds than the record holds
    record.AddBattleResult(info);
    EXPECT_EQ(record.GetHusensyouNum(), 1);
    EXPECT_EQ(record.GetViectoryNum(), 1);
    EXPECT_EQ(record.GetKaishinNum(), 4);
    EXPECT_EQ(GetTouchBtlFlag(1), 2);
}

TEST_F(BattleRecord, LossesAndEscapesCountInTheStoryPeriod) {
    root.Scenario.SetProgress(3);  // period 7, whose escapes and wipe-outs each raise two counters
    // Starting one below the cap, the second loss finds the wipe-out total full. The defeats and
    // the period counters still take both losses.
    record.m_battle_all_dead_num = KX_BATTLE_ALLDEAD_MAX - 1;
    record.AddBattleResult(Defeats(LOSE, {{kHopper, 1}}));
    record.AddBattleResult(Defeats(LOSE, {{kHopper, 1}}));
    EXPECT_EQ(record.GetAllDeadNum(), KX_BATTLE_ALLDEAD_MAX);
    EXPECT_EQ(record.GetKillNum(), 2) << "a lost battle that is no event still counts its defeats";
    EXPECT_EQ(GetBtlFlag(BTLSV_FLG_SHT, 1), 2);
    EXPECT_EQ(GetBtlFlag(BTLSV_FLG_SHT, 8), 2);

    // One escape with a knock-out and one without: both count as escapes, but only the second
    // counts as an escape without losses.
    BTL_RESULTINFO escape = Result(ESCAPE);
    escape.dead_num = 1;
    record.AddBattleResult(escape);
    escape.dead_num = 0;
    record.AddBattleResult(escape);
    EXPECT_EQ(record.GetEscapeNum(), 2);
    EXPECT_EQ(record.m_battle_escape_none_dead_num, 1);
    EXPECT_EQ(GetBtlFlag(BTLSV_FLG_SHT, 0), 2);
    EXPECT_EQ(GetBtlFlag(BTLSV_FLG_SHT, 9), 2);

    // These two results add one victory between them, on a record that had none.
    record.AddBattleResult(Result(COMPLETE));
    record.AddBattleResult(Result(HIKIWAKE));
    EXPECT_EQ(record.GetViectoryNum(), 1);
}

TEST_F(BattleRecord, ALostEventBattleCountsNoDefeatsButAnArenaBoutDoes) {
    // The running event decides whether a lost battle's defeats count. Under 9020 the loss adds a
    // wipe-out but no defeat, though a win there does count; under 9100 even a loss counts, taking
    // the total from 1 to 2.
    kx_ctrl_ext::RunKxEventBattle({.tile_no = 9020});
    record.AddBattleResult(Defeats(LOSE, {{kHopper, 1}}));
    EXPECT_EQ(record.GetAllDeadNum(), 1);
    EXPECT_EQ(record.GetKillNum(), 0);
    record.AddBattleResult(Defeats(WIN, {{kHopper, 1}}));
    EXPECT_EQ(record.GetKillNum(), 1);

    kx_ctrl_ext::RunKxEventBattle({.tile_no = 9100});
    record.AddBattleResult(Defeats(LOSE, {{kHopper, 1}}));
    EXPECT_EQ(record.GetKillNum(), 2);
}

TEST_F(BattleRecord, StoryPeriodsFollowProgressAndTheChapterCounters) {
    struct Case {
        int prog, chap, period;
    };
    const auto periods = [](std::initializer_list<Case> cases, const char* when) {
        for (const Case& c : cases)
            EXPECT_EQ(GetSenrekiBigFlag(c.prog, c.chap), c.period) << c.prog << ", " << c.chap << " " << when;
    };
    periods({{1, 3, 1},
             {1, 4, 2},
             {1, 5, 3},
             {1, 6, 4},
             {2, 0, 4},
             {2, 11, 7},
             {3, 0, 7},
             {4, 9, 0},
             {5, 2, 9},
             {5, 7, 14},
             {17, 1, 27},
             {17, 2, 28},
             {23, 0, 28}},
            "at first");
    // Settings pile up from here on: nothing is reset between the groups, so their order matters.
    // Counter 20 at 3 moves progress 5, chapter 2 from period 9 to 11.
    root.Scenario.SetCounter(20, 3);
    periods({{5, 2, 11}, {5, 0, 11}}, "with c20 3");
    root.Scenario.SetBitFlag(72, true);
    periods({{5, 2, 12}, {5, 0, 11}}, "with flag 72");

    root.Scenario.SetCounter(21, 3);
    root.Scenario.SetCounter(22, 14);
    periods({{1, 3, 9}, {1, 6, 9}, {6, 0, 14}}, "with c21 3 and c22 14");
    // The form without arguments takes its position from the scenario itself and must agree with
    // the counters just set.
    EXPECT_EQ(GetSenrekiBigFlagAuto(), 9);
    root.Scenario.SetCounter(21, 4);
    root.Scenario.SetCounter(22, 0);
    periods({{1, 3, 9}}, "with c21 4, c22 0 and c20 3");
    // With counter 21 at 4 and counter 22 at 0, counter 20 decides: 3 gives period 9 and 0 gives
    // period 7.
    root.Scenario.SetCounter(20, 0);
    periods({{1, 3, 7}}, "with c21 4 and c22 0");
}

TEST_F(BattleRecord, PeriodCountersStayWithinTheirRange) {
    AddBtlFlg(7, SENREKI_SPFUNCTYPE::ESCAPE, 1);
    EXPECT_EQ(GetBtlFlag(BTLSV_FLG_SHT, 0), 1);
    EXPECT_EQ(GetBtlFlag(BTLSV_FLG_SHT, 9), 1);
    // Comparing the whole array catches a stray write to any index, both for a kind that period 7
    // does not count and for a period that does not exist.
    const auto before = record.flag_chk_val_s;
    AddBtlFlg(7, SENREKI_SPFUNCTYPE::ENCOUNT, 1);
    AddBtlFlg(-1, SENREKI_SPFUNCTYPE::ESCAPE, 1);
    EXPECT_EQ(record.flag_chk_val_s, before);

    SetBtlFlag(BTLSV_FLG_SHT, 3, 9'999);
    // Period 5 counts its escapes in value 3: 9,999 + 5 is cut to 10,000, and taking 20,000 away
    // stops at 0.
    AddBtlFlg(5, SENREKI_SPFUNCTYPE::ESCAPE, 5);
    EXPECT_EQ(GetBtlFlag(BTLSV_FLG_SHT, 3), 10'000);
    AddBtlFlg(5, SENREKI_SPFUNCTYPE::ESCAPE, -20'000);
    EXPECT_EQ(GetBtlFlag(BTLSV_FLG_SHT, 3), 0);

    // Reads outside the range answer -1, which a stored count never is, since counts stop at 0.
    EXPECT_EQ(GetBtlFlag(BTLSV_FLG_SHT, 64), -1);
    EXPECT_EQ(GetBtlFlag(2, 0), -1);
    EXPECT_EQ(GetDummyBtlFlag(4, 15), -1);
    // Neither the write to kind 3 nor the one to int value 16 may spill into the first value of
    // kind 4. Index 14 is the last that kind 4 accepts.
    SetDummyBtlFlag(3, 0, 5);
    SetDummyBtlFlag(4, 14, 6);
    SetBtlFlag(BTLSV_FLG_INT, 16, 7);
    EXPECT_EQ(GetDummyBtlFlag(4, 0), 0);
    EXPECT_EQ(GetDummyBtlFlag(4, 14), 6);

    CtrlDebugBtlFlag(26, 4);
    CtrlDebugBtlFlag(27, 4);  // the end mark
    EXPECT_EQ(GetBtlFlag(BTLSV_FLG_SHT, 26), 4);
}

TEST_F(BattleRecord, AnEventScriptClearsKnockOutsAndNotesThePlayTime) {
    record.dead_count = {1, 2, 3, 4};
    root.PlayTimeSec = 4'321;
    // Argument 2 comes first, while both places still hold their starting values, to show that it
    // changes neither. Argument 0 then clears the knock-outs, and argument 1 stores the play time.
    CommandResult(kBtlScoreFlgChng, {2});
    EXPECT_EQ(record.GetDeadCount(3), 4);
    EXPECT_EQ(GetBtlFlag(BTLSV_FLG_INT, 0), 0);
    CommandResult(kBtlScoreFlgChng, {0});
    EXPECT_EQ(record.dead_count, (std::array<int32_t, 4>{}));
    CommandResult(kBtlScoreFlgChng, {1});
    EXPECT_EQ(GetBtlFlag(BTLSV_FLG_INT, 0), 4'321);
}

// Gives every stored number of a record its own value, so that a field written or read in another's place shows.
struct Numbering {
    // Walks a value by its shape: a number takes the next value, a container is numbered element
    // by element, and a record lists its members through its own Stored function. Values run from
    // 1 to 100 and start over, so they fit the smallest integer types and are never 0, which a
    // forgotten field would show.
    template <class T>
    void Number(T& value) {
        if constexpr (std::is_arithmetic_v<T>)
            value = static_cast<T>(next++ % 100 + 1);
        else if constexpr (requires { value.begin(); })
            for (auto& element : value) Number(element);
        else {
            Fields<T> fields{*this, value};
            T::Stored(fields);
        }
    }
    // Stands in for the reader or writer that Stored expects. Names are ignored, and each member
    // pointer is applied to the record at hand.
    template <class Record>
    struct Fields {
        void Name(const char*) {}
        void Field(const char*, auto member) { numbering.Number(record.*member); }
        Numbering& numbering;
        Record& record;
    };
    // Nested records share this counter through the reference in Fields, so numbering runs on
    // across them.
    int next = 0;
};

// Encodes the whole save and picks out the battle record, so two records can be compared field by
// field as they are stored. The check is an EXPECT because an ASSERT cannot be used in a function
// that returns a value.
nlohmann::json StoredRecord(const CKxSaveData& root) {
    std::vector<uint8_t> payload;
    EXPECT_TRUE(save_payload::Encode(root, payload));
    return nlohmann::json::from_cbor(payload)["m_battleData"];
}

TEST_F(BattleRecord, ASavedGameKeepsEveryFieldForTheNextProcess) {
    CSaveBattleData numbered;
    Numbering{}.Number(numbered);
    numbered.dmg_performance.padding = {};  // which a copy does not pass on
    const auto saveNumbered = [&] {
        // Runs only in the child process that ASSERT_EXIT starts, so the parent's root never
        // receives these numbers and can get them only from the saved file. The exit code carries
        // the result of Save back.
        root.BattleData = numbered;
        _exit(root.Save(eSaveCommonProcess::Slot01) ? 0 : 1);
    };
    ASSERT_EXIT(saveNumbered(), testing::ExitedWithCode(0), "");
    ASSERT_TRUE(root.Load(eSaveCommonProcess::Slot01));
    const nlohmann::json loaded = StoredRecord(root);
    // The expected side passes through the same encoder, so any difference comes from saving or
    // loading.
    root.BattleData = numbered;
    EXPECT_EQ(loaded, StoredRecord(root));
    EXPECT_EQ(loaded["m_monster_data"].size(), 512u);
}

}  // namespace
}  // namespace kx::test
