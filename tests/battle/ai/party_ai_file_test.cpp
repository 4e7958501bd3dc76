/*
 * Checks how a party-AI file is read and refused, and how the party's battle memory counts. A
 * small builder puts a file image together, a test may then damage single words of it, and loading
 * it fills a global record whose header gives access to selects, calculations and flows. A refused
 * file leaves that record without a file and one message in the engine's error list, which the
 * tests collect.
 */
#include <cstring>

#include "battle/ai/player_ai_param.hpp"
#include "battle/core/playerai_data.hpp"
#include "engine/core/errors.hpp"

namespace kx::test {
namespace {

/// A party-AI file put together field by field.
class AIFile {
public:
    static constexpr int kHeader = 72;

    AIFile() : bytes(kHeader) {}

    void I32(int32_t v) { Put(&v, 4); }
    void I16(int16_t v) { Put(&v, 2); }
    void F32(float v) { Put(&v, 4); }
    // Overwrites four bytes in place; the offset has to lie within what has been written so far.
    void Set32(int at, int32_t v) { std::memcpy(bytes.data() + at, &v, 4); }
    int size() const { return static_cast<int>(bytes.size()); }

    /// Selects at 72, then a calculation list of the given item lists, then flow records of the given IDs.
    static AIFile Make(int selects, const std::vector<std::vector<int32_t>>& calcs, const std::vector<int16_t>& ids) {
        // For Make(2, {{}, {3, 4}}, ...) the selects fill 72 to 88 and the calculation list starts
        // at 88. Its count and two offsets take 12 bytes, so the calculations lie at 12 and 16
        // from there.
        AIFile f;
        f.Set32(32, kHeader);
        f.Set32(36, selects);
        for (int i = 0; i < selects; ++i) {
            f.I16(static_cast<int16_t>(i + 1));
            // Sets two one-byte fields to 1 at once, second_check among them; with equal bytes the
            // byte order does not matter.
            f.I16(0x0101);
            f.I16(0);
            f.I16(static_cast<int16_t>(100 + i));
        }
        f.Set32(40, f.size());
        f.I32(static_cast<int32_t>(calcs.size()));
        int offset = 4 + 4 * static_cast<int>(calcs.size());
        for (const auto& calc : calcs) {
            f.I32(offset);
            offset += 4 + 8 * static_cast<int>(calc.size());
        }
        for (const auto& calc : calcs) {
            f.I32(static_cast<int32_t>(calc.size()));
            for (const int32_t value : calc) {
                f.I32(value);
                // The type word: 0 marks a whole number, 1 a float.
                f.I32(0);
            }
        }
        f.Set32(44, f.size());
        for (const int16_t id : ids) {
            f.I16(id);
            // The ID and these 15 values make a record of 32 bytes. The second of them is
            // progress, which is 2 in every record.
            for (int i = 0; i < 15; ++i) f.I16(static_cast<int16_t>(i == 1 ? 2 : 0));
        }
        return f;
    }

    int Load() const { return playerai_data::LoadAIFile2(BytePtr(bytes), 0, size(), "ai.bin"); }

    ByteArray bytes;

private:
    void Put(const void* v, int n) {
        const auto* p = static_cast<const uint8_t*>(v);
        bytes.insert(bytes.end(), p, p + n);
    }
};

// Needs a successful load beforehand, since file is null after a refused one.
const CPlayerAIFileHeader& Loaded() { return *playerai_data::PlayerAIFile().file; }

TEST(PartyAIFile, TheFlowTableRunsToTheFirstEndRecordAfterItsFirst) {
    // Record 0 has ID 0 and is passed over; record 3 is the first end record after it. That makes
    // four records, and the one with ID 9 lies outside the table.
    AIFile file = AIFile::Make(2, {{}, {3, 4}}, {0, 5, 6, 0, 9, 0});
    file.Set32(48 + 4 * 3, 1);  // BALANCE starts at record 1
    ASSERT_EQ(file.Load(), 1);
    const CPlayerAIFileHeader& h = Loaded();
    EXPECT_EQ(h.GetFlowTop().size(), 4u) << "record 0 is never the end; the end record belongs to the table";
    EXPECT_EQ(h.GetFlow(3)->ID, 5);
    EXPECT_EQ(h.GetFlow(3)->progress, 2);
    EXPECT_EQ(h.GetFlow(0), nullptr) << "offset 0: no flow";
    // The header has room for (72 - 48) / 4 = 6 starts, so tactic 6 is the first without one.
    EXPECT_EQ(h.GetFlow(6), nullptr);
    EXPECT_EQ(h.GetFlowAt(4), nullptr);
    EXPECT_EQ(h.GetPlayerAIAction(1)->ID, 2);
    EXPECT_EQ(h.GetPlayerAIAction(1)->second_check, 1);
    EXPECT_EQ(h.GetPlayerAIAction(1)->AllowScore, 101);
    EXPECT_EQ(h.GetPlayerAIAction(2), nullptr);
    EXPECT_EQ(h.GetCalc(1)->data[1].GetFloat(), 4.0f);
    EXPECT_EQ(h.GetCalc(2), nullptr);
    EXPECT_EQ(h.GetCalc(-1), nullptr);
    EXPECT_EQ(playerai_data::PlayerAIFile().flow.size(), 4u);

    // Here record 1 already ends the table, so the record with ID 8 is not part of it.
    ASSERT_EQ(AIFile::Make(0, {}, {7, 0, 8, 0}).Load(), 1);
    EXPECT_EQ(Loaded().GetFlowTop().size(), 2u);
}

TEST(PartyAIFile, ItemsHoldTheirValuesAsFloats) {
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold, so it comes back as
    // 16777216 although the item still counts as a whole number.
    AIFile file = AIFile::Make(0, {{16777217, 0}}, {1, 0});
    // The list's count and one offset take 8 bytes, the calculation's length 4 and its first item
    // 8, which puts the second item at 92.
    const int item = 72 + 8 + 4 + 8;  // the second item of the only calculation
    file.Set32(item, std::bit_cast<int32_t>(2.5f));
    file.Set32(item + 4, 1);
    ASSERT_EQ(file.Load(), 1);
    const CPlayerAICalc& calc = *Loaded().GetCalc(0);
    EXPECT_EQ(calc.data[0].GetFloat(), 16777216.0f);
    EXPECT_TRUE(calc.data[0].isInt());
    EXPECT_EQ(calc.data[1].GetFloat(), 2.5f);
    EXPECT_TRUE(calc.data[1].isFloat());
}

TEST(PartyAIFile, CalculationOffsetsCountFromTheListAndMayShareBytes) {
    AIFile file = AIFile::Make(0, {{1, 2}, {3}}, {1, 0});
    const int list = 72;
    // The count and two offsets take 12 bytes, the length 4, the first item 8 and the second
    // item's value 4. The word at 28 from the list thus serves as a type and as a length at once.
    const int second_type = list + 12 + 4 + 8 + 4;  // the type word of the first calculation's second item
    file.Set32(list + 8, second_type - list);       // is where the second calculation now starts
    file.Set32(second_type, 1);                     // and its count of 1
    ASSERT_EQ(file.Load(), 1);
    EXPECT_EQ(Loaded().GetCalc(1)->length, 1);
}

TEST(PartyAIFile, AFileWhoseTablesLeaveItIsRefusedByName) {
    struct Case {
        const char* why;
        std::function<void(AIFile&)> spoil;
    };
    // The select lies at 72, so the list has its count at 80, its only offset at 84 and the
    // calculation's length at 88. The cases below spoil these words.
    const AIFile good = AIFile::Make(1, {{1, 2}}, {1, 2, 0});
    for (const Case& c : std::vector<Case>{
             {"too short", [](AIFile& f) { f.bytes.resize(40); }},
             {"action-select", [](AIFile& f) { f.Set32(36, 1000); }},
             {"action-select", [](AIFile& f) { f.Set32(36, -1); }},
             {"calculation list", [](AIFile& f) { f.Set32(40, -4); }},
             {"claims 1000 calculations", [](AIFile& f) { f.Set32(80, 1000); }},
             {"calculation 0 claims", [](AIFile& f) { f.Set32(88, 50); }},
             {"calculation 0 lies", [](AIFile& f) { f.Set32(84, 1 << 30); }},
             {"no end record", [](AIFile& f) { f.bytes.resize(f.bytes.size() - 32); }},
             {"flow table", [](AIFile& f) { f.Set32(44, f.size()); }},
         }) {
        SCOPED_TRACE(c.why);
        // Each case starts from an undamaged copy, so only one thing is wrong at a time.
        AIFile file = good;
        c.spoil(file);
        EXPECT_EQ(file.Load(), 0);
        EXPECT_EQ(playerai_data::PlayerAIFile().file, nullptr);
        // Taking the errors also empties the list; otherwise the count of 1 would fail from the
        // second case on.
        const std::vector<std::string> errors = engine::TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], testing::StartsWith("ai.bin: "));
        EXPECT_THAT(errors[0], testing::HasSubstr(c.why));
    }
}

TEST(PartyAIFile, CalculationsSharingBytesStayWithinTheFilesLength) {
    std::vector<std::vector<int32_t>> calcs(30);
    calcs[0].assign(100, 1);
    AIFile file = AIFile::Make(0, calcs, {1, 0});
    // Each calculation by itself lies within the file, but together they claim 30 * 100 = 3000
    // items in a file of 1180 bytes. Only the sum gives the file away.
    for (int i = 1; i < 30; ++i) file.Set32(76 + 4 * i, 4 + 4 * 30);  // every calculation is the first
    EXPECT_EQ(file.Load(), 0);
    EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre(testing::HasSubstr("more items than it has bytes")));
}

TEST(PartyAIFile, AMissingFileLoadsNothing) {
    // A good file is loaded first, so the null pointer below shows that a failed load drops the
    // earlier file.
    ASSERT_EQ(AIFile::Make(0, {}, {1, 0}).Load(), 1);
    EXPECT_FALSE(playerai_data::LoadAIFile({}));
    EXPECT_EQ(playerai_data::PlayerAIFile().file, nullptr);
    EXPECT_THAT(engine::TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("bin/playerai02.bin: it is missing or empty")));
}

TEST(PartyAIMemory, HistoryAndCountsByMember) {
    CPlayerAIParam memory;
    // A valid member without an entry yields 0, a member outside the party -1.
    EXPECT_EQ(memory.GetAICommandHistory(0, 0), 0);
    EXPECT_EQ(memory.GetAICommandHistory(4, 0), -1);
    EXPECT_EQ(memory.GetAICommandHistory(-1, 0), -1);
    for (int i = 0; i < 20; ++i) memory.AddAICommandHistory(1, 100 + i);
    // Index 0 is the newest entry: of 100 to 119 it gives 119, index 19 gives the oldest, and
    // index 20 is past the end and gives 0.
    EXPECT_EQ(memory.GetAICommandHistory(1, 0), 119);
    EXPECT_EQ(memory.GetAICommandHistory(1, 19), 100) << "the history has no cap";
    EXPECT_EQ(memory.GetAICommandHistory(1, 20), 0);
    // Members -1 and 4 do not exist; counting for them must be ignored. Hardening is counted twice
    // so that its counter cannot be mistaken for the other two.
    for (const int member : {-1, 2, 4}) {
        memory.AddEffectiveEmpowCount(member);
        memory.AddEffectiveSoftenCount(member);
        memory.AddEffectiveHardenCount(member);
        memory.AddEffectiveHardenCount(member);
    }
    EXPECT_EQ(memory.GetEffectiveEmpowCount(2), 1);
    EXPECT_EQ(memory.GetEffectiveSoftenCount(2), 1);
    EXPECT_EQ(memory.GetEffectiveHardenCount(2), 2);
    EXPECT_EQ(memory.GetEffectiveHardenCount(4), 0);
    EXPECT_EQ(memory.GetEffectiveEmpowCount(-1), 0);
    memory.ResetEffectiveHardenCount(2);
    EXPECT_EQ(memory.GetEffectiveHardenCount(2), 0);
    // Starting a battle clears both the history and the counts, including the softening count that
    // the reset above left alone.
    memory.InitBattle();
    EXPECT_EQ(memory.GetAICommandHistory(1, 0), 0);
    EXPECT_EQ(memory.GetEffectiveSoftenCount(2), 0);
}

}  // namespace
}  // namespace kx::test
