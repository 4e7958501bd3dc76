/*
 * Checks three separate parts of the field command menu: choosing a recall destination, the cursor
 * limits of the equipment board, and the records made from a list of learned skills. The tests
 * call the functions directly and read back the state or records that these fill.
 */
#include <gtest/gtest.h>

#include "app/field/kx_main_save.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "port/mg_memory.hpp"
#include "save/growth_tables.hpp"
#include "save/kx_save_data.hpp"
#include "support/test_engine.hpp"
#include "text/lang/action_name.hpp"
#include "text/message_resources.hpp"

namespace kx {
namespace {

TEST(FieldCmdRecall, TheDestinationsAreTheOpenWarpMapsAndOnlyAFilledIndexChoosesOne) {
    test::TestEngine game;
    kx_mapinfo::kxLoadMapName();
    kx_mapinfo::kxLoadMapInfo();
    normal_cmd::recall_map_no().assign(512, 0);
    const int town = kx_mapinfo::SearchMapNo("m01");
    ASSERT_GE(town, 0);
    const int flag = kx_mapinfo::GetMapNameInfo(town)->recall_flag_no;
    // Closing the town first gives a count of 0, so the 1 after opening it is the town itself, at
    // index 0.
    kx_main::SaveData().SetRecallFlag(flag, false);
    EXPECT_EQ(fldcmd_tactics::check_recall_ability(fldcmd_tactics::kRecallAbility, 0), 0) << "nothing opened yet";
    kx_main::SaveData().SetRecallFlag(flag, true);
    EXPECT_EQ(fldcmd_tactics::check_recall_ability(0, 203), 1);
    // The check also remembers what the jump is made with, here no ability but item 203, and
    // leaves the destination at -1 until one is selected.
    EXPECT_EQ(fldcmd_tactics::JumptoAbility(), 0);
    EXPECT_EQ(fldcmd_tactics::JumptoItemNo(), 203);
    EXPECT_EQ(fldcmd_tactics::RecallJumpNo(), -1);

    // With one destination filled, 1 is the first index past it and -1 the first below; both are
    // refused and the destination stays unset.
    for (const int index : {1, -1}) {
        EXPECT_FALSE(fldcmd_tactics::SelectRecallDestination(index)) << index;
        EXPECT_EQ(fldcmd_tactics::RecallJumpNo(), -1) << index;
    }
    EXPECT_TRUE(fldcmd_tactics::SelectRecallDestination(0));
    EXPECT_EQ(fldcmd_tactics::RecallJumpNo(), town);
    fldcmd_tactics::check_recall_ability(fldcmd_tactics::kRecallAbility, 0);
    EXPECT_EQ(fldcmd_tactics::RecallJumpNo(), -1) << "a new choice forgets the old destination";
}

TEST(FieldCmdTacticsEquip, TheCursorLimitsFollowTheBoardOfFourColumnsByThreeRows) {
    struct Case {
        int count, x, y, s0, s1;
    };
    // s0 is the last column of the cursor's row, s1 the last row of its column.
    constexpr Case cases[] = {
        {7, 0, 0, 2, 2}, {7, 2, 0, 2, 0}, {7, 0, 1, 1, 2},  {7, 1, 2, 1, 2},
        {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {12, 3, 2, 3, 2}, {12, 9, 9, 3, 2},
    };
    for (const Case& c : cases) {
        MKEY_CTRL_ENV env;
        env.pos.x = static_cast<int16_t>(c.x);
        env.pos.y = static_cast<int16_t>(c.y);
        // Items fill the board column by column. Seven give columns of 3, 3 and 1, so row 0 ends
        // at column 2, row 1 at column 1, and column 2 at row 0. A cursor off the board, such as
        // 9,9, still gets the limits 3 and 2.
        fldcmd_tactics::tac_equip_limmit_check(env, c.count);
        EXPECT_EQ(env.grid_wh.s0, c.s0) << c.count << " at " << c.x << "," << c.y;
        EXPECT_EQ(env.grid_wh.s1, c.s1) << c.count << " at " << c.x << "," << c.y;
    }
    int x = 0, y = 0;
    // The list runs down columns of three, so item 7 stands at x = 7 / 3 = 2 and y = 7 % 3 = 1.
    // The board index counts along rows of four, which makes it 6.
    EXPECT_EQ(fldcmd_tactics::convert_to_equipboard(7, x, y), 2 + 4 * 1);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
    for (int n = 0; n < 12; ++n) {
        fldcmd_tactics::convert_to_equipboard(n, x, y);
        // The two conversions must undo each other for all twelve cells, for example 7 to 6 and
        // back to 7.
        EXPECT_EQ(fldcmd_tactics::convert_to_equiplist(x + 4 * y), n);
    }
}

TEST(FieldCmdStatus, SkillNamesSkipTheNamelessListRecoveryUnderOneNameAndStopAtTheRecords) {
    test::TestEngine test{"text"};
    const FileBytePtr buffer = BytePtr::New(1 << 16);
    mgCMemory stack;
    stack.stSetBuffer(64);
    mloop::LoadWordArticlePack(nullptr, buffer);
    mloop::LoadFontTexture(&stack, buffer, 9);
    // Checked first and with a stop, since the names expected below all rest on this text being
    // loaded.
    ASSERT_EQ(action_name::GetActionNameEx(2087), u"Somersault");
    const LEARN_SKILL_INFO kindle{.type = 2, .action_id = 2087};
    const LEARN_SKILL_INFO nameless{.type = 1, .action_id = 2086};
    const LEARN_SKILL_INFO recovery{.type = 4, .action_id = 3, .para_type = 8};  // 3 has no name here
    const std::vector<const LEARN_SKILL_INFO*> list{&nameless, &kindle, nullptr, &recovery, &kindle};

    std::array<fldcmd_tactics::SKILL_MESINFO, 4> records;
    records[0].chara_id = 2;
    // Four entries are looked at: the nameless one and the null are skipped, the other two make
    // records, and the fifth entry lies beyond the count.
    EXPECT_EQ(fldcmd_tactics::_tmp_skill_mesinfo_make(records, list, 4, nullptr), 2);
    EXPECT_EQ(records[0].m_str, u"Somersault");
    EXPECT_EQ(records[0].m_action_id, 2087);
    EXPECT_EQ(records[0].sk_type, 2);
    EXPECT_EQ(records[0].chara_id, 2) << "the caller's";
    EXPECT_EQ(records[1].m_str, u"Somersault");
    EXPECT_EQ(records[1].m_action_id, 3) << "its own action";
    EXPECT_EQ(records[1].sk_type, 4);
    EXPECT_EQ(records[1].m_gyou, 0);
    EXPECT_EQ(fldcmd_tactics::_tmp_skill_mesinfo_make(records, list, 0, nullptr), 0);

    std::vector<const LEARN_SKILL_INFO*> many(100, &kindle);
    EXPECT_EQ(fldcmd_tactics::_tmp_skill_mesinfo_make(fldcmd_tactics::_tmp_skill_mesinfo(), many, 100, nullptr),
              fldcmd_tactics::FLD_SKILLINFO_MAX);
    // The count returned stops at the size of the records handed in, 4 here, although a hundred
    // usable skills are offered.
    EXPECT_EQ(fldcmd_tactics::_tmp_skill_mesinfo_make(records, many, 100, nullptr), 4) << "never past the records";
}

}  // namespace
}  // namespace kx
