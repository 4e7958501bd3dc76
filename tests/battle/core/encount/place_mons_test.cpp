/*
 * Builds placement, name and model files byte by byte in memory and runs them through the
 * field-monster code, from reading counts to choosing, touching, fading and moving a monster. Most
 * tests hand a PlaceFile to Build, which fills the shared place_mons::Manager(), and then read or
 * set that manager's place_monsdata and field_chara_table directly. The manager outlives a test,
 * so a test that uses it puts its own data in first. Hour and party position come from the
 * test::MapScene whose scene is passed in.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/place_mons.hpp"
#include "chara/character2.hpp"
#include "port/mg_memory.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

// One placement as PlaceFile writes it. The defaults describe a monster that shows by day and by
// night, needs no story stage and has a single position. pos_id is the index of its first position
// and pos_num the length of the run that starts there.
struct Place {
    int16_t mons_id;
    int8_t time_band = 3;
    int8_t move_type = 0;
    int8_t appear_flag = 0;
    int16_t pos_id = 0;
    int16_t pos_num = 1;
    std::array<int16_t, 3> enemies{};
};

/// A placement file: positions with their map names, then placements.
ByteArray PlaceFile(const std::vector<std::pair<Vec3, std::string>>& positions, const std::vector<Place>& places) {
    // The header takes 64 bytes and its offsets are filled in as each section begins. With one
    // position and one placement the position lies at 64 (16 bytes), its name at 80 (8 bytes) and
    // the placement at 88 (32 bytes), 120 bytes in all.
    ByteArray out(64);
    auto put = [&out](auto value) {
        const size_t at = out.size();
        out.resize(at + sizeof value);
        std::memcpy(&out[at], &value, sizeof value);
    };
    // Overwrites header bytes that exist already, whereas put grows the file at its end.
    auto field = [&out](size_t at, int32_t value) { std::memcpy(&out[at], &value, 4); };
    field(32, static_cast<int32_t>(out.size()));
    field(36, static_cast<int32_t>(positions.size()));
    for (const auto& [pos, name] : positions) put(pos.x), put(pos.y), put(pos.z), put(0.0f);
    field(40, static_cast<int32_t>(out.size()));
    for (const auto& [pos, name] : positions) {
        // Names have a fixed width of 8 bytes: a shorter one is padded with zeros, a longer one is
        // cut, and one of exactly 8 has no terminator.
        ByteArray text(8);
        std::memcpy(text.data(), name.data(), std::min<size_t>(name.size(), 8));
        out.insert(out.end(), text.begin(), text.end());
    }
    field(48, static_cast<int32_t>(out.size()));
    field(52, static_cast<int32_t>(places.size()));
    for (const Place& p : places) {
        put(p.mons_id), put(p.time_band), put(p.move_type), put(uint8_t{100}), put(p.appear_flag);
        out.resize(out.size() + 10);
        put(p.pos_id), put(p.pos_num);
        // All three enemy entries are written, each with a count of 1, so that the record keeps
        // its 32 bytes even when an id is 0.
        for (const int16_t id : p.enemies) put(id), put(int16_t{1});
    }
    return out;
}

// Loads a copy of the file, so the caller can alter its own bytes and build again. The data has to
// be read before MakePlaceData, which makes the manager's list of placements from it.
void Build(const ByteArray& file) {
    place_mons_data::BuildFieldPlaceData(BytePtr(ByteArray(file)), static_cast<int>(file.size()), "mos_place_4.bin");
    place_mons::Manager().Initialize();
    place_mons::Manager().MakePlaceData();
    place_mons::Manager().Enable();
}

TEST(FieldMonsterData, CountsAndIndexesStayInsideTheFile) {
    ByteArray file = PlaceFile({{{10, 0, 20}, "field"}}, {{.mons_id = 3, .pos_id = 0}});
    // The header now claims 50 placements while the bytes hold one. The load reports the file by
    // name and keeps the one that fits, so index 0 answers and index 1 is refused.
    const int32_t many = 50;
    std::memcpy(&file[52], &many, 4);
    Build(file);
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("mos_place_4.bin"));
    EXPECT_EQ(place_mons_data::GetFieldPlacedMonsterNum(), 1);
    // Starts away from zero so that the refused lookup below can be seen to clear it.
    Vec3 pos{1, 1, 1};
    std::string map;
    EXPECT_TRUE(place_mons_data::GetFieldPlacedMonsPosition(0, pos, map));
    EXPECT_EQ(map, "field");
    EXPECT_FALSE(place_mons_data::GetFieldPlacedMonsPosition(1, pos));
    EXPECT_EQ(pos, Vec3());
    EXPECT_EQ(place_mons_data::GetFieldPlaceChrArrayData(1), nullptr);

    const int32_t negative = -2;
    std::memcpy(&file[36], &negative, 4);
    std::memcpy(&file[52], &negative, 4);
    Build(file);
    EXPECT_EQ(place_mons_data::GetFieldPlacedMonsterNum(), 0);
    EXPECT_FALSE(place_mons_data::GetFieldPlacedMonsPosition(0, pos));
}

TEST(FieldMonsterData, NamesAreFoundByUnit) {
    // The count is a 16-bit number at 32 and the records start at 36, 16 bytes each: the unit at
    // 0, the name at 2, the species at 12. Both records carry the same name, so only the species,
    // 120 or 101, tells which one was found.
    ByteArray file(36);
    const int16_t count = 2;
    std::memcpy(&file[32], &count, 2);
    for (const auto& [unit, species] : {std::pair<int16_t, int16_t>{510, 120}, {511, 101}}) {
        ByteArray record(16);
        std::memcpy(&record[0], &unit, 2);
        std::memcpy(&record[2], "Gorse", 5);
        std::memcpy(&record[12], &species, 2);
        file.insert(file.end(), record.begin(), record.end());
    }
    place_mons_data::BuildHaikaiMonsterNames(BytePtr(ByteArray(file)), static_cast<int>(file.size()), "n.bin");
    ASSERT_NE(place_mons_data::GetHaikaiMonsterName(511), nullptr);
    EXPECT_EQ(place_mons_data::GetHaikaiMonsterName(511)->species_unit_id, 101);
    EXPECT_EQ(place_mons_data::GetHaikaiMonsterName(511)->short_name, "Gorse");
    EXPECT_EQ(place_mons_data::GetHaikaiMonsterName(512), nullptr);
}

TEST(FieldMonsters, APlacementShowsNearByItsStageHourAndMap) {
    test::MapScene field;
    CKxSaveData& save = kx_main::SaveData();
    // The placements overlap on purpose: seen from the origin, 1 and 2 stand on the spot, 4 is
    // 1,700 away and 3 is 3,000 away, out of reach. Placement 1 also needs stage 4 and placement 2
    // the night.
    Build(PlaceFile({{{0, 0, 0}, "field"}, {{1700, 0, 0}, "field"}, {{3000, 0, 0}, "field"}, {{0, 0, 100}, "m01"}},
                    {{.mons_id = 1, .appear_flag = 4, .pos_id = 0, .enemies = {500}},
                     {.mons_id = 2, .time_band = 2, .pos_id = 0, .enemies = {501}},
                     {.mons_id = 3, .pos_id = 2, .enemies = {502}},
                     {.mons_id = 4, .pos_id = 1, .enemies = {503}}}));
    CFieldCharaManager& manager = place_mons::Manager();
    // Gives 0 when no placement passes, which cannot be mistaken for a monster because the ids
    // here start at 1.
    auto shown = [&](float hour, int map, Vec3 at) {
        const FIELD_PLACE_CHARAINFO* place = manager.CheckFieldCharaLoad(hour, map, at);
        return place ? place->mons_id : 0;
    };
    EXPECT_EQ(shown(12.0f, 27, {0, 0, 0}), 4) << "the last that passes: 1 waits for stage 4, 2 for night";
    EXPECT_EQ(shown(20.0f, 27, {0, 500, 0}), 4) << "the reach is horizontal";
    // A placement that is already loaded is passed over, so the choice falls back to 2 at night
    // and to none at noon.
    manager.place_monsdata[3].loaded = 1;
    EXPECT_EQ(shown(20.0f, 27, {0, 0, 0}), 2);
    EXPECT_EQ(shown(12.0f, 27, {0, 0, 0}), 0);
    save.Scenario.SetBitFlag(178, true);  // stage 3
    EXPECT_EQ(shown(12.0f, 27, {0, 0, 0}), 0) << "stage 3 before a placement of stage 4";
    save.Scenario.SetBitFlag(179, true);
    EXPECT_EQ(shown(12.0f, 27, {0, 0, 0}), 1);
    // From here 3 is 1,900 away and 1 about 3,550, while 4 is still marked as loaded.
    EXPECT_EQ(shown(12.0f, 27, {3000, 0, 1900}), 0) << "more than 1,800 away";
    EXPECT_EQ(shown(12.0f, 1, {0, 0, 0}), 0) << "the world field's placements only on map 27";
}

struct Contact {
    float yaw;  // of the leader, who stands at the origin; the monster stands at +z
    FIRST_ATTACK first;
    int rate;
};

TEST(FieldMonsters, TouchingAChaserFromTheSideOrBehindLetsTheMonstersStrikeFirst) {
    test::MapScene field;
    Build(
        PlaceFile({{{0, 0, 10}, "field"}}, {{.mons_id = 11, .move_type = 3, .pos_id = 0, .enemies = {510, 511, 512}}}));
    CFieldCharaManager& manager = place_mons::Manager();
    FIELD_CHARA& slot = manager.field_chara_table[0];
    slot.mos_scene_id = 40;
    // At yaw 0 the leader faces the monster and nobody gets the first strike. A quarter turn puts
    // it at his side, for a rate of 50, and a half turn behind him, for 100.
    for (const Contact& contact : {Contact{0.0f, FIRST_ATTACK::NG, 0}, Contact{1.5708f, FIRST_ATTACK::MONSTER, 50},
                                   Contact{3.1416f, FIRST_ATTACK::MONSTER, 100}}) {
        // The slot is filled anew for each contact, since the one before left it TOUCHED and a
        // touched slot gives no second battle.
        slot.p_src_place = place_mons_data::GetFieldPlaceChrArrayData(0);
        slot.p_placed_mons = &manager.place_monsdata[0];
        slot.status = FIELD_CHARA::ACTIVE;
        slot.m_Cchara = MakeRef<CCharacter2>();
        slot.m_Cchara->SetPosition(0, 0, 10);
        field.player->SetRotation(0, contact.yaw, 0);
        ENCOUNT_MONSTER_LIST list;
        ASSERT_TRUE(place_mons::CheckPlaceMonsterBattle(field.scene, list));
        EXPECT_EQ(list.groupCount, 3);
        EXPECT_EQ(list.info[2].monsterID, 512);
        EXPECT_EQ(list.first_atk, contact.first) << contact.yaw;
        EXPECT_EQ(list.first_atk_rate, contact.rate);
        EXPECT_EQ(slot.status, FIELD_CHARA::TOUCHED);
        EXPECT_EQ(manager.place_monsdata[0].loaded, 1);
        EXPECT_FALSE(place_mons::CheckPlaceMonsterBattle(field.scene, list)) << "touched once";
    }
    slot.m_Cchara->SetPosition(0, 0, 25);  // beyond the least reach of 20
    // Active again, so that only the distance can be the reason for the refusal.
    slot.status = FIELD_CHARA::ACTIVE;
    ENCOUNT_MONSTER_LIST list;
    EXPECT_FALSE(place_mons::CheckPlaceMonsterBattle(field.scene, list));

    ENCOUNT_MONSTER_LIST booked;
    booked.groupCount = 1;
    // Books a group so that EndPlaceMonsterBattle has something to clear: the encounter list is
    // expected to be empty afterwards.
    kx_battle::SetOrderEncount(-1, &booked);
    slot.status = FIELD_CHARA::ACTIVE;
    slot.m_Cchara->SetPosition(0, 0, 10);
    ASSERT_TRUE(place_mons::CheckPlaceMonsterBattle(field.scene, list));
    EXPECT_EQ(place_mons::EndPlaceMonsterBattle(field.scene, 1), 0) << "lost";
    EXPECT_FALSE(slot.p_src_place) << "the monster leaves the field whatever the result";
    EXPECT_EQ(kx_battle::get_encount_list().groupCount, 0);
    EXPECT_EQ(place_mons::EndPlaceMonsterBattle(field.scene, 2), 0) << "no contact to end";
}

TEST(FieldMonsters, AMonsterFadesOutWhenItsHourEndsOrThePartyGoesFarFromItsPlace) {
    test::MapScene field;
    Build(PlaceFile({{{0, 0, 0}, "field"}}, {{.mons_id = 1, .time_band = 2, .move_type = 1, .enemies = {500}}}));
    CFieldCharaManager& manager = place_mons::Manager();
    FIELD_CHARA& slot = manager.field_chara_table[0];
    // Puts the monster into its slot as if it had been loaded and shown, without reading a model.
    // It is called again after each fade, because FADE_OUT would otherwise carry over into the
    // next case.
    auto show = [&] {
        slot.p_src_place = place_mons_data::GetFieldPlaceChrArrayData(0);
        slot.p_placed_mons = &manager.place_monsdata[0];
        slot.m_Cchara = MakeRef<CCharacter2>();
        slot.status = FIELD_CHARA::ACTIVE;
        slot.def_set = true;
        slot.fld_action_id = 1;
        slot.fld_action_prog = 0;
    };
    show();
    field.scene.SetTime(6.5f);
    place_mons::StepPlaceMonster(field.scene);
    EXPECT_EQ(slot.status, FIELD_CHARA::ACTIVE) << "a night monster before 7:00";
    // The night's end is exclusive: at 7:00 sharp the monster already goes.
    field.scene.SetTime(7.0f);
    place_mons::StepPlaceMonster(field.scene);
    EXPECT_EQ(slot.status, FIELD_CHARA::FADE_OUT);

    show();
    field.scene.SetTime(22.0f);
    // With the height of 900 the straight distance is about 2,285, and the monster still stays. It
    // goes at 2,300 on the level.
    field.player->SetPosition(2100, 900, 0);
    place_mons::StepPlaceMonster(field.scene);
    EXPECT_EQ(slot.status, FIELD_CHARA::ACTIVE) << "2,100 away across";
    field.player->SetPosition(2300, 0, 0);
    place_mons::StepPlaceMonster(field.scene);
    EXPECT_EQ(slot.status, FIELD_CHARA::FADE_OUT);
    // Noon and the distance of 2,300 would each send this night monster away, so its staying
    // ACTIVE shows that the order holds the step back.
    place_mons::SeqPlaceMonsterOrder(0);
    show();
    field.scene.SetTime(12.0f);
    place_mons::StepPlaceMonster(field.scene);
    EXPECT_EQ(slot.status, FIELD_CHARA::ACTIVE) << "paused";
}

TEST(FieldMonsters, AChosenPlacementsModelIsReadAndBuiltIntoItsSlot) {
    test::MapScene field;
    // A model list with one record: the count is at 32 and the record starts at 64. Within the
    // record the file name is at 32, the width at 96 and the unit at 104.
    ByteArray models(64);
    const int32_t count = 1;
    std::memcpy(&models[32], &count, 4);
    ByteArray record(128);
    std::memcpy(&record[32], "mon101.chr", 10);
    const int32_t width = 14;
    std::memcpy(&record[96], &width, 4);
    const int16_t unit = 510;  // field monster 11
    std::memcpy(&record[104], &unit, 2);
    models.insert(models.end(), record.begin(), record.end());
    kx_battle_data::btlMonsterID().BuildModels(BytePtr(ByteArray(models)), static_cast<int>(models.size()), "id.bin");

    mgCStack base, build;
    base.SetBuffer(place_mons::PLACE_MONS_MEM_BASE);
    build.SetBuffer(place_mons::PLACE_MONS_MEM_CHARA * 4);
    // The last argument is the scene slot of the first field monster: its character is looked up
    // at 40 below.
    place_mons::LoadPlaceMonsterInfo(base, build, 172, 40);
    EXPECT_EQ(place_mons_data::GetFieldPlacedMonsterNum(), 0) << "the sample has no placements";
    const ByteArray file = PlaceFile({{{0, 0, 50}, "field"}}, {{.mons_id = 11, .pos_id = 0, .enemies = {510}}});
    // Comes after LoadPlaceMonsterInfo, which has just left the data with no placements.
    // MakePlaceData then takes up the new one.
    place_mons_data::BuildFieldPlaceData(BytePtr(ByteArray(file)), static_cast<int>(file.size()), "p.bin");
    place_mons::Manager().MakePlaceData();

    place_mons::LoadingPlaceMonster(field.scene, 27);
    EXPECT_TRUE(place_mons::IsLoadPlaceMonster());
    // Reading goes on across frames, so the game is stepped between the calls. The limit of 60
    // turns a load that never ends into a failed check instead of a hang.
    for (int frame = 0; frame < 60 && place_mons::IsLoadPlaceMonster(); ++frame) {
        field.game.Step(1);
        place_mons::LoadingPlaceMonster(field.scene, 27);
    }
    EXPECT_FALSE(place_mons::IsLoadPlaceMonster());
    const FIELD_CHARA& slot = place_mons::Manager().field_chara_table[0];
    ASSERT_TRUE(slot.IsLoaded());
    EXPECT_EQ(field.scene.GetCharacter(40), slot.m_Cchara);
    EXPECT_EQ(place_mons::GetPlaceMonsterChara(510), slot.m_Cchara);
    EXPECT_EQ(place_mons::GetPlaceMonsterChara(511), nullptr);

    // Clearing takes the character out of the scene and also frees the manager's slot.
    place_mons::ClearPlaceBuildMonster();
    EXPECT_FALSE(field.scene.GetCharacter(40));
    EXPECT_FALSE(slot.p_src_place);
}

TEST(FieldMonsters, APlacementMovesOnToAnotherOfItsPositions) {
    Build(PlaceFile({{{0, 0, 0}, "field"}, {{1, 0, 0}, "field"}, {{2, 0, 0}, "field"}},
                    {{.mons_id = 1, .pos_id = 0, .pos_num = 2}, {.mons_id = 2, .pos_id = 0, .pos_num = 3}}));
    // A reference to the manager's own list, so the values read after each change are the new
    // ones.
    auto& data = place_mons::Manager().place_monsdata;
    for (int round = 0; round < 20; ++round) {
        const int two = data[0].place_id, three = data[1].place_id;
        place_mons::ChangeFieldMonsterPlace();
        // With two positions the only other one is 1 - two, so the placement swaps between 0 and 1
        // each round. With three, either of the others will do, and the rounds are repeated to
        // catch one that stays put or runs past the last.
        EXPECT_EQ(data[0].place_id, 1 - two);
        EXPECT_NE(data[1].place_id, three);
        EXPECT_LT(data[1].place_id, 3);
    }
}

}  // namespace
}  // namespace kx
