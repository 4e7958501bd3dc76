/*
 * Builds small encounter tables in memory, loads them into the CEncountMonsters object that
 * kx_battle hands out, and checks tile lookup, the countdown to a battle, the choice of monsters
 * and the first strike. Load writes an EncountFile to bytes, so a later change to the file counts
 * only after another Load. Decide sets a tile and runs the whole decision, while the countdown
 * tests write NextEncountDistance themselves and call decEncountStep. The tables, the ordered
 * list, the monster widths and the random generator outlive the test that set them.
 */
#include <gmock/gmock.h>

#include <map>

#include "app/field/kx_main_save.hpp"
#include "battle/core/encount/encount_tables_fixture.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/kx_encounter.hpp"
#include "port/c_runtime.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"

namespace kx {
namespace {

using test::EncountFile;
using test::Tile;
using testing::ElementsAre;
using testing::Pair;

constexpr auto DAY = CEncountMonsters::DAY;
constexpr auto NIGHT = CEncountMonsters::NIGHT;

CEncountMonsters& Load(const EncountFile& file) {
    CEncountMonsters& e = kx_battle::EncountMonsters();
    e.Initialize();
    const ByteArray bytes = file.Bytes();
    // The cursor gets its own copy, so bytes keeps its size in whichever order the arguments are
    // evaluated.
    e.Load(FileBytePtr(BytePtr(ByteArray(bytes)), "TileData_10.bin", static_cast<int>(bytes.size())));
    return e;
}

// Runs a full decision by day and returns (monster, count) pairs in list order; entries past
// groupCount are not read.
std::vector<std::pair<int, int>> Decide(CEncountMonsters& e, int tile) {
    e.set(tile, DAY);
    e.executeEncountProcess();
    const ENCOUNT_MONSTER_LIST& list = CEncountMonsters::getMonsterList();
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < list.groupCount; ++i) out.emplace_back(list.info[i].monsterID, list.info[i].monsterCount);
    return out;
}

/// Monster units of these widths.
void Widths(std::initializer_list<std::pair<int, int>> units) {
    ByteArray file(64);
    const int32_t count = static_cast<int32_t>(units.size());
    // The count sits at byte 32 of a 64-byte header; each 128-byte record after it holds the width
    // at 96 and the unit number at 104.
    std::memcpy(&file[32], &count, 4);
    for (const auto& [unit, width] : units) {
        ByteArray record(128);
        std::memcpy(&record[96], &width, 4);
        const int16_t id = static_cast<int16_t>(unit);
        std::memcpy(&record[104], &id, 2);
        file.insert(file.end(), record.begin(), record.end());
    }
    kx_battle_data::btlMonsterID().BuildModels(BytePtr(ByteArray(file)), static_cast<int>(file.size()), "id.bin");
}

TEST(EncountTables, ATileIsSoughtInItsAreasRunForItsTimeSlotAndElseRecordZeroAnswers) {
    EncountFile file;
    ENCOUNT_TILE night = Tile(1205), day = Tile(1205), outside = Tile(1210);
    night.time_band = 2;
    day.time_band = 1;
    file.tiles = {Tile(100), day, night, outside, Tile(4501)};
    // An area is the tile number divided by 100. Area 12 owns two records from index 1, which
    // leaves tile 1210 at index 3 out of reach.
    file.areas = {{12, 2, 1}, {45, 9, 4}};  // area 45's run reaches past the records
    CEncountMonsters& e = Load(file);
    int index = -1;
    EXPECT_EQ(e.SearchTileInfo(1205, NIGHT, index), e.GetTileInfoIndex(2));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(e.SearchTileInfo(1205, DAY, index)->time_band, 1);
    e.SearchTileInfo(1210, DAY, index);
    EXPECT_EQ(index, 0) << "outside area 12's run";
    e.SearchTileInfo(4501, DAY, index);
    EXPECT_EQ(index, 4);
    file.areas.clear();
    CEncountMonsters& all = Load(file);
    all.SearchTileInfo(1210, DAY, index);
    EXPECT_EQ(index, 3) << "without area records every record is searched";
    all.set(1205, 20.0f);
    // getTileNo gives the index of the record found, not the number 1205.
    EXPECT_EQ(all.getTileNo(), 2) << "hour 20 is night";
    EXPECT_EQ(all.getAreaCode(), 12);
}

TEST(EncountTables, WhatTheFileDoesNotHoldIsReportedAndTablesWithoutTilesCountAsNotLoaded) {
    EncountFile file;
    file.tiles = {Tile(2701)};
    ByteArray bytes = file.Bytes();
    const int32_t claimed = 3;
    std::memcpy(&bytes[48], &claimed, 4);
    CEncountMonsters& e = kx_battle::EncountMonsters();
    e.Initialize();
    e.Load(FileBytePtr(BytePtr(ByteArray(bytes)), "chara/battle.pac/TileData_10.bin", static_cast<int>(bytes.size())));
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("TileData_10.bin"));
    EXPECT_TRUE(e.IsLoaded()) << "the tiles that fit are read";
    e.Load(FileBytePtr());
    EXPECT_TRUE(e.IsLoaded()) << "a null cursor changes nothing";
    // Forty bytes end before the tile count at byte 48; the failed load must leave the tables read
    // earlier in place.
    e.Load(FileBytePtr(BytePtr::New(40), "short.bin", 40));
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("short.bin"));
    EXPECT_TRUE(e.IsLoaded());

    EncountFile empty;
    const int32_t negative = -4;
    bytes = empty.Bytes();
    std::memcpy(&bytes[48], &negative, 4);
    // The tables still count as loaded here, so they are emptied first and the check below speaks
    // for this file alone.
    e.Initialize();
    e.Load(FileBytePtr(BytePtr(ByteArray(bytes)), "t.bin", static_cast<int>(bytes.size())));
    EXPECT_FALSE(e.IsLoaded());
    e.initEncountStep();
    EXPECT_EQ(e.NextEncountDistance, kx_encounter::encount_alpha);
    EXPECT_EQ(e.decEncountStep(2701, 0, 1e6f, DAY, 0, 1.0f), 0);
    EXPECT_FALSE(e.isEncount());
    ASSERT_NE(e.TileInfo(), nullptr);
    EXPECT_EQ(e.GetEncLevel(), 0);
    EXPECT_THAT(Decide(e, 2701), ElementsAre(Pair(1, 1))) << "no group: monster 1";
}

struct Walk {
    float distance;
    float ext_rate;
    int enc_bit;
    bool due;
};

TEST(EncountCountdown, TenMetresComeDueAfterTwoHundredUnitsOnFootAndFiveHundredRiding) {
    EncountFile file;
    file.tiles = {Tile(2701)};
    CEncountMonsters& e = Load(file);
    for (const Walk& walk :
         {Walk{199, 1.0f, 0, false}, Walk{201, 1.0f, 0, true}, Walk{-201, 1.0f, 0, true}, Walk{499, 0.4f, 0, false},
          Walk{501, 0.4f, 0, true}, Walk{1e6f, 1.0f, kx_encounter::ENC_ACTION_SEISUI_SUPER, false}}) {
        e.NextEncountDistance = 10.0f;
        EXPECT_EQ(e.decEncountStep(2701, 0, walk.distance, DAY, walk.enc_bit, walk.ext_rate), walk.due ? 1 : 0)
            << walk.distance << " at " << walk.ext_rate;
        EXPECT_EQ(e.isEncount(), walk.due);
    }
    e.NextEncountDistance = 10.0f;
    EXPECT_EQ(e.decEncountStep(0, 0, 1e6f, DAY, 0, 1.0f), 0) << "tile 0 counts nothing";
    EXPECT_EQ(e.NextEncountDistance, 10.0f);
}

TEST(EncountCountdown, FactorsScaleTheWalkAndIndexesOutsideTheirTablesReadEntryZero) {
    EncountFile file;
    ENCOUNT_TILE tile = Tile(2701);
    tile.iStepMagnify = 200;  // outside: entry 0
    tile.level = 40;
    ENCOUNT_TILE strong = Tile(2702);
    strong.level = 60;
    strong.iStepMagnify = 1;
    file.tiles = {tile, strong};
    file.table->aStep[0] = 128;
    file.table->aStepMagnify[0] = 512;
    file.table->aStepMagnify[1] = 256;
    CEncountMonsters& e = Load(file);
    // Returns the metres that 200 units take off a countdown of 100, which is long enough that no
    // battle falls due here.
    auto used = [&](int tile_no, int land, int bits) {
        e.NextEncountDistance = 100.0f;
        e.decEncountStep(tile_no, land, 200.0f, DAY, bits, 1.0f);
        return 100.0f - e.NextEncountDistance;
    };
    EXPECT_FLOAT_EQ(used(2701, -3, 0), 10.0f) << "512/256 by 128/256 over 10 m";
    EXPECT_FLOAT_EQ(used(2701, 8, 0), 10.0f);
    e.addEncountKeisu(100);
    EXPECT_FLOAT_EQ(used(2701, 0, 0), 20.0f) << "the global rate 200%";
    // The rate is kept between calls, so the extra 100 is taken off again before the shares below.
    e.addEncountKeisu(-100);

    // The repel spell and holy water by the hero's lead over the tile's level.
    KX_PERSON_STATUS_PARAM& hero = *kx_main::SaveData().UserData.GetUnitParamCharaID(0);
    // At land 1 the step factor is 1.0, so a full walk is 20 m on tile 2701, whose magnifier is
    // 2.0, but 10 m on tile 2702, shown as a share of 0.5. A lead of 3 stops the count on level 40
    // and leaves a quarter on level 60: 0.125 of 20 is 2.5 of 10 m. At leads of 2 and -2 half
    // remains, and at -3 the walk counts in full.
    for (const auto& [level, tile_no, share] : {std::tuple{43, 2701, 0.0f},
                                                {42, 2701, 0.5f},
                                                {38, 2701, 0.5f},
                                                {37, 2701, 1.0f},
                                                {44, 2702, 0.5f},
                                                {63, 2702, 0.125f},
                                                {58, 2702, 0.25f}}) {
        hero.Level = static_cast<int16_t>(level - 1);
        for (const int bit : {kx_encounter::ENC_ACTION_REPEL, kx_encounter::ENC_ACTION_SEISUI}) {
            EXPECT_FLOAT_EQ(used(tile_no, 1, bit), 20.0f * share) << "hero " << level << " on " << tile_no;
        }
    }
}

TEST(EncountCountdown, ADrawnCountdownIsAtLeastFiveStepsAndStealthAvoidsAboutHalfOfWhatComesDue) {
    EncountFile file;
    file.tiles = {Tile(2701)};
    file.table->meterPerStep = 2.0f;
    CEncountMonsters& e = Load(file);
    float sum = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        e.initEncountStep();
        // Five steps of 2 m are the least, and an average of fifty steps makes 100 m.
        EXPECT_GE(e.NextEncountDistance, 10.0f);
        sum += e.NextEncountDistance;
    }
    EXPECT_NEAR(sum / 2000.0f, 100.0f, 2.0f) << "fifty steps on average";

    int avoided = 0;
    for (int i = 0; i < 400; ++i) {
        e.NextEncountDistance = 1.0f;
        // 100 units are 5 m against a countdown of 1 m, so a 0 can only mean that stealth avoided
        // the battle. About 200 of 400 are expected, and the bounds lie five standard deviations
        // of 10 away.
        avoided += e.decEncountStep(2701, 0, 100.0f, DAY, kx_encounter::ENC_ACTION_SHINOBI, 1.0f) == 0;
    }
    EXPECT_GT(avoided, 150);
    EXPECT_LT(avoided, 250);
}

TEST(EncountCountdown, NightRunsFromSevenInTheEveningToFiveInTheMorning) {
    // The bands here are numbers, 0 for day and 1 for night, unlike a tile's time_band, where 1
    // and 2 are bits and 3 means both. Each border hour belongs to the band it opens.
    for (const auto& [hour, band] : std::map<float, int>{{4.99f, 1}, {5.0f, 0}, {18.99f, 0}, {19.0f, 1}, {0.0f, 1}}) {
        EXPECT_EQ(CEncountMonsters::EncountTimeBand(hour), band) << hour;
    }
}

TEST(EncountParty, ASingleGroupAloneIsCutToTheTilesHeadCount) {
    EncountFile file;
    ENCOUNT_TILE tile = Tile(2701);
    tile.aSingle[0] = {10, 3, 120};
    tile.cMaxMonster = 1;
    file.tiles = {tile};
    // Range 3 draws exactly two monsters, so an answer of one can only come from cMaxMonster.
    file.table->aRange[3] = {2, 2};
    CEncountMonsters& e = Load(file);
    EXPECT_THAT(Decide(e, 2701), ElementsAre(Pair(120, 1)));
    EXPECT_EQ(e.GetEncLevel(), 0);
}

TEST(EncountParty, ASpecialPartySkipsItsEmptyEntriesAndKeepsItsOrderAndFullCounts) {
    EncountFile file;
    ENCOUNT_TILE tile = Tile(2701);
    tile.aSpecial[0] = {10, 0};
    tile.cMaxMonster = 1;
    file.tiles = {tile};
    // Each entry pairs a monster with a range: 121 with range 1, 123 with range 2, 124 with range
    // 3. The six monsters, 600 wide in all, pass the head count of 1 uncut.
    file.parties = {{{{{121, 1}, {65535, 0}, {123, 2}, {124, 3}}}}};
    file.table->aRange[1] = {2, 2};
    file.table->aRange[2] = {3, 3};
    file.table->aRange[3] = {0, 0};  // counted as one
    Widths({{121, 100}, {123, 100}, {124, 100}});
    CEncountMonsters& e = Load(file);
    EXPECT_THAT(Decide(e, 2701), ElementsAre(Pair(121, 2), Pair(123, 3), Pair(124, 1)));

    file.tiles[0].aSpecial[0].iParty = 7;  // no such party
    EXPECT_THAT(Decide(Load(file), 2701), ElementsAre(Pair(101, 1), Pair(101, 1), Pair(101, 1), Pair(101, 1)));
}

TEST(EncountParty, MultiGroupsDrawTwoOrThreeTimesAndTheCapGoesRoundTheEntries) {
    EncountFile file;
    ENCOUNT_TILE tile = Tile(2701);
    // Each group has rate 10 and up to three monsters, so three draws can ask for nine, and the
    // cut to 3 must still leave one in each entry.
    for (int i = 0; i < 5; ++i) tile.aMulti[i] = {10, 3, static_cast<uint16_t>(130 + i)};
    tile.cMaxMonster = 3;
    file.tiles = {tile};
    CEncountMonsters& e = Load(file);
    std::map<int, int> groups;
    for (int i = 0; i < 300; ++i) {
        const auto party = Decide(e, 2701);
        ++groups[static_cast<int>(party.size())];
        int total = 0;
        for (const auto& [id, count] : party) {
            EXPECT_GE(count, 1);
            total += count;
        }
        EXPECT_LE(total, 3);
    }
    EXPECT_GT(groups[2], 50);
    EXPECT_GT(groups[3], 50) << "no rates: even odds of two and three draws";
    EXPECT_EQ(groups[2] + groups[3], 300);

    ENCOUNT_MONSTER_LIST wide;
    wide.groupCount = 3;
    wide.info = {{{130, 3}, {131, 2}, {132, 1}}};
    Widths({{130, 20}, {131, 30}, {132, 40}});  // 160 wide: fits, but not in area 35
    file.tiles[0].unique_id = 3501;
    CEncountMonsters& narrow = Load(file);
    narrow.set(3501, DAY);
    EXPECT_FALSE(narrow.AdjustEncountMonstersInRange(wide));
    // Taking one monster from the first entry leaves 180, which is still too wide, and a second
    // leaves 140. Unlike the head count, this cut brings one entry down to a single monster before
    // it touches the next.
    Widths({{130, 40}, {131, 30}, {132, 40}});  // 220
    EXPECT_TRUE(narrow.AdjustEncountMonstersInRange(wide));
    EXPECT_EQ(wide.info[0].monsterCount, 1);
    EXPECT_EQ(wide.info[1].monsterCount, 2) << "the first entry above one goes first";
    ENCOUNT_MONSTER_LIST singles;
    singles.groupCount = 2;
    singles.info = {{{132, 1}, {132, 1}}};
    Widths({{132, 200}});
    EXPECT_FALSE(narrow.AdjustEncountMonstersInRange(singles)) << "single monsters too wide stay";
    EXPECT_EQ(singles.groupCount, 2);
}

TEST(EncountParty, ASeededDecisionDrawsInItsFixedOrder) {
    // Multi draws, first and further picks, counts per group in list order, then the swaps; the cut goes round.
    EncountFile file;
    ENCOUNT_TILE tile = Tile(2701);
    tile.aMulti[0] = {10, 3, 130};
    tile.aMulti[1] = {20, 3, 131};
    tile.twoGroupRate = tile.threeGroupRate = 1;
    tile.cMaxMonster = 4;
    file.tiles = {tile};
    Widths({{130, 10}, {131, 10}});
    CEncountMonsters& e = Load(file);
    for (int seed = 1; seed <= 40; ++seed) {
        Conversion::srand(seed);
        const int draws = Conversion::rand() % 2 < 1 ? 2 : 3;
        std::array<int, 2> picked{};
        // The rates add up to 30: a roll of 1 to 10 picks monster 130, and 11 to 30 picks 131. A
        // group picked twice becomes two entries.
        for (int i = 0; i < draws; ++i) ++picked[Conversion::rand() % 30 + 1 <= 10 ? 0 : 1];
        std::vector<std::pair<int, int>> want;
        for (int group = 0; group < 2; ++group) {
            for (int i = 0; i < picked[group]; ++i) want.emplace_back(130 + group, Conversion::rand() % 3 + 1);
        }
        const int n = static_cast<int>(want.size());
        for (int swaps = Conversion::rand() % n; swaps > 0; --swaps) {
            int a = 0, b = 0;
            // Matching indexes are drawn again, which uses up rolls; n is at least 2, so the loop
            // can end.
            do {
                a = Conversion::rand() % n;
                b = Conversion::rand() % n;
            } while (a == b);
            std::swap(want[a], want[b]);
        }
        int total = 0;
        for (const auto& entry : want) total += entry.second;
        // Counts of 3, 3, 2 go to 2, 3, 2, then 2, 2, 2, then 2, 2, 1 and stop at 1, 2, 1. With at
        // most three entries, a total of 4 is reached with none below one.
        for (int i = 0; total > 4; i = (i + 1) % n) {
            if (want[i].second > 1) --want[i].second, --total;
        }

        // Seeding again rewinds the generator, so Decide meets the same rolls that built the
        // expected list.
        Conversion::srand(seed);
        EXPECT_EQ(Decide(e, 2701), want) << "seed " << seed;
    }
}

TEST(EncountParty, TheFirstStrikeFollowsTheOrderedListThenTheTilesOdds) {
    EncountFile file;
    ENCOUNT_TILE tile = Tile(2701);
    tile.iFirstAtkMagnify = 2;
    file.tiles = {tile};
    file.table->aFirstAtkMagnify[2] = {0, 32};
    file.table->aFirstAtkMagnify[0] = {32, 0};
    CEncountMonsters& e = Load(file);
    e.set(2701, DAY);
    ENCOUNT_MONSTER_LIST ordered;
    ordered.first_atk = FIRST_ATTACK::PLAYER;
    ordered.first_atk_rate = 100;
    // The tile's odds are all for the monsters, so PLAYER can only come from the ordered list.
    kx_battle::SetOrderEncount(-1, &ordered);
    const FIRST_ATTACK got = e.checkFirstAttack(false);
    EXPECT_EQ(got, FIRST_ATTACK::PLAYER);
    kx_battle::SetOrderEncount(-1, nullptr);
    EXPECT_EQ(e.checkFirstAttack(false), FIRST_ATTACK::MONSTER);
    std::map<FIRST_ATTACK, int> stealthy;
    for (int i = 0; i < 400; ++i) ++stealthy[e.checkFirstAttack(true)];
    EXPECT_GT(stealthy[FIRST_ATTACK::MONSTER], 60) << "one in four";
    EXPECT_LT(stealthy[FIRST_ATTACK::MONSTER], 140);
    file.tiles[0].iFirstAtkMagnify = 9;  // outside: entry 0
    CEncountMonsters& outside = Load(file);
    outside.set(2701, DAY);
    EXPECT_EQ(outside.checkFirstAttack(false), FIRST_ATTACK::PLAYER);
}

}  // namespace
}  // namespace kx
