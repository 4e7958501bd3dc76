/*
 * Follows monsters from the model table to finished characters: a background read brings in a
 * model file, Build makes an origin from it and copies of that origin, and GetChara hands the
 * copies out. The fixture supplies a character stage, a scene and the stacks, Models writes a
 * table in memory and Read drives a background read to its end. A table has to be in place before
 * a unit is read, and a read has to be over before its first build. The last test steps the
 * builder's own state machine instead of calling these parts by hand.
 */
#include <gmock/gmock.h>

#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_motion_info.hpp"
#include "battle/present/build_monster.hpp"
#include "port/file_request.hpp"
#include "support/character_stage.hpp"

namespace kx {
namespace {

// Monster records of the model table: unit, model file.
void Models(std::initializer_list<std::pair<int, std::string_view>> units) {
    // Builds a table with a 64-byte header, the record count at byte 32, followed by records of
    // 128 bytes, so two units make 64 + 2 * 128 = 320 bytes. In a record the file name starts at
    // byte 32, the width at 96 and the unit at 104; a name must stay shorter than 64 bytes or it
    // runs into the width.
    ByteArray file(64);
    const int32_t count = static_cast<int32_t>(units.size());
    std::memcpy(&file[32], &count, 4);
    for (const auto& [unit, name] : units) {
        ByteArray record(128);
        std::memcpy(&record[32], name.data(), name.size());
        const int32_t width = 10;
        std::memcpy(&record[96], &width, 4);
        const int16_t id = static_cast<int16_t>(unit);
        std::memcpy(&record[104], &id, 2);
        file.insert(file.end(), record.begin(), record.end());
    }
    kx_battle_data::btlMonsterID().BuildModels(BytePtr(ByteArray(file)), static_cast<int>(file.size()), "id.bin");
}

class BuildMonsterTest : public testing::Test {
protected:
    void Read(CBuildMonster& builder, int unit) {
        builder.LoadBG(unit, read_stack);
        // LoadBG only starts the read; the frames let it go on. The bound of 100 frames keeps a
        // read that never finishes from hanging the test.
        for (int frame = 0; frame < 100 && file::ReadBGSync(); ++frame) stage.Frames();
    }

    test::CharacterStage stage{"chara"};
    kxCScene scene;
    mgCStack read_stack;
    mgCStack monsters;
    CBuildMonster builder;

    void SetUp() override {
        read_stack.SetBuffer(65'536);
        monsters.SetBuffer(CBuildMonster::kStackUnits + 64);
        builder.Init();
    }
    // Runs before the fixture's members are destroyed, so the origins go while the stage and the
    // scene still exist.
    void TearDown() override { builder.DeleteOriginAll(); }
};

TEST_F(BuildMonsterTest, MonstersOfOneFileShareOneReadAndOneOriginAndEachGetsItsOwnCopy) {
    Models({{150, "doll.chr"}, {151, "doll.chr"}});
    CBattleMotionInfoManager& motions = btl_motinfo::btlMotInfoMan();
    motions.Init();
    BTL_MOTION_INFO instructions;
    instructions.id = 150;
    instructions.command.emplace_back().id = 80;
    // The count is kept apart from the list and has to match the one command added above.
    instructions.com_num = 1;
    motions.Set(instructions);
    Read(builder, 150);
    const int used = read_stack.GetUsed();
    EXPECT_GT(used, 0);
    EXPECT_EQ(builder.Build(scene, 151, read_stack, false, true), 0) << "no origin yet, and only a copy was asked";
    EXPECT_EQ(builder.cpy_num, 0);

    EXPECT_EQ(builder.Build(scene, 150, read_stack, false, false), 1);
    EXPECT_EQ(builder.origin_num, 1);
    EXPECT_EQ(builder.cpy_num, 1) << "the first build makes the origin and its first copy";
    // These two bring unit 150 to three copies; the build of 151 further down adds the fourth from
    // the same origin.
    builder.Build(scene, 150, read_stack, false, false);
    builder.Build(scene, 150, read_stack, false, false);
    Read(builder, 151);
    EXPECT_EQ(read_stack.GetUsed(), used) << "unit 151's file already has its origin: nothing more is read";
    builder.Build(scene, 151, read_stack, false, true);
    EXPECT_EQ(builder.origin_num, 1);
    EXPECT_EQ(builder.cpy_num, 4);
    const BTL_MOTION_INFO* copied = motions.Search(151, false);
    ASSERT_NE(copied, nullptr) << "unit 151 has no instructions of its own: it takes those of its model's unit";
    EXPECT_NE(copied, motions.Search(150, false));
    ASSERT_NE(copied->Search(80), nullptr);

    std::vector<CCharacter2*> handed;
    for (const int unit : {150, 150, 150, 151}) {
        Ref<CCharacter2> chr, blur;
        ASSERT_EQ(builder.GetChara(unit, chr, blur), 1) << unit;
        EXPECT_NE(chr, builder.origin_chr[0]);
        EXPECT_FALSE(blur);
        handed.push_back(chr.get());
    }
    // adjacent_find compares neighbours only, so the pointers are sorted to bring equal ones
    // together.
    std::ranges::sort(handed);
    EXPECT_EQ(std::ranges::adjacent_find(handed), handed.end()) << "every monster has a copy of its own";
    Ref<CCharacter2> chr, blur;
    // The three copies of unit 150 are handed out by now, so a fourth request gets 0 and no
    // character.
    EXPECT_EQ(builder.GetChara(150, chr, blur), 0);
    EXPECT_FALSE(chr);

    // A copy goes with its slot; the origin only stops being in use.
    const Ref<CCharacter2> first = builder.cpy_chr[0];
    builder.Delete(first);
    EXPECT_EQ(builder.cpy_unit_id[0], -1);
    builder.Delete(builder.origin_chr[0]);
    EXPECT_TRUE(builder.origin_chr[0]);
}

TEST_F(BuildMonsterTest, WithEveryOriginSlotTakenANewFileBuildsNothingAndDoesNotLoopForEver) {
    Models({{150, "doll.chr"}, {160, "other.chr"}});
    // Six origin models of another file fill the table.
    const Ref<CCharacter2> other = MakeRef<CCharacter2>();
    for (int i = 0; i < CBuildMonster::kOriginMax; ++i) {
        builder.origin_unit_id[static_cast<size_t>(i)] = 160;
        builder.origin_chr[static_cast<size_t>(i)] = other;
    }
    // The slots are filled by hand, so the count has to be set to agree with them.
    builder.origin_num = CBuildMonster::kOriginMax;
    Read(builder, 150);
    // The result is 1 although nothing was built, so the number of copies has to be looked at as
    // well.
    EXPECT_EQ(builder.Build(scene, 150, read_stack, false, false), 1);
    EXPECT_EQ(builder.cpy_num, 0);
    EXPECT_FALSE(builder.GetOriginChara(150));
    Ref<CCharacter2> chr, blur;
    EXPECT_EQ(builder.GetChara(150, chr, blur), 0);
    // The six slots share one character, so they are emptied here before TearDown calls
    // DeleteOriginAll.
    for (Ref<CCharacter2>& slot : builder.origin_chr) slot = nullptr;
}

TEST_F(BuildMonsterTest, AUnitOutsideTheMonsterRangeOrWithoutARecordReadsNothing) {
    Models({{150, "doll.chr"}});
    // 99 and 1000 lie outside the monster range; 151 is inside it but has no record in the table.
    for (const int unit : {99, 1000, 151}) {
        builder.LoadBG(unit, read_stack);
        EXPECT_EQ(read_stack.GetUsed(), 0) << unit;
    }
    EXPECT_EQ(builder.MemoryCheck2(std::vector<int>{150, 150, 150}, 3), 3);
}

TEST_F(BuildMonsterTest, TheStateMachineListsTheMonstersAndWaitsForTheGuestFirst) {
    EXPECT_FALSE(builder.IsLoad()) << "INIT";
    kx_battle::btlMainInfo().wendrel_scene_id = 3;
    builder.Step(scene, read_stack);
    EXPECT_EQ(builder.stat, CBuildMonster::BUILD_STAT::LOAD_WENDREL);
    EXPECT_FALSE(builder.IsLoad());
    kx_battle::btlMainInfo().wendrel_scene_id = -1;
    // Set by hand to go past the wait for the guest. With an empty monster list a single step is
    // then enough to finish.
    builder.stat = CBuildMonster::BUILD_STAT::LOAD;
    builder.Step(scene, read_stack);
    EXPECT_TRUE(builder.IsDone()) << "no monsters listed";
}

}  // namespace
}  // namespace kx
