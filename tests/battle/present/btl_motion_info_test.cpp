/*
 * Tests the two tables behind battle motions: the manager that finds a motion command for a unit
 * and an action, and the parameter table that holds each unit's normal attack, flags and attack
 * records. The helpers build the binary files byte by byte, so that each test can state a valid
 * layout or break one count in it. Both tables are shared objects that outlive a test, so the
 * manager tests begin with `Init` and the parameter tests load their own data. The two meet in
 * `SearchActID`, which can replace the requested action by the unit's normal attack from the
 * parameters.
 */
#include "battle/present/btl_motion_info.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "port/file.hpp"
#include "port/pack_file.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

// Builds a file image by appending; the order of the chained calls is the layout of the file.
// Nothing is aligned or padded unless a caller adds the bytes.
struct Bytes {
    ByteArray data;
    template <class T>
    Bytes& put(T value) {
        // The old size is where the new value goes, so it must be read before the resize.
        const size_t at = data.size();
        data.resize(at + sizeof value);
        std::memcpy(&data[at], &value, sizeof value);
        return *this;
    }
    Bytes& text(std::string_view s, int width) {
        // Writes exactly `width` bytes: a shorter string is filled up with zeros, a longer one is
        // cut.
        for (int i = 0; i < width; ++i) put(static_cast<char>(i < static_cast<int>(s.size()) ? s[i] : 0));
        return *this;
    }
    // A command whose one code carries one argument of four data bytes.
    Bytes& command(int32_t action) {
        // Each of the first two rows is an id, a zero and a count of 1. The argument's size of 8
        // includes its own four-byte head besides the four data bytes. A command therefore takes 8
        // + 8 + 8 = 24 bytes.
        put(action).put(int16_t{0}).put(int16_t{1});
        put(int32_t{3}).put(int16_t{0}).put(int16_t{1});
        return put(uint8_t{0}).put(uint8_t{0}).put(int16_t{8}).put(action);
    }
    FileBytePtr file(std::string path) const {
        // Copies the bytes, so the same builder can be used again after this call.
        return FileBytePtr(BytePtr(ByteArray(data)), std::move(path), static_cast<int>(data.size()));
    }
};

// The command count comes from the list, so a block made here is always consistent; the tests for
// broken blocks write their heads by hand.
Bytes Block(int32_t id, std::initializer_list<int32_t> actions) {
    Bytes b;
    b.put(id).put(int16_t{0}).put(static_cast<int16_t>(actions.size()));
    for (const int32_t a : actions) b.command(a);
    return b;
}

// Lays the members one after another, each behind its own header. The headers form a chain through
// the offset to the next one.
FileBytePtr Pack(std::initializer_list<std::pair<std::string, Bytes>> members) {
    constexpr int kHeader = FILE_PACK_HEADER::GetClassSize();
    int total = 0;
    for (const auto& [name, bytes] : members) total += kHeader + static_cast<int>(bytes.data.size());
    const BytePtr pack = BytePtr::New(total + kHeader);
    int at = 0, left = static_cast<int>(members.size());
    for (const auto& [name, bytes] : members) {
        const int size = static_cast<int>(bytes.data.size());
        // The last field is the distance to the next header, and 0 ends the chain. With two
        // members `left` goes from 2 to 1 for the first, which gets header plus size, and then to
        // 0 for the last.
        FILE_PACK_HEADER{name, kHeader, size, --left > 0 ? kHeader + size : 0}.Store(pack + at);
        std::memcpy((pack + at + kHeader).Span(size).data(), bytes.data.data(), bytes.data.size());
        at += kHeader + size;
    }
    return {pack, "bin/test.pak", total};
}

// A parameter record with no attacks but the normal attack.
Bytes& Param(Bytes& b, int32_t unit, int32_t normal_attack, int32_t flg = 0) {
    // The fields up to the three single bytes take 53 bytes, and the 11 zeros bring the record to
    // 64. The attack count follows there, which is the offset the test of broken counts
    // overwrites.
    b.put(unit).put(int32_t{1}).put(1.0f).put(int32_t{0}).put(0.0f).put(0.0f).put(flg);
    b.put(0.0f).put(0.0f).put(int32_t{0}).put(0.5f).put(normal_attack);
    b.put(int16_t{0}).put(uint8_t{0}).put(uint8_t{0}).put(uint8_t{0});
    for (int i = 0; i < 11; ++i) b.put(uint8_t{0});
    return b.put(int32_t{0});
}

// The head, no offset table, `names` at 48, then the records.
Bytes ParamFile(std::initializer_list<std::string_view> names, int32_t records) {
    Bytes b;
    const int32_t name_count = static_cast<int32_t>(names.size());
    // The name count lands at byte 24 and the head ends at byte 48. Names are 16 bytes wide, so
    // with three of them the records start at 48 + 48 = 96.
    b.text("KXACT", 16).put(int32_t{0}).put(int32_t{48}).put(name_count).put(int32_t{48});
    b.put(records).put(48 + 16 * name_count).put(int32_t{0}).put(int32_t{0});
    for (const std::string_view name : names) b.text(name, 16);
    return b;
}

// Gives null when no block has the action. The tests compare the id to see which action was
// chosen, and the address to see which block it came from.
const BIC_COMMAND* Find(int unit, int action) { return btl_motinfo::btlMotInfoMan().SearchActID(unit, action); }

TEST(BattleMotionInfo, CommandsComeFromTheUnitsBlockThenItsPartyBlockThenTheDefault) {
    Bytes params = ParamFile({}, 1);
    // Only unit 150 has a record here, so a confused attack can be turned into a normal attack for
    // 150 but not for 151.
    ASSERT_TRUE(kx_battle_data::btlActParam().LoadBytes(BytePtr(Param(params, 150, 80).data), "btl_motion_8.bin"));
    CBattleMotionInfoManager& man = btl_motinfo::btlMotInfoMan();
    man.Init();
    man.BuildDefMotInfo(Pack({{"def_motinfo.bin", Block(0, {75, 261, 32})},
                              {"motinfo_pc.bin", Block(0, {9})},
                              {"motinfo_br.bin", Block(1, {614})}}));
    EXPECT_EQ(man.Set(150, Block(150, {80}).file("chara/m150/motinfo.bin")), nullptr) << "a fresh load answers none";
    EXPECT_EQ(man.Set(24, Block(24, {1}).file("chara/c002/motinfo.bin")), nullptr);

    // Weapon form 13 (member 0's boomerang) attacks with the default block's boomerang attack.
    ASSERT_NE(Find(13, 75), nullptr);
    EXPECT_EQ(Find(13, 75)->id, 261);
    EXPECT_EQ(Find(13, 9)->id, 9) << "member 0's party block";
    // Form 24 has its own block without 614, then member 1's party block has it.
    ASSERT_NE(Find(24, 75), nullptr);
    EXPECT_EQ(Find(24, 75)->id, 614);
    EXPECT_EQ(Find(24, 1), &man.Search(24, false)->command[0]);
    // Monster 150 turns a confused attack into its normal attack 80, found in its own block.
    ASSERT_NE(Find(150, 32), nullptr);
    // The default block does hold a 32, so finding command 80 shows that the action is exchanged
    // before the blocks are searched.
    EXPECT_EQ(Find(150, 32), &man.Search(150, false)->command[0]);
    // Monster 151 has no parameters: 32 stays 32, from the default block.
    ASSERT_NE(Find(151, 32), nullptr);
    EXPECT_EQ(Find(151, 32)->id, 32);
    EXPECT_EQ(Find(151, 500), nullptr);

    // `Set` answers null for a fresh load and for a failed one, and the existing block when the
    // unit is already loaded. Callers can't take null as a sign of failure.
    EXPECT_EQ(man.Set(150, Block(150, {1}).file("x")), man.Search(150, false)) << "already loaded: nothing is read";
    man.Delete(150);
    EXPECT_EQ(man.Search(150, false), nullptr);
    // With true as its second argument, `Search` falls back to the default block, whose three
    // commands are 75, 261 and 32.
    EXPECT_EQ(man.Search(150, true)->command.size(), 3u) << "the default block";
}

TEST(BattleMotionInfo, ShortBlocksAndAFullManagerAreRefusedAndReported) {
    CBattleMotionInfoManager& man = btl_motinfo::btlMotInfoMan();
    man.Init();
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"three commands said, one there",
         [] {
             Bytes b;
             // The block is 8 + 24 = 32 bytes long, while its count asks for 8 + 3 × 24 = 80.
             b.put(int32_t{150}).put(int16_t{0}).put(int16_t{3}).command(75);
             return b;
         }()},
        {"an argument longer than the file",
         [] {
             Bytes b;
             b.put(int32_t{150}).put(int16_t{0}).put(int16_t{1});
             b.put(int32_t{75}).put(int16_t{0}).put(int16_t{1}).put(int32_t{3}).put(int16_t{0}).put(int16_t{1});
             // The argument claims 400 bytes, but only its four-byte head and four data bytes are
             // there.
             return b.put(uint8_t{0}).put(uint8_t{0}).put(int16_t{400}).put(int32_t{0});
         }()},
        {"a head cut short", Bytes{{1, 2, 3}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(man.Set(150, c.bytes.file("chara/m150/motinfo.bin")), nullptr) << c.what;
        EXPECT_NE(test::TakeErrorText().find("chara/m150/motinfo.bin"), std::string::npos) << c.what;
        EXPECT_EQ(man.Search(150, false), nullptr) << c.what;
    }
    // A block that a pack holds is named by the pack, the file that is on the disk.
    man.BuildDefMotInfo(Pack({{"def_motinfo.bin", Bytes{{1, 2, 3}}}}));
    EXPECT_NE(test::TakeErrorText().find("bin/test.pak/def_motinfo.bin: motion instruction block"), std::string::npos);
    man.SetFromBGInfo(150, Pack({{"motinfo.bin", Bytes{{1, 2, 3}}}}));
    EXPECT_NE(test::TakeErrorText().find("bin/test.pak/motinfo.bin: motion instruction block"), std::string::npos);

    // Fills every slot. That this reports no error also shows that the refused blocks above have
    // not used any up.
    for (int unit = 100; unit < 100 + CBattleMotionInfoManager::BTL_MOT_INFO_NUM; ++unit) {
        man.Set(unit, Block(unit, {75}).file("m.bin"));
    }
    EXPECT_EQ(test::TakeErrorText(), "");
    // The unit must be one that is not loaded yet, since a loaded one would be answered with its
    // block and no slot would be needed.
    man.Set(300, Block(300, {75}).file("chara/m300/motinfo.bin"));
    EXPECT_NE(test::TakeErrorText().find("slots are taken"), std::string::npos);
    EXPECT_EQ(man.Search(300, false), nullptr);
}

TEST(BattleMotionInfo, APacksNumberedFilesLoadUnderTheirOwnIds) {
    CBattleMotionInfoManager& man = btl_motinfo::btlMotInfoMan();
    man.Init();
    EXPECT_EQ(man.SetFromBGInfo(700, {}), 0);
    // The numbered file is what makes the difference: with `motinfo0.bin` in the pack,
    // `motinfo.bin` is stored under 900 from its head, not under the requested 700.
    const FileBytePtr pack = Pack({{"motinfo.bin", Block(900, {1})}, {"motinfo0.bin", Block(700, {2})}});
    EXPECT_EQ(man.SetFromBGInfo(700, pack), 2);
    EXPECT_EQ(man.UniqueId(0), 900) << "a numbered file holds the unit itself: motinfo.bin goes under its own id";
    EXPECT_EQ(man.UniqueId(1), 700);
    EXPECT_EQ(Find(700, 2)->id, 2);

    // Without a numbered file the requested unit wins over the id in the block, so this one is
    // stored as 701 although its head says 900.
    const FileBytePtr plain = Pack({{"motinfo.bin", Block(900, {3})}});
    EXPECT_EQ(man.SetFromBGInfo(701, plain), 1);
    EXPECT_EQ(man.UniqueId(2), 701);
}

TEST(BattleMotionParam, RecordsNamesAndReaders) {
    // Shift-JIS, as the file holds them.
    Bytes b = ParamFile({"\x97\xA7\x82\xBF", "\x8D\x55\x8C\x82\x32", "\x95\xE0\x82\xAB"}, 2);
    // Bits 1, 2 and 4 are set. Of the five readers compared below, only `IsMetal` and `IsResetPut`
    // must answer 1.
    Param(b, 150, 80, 0b10110);
    // Record 2 has one attack record.
    b.put(int32_t{13});
    // Fifteen zero integers after the unit fill the record up to byte 64, where the attack count
    // stands.
    for (int i = 0; i < 15; ++i) b.put(int32_t{0});
    b.put(int32_t{1});
    // The table has three names, indexes 0 to 2. Index 1 picks the second, while -1 and 3 lie just
    // outside at either end.
    b.put(int32_t{0}).put(int32_t{1}).put(int32_t{-1}).put(int32_t{3}).put(int32_t{0b110000}).put(0.0f);
    // The values are a tenth apart in three places, 0.0 to 0.1, 0.3 to 0.4 and 0.9 to 1.0, and a
    // tenth is what each of the three step readers must return.
    for (const float f : {0.0f, 0.0f, 0.1f, 0.3f, 0.4f, 0.9f, 1.0f}) b.put(f);
    b.put(int32_t{1});
    // Each value is a quarter of its index, so `impact_frm[4]` must read 1.0; a reader that is off
    // by one place would give 0.75 or 1.25.
    for (int i = 0; i < 8; ++i) b.put(0.25f * static_cast<float>(i));

    CBattleMotionParam& table = kx_battle_data::btlActParam();
    ASSERT_TRUE(table.LoadBytes(BytePtr(ByteArray(b.data)), "btl_motion_8.bin"));
    const BTL_MOTION_PARAM* monster = table.GetBattleActionParam(150);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetNormalAttackID(), 80);
    EXPECT_EQ(std::make_tuple(monster->IsCenter(), monster->IsMetal(), monster->IsImpactRot(), monster->IsClipOff(),
                              monster->IsResetPut()),
              std::make_tuple(0, 1, 0, 0, 1));
    EXPECT_EQ(table.GetBattleActionParam(151), nullptr);
    EXPECT_EQ(table.GetBattleActionParam(-1), nullptr);

    const BTL_MOTION_PARAM* form = table.GetBattleActionParam(13);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->atk_info.size(), 1u);
    const KX_ACTION_MOT_ATKINFO& attack = form->atk_info[0];
    EXPECT_EQ(attack.atk_mot_name, "攻撃2");
    EXPECT_EQ(attack.mov_mot_name, "立ち") << "an index outside the table gives the first name";
    EXPECT_EQ(attack.bac_mot_name, "立ち");
    // The reader returns the flag bit at its own weight, 32, and not 1, so callers should test it
    // against zero.
    EXPECT_EQ(attack.GetBackLoopFlg(), 32);
    EXPECT_EQ(attack.GetBackMotionFlag(), 0);
    EXPECT_EQ(attack.GetAtkMotionFlag(), 6);
    EXPECT_FLOAT_EQ(attack.GetStartStep(), 0.1f);
    EXPECT_FLOAT_EQ(attack.GetAtkStep(), 0.1f);
    EXPECT_FLOAT_EQ(attack.GetEndStep(), 0.1f);
    EXPECT_FLOAT_EQ(attack.impact_frm[4], 1.0f);
    EXPECT_EQ(table.GetKxActionName(3), "立ち");
}

TEST(BattleMotionParam, AFileWhoseCountsRunPastItsEndLeavesNoTable) {
    // Takes the bytes by value, so the valid file `one` stays whole for the other cases.
    const auto cut = [](Bytes b, size_t size) {
        b.data.resize(size);
        return b;
    };
    Bytes one = ParamFile({"立ち"}, 1);
    Param(one, 150, 80);
    Bytes attacks = one;
    // 48 bytes of head, 16 for the one name and 64 into the record. The count becomes the largest
    // positive 32-bit number.
    std::memcpy(&attacks.data[48 + 16 + 64], "\xff\xff\xff\x7f", 4);  // atkinfo_num
    Bytes names = one;
    // The count becomes 0x40000000. Multiplied by the 16 bytes of a name it is 2^34, which wraps
    // to 0 in 32 bits, so a size check done in 32 bits would let it pass.
    std::memcpy(&names.data[24], "\x00\x00\x00\x40", 4);  // name_num
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"head", cut(one, 20)},
        {"record", cut(one, one.data.size() - 1)},
        {"attack count", attacks},
        {"name count", names},
    };
    CBattleMotionParam& table = kx_battle_data::btlActParam();
    for (const auto& c : cases) {
        // A valid table is loaded before each case, so the checks after the failed load show that
        // the old records and names are gone too.
        ASSERT_TRUE(table.LoadBytes(BytePtr(ByteArray(one.data)), "btl_motion_8.bin"));
        EXPECT_FALSE(table.LoadBytes(BytePtr(ByteArray(c.bytes.data)), "bin/btl_motion_8.bin")) << c.what;
        EXPECT_NE(test::TakeErrorText().find("bin/btl_motion_8.bin"), std::string::npos) << c.what;
        EXPECT_EQ(table.GetBattleActionParam(150), nullptr) << c.what;
        EXPECT_EQ(table.GetKxActionName(0), "") << c.what;
    }
}

TEST(BattleMotionParam, AMissingOrEmptyFileIsNamedAndLeavesNoTable) {
    test::TestEngine engine;
    // The empty file exists only under "bin/", so the first folder tests the empty case and
    // "nowhere/" the missing one.
    engine.WriteFile("bin/btl_motion_8.bin", "");
    CBattleMotionParam& table = kx_battle_data::btlActParam();
    for (const std::string_view folder : {"bin/", "nowhere/"}) {
        file::ChangeDir(folder);
        table.Load({});
        EXPECT_THAT(test::TakeErrorText(),
                    testing::HasSubstr(fmt::format("{}btl_motion_8.bin: it is missing or empty", folder)));
        EXPECT_EQ(table.GetBattleActionParam(150), nullptr);
    }
    // The current folder outlives the test, so it is set back for those that follow.
    file::ChangeDir();
}

}  // namespace
}  // namespace kx
