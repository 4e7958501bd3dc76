/*
 * Tests the overrides that debugging can force on a battle, and the text helpers beside them. The
 * settings are one shared object that outlives each test, and the tests write to it without
 * restoring it. The test of the defaults therefore has to run before the others in the same
 * process. Clearing resets what describes the ordered battle and leaves switches and requests
 * alone, while SettingBattleMonster copies the order into an encounter's list.
 */
#include "debug/battle_debug.hpp"

#include "battle/core/data/btl_result_list.hpp"

namespace kx {
namespace {

using BattleDebug::settings;

// Uses expectations and not assertions, so one run reports all the fields that differ. A new
// setting should get its default listed here.
void ExpectDefaults(const BattleDebug::Settings& s) {
    EXPECT_FALSE(s.EasyEncount || s.OrderEncount || s.StartBattle || s.SHT_100P_FLAG || s.OrderBattleSelFlag ||
                 s.AutoBattleCmdTypeSetFlag);
    EXPECT_EQ(s.EncountTileNo, 0);
    EXPECT_THAT(s.MonsterNo, testing::Each(99));
    EXPECT_THAT(s.MonsterNum, testing::ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(s.MonsterActIdx, testing::Each(-1));
    EXPECT_THAT(s.TeamMonsterActIdx, testing::Each(-1));
    EXPECT_EQ(s.FirstAttack, 0);
    EXPECT_EQ(s.PlayerLevel, 0);
    EXPECT_EQ(s.PlayerNum, 0);
    EXPECT_EQ(s.Time, 0.0f);
    EXPECT_FALSE(s.MapName);
    EXPECT_EQ(s.MonsterDefaultSTEFF, 0);
    EXPECT_EQ(s.BattleDebugResult, BTL_ROUND_RESULT::NONE);
    EXPECT_EQ(s.FirstAttackNormal, FIRST_ATTACK::NONE);
    EXPECT_EQ(s.DropItemConfig, 0);
    EXPECT_EQ(s.AutoBattleCmd, btl_cmn::AUTO_CMD::NONE);
    EXPECT_EQ(s.AutoBattleCmdType, btl_cmn::AUTO_CMD_TYPE::NONE);
    EXPECT_EQ(s.AutoBattleTile, btl_cmn::AUTO_TILE::RANDOM);
    EXPECT_EQ(s.FieldAngle, 0);
    EXPECT_EQ(s.FieldAngleF, -1.0f);
}

TEST(BattleDebug, ForcesNothingByDefaultNorAfterClearingTheOrder) {
    ExpectDefaults(settings());
    // Clearing settings that are already at their defaults must change nothing.
    BattleDebug::ClearOrderParameter();
    ExpectDefaults(settings());
}

TEST(BattleDebug, ClearingTheOrderKeepsTheSwitchesAndRequests) {
    BattleDebug::Settings& s = settings();
    // The values set here differ from the defaults, so a field that clearing forgets or wrongly
    // touches shows up below.
    s.MonsterNo = {100, 101, 102, 103};
    s.MonsterNum = {2, 3, 4, 5};
    s.MonsterActIdx = {1, 2, 3, 4};
    s.TeamMonsterActIdx = {0, 1, 2};
    s.PlayerLevel = 20;
    s.PlayerNum = 3;
    s.Time = 18.0f;
    s.MapName = "b02";
    s.MonsterDefaultSTEFF = 2;
    s.FieldAngleF = 1.5f;
    s.FirstAttack = 2;
    s.StartBattle = s.OrderBattleSelFlag = true;
    s.DropItemConfig = 3;
    s.FieldAngle = 90;
    BattleDebug::ClearOrderParameter();
    EXPECT_THAT(s.MonsterNo, testing::Each(99));
    EXPECT_THAT(s.MonsterNum, testing::ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(s.MonsterActIdx, testing::Each(-1));
    EXPECT_THAT(s.TeamMonsterActIdx, testing::Each(-1));
    // Before the clearing this sum is 20 + 3 + 2 + 2 = 27.
    EXPECT_EQ(s.PlayerLevel + s.PlayerNum + s.FirstAttack + s.MonsterDefaultSTEFF, 0);
    EXPECT_EQ(s.Time, 0.0f);
    EXPECT_FALSE(s.MapName);
    EXPECT_EQ(s.FieldAngleF, -1.0f);
    // From here on the fields must have survived: they are not part of the order.
    EXPECT_TRUE(s.StartBattle && s.OrderBattleSelFlag);
    EXPECT_EQ(s.DropItemConfig, 3);
    EXPECT_EQ(s.FieldAngle, 90);
}

TEST(BattleDebug, AppliesTheOrderedMonstersFromTheFirstEntries) {
    struct Case {
        std::array<int, 4> num;
        int firstAttack;
        // The expected results. The groups are the number of counts above 0, and the rate is 100
        // when a first attack is ordered and 0 when it is not.
        int groups, rate;
    };
    const Case cases[] = {
        {{2, 0, 3, 0}, 0, 2, 0},  // two counts above 0 copy the first two entries, the empty one among them
        {{1, 0, 0, 0}, 2, 1, 100},
        {{0, 0, 0, 0}, 1, 0, 100},
        {{1, 1, 1, 1}, 0, 4, 0},
    };
    for (const Case& c : cases) {
        settings().MonsterNo = {100, 101, 102, 103};
        settings().MonsterNum = c.num;
        settings().FirstAttack = c.firstAttack;
        ENCOUNT_MONSTER_LIST list;
        // A mark in the last entry shows whether the call wrote there. Only the case with four
        // groups may overwrite it.
        list.info[3] = {7, 7};
        BattleDebug::SettingBattleMonster(list);
        EXPECT_EQ(list.groupCount, c.groups);
        EXPECT_EQ(static_cast<int>(list.first_atk), c.firstAttack);
        EXPECT_EQ(list.first_atk_rate, c.rate);
        for (int g = 0; g < c.groups; ++g) {
            EXPECT_EQ(list.info[static_cast<size_t>(g)].monsterID, 100 + g);
            // In the first case entry 1 is copied with a count of 0, while the 3 monsters of entry
            // 2 are left out because two groups are already filled.
            EXPECT_EQ(list.info[static_cast<size_t>(g)].monsterCount, c.num[static_cast<size_t>(g)]);
        }
        if (c.groups < 4) EXPECT_EQ(list.info[3].monsterID, 7) << "a group beyond the count is left alone";
    }
}

TEST(BattleDebug, FormatsVectorsAndMatricesWithThreeWholeDigits) {
    // The sign comes in addition to the three digits, so -12.25 gives -012.2500 and is one
    // character wider than 001.5000.
    EXPECT_EQ(BattleDebug::VectorText("pos ", {1.5f, -12.25f, 0.0f}), "pos 001.5000, -012.2500, 000.0000\n");
    engine::Mat4 m(1.0f);
    m[3][0] = 100.0f;  // the translation's x: row 0, column 3
    // The matrix is indexed by column first but printed by rows, so m[3][0] must appear at the end
    // of the first line.
    EXPECT_EQ(BattleDebug::MatrixText("m\n", m),
              "m\n"
              "              001.0000, 000.0000, 000.0000, 100.0000\n"
              "              000.0000, 001.0000, 000.0000, 000.0000\n"
              "              000.0000, 000.0000, 001.0000, 000.0000\n"
              "              000.0000, 000.0000, 000.0000, 001.0000\n");
}

TEST(BattleDebugString, GathersLinesUntilCleared) {
    BattleDebugString text;
    text.Add("a");
    text.Add("b");
    // Nothing is put between the pieces; a caller who wants separate lines adds the line breaks.
    EXPECT_EQ(text.Text(), "ab");
    text.Print();
    text.Clear();
    EXPECT_EQ(text.Text(), "");
}

}  // namespace
}  // namespace kx
