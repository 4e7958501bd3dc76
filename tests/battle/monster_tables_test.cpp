/*
 * Most of these tests write a table file by hand, field by field, build a battle table from it and
 * check what the table then answers; one loads the sample adventure's own data instead.
 * ParamRecord, ParamFile and ModelRecord fix the layouts, so a changed field width there shifts
 * everything behind it. Wrong counts, offsets and sizes are expected to shorten a table, not to
 * stop the read. CMonsterHabitat resolves units through the shared parameter table of
 * kx_battle_data, so its tests build that table first. The last two tests use neither the fixture
 * nor a file.
 */
#include <gmock/gmock.h>

#include "battle/core/battle_cmd.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "engine/core/errors.hpp"
#include "port/file.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

using testing::ElementsAre;

/// Little-endian file bytes, written field by field.
struct Bytes {
    ByteArray data;

    // Copies the value's memory as it stands, so the file order relies on a little-endian host.
    // The type argument decides the width: put<uint16_t> adds two bytes, put<int32_t> four.
    template <class T>
    Bytes& put(T value) {
        const auto* raw = reinterpret_cast<const uint8_t*>(&value);
        data.insert(data.end(), raw, raw + sizeof value);
        return *this;
    }
    // Adds exactly `size` bytes whatever the text's length: "blur.chr" in a field of 32 gives 8
    // letters and 24 zeros, while a text longer than the field is cut and gets no closing zero.
    Bytes& text(std::string_view text, int size) {
        data.insert(data.end(), text.begin(), text.end());
        data.resize(data.size() + static_cast<size_t>(size) - text.size());
        return *this;
    }
    Bytes& zeros(int size) { return text("", size); }
    int size() const { return engine::Count(data); }
    // Hands out a copy of the bytes, so a test can shorten `data` and build again without touching
    // a buffer that it gave away earlier.
    BytePtr ptr() const { return BytePtr(ByteArray(data)); }
};

/// A parameter record: only the fields that the tests read are not 0.
Bytes& ParamRecord(Bytes& b, int unit, int book, int monsterId = 0) {
    // The pieces of these three lines add up to 128 bytes, the stride that ParamFile counts with:
    // monster id at byte 32, bestiary number at 40, first item at 72 with its probability at 76,
    // unit id at 122. A field added or widened has to be taken off a neighbouring run of zeros.
    b.zeros(32).put<uint16_t>(static_cast<uint16_t>(monsterId)).zeros(6).put<uint16_t>(static_cast<uint16_t>(book));
    b.zeros(2).put<int32_t>(100).zeros(24).put<uint16_t>(261).put<uint16_t>(0).put<uint8_t>(3).put<uint8_t>(0);
    b.zeros(20).put<uint16_t>(75).zeros(10).zeros(12).put<uint16_t>(static_cast<uint16_t>(unit)).zeros(4);
    return b;
}

/// A parameter file of these units, with one rate table whose graphs count from 1.
Bytes ParamFile(std::initializer_list<std::pair<int, int>> units, int32_t count = -2, int32_t tables = 1,
                int32_t offset = 80) {
    // The header is 80 bytes: 64 zeros, then record count, record offset, table count and table
    // offset. A count of -2 means the true number of units, which leaves -1 free for a test that
    // wants a negative count in the file. With two units the rate table starts at 80 + 256 = 336.
    Bytes b;
    b.zeros(64).put<int32_t>(count == -2 ? static_cast<int32_t>(units.size()) : count).put<int32_t>(offset);
    b.put<int32_t>(tables).put<int32_t>(80 + 128 * static_cast<int32_t>(units.size()));
    for (const auto& [unit, book] : units) ParamRecord(b, unit, book);
    // The rate table is 276 bytes and 66 two-byte numbers, 408 bytes in all. Byte 275 is not 0 so
    // that a reader starting the graphs one byte early is noticed: it would read 0x01EE where 1 is
    // expected.
    for (int i = 0; i < 276; ++i) b.put<uint8_t>(static_cast<uint8_t>(i == 275 ? 0xEE : 0));
    for (int i = 0; i < 66; ++i) b.put<uint16_t>(static_cast<uint16_t>(i + 1));
    return b;
}

// Takes the file by value and returns a longer copy, so the caller has to assign the result back.
// A record is 128 bytes: three text fields of 32, then 32 bytes of numbers with the unit id at
// byte 104 of the record.
Bytes ModelRecord(Bytes b, std::string_view name, std::string_view file, int unit, int height) {
    return b.text(name, 32)
        .text(file, 32)
        .text("blur.chr", 32)
        .put<int32_t>(30)
        .put<int32_t>(height)
        .put<int16_t>(static_cast<int16_t>(unit))
        .zeros(2)
        .put<float>(1.0f)
        .put<float>(0.0f)
        .put<int32_t>(40)
        .put<int32_t>(5)
        .zeros(4);
}

class MonsterTables : public testing::Test {
protected:
    // Declared before `params`, so the engine is set up before that table exists and is torn down
    // after it.
    test::TestEngine engine;
    CMonsterParam params;
};

// The sample adventure's tables, read as the base data is.
TEST_F(MonsterTables, TheSamplesTablesLoad) {
    kx_battle_data::LoadEnemyDataFile(BytePtr::New(1 << 17));
    const CMonsterParam& sample = kx_battle_data::btlMonsterParam();
    ASSERT_EQ(sample.GetMonsterNum(), 12);
    EXPECT_EQ(engine::ToUtf8(sample.GetMonsterParam(120)->name), "Drip Newt");
    EXPECT_EQ(sample.GetMonsterParam(120)->level, 3);
    EXPECT_EQ(sample.GetMonsterParam(120)->aAction[0], 75);
    EXPECT_EQ(sample.UnitIDtoBookID(102), 2);
    EXPECT_EQ(sample.MonsterIDtoUnitID(1), 101);
    const BATTLE_TABLE* rates = sample.GetMonsterActionTable();
    ASSERT_TRUE(rates);
    EXPECT_EQ(rates->aItemRate[7], 128);
    EXPECT_EQ(rates->aStepOutLineGraph[1].param, 50);
    EXPECT_EQ(rates->aMitoreruLineGraph[10].rate, 40);
    EXPECT_EQ(rates->aTargetPlayerRate[1][1], 40);

    const CMonsterID& models = kx_battle_data::btlMonsterID();
    ASSERT_TRUE(models.GetData(120));
    EXPECT_EQ(models.GetData(120)->szCHRFileName, "mon120.chr");
    EXPECT_EQ(models.GetData(120)->szBlurFileName, "");
    EXPECT_EQ(models.GetWidth(120), 22);
    EXPECT_EQ(models.GetFly(104), 8);
    // Starts at -1 so that the 64 expected below can only have been written by the call, which
    // returns its second figure through this reference.
    int copy = -1;
    EXPECT_EQ(models.GetUseMemorySize(120, copy), 128);
    EXPECT_EQ(copy, 64);
    EXPECT_EQ(models.GetUseMemoryNum(), 12);
    EXPECT_EQ(kx_battle_data::btlSplColor().GetLightColor(1), (std::array<uint8_t, 4>{255, 122, 48, 255}));
    // The sluice house's battle places its three monsters.
    ASSERT_EQ(kx_battle_data::btlEventInfo().num(), 1);
    const BTL_EVENT_BATTLE_INFO* sluice = kx_battle_data::btlEventInfo().Search(9020);
    ASSERT_TRUE(sluice);
    EXPECT_EQ(sluice->cam_cmd, 60);
    EXPECT_EQ(sluice->cam_btl_in, 61);
    Vec3 at{};
    sluice->GetUnitPosition(at, 130);
    EXPECT_EQ(at, Vec3(0.0f, 0.0f, 125.0f));
    EXPECT_EQ(file::CurrentDir(), "");
}

TEST_F(MonsterTables, ParametersAreFoundByUnitMonsterAndBestiaryNumber) {
    // The units are deliberately out of order and repeated: 180 and 150 share bestiary number 7,
    // and 150 has two records. Book 7 has to give record 1, unit 150, although unit 180 comes
    // first in the file.
    const Bytes file = ParamFile({{180, 7}, {150, 7}, {150, 8}, {300, 0}});
    ASSERT_TRUE(params.BuildTable(file.ptr(), file.size(), "p.bin"));
    // The name is set before NameUnnamed runs, because that call fills in only the records that
    // have no name yet: record 1 keeps its own, record 0 becomes "(Deleted)".
    params.GetMonsterParam(150)->name = u"Bog Lurker";
    params.NameUnnamed();
    EXPECT_EQ(params.GetMonsterParamForBook(7), params.GetArrayData(1));
    EXPECT_EQ(params.GetMonsterParam(150), params.GetArrayData(1)) << "the first of a unit";
    EXPECT_EQ(engine::ToUtf8(params.GetArrayData(0)->name), "(Deleted)");
    EXPECT_EQ(engine::ToUtf8(params.GetArrayData(1)->name), "Bog Lurker");
    EXPECT_EQ(params.GetArrayData(0)->aItem[0], 261);
    EXPECT_EQ(params.GetArrayData(0)->aItemProbability[0], 3);
    EXPECT_EQ(params.GetArrayData(4), nullptr);
    EXPECT_EQ(params.GetMonsterParam(999), nullptr);
    // The two lookups mark an unknown unit differently, -1 for the monster id and 0 for the
    // bestiary number, so a caller can't test both the same way.
    EXPECT_EQ(params.UnitIDtoMonsterID(999), -1);
    EXPECT_EQ(params.UnitIDtoBookID(999), 0);
    // The byte before the line graphs is padding: they start at the table's byte 276.
    EXPECT_EQ(params.GetMonsterActionTable()->aStepOutLineGraph[0].param, 1);
    // Each graph point is a param followed by a rate, so the last of the numbers 1 to 66 is the
    // rate of the last point.
    EXPECT_EQ(params.GetMonsterActionTable()->aMitoreruLineGraph[10].rate, 66);
}

// A cut or damaged copy keeps the records that lie inside it, and says so for the file.
TEST_F(MonsterTables, HostileParameterFilesKeepWhatLiesInside) {
    // That is 744 bytes. With a count of INT32_MAX the records are limited by the bytes behind the
    // header: (744 - 80) / 128 gives 5 whole ones, the last three of them read from the rate
    // table's own bytes.
    constexpr int kWhole = 80 + 2 * 128 + 408;
    // In the last two cases only the size is wrong. 308 bytes leave 228 behind the header, which
    // is one whole record, and end before the rate table. 743 bytes keep both records but only 407
    // of the table's 408 bytes, and a partial rate table is dropped whole.
    const struct {
        int32_t count, tables, offset;
        int size;
        int records, rates;
    } cases[] = {
        {-1, 1, 80, kWhole, 0, 1},        {INT32_MAX, 1, 80, kWhole, 5, 1},  // as many as the rest of the file holds
        {2, INT32_MIN, 80, kWhole, 2, 0}, {2, 1, -5, kWhole, 0, 1},         {2, 1, INT32_MAX, kWhole, 0, 1},
        {2, 1, 80, 80 + 128 + 100, 1, 0}, {2, 1, 80, kWhole - 1, 2, 0},
    };
    for (const auto& c : cases) {
        Bytes file = ParamFile({{101, 1}, {102, 2}}, c.count, c.tables, c.offset);
        file.data.resize(static_cast<size_t>(c.size));
        // The same table is rebuilt on each pass, so the expected counts also show that a build
        // replaces what the previous one left.
        params.BuildTable(file.ptr(), file.size(), "cut.bin");
        test::TakeErrorText();
        EXPECT_EQ(params.GetMonsterNum(), c.records) << c.count << " " << c.offset << " " << c.size;
        EXPECT_EQ(params.GetMonsterActionTable() != nullptr, c.rates == 1) << c.count << " " << c.size;
    }
    // One byte less than the 80-byte header, so there is no count or offset to go by and the build
    // fails outright.
    EXPECT_FALSE(params.BuildTable(BytePtr::New(79), 79, "short.bin"));
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("short.bin"));
    EXPECT_FALSE(params.BuildTable(BytePtr::New(10), 80, "claims.bin")) << "a size beyond the bytes";
    test::TakeErrorText();
    // The last case of the loop left two records in the table; a refused file must not leave them
    // standing.
    EXPECT_EQ(params.GetMonsterNum(), 0);
}

TEST_F(MonsterTables, ModelsKeepTheirFileInLowerCaseAndNoBlur) {
    CMonsterID models;
    Bytes file;
    // A 64-byte header that claims three models. Only two whole records follow, so the number kept
    // has to come from the bytes present.
    file.zeros(32).put<int32_t>(3).zeros(28);
    file = ModelRecord(file, "Ash Wisp", "MON130.Chr", 130, 25);
    file = ModelRecord(file, "カラクリマン", "mon131.chr", 131, 40);
    file.zeros(100);  // a third record, cut
    Bytes sjis = file;
    // The name field is Shift-JIS in the file.
    const std::string name = "\x83\x4a\x83\x89\x83\x4e\x83\x8a\x83\x7d\x83\x93";
    // The second record's name field starts at 64 + 128 = 192. The name takes 18 bytes in UTF-8
    // but 12 in Shift-JIS, so the rest of the 32-byte field is zeroed; otherwise six stray bytes
    // would trail the new name.
    std::copy(name.begin(), name.end(), sjis.data.begin() + 64 + 128);
    std::fill(sjis.data.begin() + 64 + 128 + static_cast<int>(name.size()), sjis.data.begin() + 64 + 160, 0);
    models.BuildModels(sjis.ptr(), sjis.size(), "models.bin");
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("models.bin"));
    ASSERT_EQ(models.GetDataNum(), 2);
    EXPECT_EQ(models.GetData(130)->szCHRFileName, "mon130.chr");
    EXPECT_EQ(models.GetData(130)->szBlurFileName, "");
    EXPECT_EQ(models.GetHeight(130), 25);
    // The record itself says 40. Getting 18 shows that the name was recognised from its Shift-JIS
    // bytes and overrides the stored height.
    EXPECT_EQ(models.GetHeight(131), 18) << "that name stands 18 high";
    EXPECT_EQ(models.GetLength(131), 40);
    EXPECT_EQ(models.GetWidth(7), 0);
    EXPECT_EQ(models.GetArrayData(2), nullptr);
}

TEST_F(MonsterTables, TheMemoryListIsSortedAndSkipsWhatIsNotThreeNumbers) {
    CMonsterID models;
    int copy = -1;
    EXPECT_EQ(models.GetUseMemorySize(120, copy), 0) << "an empty list";
    EXPECT_EQ(copy, 0);
    // Three of these lines count: 300, 120 and the second 200. A carriage return and a doubled tab
    // do no harm; the line with two numbers, the one with a word and the one with id 70000 are
    // skipped, and reading stops at END.
    models.BuildMemoryList(
        "300\t90\t45\r\n120\t\t64\t32\n\n200\t80\n70000\t1\t1\n250\tbig\t1\n200\t70\t35\nEND\n5\t5\t5\n");
    EXPECT_EQ(models.GetUseMemoryNum(), 3);
    std::vector<int> ids;
    for (const MONSTER_MEM_SIZE& entry : models.GetUseMemoryTable()) ids.push_back(entry.id);
    EXPECT_THAT(ids, ElementsAre(120, 200, 300));
    EXPECT_EQ(models.GetUseMemorySize(200, copy), 70);
    EXPECT_EQ(copy, 35);
    EXPECT_EQ(models.GetUseMemorySize(250, copy), 0);
    EXPECT_EQ(models.GetUseMemorySize(5, copy), 0) << "after END";

    std::string many;
    // The ids run down from 1000 to 201. The limit of 700 applies in file order and before
    // sorting, so 1000 to 301 stay and 301 comes first; sorting before cutting would put 201
    // there.
    for (int i = 0; i < 800; ++i) many += fmt::format("{}\t1\t1\n", 1000 - i);
    models.BuildMemoryList(many);
    EXPECT_EQ(models.GetUseMemoryNum(), 700);
    EXPECT_EQ(models.GetUseMemoryTable().front().id, 301);
}

TEST_F(MonsterTables, HabitatsMapTilesToAreasAndAreasToMonsters) {
    const Bytes file = ParamFile({{101, 4}, {102, 4}, {103, 2}, {104, 9}});
    ASSERT_TRUE(kx_battle_data::btlMonsterParam().BuildTable(file.ptr(), file.size(), "p.bin"));
    Bytes habitat;
    // Three pairs of count and offset: five habitat records of 4 bytes from 64, two area records
    // of 2 bytes from 84, one event tile of 4 bytes from 88. The offsets have to move along if a
    // record is added.
    habitat.zeros(32).put<uint32_t>(5).put<uint32_t>(64).put<uint32_t>(2).put<uint32_t>(84);
    habitat.put<uint32_t>(1).put<uint32_t>(88).zeros(8);
    // Code 12 lists units 102, 103 and 104, whose bestiary numbers are 4, 2 and 9, and unit 999,
    // which has no parameter record.
    for (const auto [code, unit] : {std::pair{12, 102}, {12, 103}, {12, 104}, {13, 101}, {12, 999}}) {
        habitat.put<uint16_t>(static_cast<uint16_t>(code)).put<uint16_t>(static_cast<uint16_t>(unit));
    }
    habitat.put<uint8_t>(12).put<uint8_t>(3).put<uint8_t>(13).put<uint8_t>(5);
    habitat.put<uint16_t>(777).put<uint16_t>(13);
    CMonsterHabitat& areas = kx_battle_data::btlMonsterHabitat();
    areas.BuildTable(habitat.ptr(), habitat.size(), "h.bin");
    EXPECT_EQ(areas.GetAreaNo(1234), 3);
    EXPECT_EQ(areas.GetAreaNo(777), 5) << "an event tile names its area code";
    EXPECT_EQ(areas.GetAreaNo(9999), -1);

    std::array<int16_t, 4> list{};
    // The limit is 2 although the array holds four. Bestiary 2 gives unit 103, and bestiary 4
    // gives 101 although the file names 102 here; number 9 no longer fits.
    EXPECT_EQ(areas.GetHabitatByArea(3, list, 2), 2);
    EXPECT_THAT(list, ElementsAre(103, 101, 0, 0)) << "bestiary 2 and 4, by their lowest units; nothing past two";
    EXPECT_EQ(areas.GetHabitatByMonster(101, list, 4), 2) << "unit 102 shares its bestiary entry";
    EXPECT_THAT(list, ElementsAre(3, 5, -1, -1));
    EXPECT_EQ(areas.GetHabitatByMonster(555, list, 4), 0);

    // 70 bytes leave 6 behind the header: one whole habitat record and half of the next, while the
    // header still claims five.
    habitat.data.resize(70);
    areas.BuildTable(habitat.ptr(), habitat.size(), "h.bin");
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("h.bin"));
    EXPECT_EQ(areas.GetData().size(), 1u);
}

// A table that names one place thirty thousand times over in both its lists answers as if it named it once: each
// question asked every area record of every habitat record, some 900 million steps (found by the fuzz target).
TEST_F(MonsterTables, APlaceNamedOverAndOverIsSearchedOnce) {
    const Bytes file = ParamFile({{101, 4}, {102, 2}});
    ASSERT_TRUE(kx_battle_data::btlMonsterParam().BuildTable(file.ptr(), file.size(), "p.bin"));
    constexpr int kRepeats = 30000;
    Bytes habitat;
    // Each repeat writes two habitat records of 4 bytes, so there are 2 * kRepeats of them and the
    // area records start 8 * kRepeats bytes behind the header.
    habitat.zeros(32).put<uint32_t>(2 * kRepeats).put<uint32_t>(64);
    habitat.put<uint32_t>(kRepeats).put<uint32_t>(64 + 8 * kRepeats).put<uint32_t>(0).put<uint32_t>(0).zeros(8);
    for (int i = 0; i < kRepeats; ++i)
        habitat.put<uint16_t>(12).put<uint16_t>(101).put<uint16_t>(12).put<uint16_t>(102);
    for (int i = 0; i < kRepeats; ++i) habitat.put<uint8_t>(12).put<uint8_t>(3);
    CMonsterHabitat areas;
    areas.BuildTable(habitat.ptr(), habitat.size(), "h.bin");
    ASSERT_EQ(areas.GetData().size(), 2u * kRepeats);

    // The clock starts after the build, so the second allowed covers only the two questions.
    const auto start = std::chrono::steady_clock::now();
    std::array<int16_t, 3> list{};
    EXPECT_EQ(areas.GetHabitatByArea(3, list, 3), 2);
    EXPECT_THAT(list, ElementsAre(102, 101, -1)) << "bestiary 2, then 4";
    EXPECT_EQ(areas.GetHabitatByMonster(101, list, 3), 1);
    EXPECT_THAT(list, ElementsAre(3, -1, -1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(MonsterTables, SpellColoursAndEventBattlesAreReadInsideTheirFiles) {
    CMonsSpelColorInfo colours;
    Bytes spells;
    // Three records are claimed, but the third has only 4 of its 8 bytes and is dropped. Id 5
    // appears twice with different colours to show which one is found.
    spells.put<int32_t>(3).put<int32_t>(5).put<uint8_t>(1).put<uint8_t>(2).put<uint8_t>(3).zeros(1);
    spells.put<int32_t>(5).put<uint8_t>(9).put<uint8_t>(9).put<uint8_t>(9).zeros(1).zeros(4);
    colours.BuildTable(spells.ptr(), spells.size(), "c.bin");
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("c.bin"));
    EXPECT_EQ(colours.GetInfo().num, 2);
    EXPECT_EQ(colours.GetLightColor(5), (std::array<uint8_t, 4>{1, 2, 3, 255})) << "the first record wins";
    // An unknown spell gets an even grey, alpha included, whereas a colour from the file gets
    // alpha 255 even though its fourth byte is 0.
    EXPECT_EQ(colours.GetLightColor(6), (std::array<uint8_t, 4>{128, 128, 128, 128}));
    EXPECT_TRUE(colours.Search(6).isNull());
    Bytes none;
    none.put<int32_t>(0);
    colours.BuildTable(none.ptr(), none.size(), "c.bin");
    EXPECT_EQ(colours.GetInfo().num, 0);

    CEventBattleInfo events;
    Bytes battles;
    // A battle is four numbers, the last being its unit count, followed by 32 bytes per unit, so
    // the next battle is found only by stepping over the units of this one.
    battles.put<int32_t>(3).put<int32_t>(9004).put<int32_t>(11).put<int32_t>(12).put<int32_t>(2);
    for (const int unit : {130, 131}) {
        battles.put<int32_t>(unit).zeros(12).put<float>(1.0f * unit).put<float>(2.0f).put<float>(3.0f).put<float>(0.5f);
    }
    // The negative count has to act as 0, or the step to battle 9006 would go wrong. That battle
    // claims INT32_MAX units but has 40 bytes left, room for one of 32.
    battles.put<int32_t>(9005).put<int32_t>(0).put<int32_t>(0).put<int32_t>(-4);
    battles.put<int32_t>(9006).put<int32_t>(0).put<int32_t>(0).put<int32_t>(INT32_MAX).zeros(40);
    events.BuildTable(battles.ptr(), battles.size(), "e.bin");
    test::TakeErrorText();
    ASSERT_EQ(events.num(), 3);
    const BTL_EVENT_BATTLE_INFO* battle = events.Search(9004);
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->cam_btl_in, 12);
    Vec3 at, turn;
    battle->GetUnitPosition(at, 131);
    battle->GetUnitRotation(turn, 131);
    EXPECT_EQ(at, Vec3(131.0f, 2.0f, 3.0f));
    EXPECT_EQ(turn, Vec3(0.0f, 0.5f, 0.0f));
    // `at` still holds unit 131's place here; a unit that the battle doesn't have must overwrite
    // it with zeros.
    battle->GetUnitPosition(at, 7);
    EXPECT_EQ(at, Vec3(0.0f));
    EXPECT_EQ(events.Search(9005)->unit_num(), 0);
    EXPECT_EQ(events.Search(9006)->unit_num(), 1);
    EXPECT_EQ(events.Search(9007), nullptr);
}

TEST_F(MonsterTables, MonsterNamesComeFromTheLanguagesText) {
    const Bytes file = ParamFile({{101, 1}, {102, 2}});
    CMonsterParam& table = kx_battle_data::btlMonsterParam();
    ASSERT_TRUE(table.BuildTable(file.ptr(), file.size(), "p.bin"));
    // Unit 555 isn't in the table, so the two lines name one monster and the load returns 1.
    engine.WriteFile("names/monster_name_1.txt", "MN 102, \"Barrow Crow\", 4;\nMN 555, \"Nobody\", 1;\n");
    EXPECT_EQ(kx_battle::LoadMonsterName({}, true, false, "names/"), 1);
    table.NameUnnamed();
    EXPECT_EQ(engine::ToUtf8(table.GetMonsterParam(102)->name), "Barrow Crow");
    EXPECT_EQ(engine::ToUtf8(table.GetMonsterParam(101)->name), "(Deleted)");
    EXPECT_EQ(kx_battle::LoadMonsterName({}, true, false, "nowhere/"), 0);
}

TEST(BattleCommonFile, IsFrenchInFrench) {
    lang_func::SetLanguageCode(LANG_FRA, false);
    EXPECT_EQ(kx_battle::GetBtCommonFilename(), "battle/btcommon_fre.stage3d");
    // The language is shared state, so the test ends by leaving it on LANG_USA, not on French.
    lang_func::SetLanguageCode(LANG_USA, false);
    EXPECT_EQ(kx_battle::GetBtCommonFilename(), "battle/btcommon.stage3d");
}

TEST(CommandBattleData, CountsTurnsAndRemembersListPlacesWithinItsGrid) {
    CKXCmdBattleDataMan data;
    // Set just below the limit: the count goes to 9999, then to 10000, and stays there.
    data.m_battle_trun_num = 9998;
    EXPECT_EQ(data.CountTurn(), 9999);
    EXPECT_EQ(data.CountTurn(), 10000);
    EXPECT_EQ(data.CountTurn(), 10000);
    data.Initialize();
    EXPECT_FALSE(data.CheckCalledTeam(0) || data.CheckCalledTeam(1));
    // Team 5 becomes the team being called, yet no called flag is set, not even its own; team 1
    // below gets both.
    data.CallTeam(5);
    EXPECT_FALSE(data.CheckCalledTeam(0) || data.CheckCalledTeam(1) || data.CheckCalledTeam(5));
    EXPECT_EQ(data.IsNowTeamCallingID(), 5);
    data.CallTeam(1);
    EXPECT_TRUE(data.CheckCalledTeam(1));
    data.NowCallingTeam(0);
    EXPECT_EQ(data.NowCallTeam(), 0);
    EXPECT_TRUE(data.now_monsteam_reserve);
    data.CancelCallTeam();
    EXPECT_EQ(data.NowCallTeam(), -1);
    EXPECT_FALSE(data.now_monsteam_reserve);
    data.SetBatteMagicPosData(3, 3, 7);
    // Row 4 and column -1 lie outside the grid. Such writes are dropped and such reads give 0,
    // while the 7 stored at 3, 3 stays as it was.
    data.SetBatteMagicPosData(4, 0, 9);
    data.SetBatteMagicPosData(0, -1, 9);
    EXPECT_EQ(data.GetBatteMagicPosData(3, 3), 7);
    EXPECT_EQ(data.GetBatteMagicPosData(4, 0), 0);
    EXPECT_EQ(data.GetBatteMagicPosData(-1, 2), 0);
    data.Initialize();
    EXPECT_EQ(data.GetBatteMagicPosData(3, 3), 0);
}

}  // namespace
}  // namespace kx
