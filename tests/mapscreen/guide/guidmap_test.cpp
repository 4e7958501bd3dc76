/*
 * Checks the guide map's data readers, coordinate conversions and text parsers without loading a
 * field. The first tests hand raw bytes to the readers, then load the sample menu pack, and look
 * at which records survive and which file the error text names. The middle ones pin the arithmetic
 * from field to guide coordinates and the black dog's route. The last ones feed short scripts to
 * the town and dungeon parsers. The parsers and lookups share state inside guidmap, so a test
 * loads its table or text first and only then asks for entries.
 */
#include "mapscreen/guide/guidmap.hpp"

#include <gtest/gtest.h>

#include "field/map/kx_mapinfo.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "support/errors.hpp"
#include "support/test_game.hpp"

namespace kx {
namespace {

BytePtr Bytes(std::initializer_list<std::uint8_t> bytes) { return BytePtr(ByteArray(bytes)); }

/// A statement a line.
std::string Lines(std::string text) {
    // The search resumes at at + 2, just past the semicolon and the new line break, so "A;B;"
    // becomes "A;", "B;" on two lines and no semicolon is met twice.
    for (std::size_t at = text.find(';'); at != std::string::npos; at = text.find(';', at + 2))
        text.insert(at + 1, "\n");
    return text;
}

TEST(GuideMapData, TheSamplesListsSayWhichMapsHaveANavigationMap) {
    test::TestEngine engine;
    guidmap::LoadNaviMapInfoFile(FileBytePtr());
    // Kind 0 means no navigation map.
    for (const auto [map, kind] : {std::pair{1, 1}, {12, 2}, {27, 0}, {2, 0}, {8, 0}})
        EXPECT_EQ(guidmap::IsEnableOpenNaviMap(map), kind) << "map " << map;
    // This asks a narrower question than the one above: map 1 has kind 1 and still answers false,
    // while map 12 with kind 2 answers true.
    EXPECT_TRUE(guidmap::CheckOpenNaviMap(12));
    EXPECT_FALSE(guidmap::CheckOpenNaviMap(1));
}

TEST(GuideMapData, CountsBeyondTheBytesKeepTheWholeEntriesAndNameTheFile) {
    test::TestEngine engine;
    // 1,000 maps promised, two given.
    const _NAVI_OPENNMAP_HEAD maps = guidmap::ReadOpenMapList(Bytes({0xE8, 0x03, 1, 0, 12, 0}), 6, "bin/navi_dng.bin");
    // The count is two bytes, low byte first: E8 03 is 1000. The four bytes left hold two 16-bit
    // map numbers, and num is lowered to match what was read.
    EXPECT_EQ(maps.data, (std::vector<std::int16_t>{1, 12}));
    EXPECT_EQ(maps.num, 2);
    EXPECT_NE(test::TakeErrorText().find("bin/navi_dng.bin"), std::string::npos);

    // Five records are promised after a header of four bytes. Five bytes remain, which make one
    // record of four (7, then map 12) and a spare 9 that is dropped.
    const _NAVI_SAVEFLAG_INFO_HEAD flags = guidmap::ReadSaveFlagList(Bytes({5, 0, 0, 0, 7, 0, 12, 0, 9}), 9, "flags");
    ASSERT_EQ(flags.num, 1);
    EXPECT_EQ(flags.data[0].map_no, 12);
    EXPECT_NE(test::TakeErrorText().find("flags"), std::string::npos);
    // Four bytes are the header alone, so neither a zero count nor a negative one may yield a
    // record.
    EXPECT_EQ(guidmap::ReadSaveFlagList(Bytes({0, 0, 0, 0}), 4, "empty").num, 0);
    EXPECT_EQ(guidmap::ReadSaveFlagList(Bytes({0xFF, 0xFF, 0, 0}), 4, "negative").num, 0);

    // 2^31 − 1 places promised in 32 bytes: one record fits.
    ByteArray places(32, 0);
    // The count fills the first four bytes. The header takes 16 bytes and a record 16, so (32 -
    // 16) / 16 = 1 record fits, with its map number at byte 16 and its flag at byte 28.
    places[0] = 0xFF, places[1] = 0xFF, places[2] = 0xFF, places[3] = 0x7F, places[16] = 12, places[28] = 2;
    const WORLDPOS_INFO_HEADER table(BytePtr(std::move(places)), "menu/cmd4_1.pac");
    EXPECT_EQ(table.num, 1);
    ASSERT_EQ(table.data.size(), 1u);
    EXPECT_EQ(table.data[0].map_no, 12);
    EXPECT_EQ(table.data[0].flag, 2);
    EXPECT_NE(test::TakeErrorText().find("menu/cmd4_1.pac"), std::string::npos);
    EXPECT_TRUE(WORLDPOS_INFO_HEADER(Bytes({1, 0}), "short").data.empty());
    test::TakeErrorText();
}

TEST(GuideMapData, TheMenuPackGivesTheWorldPlacesAndTheirSavePoints) {
    test::TestGame game;
    kx_mapinfo::kxLoadMapName();
    kx_menu::LoadMenuBasicData(true, 0, 0);
    ASSERT_TRUE(guidmap::p_world_position_info_header());
    EXPECT_TRUE(kx_menu::state().p_field_command_txtdata);
    // Found by the searches, drawn or not.
    ASSERT_TRUE(guidmap::GetWORLDPOS_INFO(2));
    // A place with flag 0 is still found by its number, but it is not among the save points
    // gathered below.
    EXPECT_EQ(guidmap::GetWORLDPOS_INFO(2)->flag, 0);
    EXPECT_EQ(guidmap::GetWORLDPOS_INFO(std::string_view("d02")), guidmap::GetWORLDPOS_INFO(12));
    EXPECT_EQ(guidmap::GetWORLDPOS_INFO(999), nullptr);

    guidmap::SetSaveWorldPoint();
    ASSERT_EQ(guidmap::GetSaveWorldPointNum(), 2);
    const WORLDPOS_INFO_CONV& larkmead = guidmap::GetSaveWorldPoint()[0];
    const WORLDPOS_INFO_CONV& hollow = guidmap::GetSaveWorldPoint()[1];
    EXPECT_EQ(larkmead.map_no, 1);
    // Field x 0 converts to -4, and a further 256 is taken off to count from the middle of the
    // picture: -260.
    EXPECT_FLOAT_EQ(larkmead.pos[0], -260.0f);
    EXPECT_NEAR(larkmead.pos[1], -239.883f, 1e-3f);
    // These are the whole guide units that convert_guid_pos gives, kept beside the drawing
    // position.
    EXPECT_EQ(larkmead.pos2, (std::array<std::int32_t, 2>{1856, 1188}));
    EXPECT_EQ(hollow.map_no, 12);
    EXPECT_EQ(hollow.flag, 2);
    EXPECT_FLOAT_EQ(hollow.pos[0], -260.0f);
    EXPECT_NEAR(hollow.pos[1], -262.324f, 1e-3f);
    EXPECT_EQ(hollow.pos2, (std::array<std::int32_t, 2>{1856, 1055}));
}

// A place table that promises more than its bytes hold keeps what fits, and the pack's other members still load.
TEST(GuideMapData, ABrokenPlaceTableLeavesTheMenuPackReadable) {
    test::TestGame game{{"menu_places_broken"}};
    kx_mapinfo::kxLoadMapName();
    kx_menu::LoadMenuBasicData(true, 0, 0);
    // The error names the member inside the pack, not the pack itself.
    EXPECT_NE(test::TakeErrorText().find("wld2dpos.bin"), std::string::npos);
    ASSERT_TRUE(guidmap::p_world_position_info_header());
    EXPECT_EQ(guidmap::p_world_position_info_header()->data.size(), 1u);
    EXPECT_TRUE(kx_menu::state().p_field_command_txtdata);
}

TEST(GuideMapData, ThreeHundredAndTwelveWorldPointsAtMost) {
    test::TestEngine engine;
    kx_mapinfo::kxLoadMapName();
    auto table = engine::MakeRef<WORLDPOS_INFO_HEADER>(BytePtr());
    // All 400 rows name the same map with a flag that is not 0, so only the limit can cut the
    // list: repeated maps are not merged.
    for (int i = 0; i < 400; ++i) table->data.push_back({1, {0.0f, 0.0f}, 1, 0});
    table->num = 400;
    guidmap::p_world_position_info_header() = table;
    guidmap::SetSaveWorldPoint();
    EXPECT_EQ(guidmap::GetSaveWorldPointNum(), guidmap::DEF_MAINPOINT_NUM);
}

TEST(GuideMap, FieldPositionsBecomeGuidePositionsInSinglePrecision) {
    EXPECT_FLOAT_EQ(guidmap::CONV_FLDtoGUIDMAP_X(0.0f), -4.0f);
    EXPECT_FLOAT_EQ(guidmap::CONV_FLDtoGUIDMAP_X(56000.0f), 240.0f);
    EXPECT_FLOAT_EQ(guidmap::CONV_FLDtoGUIDMAP_Y(-88000.0f), -432.0f);
    std::array<std::int32_t, 2> guide{};
    guidmap::convert_guid_pos(Vec3(-58000.0f, 99.0f, -42001.0f), guide, 1);
    // The z value is one unit past the edge at -42000. Rounding down would give -1 here instead of
    // 0.
    EXPECT_EQ(guide, (std::array<std::int32_t, 2>{0, 0}));  // −0.028 truncates toward zero
    guidmap::convert_guid_pos(Vec3(0.0f, 0.0f, 300.0f), guide, 0);
    // x 0 lies 58000 from the edge at -58000, and 58000 / 31.25 = 1856.
    EXPECT_EQ(guide, (std::array<std::int32_t, 2>{1856, 1184}));
}

TEST(GuideMap, TheBlackDogWalksItsLoopOfEightLegs) {
    test::TestEngine engine;
    guidmap::InitBlackDog();
    Vec3 at;
    EXPECT_EQ(guidmap::GetBlackDogPos(at), 0);
    EXPECT_EQ(at, Vec3(16000.0f, 4400.0f, 40000.0f));
    // A leg takes 300 steps, so 150 steps stand halfway along the first one, and the leg number is
    // still 0.
    for (int i = 0; i < 150; ++i) guidmap::StepBlackDog();
    EXPECT_EQ(guidmap::GetBlackDogPos(at), 0);
    EXPECT_EQ(at, Vec3(8000.0f, 4400.0f, 14000.0f));
    for (int i = 150; i < 2399; ++i) guidmap::StepBlackDog();
    EXPECT_EQ(guidmap::GetBlackDogIndex(), 2399);
    // Eight legs of 300 steps make 2400 positions. Index 2399 is 7 * 300 + 299, the last step of
    // leg 7, and one more step returns to 0.
    EXPECT_EQ(guidmap::GetBlackDogPos(at), 7);
    EXPECT_NEAR(at.x, 32000.0f - 16000.0f * 299.0f / 300.0f, 0.01f);
    guidmap::StepBlackDog();
    EXPECT_EQ(guidmap::GetBlackDogIndex(), 0);
}

// The texts are read for the current map, which here is none: "MAP" lines name other maps.
struct TownCase {
    const char* text;
    // Run after the text is loaded. The checks hold references to the test's locals, so they must
    // not outlive it.
    std::function<void()> check;
};

TEST(GuideMapTexts, TownLines) {
    test::TestEngine engine;
    guidmap::Init();
    const TOWNMAP_INFO& town = guidmap::GetTownMapInfo();
    // Angles end up in radians: NORTH 90 is converted from degrees, while NORTH 1.5 is kept as it
    // stands.
    const std::vector<TownCase> cases{
        {"CAMPROJ 30;", [&] { EXPECT_FLOAT_EQ(town.TownDebugFov, 30.0f); }},
        {"CAMPROJ 30,1;", [&] { EXPECT_NEAR(town.TownDebugFov, 32.04f, 0.01f); }},
        {"NORTH 90;", [&] { EXPECT_FLOAT_EQ(town.MapNorthRot, 1.5707963f); }},
        {"NORTH 1.5;", [&] { EXPECT_FLOAT_EQ(town.MapNorthRot, 1.5f); }},
        {"CMP 1,90,0,0;", [&] { EXPECT_FLOAT_EQ(town.TownCompasRot.x, 1.5707963f); }},
        // A "MAP" line of another map makes the projection lines that follow ineffective.
        {"CAMPOS 1,2,3;MAP \"x99i01\",0,0,0;CAMPOS 7,8,9;",
         [&] {
             EXPECT_EQ(town.TownCamPos, Vec3(1.0f, 2.0f, 3.0f));
             EXPECT_EQ(town.ResetProj, 1);
             EXPECT_EQ(town.Interior, 0);
         }},
        // A mark at a place may carry the house's name as well.
        {"MARK \"inn\",\"The Sleeping Ox\";MARK \"bar\",300,200;MARK \"nothing\",1,1;MARK \"item\",10,20,\"Shop\";",
         [&] {
             // The unknown mark "nothing" leaves no gap, so "item", the fourth line, is entry 2.
             // Positions are moved by (-256, -224): 300,200 becomes 44,-24. A mark with a name
             // alone stays at 0,0 and is not moved.
             ASSERT_EQ(guidmap::GetTownMarkNum(), 3);
             EXPECT_EQ(guidmap::GetTownMarkInfo(0)->name, "The Sleeping Ox");
             EXPECT_EQ(guidmap::GetTownMarkInfo(0)->xy, (std::array<std::int32_t, 2>{0, 0}));
             EXPECT_EQ(guidmap::GetTownMarkInfo(1)->id, 4);
             EXPECT_EQ(guidmap::GetTownMarkInfo(1)->xy, (std::array<std::int32_t, 2>{44, -24}));
             EXPECT_EQ(guidmap::GetTownMarkInfo(1)->name, "");
             EXPECT_EQ(guidmap::GetTownMarkInfo(2)->name, "Shop");
             EXPECT_EQ(guidmap::GetTownMarkInfo(2)->xy, (std::array<std::int32_t, 2>{-246, -204}));
         }},
        // A short line reads nothing of the line before it.
        {"MARK \"inn\",1,2;MARK \"ido\";MARK \"ido\",5;", [&] { EXPECT_EQ(guidmap::GetTownMarkNum(), 1); }},
    };
    for (const TownCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Each load starts the marks afresh; otherwise the last case would count the three marks
        // of the case before it.
        guidmap::LoadTownNavimapInfo(Lines(c.text));
        c.check();
    }
    std::string many;
    for (int i = 0; i < 40; ++i) many += "MARK \"ido\",0,0;";
    guidmap::LoadTownNavimapInfo(Lines(many));
    EXPECT_EQ(guidmap::GetTownMarkNum(), guidmap::TOWN_MARK_NUM);
    // This lookup accepts only 0 to 7, although a town may keep more marks than that: Larkmead's
    // own text has 12.
    EXPECT_EQ(guidmap::GetTownNaviMarkInfo(8), nullptr);
    EXPECT_EQ(guidmap::GetTownNaviMarkInfo(-1), nullptr);
    EXPECT_EQ(guidmap::GetTownNaviMarkInfo(7)->name, "ido");
}

TEST(GuideMapTexts, DungeonLinesAndPictures) {
    test::TestEngine engine;
    guidmap::Init();
    guidmap::LoadDngNavimapInfo(
        Lines("DMAP \"d02naviline1\",1,1,0,0;BORDER -1000,-100,-1000,1000,40,1000;"
              "DMAP \"d02naviline2\",1,1,0,-400;FT 1100;"
              "MARK \"d02naviline1\",\"d_kai\",10,20;MARK \"d02naviline1\",7,1,1;MARK \"d02naviline2\",\"nowhere\",0,0;"
              "MARK \"d02naviline2\",25,0,0;MARK \"d02naviline2\",\"up\";DMAP \"short\",1,1,1;ROT 180;"));
    // The DMAP line named "short" lacks its last number and adds no picture.
    EXPECT_EQ(guidmap::GetDngBaseInfoNum(), 2);
    ASSERT_EQ(guidmap::DngMapjumpInfoNum(), 3.0f);
    // Three of the five MARK lines leave an entry. The name "d_kai" is looked up and becomes 5,
    // while a plain number such as 7 is the id itself.
    EXPECT_EQ(guidmap::GetDngMapjumpInfo(0)->id, 5);
    EXPECT_EQ(guidmap::GetDngMapjumpInfo(1)->id, 7);
    EXPECT_EQ(guidmap::GetDngMapjumpInfo(2)->id, 0);
    EXPECT_FLOAT_EQ(guidmap::DngCurRotOffset(), 3.1415927f);
    // BORDER gives a box's lowest corner and then its highest, for the picture named before it.
    // The origin lies inside; the next point, at height 80, is above the top at 40.
    EXPECT_EQ(guidmap::GetNowActiveDngBaseInfo(Vec3(0.0f, 0.0f, 0.0f))->tex_name, "d02naviline1");
    EXPECT_EQ(guidmap::GetNowActiveDngBaseInfo(Vec3(0.0f, 80.0f, -400.0f))->tex_name, "d02naviline1")
        << "outside every box and on no marked floor: the first picture";
    // 19 is the last id with a cursor name.
    EXPECT_EQ(guidmap::GetDngMapjumpCurStr(19), "sita_r_b");
    EXPECT_EQ(guidmap::GetDngMapjumpCurStr(20), std::nullopt);
    EXPECT_EQ(guidmap::GetDngMapjumpCursor(4, 4), 30);

    // A new text replaces the old one, so the two pictures loaded above are gone and there is no
    // first picture to fall back on. Callers must expect null.
    guidmap::LoadDngNavimapInfo("CUR 1;");
    EXPECT_EQ(guidmap::GetNowActiveDngBaseInfo(Vec3(0.0f)), nullptr) << "a text without pictures has none";
}

}  // namespace
}  // namespace kx
