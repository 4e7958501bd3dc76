#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "mapscreen/guide/guidmap_state.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

kxCScene& Scene() { return mloop::GetMainScene(); }

/// A read waits while the field's own loads run, as the mini map's does a frame at a time.
bool ReadWithin(test::TestField& field, const std::function<bool()>& read) {
    for (int frame = 0; frame < 120; ++frame) {
        if (read()) return true;
        field.Step(1);
    }
    return false;
}

KXMAP DecideFor(kxCScene& scene, int boot_mode = -1) {
    guidmap::InitGuidMapEach(scene, boot_mode, GUID_SUBI_NONE);
    return guidmap::GetKXMapMode();
}

TEST(GuideMapModes, EachSampleMapGetsItsKindOfMap) {
    for (const auto [map, mode] : {std::pair{"m01", KXMAP_TOWN}, {"d02", KXMAP_DUNGEON}, {"e01", KXMAP_NOMAP}}) {
        SCOPED_TRACE(map);
        test::TestField field{map};
        EXPECT_EQ(DecideFor(Scene()), mode);
    }
}

TEST(GuideMapModes, TheDownsShowTheWorldMapWithThePlayerOnIt) {
    test::TestField field{"k_14"};
    EXPECT_EQ(DecideFor(Scene()), KXMAP_FIELD);
    EXPECT_EQ(guidmap::GetKXActiveMap(), 1);
    EXPECT_EQ(guidmap::GetSaveWorldPointNum(), 2);
    EXPECT_EQ(guidmap::check_nomap(KXMAP_FIELD), 0) << "a new game carries the chart";
}

TEST(GuideMapModes, TheChartShowsTheWorldMapEvenInTown) {
    test::TestField field{"m01"};
    EXPECT_EQ(DecideFor(Scene(), 0), KXMAP_FIELD);
    EXPECT_EQ(guidmap::GetKXActiveMap(), 1);
}

// Off the Downs the chart's star stands at the world place of the map the party is in; a map without a world record
// would put it at the default place far out at sea.
TEST(GuideMapModes, OffTheDownsTheStarStandsAtThePlacesWorldRecord) {
    struct Case {
        const char* map;
        Vec2 place;
    };
    for (const Case& c :
         {Case{"m01", {0.0f, 450.0f}}, Case{"m01i01", {0.0f, 450.0f}}, Case{"m02", {0.0f, 450.0f}},
          Case{"e01", {160.0f, 520.0f}}, Case{"d02", {0.0f, -4320.0f}}, Case{"wm3", {9500.0f, 2400.0f}}}) {
        SCOPED_TRACE(c.map);
        test::TestField field{c.map};
        ASSERT_EQ(DecideFor(Scene(), 0), KXMAP_FIELD) << "the chart, used with nobody at the helm";
        Vec3 at = Scene().GetControlChara()->GetPosition();
        int interior = 0;
        guidmap::SetSpecificPlayerPos(at, interior);
        EXPECT_EQ(interior, 1);
        EXPECT_EQ(at.x, c.place.x);
        EXPECT_EQ(at.z, c.place.y);
    }
}

TEST(GuideMapModes, AHollowWithoutItsFlagEntryHasNoMap) {
    test::TestField field{"d02", 0, {"navigation_no_flag"}};
    EXPECT_EQ(DecideFor(Scene()), KXMAP_DUNGEON_NOMAP);
}

TEST(GuideMapTexts, LarkmeadsText) {
    test::TestField field{"m01"};
    DecideFor(Scene());
    std::string texture, pack;
    guidmap::GetLoadFileName(texture, pack, guidmap::GetGuidMapInfo());
    EXPECT_EQ(texture, "Texture/GUIMap/navi_m01");
    EXPECT_EQ(pack, "menu/navi_frm/m01_navi.pak");
    guidmap::InitGuidMapReadBg(pack);
    ASSERT_TRUE(ReadWithin(field, [&] { return guidmap::ReadTownInfo(pack); }));
    const TOWNMAP_INFO& town = guidmap::GetTownMapInfo();
    EXPECT_EQ(town.ResetProj, 1) << "the reeve's house's line names another map";
    EXPECT_EQ(town.Interior, 0);
    EXPECT_FLOAT_EQ(town.TownDebugFov, 50.0f);
    EXPECT_EQ(guidmap::GetTownMarkNum(), 12);
    guidmap::ReadTitleInfo();
    EXPECT_EQ(guidmap::DngTitleInfo().DisplayName, "Larkmead");
    EXPECT_EQ(guidmap::DngTitleInfo().x, 26);
}

TEST(GuideMapTexts, APackThatIsNotThereIsNamedAtOnce) {
    test::TestField field{"m01"};
    DecideFor(Scene());
    const std::string pack = "menu/navi_frm/m99_navi.pak";
    guidmap::InfoReadFinishedMapNo() = -1;  // as a map change leaves it
    guidmap::InitGuidMapReadBg(pack);
    EXPECT_FALSE(ReadWithin(field, [&] { return guidmap::ReadTownInfo(pack); }));
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("menu/navi_frm/m99_navi.pak: it is missing or empty"));
}

// Read in the Reeve's House, a room entered from Larkmead, the town's own text puts the player at the house.
TEST(GuideMapTexts, ReadInTheReevesHouseTheTownsTextStandsThePlayerAtTheHouse) {
    test::TestField field{"m01"};
    kx_mapjump::SetSubMapNo(2);
    EXPECT_EQ(DecideFor(Scene()), KXMAP_TOWN) << "the room is seen on its town's map";
    std::string texture, pack;
    guidmap::GetLoadFileName(texture, pack, guidmap::GetGuidMapInfo());
    EXPECT_EQ(pack, "menu/navi_frm/m01_navi.pak");
    guidmap::InitGuidMapReadBg(pack);
    const bool read = ReadWithin(field, [&] { return guidmap::ReadTownInfo(pack); });
    kx_mapjump::SetSubMapNo(0);
    ASSERT_TRUE(read);
    EXPECT_EQ(guidmap::GetTownMapInfo().Interior, 1);
    EXPECT_EQ(guidmap::GetTownMapInfo().ResetProj, 2);
    EXPECT_EQ(guidmap::InteriorPos(), Vec3(0.0f, 0.0f, -310.0f));
}

TEST(GuideMapTexts, TheHollowsFloorsChooseTheirPicturesAndTitles) {
    test::TestField field{"d02"};
    DecideFor(Scene());
    std::string texture, pack, picture;
    guidmap::GetLoadFileName(texture, pack, guidmap::GetGuidMapInfo());
    EXPECT_EQ(pack, "map/d02/d02.nav");
    guidmap::InitGuidMapReadBg(pack);
    const Ref<CCharacter2> player = Scene().GetControlChara();
    const std::string bare = texture;
    ASSERT_TRUE(ReadWithin(field, [&] {
        texture = bare;
        return guidmap::ReadNaviInfo(pack, player->GetPosition(), texture, picture);
    }));
    EXPECT_EQ(picture, "d02naviline1");
    EXPECT_EQ(texture, "Texture/GUIMap/navi_d021");
    EXPECT_EQ(guidmap::DngMapjumpInfoNum(), 4.0f);
    guidmap::ReadTitleInfo();
    EXPECT_EQ(guidmap::DngTitleInfo().DisplayName, "The Hollow's Hall");

    player->SetPosition({60.0f, 80.0f, -440.0f});  // on the keeper's ledge
    EXPECT_EQ(guidmap::get_underfoot_colpoly(&Scene()), 1100);
    guidmap::GetLoadFileName(texture, pack, guidmap::GetGuidMapInfo());
    ASSERT_TRUE(guidmap::ReadNaviInfo(pack, player->GetPosition(), texture, picture));
    EXPECT_EQ(picture, "d02naviline2");
    EXPECT_EQ(texture, "Texture/GUIMap/navi_d022");
    guidmap::ReadTitleInfo();
    EXPECT_EQ(guidmap::DngTitleInfo().DisplayName, "The Keeper's Ledge");
}

// A title line with the number 0 names a picture with or without the 0; a short line names nothing.
TEST(GuideMapTexts, ATitleOfNumberZeroMatchesBothNames) {
    test::TestField field{"d02"};
    DecideFor(Scene());
    std::string texture, pack;
    guidmap::GetLoadFileName(texture, pack, guidmap::GetGuidMapInfo());
    struct Case {
        const char* picture;
        const char* titles;
        const char* shown;
    };
    for (const Case& c : {Case{"zznaviline", "TL \"zz\",1,\"One\";\nTL \"zz\",0,\"Bare\";\n", "Bare"},
                          Case{"zznaviline0", "TL \"zz\",0,\"Zero\";\n", "Zero"},
                          Case{"zznaviline1", "TL \"zz\",1,\"One\";\nTL \"zz\",0,\"Bare\";\n", "One"},
                          Case{"zznaviline", "TL \"zz\",0;\n", "One"}}) {
        SCOPED_TRACE(c.picture);
        guidmap::LoadDngNavimapInfo(fmt::format("DMAP \"{}\",1,1,0,0;\n", c.picture));
        guidmap::LoadDngNaviTitle(c.titles);
        EXPECT_EQ(guidmap::DngTitleInfo().DisplayName, c.shown);
    }
}

TEST(GuideMapDarkBody, OnTheRouteItFollowsTheDogAndAtAPlaceItStaysPut) {
    test::TestField field{"k_14"};
    guidmap::InitGuidMapEach(Scene(), 0, GUID_SUBI_ANKOKU_TAIJYU);
    ASSERT_TRUE(guidmap::IsAnkokuTaijyu());
    guidmap::IsBlackDogPosChange();
    guidmap::StepBlackDog();
    EXPECT_TRUE(guidmap::IsBlackDogPosChange()) << "on its route the marker moves with the dog";

    kx_main::SaveData().SetShortFlag(28, 2);
    for (int i = 0; i < 30; ++i) guidmap::StepBlackDog();
    EXPECT_FALSE(guidmap::IsBlackDogPosChange());
    Vec3 all(7.0f), big(7.0f);
    EXPECT_EQ(guidmap::GetAnkokuTaijyuPos(all, big), 2);
    kx_main::SaveData().SetShortFlag(28, 9);
    EXPECT_EQ(guidmap::GetAnkokuTaijyuPos(all, big), 9);
    EXPECT_EQ(Vec2(all), Vec2(0.0f)) << "a place beyond the three stands at the origin";
}

// Taken into the field's coordinates for the maps, the dog on its route and the player on the sea or in the air keep
// their height; only x and z move.
TEST(GuideMapDarkBody, PositionsTakenIntoTheFieldKeepTheirHeight) {
    test::TestField field{"k_14"};
    DecideFor(Scene());
    guidmap::InitBlackDog();  // at the start of its route, which comes from (16000, 40000)
    guidmap::SetBlackDogPos();
    ASSERT_TRUE(guidmap::GetGuidMapInfo());
    EXPECT_EQ(guidmap::GetGuidMapInfo()->black_dog_p, Vec3(6000.0f, 4400.0f, 46000.0f));

    guidmap::state().KXMapMode = KXMAP_FIELD_TAKA;
    Vec3 at(12000.0f, 350.0f, -8000.0f);
    int interior = 1;
    guidmap::SetSpecificPlayerPos(at, interior);
    EXPECT_EQ(at, Vec3(2000.0f, 350.0f, -2000.0f));
    EXPECT_EQ(guidmap::GetGuidMapInfo()->guid_chr_pos, at);
    EXPECT_EQ(interior, 0);
}

// Its second place is the far shore "x01", which the sample lacks: a map table and a world record give it one.
TEST(GuideMapDarkBody, AtItsSecondPlaceItStandsAtTheFarShoresRecord) {
    test::TestField field{"k_14"};
    std::ifstream in(test::BuildFolder() / "data/map/map10_1.cfg", std::ios::binary);
    const std::string names{std::istreambuf_iterator<char>(in), {}};
    constexpr std::string_view kEmpty = "M \"\",\"\",\"\",0,0,0;";
    const std::size_t at = names.find(kEmpty, names.find(kEmpty) + 1);  // an unused map number
    ASSERT_NE(at, std::string::npos);
    std::string withShore = names;
    withShore.replace(at, kEmpty.size(), "M \"x01\",\"\",\"The Far Shore\",0,2,5,1,0,0,0,2,-1,0,0,\"\",\"\",1;");
    field.WriteFile("map/map10_1.cfg", withShore);
    kx_mapinfo::kxLoadMapName();
    const int shore = kx_mapinfo::SearchMapNo("x01");
    ASSERT_GT(shore, 0);
    const Ref<WORLDPOS_INFO_HEADER> sample = guidmap::p_world_position_info_header();
    auto places = engine::MakeRef<WORLDPOS_INFO_HEADER>(BytePtr());
    places->data = sample->data;
    places->data.push_back({shore, {8000.0f, -2000.0f}, 0, 0});
    places->num = static_cast<std::int32_t>(places->data.size());
    guidmap::p_world_position_info_header() = places;

    guidmap::InitGuidMapEach(Scene(), 0, GUID_SUBI_ANKOKU_TAIJYU);
    kx_main::SaveData().SetShortFlag(28, 2);
    guidmap::IsBlackDogPosChange();
    guidmap::StepBlackDog();
    EXPECT_FALSE(guidmap::IsBlackDogPosChange()) << "at a place it does not follow the dog";
    Vec3 all(7.0f), big(7.0f);
    EXPECT_EQ(guidmap::GetAnkokuTaijyuPos(all, big), 2);
    EXPECT_EQ(all.x, static_cast<float>(engine::ToInt(guidmap::CONV_FLDtoGUIDMAP_X(8000.0f))));
    EXPECT_EQ(all.y, static_cast<float>(engine::ToInt(guidmap::CONV_FLDtoGUIDMAP_Y(-2000.0f))));
    std::array<std::int32_t, 2> guide{};
    guidmap::convert_guid_pos(Vec3(8000.0f, 0.0f, -2000.0f), guide, 1);
    EXPECT_EQ(Vec2(big), Vec2(static_cast<float>(guide[0]), static_cast<float>(guide[1])));

    guidmap::p_world_position_info_header() = sample;
    field.WriteFile("map/map10_1.cfg", names);
    kx_mapinfo::kxLoadMapName();
}

// The map event, once something starts it, shows its message over its sound and lets the message end only after
// the sound's 120 frames; never started, it has ended at once. Its message is laid out on no window of its own: its
// page turns with the page key, which a tap on the field's message window gives while a page waits there, over any
// balloon that stands behind it.
TEST(GuideMapEvent, TheMessageWaitsForTheSoundsFrames) {
    test::TestField field{"m01"};
    DecideFor(Scene());
    GUIDMAP_INFO* info = guidmap::GetGuidMapInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(guidmap::_guidMap_event_key(), 1);
    info->EventProg = 1;
    EXPECT_EQ(guidmap::_guidMap_event_key(), 0);
    EXPECT_EQ(info->EventProg, 2);
    EXPECT_TRUE(info->EventMes);
    for (int frame = 0; frame < 120; ++frame) ASSERT_EQ(guidmap::_guidMap_event_key(), 0) << frame;
    EXPECT_EQ(info->EventSeTime, 0);
    MessageWindowUtility::Open(MaybeTextView(u"The chart crackles as it unrolls."), MessageWindow::Style::MessageClick,
                               MessageWindow::Position::Lower);
    field.Step(30);
    ASSERT_TRUE(MessageWindowUtility::Control()->IsOpened());
    EXPECT_EQ(guidmap::_guidMap_event_key(), 0) << "untouched, the page waits";
    int calls = 0;
    while (guidmap::_guidMap_event_key() == 0 && calls < 300) {
        field.Step(1);
        field.Tap({320.0f, 480.0f});
        ++calls;
    }
    EXPECT_LT(calls, 300) << "the message ends once its pages are read";
    EXPECT_EQ(info->EventProg, 0);
    EXPECT_FALSE(info->EventMes);
}

}  // namespace
}  // namespace kx
