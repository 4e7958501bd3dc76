/*
 * Builds maps from script text held in memory and asks them about placed parts, events, lighting
 * and object animation. MapOf runs the whole loading sequence and hands back a finished map, so a
 * test writes just the text it needs and queries the result. The tests of tables and scripts start
 * a test engine first, because they read its sample files. The maps' offset is shared state, so
 * the tests on parts and events run in a fixture that puts it back.
 */
#include "field/map/map.hpp"

#include "app/scene/xscene.hpp"
#include "chara/character2.hpp"
#include "engine/host/files.hpp"
#include "field/chara/navi_win.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map_obj_anime_manager.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/prog_libparam.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

// Reads the definitions, creates the map, closes the placing and assigns the function points
// before the separate config text is read. The config step also runs when that text is empty.
Ref<CMap> MapOf(std::string_view text, std::string_view cfg = "") {
    const auto map = MakeRef<CMap>();
    map->LoadMapInfo(BytePtr::FromText(text), engine::Count(text));
    map->CreateMap();
    map->PlacePartsEnd();
    map->AssignFuncPoint();
    map->LoadCfgFile(BytePtr::FromText(cfg), engine::Count(cfg));
    return map;
}

// Text that places one part at (x, 0, 0), before the maps' offset is added. It closes its own
// block, so several results can be joined end to end after the PARTS definitions.
std::string Place(std::string_view name, std::string_view definition, int x = 0) {
    return fmt::format("MAP_PARTS \"{}\";\nPARTS_NAME \"{}\";\nPARTS_POS {},0,0;\nMAP_PARTS_END;\n", name, definition,
                       x);
}

/// Leaves the maps' offset where a new process has it.
class MapText : public testing::Test {
protected:
    ~MapText() override { xmap::SetMapOffsetPosition(0, 0, 0); }
};

TEST_F(MapText, PlacesAreNumberedByTypeAndOnlyTheFirstSharesItsPieces) {
    // Set before the map is built: part "a", placed at x 10, must come out at 4010, 0, 8000.
    xmap::SetMapOffsetPosition(4000, 0, 8000);
    // "water" is placed first in the text but has type 3, so it is numbered 2, behind the two
    // boxes, which give no type. Type 9 is refused: "c", which names that definition, is not
    // placed, and three parts remain of four.
    const auto map = MapOf(
        "PARTS \"pond\",3;\nPARTS_END;\nPARTS \"bad\",9;\nFUNC_DATA \"pos\",1;\nPARTS_END;\n"
        "PARTS \"Box\";\nPIECE \"lid\";\nPIECE_END;\nPIECE_END;\nPARTS_END;\n" +
        Place("water", "pond") + Place("a", "BOX", 10) + Place("b", "box") + Place("c", "bad"));

    ASSERT_EQ(map->GetPlacePartsTable().size(), 3u);
    EXPECT_EQ(map->GetPlaceParts(2)->name, "water");
    EXPECT_EQ(map->GetPlaceParts(CMap::PTS::VIEW).size(), 2u);
    EXPECT_EQ(map->GetPlaceParts("a")->GetPosition(), Vec3(4010, 0, 8000));
    // "BOX", "box" and "Box" all reach the same definition, so names match whatever their case.
    // The first placement holds the definition's own piece list; the second has a list of its own,
    // with a different "lid" in it.
    EXPECT_EQ(map->GetPlaceParts("a")->PieceList, map->GetParts("box")->PieceList);
    EXPECT_EQ(map->GetPlaceParts("b")->PieceList.size(), 1u);
    EXPECT_NE(map->GetPlaceParts("b")->SearchPiece("lid"), map->GetParts("box")->SearchPiece("lid"));
    // The point inside the refused definition must not be left behind in the manager.
    EXPECT_EQ(map->FuncPointMngr.GetNum(FP_TYPE::POS), 0);
}

TEST_F(MapText, AnAnimationPointWithOtherDataIsNotStepped) {
    // The point says "anime" but carries fire data, so a step that took the type at its word would
    // look for animation data that is not there.
    const auto map = MapOf("FUNC_DATA \"anime\",1;\nFUNC_FIRE_DATA 1,1,1,0;\nFUNC_DATA_END;\nFUNC_POINT_END;\n");
    EXPECT_NO_THROW(map->AnimeStep(nullptr));
}

TEST_F(MapText, EventsAreFoundWhereTheirPartsStand) {
    std::string cfg;
    // Seventy points are offered to show the limit: the manager ends up with 64 event points.
    for (int i = 0; i < 70; ++i)
        cfg += "FUNC_DATA \"event\";\nFUNC_EVENT_DATA 5,\"every\";\nFUNC_POS 900,0,0,0,0,0,1,1,1;\n";
    const auto map = MapOf(
        "PARTS \"chest\";\nFUNC_DATA \"event\",1;\nFUNC_EVENT_DATA \"t_box\",0,800,0,0,0;\n"
        "FUNC_POS 0,0,0,0,0,0,1,1,1;\nFUNC_DATA_END;\nFUNC_POINT_END;\nPARTS_END;\n" +
            Place("far", "chest", 100) + Place("near", "chest", 110),
        cfg);
    EXPECT_EQ(map->FuncPointMngr.GetNum(FP_TYPE::EVENT), 64);

    MapEventInfo info;
    // At x 108 the chest at 110 is 2 away and the one at 100 is 8 away. The nearer one wins
    // although it was placed second, hence parts_id 1, and the matrix holds its place in the
    // world, not the 0 of the definition.
    EXPECT_TRUE(map->GetEvent({108, 0, 0}, CMap::ACTION, info));
    EXPECT_EQ(std::tuple(info.parts_id, info.tr_box_id, info.mat[3].x), std::tuple(1, 800, 110.0f));
    // The same spot gives no event for using an item, yet info holds a red mark after the refusal.
    EXPECT_FALSE(map->GetEvent({108, 0, 0}, CMap::USE_ITEM, info));
    EXPECT_EQ(info.draw_mark, DRAW_MARK::RED);
    EXPECT_FALSE(map->GetEvent({131, 0, 0}, CMap::ACTION, info));

    std::array<Ref<CFuncPoint>, 1> points;
    std::array<MapEventInfo, 1> infos;
    // Both output arrays have room for one entry, so the count must stay at 1 although two chests
    // stand near.
    EXPECT_EQ(map->GetEvents({108, 0, 0}, CMap::ACTION, points, infos, 1.0f), 1);

    // Ten units from the config's points at x 900. No event is returned for them, but auto_event
    // reads 1 after the call.
    EXPECT_FALSE(map->GetEvent({890, 0, 0}, 0, info));
    EXPECT_EQ(cNaviWin::auto_event, 1);
}

TEST(MapLighting, SetsAreBlendedInTheLastHourOfABand) {
    const auto map = MapOf(
        "TIME_FLAG 1,1;\nLIGHT_SET 0;\nAMBIENT 100,100,100;\nFOG_ENABLE 1;\nFOG 100,900;\n"
        "LIGHT_SET_END;\nLIGHT_SET 1;\nAMBIENT 60,60,60;\nLIGHT_SET_END;\n");
    map->SetNowTime(16.5f);
    CMapLightingInfo light;
    map->GetLightInfo(light);
    // Halfway through the blending hour both sets weigh 0.5: (100 + 60) / 2 = 80. Set 1 has no FOG
    // line and counts as 0, so the near distance of 100 becomes 50.
    EXPECT_EQ(light.ambient, (Color{80, 80, 80, 128}));
    EXPECT_EQ(light.fog_param.fog_near, 50.0f);

    using Ratio = std::array<float, 4>;
    // Band count, hour and the weight of each light set. Half past the hour splits the weight
    // evenly between a band and its successor, also after midnight; at 20.0 with four bands one
    // set has all of it.
    const std::tuple<int, float, Ratio> cases[] = {
        {4, 5.5f, {0, 0, 0.5f, 0.5f}},
        {4, 20.0f, {0, 0, 1, 0}},
        {3, 16.5f, {0.5f, 0.5f, 0, 0}},
        {3, 0.5f, {0, 0.5f, 0.5f, 0}},
    };
    for (const auto& [bands, hour, expected] : cases) {
        map->MapInfo.light_time_num = bands;
        map->SetNowTime(hour);
        Ratio ratio{};
        map->GetTimeLightingRatio(ratio);
        EXPECT_EQ(ratio, expected) << bands << " bands at " << hour;
    }
    // A count of 99 in the text is held to 12.
    EXPECT_EQ(MapOf("TIME_LIGHT_NUM 99;\n")->MapInfo.light_time_num, 12);
}

TEST(MapLighting, CharactersGetAFloorAndACap) {
    DirLights lights;
    Color ambient{10, 50, 90, 128};
    xscene::GetCharaLightingKx(lights, ambient, false);
    // The channels are raised and not just clamped, since 50 comes out as 128. The 10 ends on the
    // floor of 64 and the 90 on the cap of 128.
    EXPECT_EQ(ambient, (Color{64, 128, 128, 128}));
}

TEST(MapLighting, TheAlphaChecksNameTheirPasses) {
    static_assert(xscene::kOpaquePass == 2 && xscene::kTranslucentPass == 1);
    const auto opaque = MakeRef<CCharacter2>(), faded = MakeRef<CCharacter2>();
    faded->SetCharaAlpha(0.5f);
    EXPECT_TRUE(xscene::CheckDrawAlphaScene(opaque, {}, xscene::kOpaquePass));
    EXPECT_FALSE(xscene::CheckDrawAlphaScene(opaque, {}, xscene::kTranslucentPass));
    EXPECT_TRUE(xscene::CheckDrawAlphaScene(faded, {}, xscene::kTranslucentPass));
    EXPECT_FALSE(xscene::CheckDrawAlphaScene(faded, {}, xscene::kOpaquePass));
    // Pass 0 takes no character, opaque as this one is, but accepts an empty reference.
    EXPECT_FALSE(xscene::CheckDrawAlphaScene(opaque, {}, 0));
    EXPECT_TRUE(xscene::CheckDrawAlphaScene({}, {}, 0));
}

TEST(MapObjectAnime, MovesByBoundedStepsAndFreesItself) {
    CMapObjAnimeManager pool;
    CMapParts gate;
    CMapObjectAnime& anime = *pool.GetNotusedAnime();
    anime = {.mObject = &gate,
             .mAnimeType = CMapObjectAnime::MAP_ANIME::MAP_ANIME_MOVE,
             .mNext = {10, 0, 0},
             .mSpeed = 2,
             .mMaxSpeed = 3};
    // The step is the remaining distance divided by mSpeed, at most mMaxSpeed: 10 / 2 and 7 / 2
    // are cut to 3, then 4 / 2 gives 2 and 2 / 2 gives 1.
    for (const float x : {3.0f, 6.0f, 8.0f, 9.0f}) {
        pool.Step();
        EXPECT_EQ(gate.GetPosition().x, x);
    }
    // Halving alone would just creep closer; the part has to land on 10 exactly and the slot has
    // to be offered again.
    for (int i = 0; i < 20; ++i) pool.Step();
    EXPECT_EQ(gate.GetPosition().x, 10.0f);
    EXPECT_EQ(pool.GetNotusedAnime(), &anime);
}

TEST(MapTables, AnswerFromTheSampleAndRefuseWhatIsMalformed) {
    using namespace kx_mapinfo;
    test::TestEngine test;
    kxLoadMapName();
    kxLoadMapInfo();
    const std::pair<const char*, int> names[] = {{"e01", 8},  {"v_27", 27}, {"a_28", -1},
                                                 {"a_1", -1}, {"a_1x", -1}, {"", -1}};
    // A name that is refused gives -1, which the lookups by number have to bear, as IsYamiWorld
    // does below.
    for (const auto& [name, number] : names) EXPECT_EQ(SearchMapNo(name), number) << name;
    EXPECT_TRUE(InIntriorMap(SearchMapNo("m01i01")));
    EXPECT_TRUE(CheckEgressMap(SearchMapNo("d02")));
    EXPECT_FALSE(IsYamiWorld(-1));
    EXPECT_EQ(CheckRecallMap(999), REXE::RECALL_ROOF);
    std::array<int, 2> table{};
    // The result is greater than the two entries that the table can hold, so a caller must not use
    // it as the number of entries written.
    EXPECT_GT(GetRecallMapNo(1, table), 2);
    EXPECT_EQ(prog_libparam::GetMapCamInfo("normal")->cam_min_dist, 100.0f);

    // The settings found a moment ago do not outlive a malformed file: one error names the path,
    // and "normal" is then no longer found.
    prog_libparam::LoadCameraParamInfo(FileBytePtr(BytePtr(ByteArray(52, 2)), "bin/mapinfo3.bin", 52));
    EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre(testing::HasSubstr("/bin/mapinfo3.bin: ")));
    EXPECT_FALSE(prog_libparam::GetMapCamInfo("normal"));
}

TEST(MapScripts, ADamagedScriptIsReportedByItsPathAndLeavesTheMapWithoutEvents) {
    test::TestEngine test;
    const auto whole = engine::files::Read("map/e01/e01.stb");
    ASSERT_TRUE(whole);
    // Half of a working script gives a file that exists but cannot be loaded. It must answer
    // kNoScript, whereas t02, for which the test writes nothing, gets the default script.
    test.WriteFile("map/t01/t01.stb", std::span(*whole).first(whole->size() / 2));

    using testing::ElementsAre, testing::HasSubstr;
    EXPECT_EQ(kx_mapjump::LoadScript("map/t01/t01.stb", true), kx_mapjump::kNoScript);
    EXPECT_THAT(engine::TakeErrors(), ElementsAre(HasSubstr("map/t01/t01.stb: ")));
    EXPECT_EQ(kx_mapjump::LoadScript("map/t02/t02.stb", true), kx_mapjump::kDefaultScriptLoaded);
    EXPECT_EQ(kx_mapjump::LoadScript("map/e01/e01.stb", true), kx_mapjump::kScriptLoaded);
}

}  // namespace
}  // namespace kx
