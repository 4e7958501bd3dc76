/*
 * Checks how monsters are lined up in battle: their spacing, the places of dead and fled ones, and
 * the trial calculation that tells whether newcomers would fit. A row is filled through AddInfo,
 * Insert or Put and takes widths from a model table that each test loads first, when it needs
 * sizes. Positions exist only after PutMonsters or when a test writes them itself.
 */
#include <gmock/gmock.h>

#include "app/scene/kx_scene.hpp"
#include "battle/core/btl_putmons.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

/// Monster units 120 to 125 with their table widths and heights (a battle character is twice as big).
void LoadModels(std::initializer_list<std::array<int, 3>> units) {
    // The same bytes the game reads: a header of 64 with the count at 32, then records of 128 with
    // width at 96, height at 100 and unit id at 104.
    ByteArray file(64, 0);
    const int32_t count = static_cast<int32_t>(units.size());
    std::memcpy(&file[32], &count, 4);
    for (const auto& [unit, width, height] : units) {
        ByteArray record(128, 0);
        const int32_t w = width, h = height;
        const int16_t id = static_cast<int16_t>(unit);
        std::memcpy(&record[96], &w, 4);
        std::memcpy(&record[100], &h, 4);
        std::memcpy(&record[104], &id, 2);
        file.insert(file.end(), record.begin(), record.end());
    }
    kx_battle_data::btlMonsterID().BuildModels(BytePtr(ByteArray(file)), engine::Count(file), "models.bin");
}

// Holds an empty row without a centre unit, over shared battle slots that are cleared for each
// test.
class LineUp : public testing::Test {
protected:
    LineUp() {
        slots.Initialize();
        row.Init();
        // Must follow Init, which sets a centre unit of its own.
        row.SetCtrUnitID(-1);
        // Identity transforms keep the field and the world from moving or turning the row, so the
        // expected numbers are plain distances.
        kx_battle::btlMainInfo().field_trans = Mat4{1.0f};
        kx_battle::btlMainInfo().world_trans = Mat4{1.0f};
    }

    /// A monster combatant of that unit and group at scene slot 128 + n.
    BTL_CHARA_INFO& Monster(int n, int unit, int group = 2) {
        BTL_CHARA_INFO& chara = slots.battle_chara[static_cast<size_t>(4 + n)];
        chara.Initialize();
        chara.unit_id = unit;
        chara.scene_id = static_cast<int16_t>(128 + n);
        chara.group_id = static_cast<GROUP_ID>(group);
        return chara;
    }

    std::vector<float> LocalX() {
        std::vector<float> x;
        for (int i = 0; i < row.GetNum(); ++i) x.push_back(row.LocalPositions()[static_cast<size_t>(i)].x);
        return x;
    }

    std::vector<BTL_PUT_STAT> States() const {
        std::vector<BTL_PUT_STAT> states;
        for (int i = 0; i < row.GetNum(); ++i) states.push_back(row.m_pos_info[static_cast<size_t>(i)].stat);
        return states;
    }

    kxCScene scene;
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    CPutMonster row;
};

TEST_F(LineUp, NarrowMonstersShareTheLineWithEqualGapsAndStandAHundredAhead) {
    LoadModels({{120, 10, 10}, {121, 15, 10}});
    row.AddInfo(Monster(0, 120), true);
    row.AddInfo(Monster(1, 121, 3), true);
    row.AddInfo(Monster(2, 120, 4), true);
    // The widths add up to 70, and the remaining 50 is split into four gaps, two of them at the
    // ends. From the edge at 60 the first centre is 60 - 12.5 - 10 = 37.5, the next 37.5 - 10 -
    // 12.5 - 15 = 0.
    row.PutMonsters(scene);
    // Widths 20, 30 and 20 on a line of 120: gaps of 12.5.
    EXPECT_THAT(LocalX(), Pointwise(FloatEq(), {37.5f, 0.0f, -37.5f}));
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(row.LocalPositions()[static_cast<size_t>(i)].z, 100.0f);
}

TEST_F(LineUp, WideMonstersTouchAndTheCentreMonsterStandsAtTheMiddle) {
    LoadModels({{120, 40, 10}, {121, 30, 10}});
    for (int n = 0; n < 3; ++n) row.AddInfo(Monster(n, 120, 2 + n), true);
    row.PutMonsters(scene);
    // 80 wide each: no gaps, the row exactly 240 long.
    EXPECT_THAT(LocalX(), Pointwise(FloatEq(), {80.0f, 0.0f, -80.0f}));

    row.Init();
    // Unit 121 is 60 wide among three of 80, a row of 300. Centred as a whole, the places would be
    // 110, 30, -40 and -110; moving all by 40 brings unit 121 to 0.
    row.SetCtrUnitID(121);
    row.AddInfo(Monster(0, 120), true);
    row.AddInfo(Monster(1, 120, 3), true);
    row.AddInfo(Monster(2, 121, 4), true);
    row.AddInfo(Monster(3, 120, 5), true);
    row.PutMonsters(scene);
    EXPECT_THAT(LocalX(), Pointwise(FloatEq(), {150.0f, 70.0f, 0.0f, -70.0f})) << "spacing kept, centre at 0";
}

TEST_F(LineUp, ADeadPlaceGivesItsRoomToANewcomerOfItsGroupAndAFledPlaceKeepsEightUnits) {
    LoadModels({{120, 10, 10}});
    row.AddInfo(Monster(0, 120), true);
    row.AddInfo(Monster(1, 120), true);
    row.Dead(128);
    // The newcomer goes in directly behind the dead monster, which moves 129 on to index 2. The
    // dead place turns to DEAD2, so its room is not given away twice.
    row.AddInfo(Monster(2, 120), true);
    EXPECT_THAT(States(), ElementsAre(BTL_PUT_STAT::DEAD2, BTL_PUT_STAT::USED, BTL_PUT_STAT::USED));
    EXPECT_EQ(row.m_pos_info[1].scene_id, 130) << "right after the dead one";

    row.Escape(129);
    EXPECT_EQ(row.m_pos_info[2].scene_id, -1);
    EXPECT_EQ(row.SearchSceneID(129), -1) << "a fled place cannot be found by its scene id";
    // The living monster counts 20, the fled place 8 and the DEAD2 place nothing.
    EXPECT_FLOAT_EQ(row.GetWidthAll(scene), 20.0f + 8.0f);
    row.AddInfo(Monster(3, 120), true);
    EXPECT_EQ(row.m_pos_info[2].scene_id, 131) << "the newcomer takes the fled place";
}

TEST_F(LineUp, InsertAndDeleteKeepTheRowPackedAndRefuseWhatDoesNotFit) {
    LoadModels({{120, 10, 10}});
    row.Insert(Monster(0, 120), 0);
    // Inserting at 0 again pushes the first monster to index 1. The next call names index 32,
    // which is refused and leaves the row as it was.
    row.Insert(Monster(1, 120), 0);
    row.Insert(Monster(2, 120), 32);
    EXPECT_EQ(row.GetNum(), 2);
    EXPECT_EQ(row.m_pos_info[0].scene_id, 129);
    // Returns 1 for a removed monster and 0 when the scene id is not in the row. The monsters
    // behind it move up.
    EXPECT_EQ(row.Delete(129), 1);
    EXPECT_EQ(row.Delete(129), 0);
    EXPECT_EQ(row.m_pos_info[0].scene_id, 128);
    EXPECT_EQ(row.LeftIndex(), 0);
}

TEST_F(LineUp, TheWidthCheckUsesADeadMonstersRoomFirstThenOpensANewGroup) {
    LoadModels({{120, 10, 10}});
    for (int n = 0; n < 8; ++n) row.AddInfo(Monster(n, 120), false);
    row.Dead(128);
    row.BeginCheckWidth();
    // CheckWidth changes this list: an entry that found the room of a dead monster is set to -1,
    // the others stay.
    std::array<int, 2> called{120, 120};
    // 7 living and a dead room, so 8 places of 20, then a new group of one.
    EXPECT_FLOAT_EQ(row.CheckWidth(120, 2, called, 2), 20.0f * 8 + 20.0f);
    EXPECT_THAT(called, ElementsAre(-1, 120)) << "the first took the dead monster's room";
    EXPECT_EQ(row.chk_unit[1], 120);

    // Push and Pop enclose a trial. The call between them counts two more monsters, and Pop takes
    // the count of the new group back to 1.
    row.PushCheckWidth();
    row.CheckWidth(120, 2, 120);
    row.PopCheckWidth();
    EXPECT_EQ(row.chk_num[1], 1);
    // 1000 is no sum of places, as even sixteen of them would only make 320. It stands for a
    // line-up that is turned down.
    EXPECT_FLOAT_EQ(row.CheckWidth(120, 7, called, 2), 1000.0f);
    row.EndCheckWidth();
    EXPECT_FLOAT_EQ(row.CheckNowWidth(), 0.0f);
}

TEST_F(LineUp, TheGroupBoxSpansTheFarthestMonsterAndIsEmptyForAnEmptyRow) {
    LoadModels({{120, 10, 10}});
    float w = -1.0f, h = -1.0f;
    Vec3 ctr{7.0f};
    // An empty row leaves the outputs untouched, which the -1 put in beforehand makes visible.
    row.GetWHC(scene, w, h, ctr);
    EXPECT_EQ(w, -1.0f);

    row.AddInfo(Monster(0, 120), true);
    row.AddInfo(Monster(1, 120), true);
    row.m_pos_info[0].pos = {50.0f, 0.0f, 100.0f};
    row.m_pos_info[1].pos = {-50.0f, 0.0f, 100.0f};
    row.GetWHC(scene, w, h, ctr);
    // The farthest centre is 50 out, plus half a width of 10, doubled to 120 for both sides, plus
    // a fixed 5.
    EXPECT_FLOAT_EQ(w, (50.0f + 10.0f) * 2.0f + 5.0f);
    EXPECT_FLOAT_EQ(h, 20.0f);
    EXPECT_FLOAT_EQ(ctr.z, 100.0f);
}

TEST_F(LineUp, AGivenLineUpTakesItsCountAtMostAndPassesOverEmptyEntries) {
    LoadModels({{120, 10, 10}});
    BTL_CHARA_INFO& first = Monster(0, 120);
    BTL_CHARA_INFO& third = Monster(2, 120, 3);
    const std::array<BTL_CHARA_INFO*, 3> given{&first, nullptr, &third};
    // The count of 99 exceeds the three entries and must not lead past their end. The null entry
    // leaves no gap, so the third monster gets index 1.
    row.Put(scene, given, 99);
    ASSERT_EQ(row.GetNum(), 2);
    EXPECT_EQ(row.m_pos_info[0].scene_id, 128);
    EXPECT_EQ(row.m_pos_info[1].scene_id, 130);

    row.Init();
    row.Put(scene, given, 1);
    EXPECT_EQ(row.GetNum(), 1);
}

TEST_F(LineUp, InitLeavesTheCentreUnitAt267) {
    // The fixture had set the centre unit to -1, so 267 can only come from this call.
    row.Init();
    EXPECT_EQ(row.GetCenterUnitID(), 267);
    EXPECT_EQ(row.m_tile_no, -1);
}

}  // namespace
}  // namespace kx
