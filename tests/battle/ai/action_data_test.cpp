/*
 * Checks how the battle AI's action tables are built from a binary file, using a sample on disk
 * and files assembled byte by byte. ActionFile keeps a growing byte vector whose header holds a
 * count and an offset for each table: Table appends records and fills in that entry, Put
 * overwrites single words to spoil it, and Bytes hands BuildTables a copy, shortened if asked. The
 * results are read back through the getters, which answer a bad action id with record 0 but give
 * null while nothing is loaded. Where a load has something to report, the test takes the error
 * text and looks for the file's name in it.
 */
#include "battle/ai/monster_ai.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "port/file.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

using testing::HasSubstr;

// An action data file written by hand: the header's directory, then the tables wherever a case puts them.
class ActionFile {
public:
    static constexpr int kHeader = ACTION_DATA_HEADER::kSize;

    // Parentheses make kHeader zero bytes, where braces would make a single byte of that value. A
    // table that a case never adds therefore keeps a count and an offset of 0.
    ActionFile() : m_bytes(kHeader) {}

    // Appends a table and points the directory entry `table` (0 actions ... 6 sub-statuses) at it.
    ActionFile& Table(int table, int count, std::vector<uint8_t> records) {
        // Directory entries are eight bytes each from byte 48 on, so table 2 has its count at 64
        // and its offset at 68. The offset must be taken before the records are appended, or it
        // would point at their end.
        Put(48 + 8 * table, count);
        Put(52 + 8 * table, static_cast<int32_t>(m_bytes.size()));
        m_bytes.insert(m_bytes.end(), records.begin(), records.end());
        return *this;
    }
    // Writes four bytes in the machine's order and never grows the file, so offset + 4 must not
    // exceed size().
    ActionFile& Put(int offset, int32_t value) {
        std::memcpy(m_bytes.data() + offset, &value, sizeof value);
        return *this;
    }

    // Every call copies, so one file can feed several builds and be altered between them. A
    // negative size means the whole file; any other must not exceed size().
    BytePtr Bytes(int size = -1) const {
        return BytePtr(ByteArray(m_bytes.begin(), size < 0 ? m_bytes.end() : m_bytes.begin() + size));
    }
    int size() const { return static_cast<int>(m_bytes.size()); }

private:
    std::vector<uint8_t> m_bytes;
};

// Each call of fill gets a span from its record's first byte to the end of the whole vector, so an
// index of ACTION_DATA::kSize or more would land in a later record. Bytes left alone stay 0.
std::vector<uint8_t> Actions(int count, auto fill) {
    std::vector<uint8_t> records(static_cast<size_t>(count) * ACTION_DATA::kSize);
    for (int id = 0; id < count; ++id) fill(std::span(records).subspan(static_cast<size_t>(id) * ACTION_DATA::kSize));
    return records;
}

TEST(ActionData, TheSampleHoldsEveryActionAndTheMenusCosts) {
    TestEngine test;
    file::ChangeDir("bin_ext/");
    CMonsterAI ai;
    ai.Load(FileBytePtr(), kx_battle_data::btlMonsterParam());
    file::ChangeDir();

    // The working directory is already reset here, before the first check that can leave the test
    // early.
    ASSERT_EQ(ai.getActionDataCount(), 701);
    const ACTION_DATA& mend = *ai.getActionDataPtr(ACTION_LIST_E::MEND);
    EXPECT_EQ(mend.usedMP, 2);
    EXPECT_EQ(mend.effectType, ACTION_EFFECT_E::KAIFUKU);
    EXPECT_EQ(mend.actionType, ACTION_TYPE::SPELL);
    EXPECT_EQ(mend.actionRadius, ACTION_RADIUS::ALL);
    EXPECT_EQ(mend.direction, TARGET_DIR::SIDE);
    EXPECT_EQ(ai.getDamageDataPtr(mend.damageType)->player_max, 40);
    // With 701 records the valid ids are 0 to 700. Ids on either side of that range share the
    // address of record 0, while 700 still has its own.
    for (const int id : {701, -1, 2001, 3053}) EXPECT_EQ(ai.getActionDataPtr(id), ai.getActionDataPtr(0)) << id;
    EXPECT_NE(ai.getActionDataPtr(700), ai.getActionDataPtr(0));

    // The marsh mint heals in the field and in battle, and is used up in both.
    const ACTION_DATA& herb = *ai.getActionDataPtr(ACTION_LIST_E::YAKUSOU);
    EXPECT_EQ(herb.actionType, ACTION_TYPE::ITEM);
    EXPECT_EQ(herb.effectType, ACTION_EFFECT_E::KAIFUKU);
    EXPECT_EQ(static_cast<int>(herb.actionRadius), 15);
    EXPECT_EQ(ai.getDamageDataPtr(herb.damageType)->player_min, 30);

    const ACTION_DATA& attack = *ai.getActionDataPtr(ACTION_LIST_E::ATTACK);
    EXPECT_EQ(attack.effect_flags, kx_action_data::EFFECT_ACTION_CRITICAL_HIT |
                                       kx_action_data::EFFECT_ACTION_MIKAWASHI | kx_action_data::EFFECT_ACTION_MIRAGE |
                                       kx_action_data::EFFECT_WEAPON_A | kx_action_data::EFFECT_WEAPON_C);
    EXPECT_EQ(ai.getActionEffectDataPtr(ACTION_EFFECT_E::NEMURI)->action_status_id, ACTION_STATUS_E::SLEEP);
    EXPECT_EQ(ai.getActionTablePtr(0)->aSpellEffective[MAGIC_TYPE::A_DIGITAL][1], 75);
    // Past its end this table gives null, with no fallback to entry 0 as there is for actions.
    EXPECT_EQ(ai.getActionTablePtr(1), nullptr);
}

TEST(ActionData, NothingIsReadBeforeTheFileLoads) {
    const CMonsterAI ai;
    // Even the fallback for bad ids needs a record 0, so before a load there is nothing to return
    // but null.
    EXPECT_EQ(ai.getActionDataPtr(0), nullptr);
    EXPECT_EQ(ai.getDamageDataPtr(0), nullptr);
    EXPECT_EQ(ai.getActionEffectDataPtr(0), nullptr);
    EXPECT_TRUE(ai.getActionTablePtr().empty());
}

TEST(ActionData, FieldsReadAtTheirOffsetsAndWidths) {
    // Both records get the same bytes and the checks read the second, so a wrong record size would
    // show up as well as a wrong offset. Numbers are stored low byte first: 0x34 then 0x12 reads
    // as 0x1234, and 0x01 at byte 32 with 0x20 at byte 35 reads as 0x20000001.
    const ActionFile file = ActionFile().Table(0, 2, Actions(2, [](std::span<uint8_t> r) {
                                                   r[0] = 255;    // usedMP
                                                   r[12] = 0x34;  // priority, low byte
                                                   r[13] = 0x12;
                                                   r[14] = 200;   // damageType, past every signed byte
                                                   r[17] = 0xFF;  // actionType NONE
                                                   r[18] = 15;    // actionRadius
                                                   r[21] = 0xEE;  // padding, skipped
                                                   r[32] = 0x01;  // effect_flags
                                                   r[35] = 0x20;
                                                   r[48] = 7;     // general_parameter[0]
                                                   r[63] = 0x80;  // general_parameter[3], top byte
                                                   r[74] = 0x22;  // mess_no[5]
                                                   r[77] = 9;     // piroror_se
                                               }));
    CMonsterAI ai;
    ASSERT_TRUE(ai.BuildTables(file.Bytes(), file.size(), "made.bin"));
    const ACTION_DATA& action = *ai.getActionDataPtr(1);
    EXPECT_EQ(action.usedMP, 255);
    EXPECT_EQ(action.priority, 0x1234);
    EXPECT_EQ(action.damageType, 200);
    EXPECT_EQ(action.actionType, ACTION_TYPE::NONE);
    EXPECT_EQ(action.actionRadius,
              ACTION_RADIUS::ALL | ACTION_RADIUS::CONSUME_ON_FIELD | ACTION_RADIUS::CONSUME_ON_BATTLE);
    EXPECT_EQ(action.effect_flags, 0x20000001u);
    EXPECT_EQ(action.general_parameter[0], 7u);
    EXPECT_EQ(action.general_parameter[3], 0x80000000u);
    EXPECT_EQ(action.mess_no[ACTION_DATA::FAIL_MONSTER], 0x22);
    EXPECT_EQ(action.piroror_se, 9);
    // Fewer than 701 records: the others read record 0, and the file is named.
    EXPECT_EQ(ai.getActionDataPtr(2), ai.getActionDataPtr(0));
    EXPECT_THAT(TakeErrorText(), HasSubstr("made.bin"));
}

TEST(ActionData, TablesStayInsideTheFile) {
    // Four damage records, three effect records; the sub-status table has another count than the sub-effects'.
    ActionFile file;
    // The actions go last although they are table 0, so cutting the file in half shortens only
    // them and leaves the small tables whole.
    file.Table(2, 4, std::vector<uint8_t>(4 * ACTION_DAMAGE::kSize, 1))
        .Table(3, 3, {5, 2, 0, 0, 5, 9, 0, 0, 6, 45, 0, 0})
        .Table(4, 1, {1, 2, 1, 1})
        .Table(6, 2, {1, 1, 3, 2, 4, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0})
        .Table(0, 701, Actions(701, [](std::span<uint8_t>) {}));
    CMonsterAI ai;
    ASSERT_TRUE(ai.BuildTables(file.Bytes(), file.size(), "whole.bin"));
    EXPECT_EQ(ai.getDamageDataPtr(4), ai.getDamageDataPtr(0));
    EXPECT_EQ(ai.getActionEffectDataPtr(5)->action_status_id, 2);                       // the first of two wins
    EXPECT_EQ(ai.getActionEffectDataPtr(6)->action_status_id, ACTION_STATUS_E::NULL_);  // no status 45
    EXPECT_EQ(ai.getActionSubEffectDataCount(), 1);
    EXPECT_EQ(ai.getActionSubStatusDataCount(), 2);
    // Sub-statuses are found by the id in a record's first byte and not by position, so id 2
    // exists in a table of two.
    EXPECT_NE(ai.getActionSubStatusDataPtr(2), nullptr);
    EXPECT_EQ(ai.getActionSubStatusDataPtr(1)->turn_count_max, 4);
    EXPECT_EQ(ai.getActionStatusDataPtr(1), nullptr);

    // The same bytes cut in half keep the tables that lie in the first half, and the actions that fit.
    CMonsterAI cut;
    // The header takes 112 bytes and the small tables 72, 12, 4 and 24, so the actions start at
    // byte 224. Whole-number division leaves out the record that the cut splits.
    ASSERT_TRUE(cut.BuildTables(file.Bytes(file.size() / 2), file.size() / 2, "cut.bin"));
    EXPECT_EQ(cut.getDamageDataCount(), 4);
    EXPECT_EQ(cut.getActionDataCount(), (file.size() / 2 - 112 - 72 - 12 - 4 - 24) / ACTION_DATA::kSize);
    EXPECT_THAT(TakeErrorText(), HasSubstr("cut.bin"));

    // A negative count is none, an offset past the end reads nothing, and a file too short for its header is
    // refused.
    file.Put(64, -4).Put(76, 1 << 30);
    // Byte 64 is the count of table 2 and byte 76 the offset of table 3. Each spoils its own table
    // only, and all 701 actions still load.
    CMonsterAI odd;
    ASSERT_TRUE(odd.BuildTables(file.Bytes(), file.size(), "odd.bin"));
    EXPECT_EQ(odd.getDamageDataCount(), 0);
    EXPECT_EQ(odd.getActionEffectDataCount(), 0);
    EXPECT_EQ(odd.getActionDataCount(), 701);
    EXPECT_FALSE(odd.BuildTables(file.Bytes(100), 100, "short.bin"));
    // The refused build also dropped the tables that the earlier, successful one had made.
    EXPECT_EQ(odd.getActionDataPtr(0), nullptr);
    EXPECT_THAT(TakeErrorText(), HasSubstr("short.bin"));
}

TEST(ActionData, PackedSpellDefenceHoldsFourGradesAByte) {
    // Each byte holds four kinds, two bits apiece, from the top down. 0x9C is 10 01 11 00, which
    // gives kinds 4 to 7 the grades 2, 1, 3 and 0; 0x03 puts its 3 in kind 3, and the top pair of
    // 0xC0 is the one SELFBLAST reads.
    const std::array<uint8_t, 7> row{0x03, 0x9C, 0, 0, 0, 0, 0xC0};
    struct Case {
        int kind, grade;
    } cases[] = {{3, 3}, {4, 2}, {5, 1}, {6, 3}, {7, 0}, {SPELL_DEFENCE::SELFBLAST, 3}, {25, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(GetPackedSpellDefence(row, c.kind), c.grade) << c.kind;
}

}  // namespace
}  // namespace kx::test
