/*
 * Builds small byte images of a battle motion command, loads them and checks what the command, its
 * codes and their arguments hold afterwards. Writer lays out the records, Load reads them through
 * a byte pointer that it moves on, and the code and argument cursors then step through the result.
 * The first test takes well-formed bytes and a copy, the second takes counts and sizes that do not
 * agree with the bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "battle/core/bic_command.hpp"

namespace kx {
namespace {

struct Writer {
    ByteArray bytes;
    // The type of the value fixes how many bytes are written, so callers spell it out, as in
    // int16_t{3}.
    template <class T>
    Writer& put(T value) {
        // The old size is the offset to write at; the address is taken after the resize, which may
        // move the storage.
        const size_t at = bytes.size();
        bytes.resize(at + sizeof value);
        std::memcpy(&bytes[at], &value, sizeof value);
        return *this;
    }
    Writer& arg(uint8_t type, int16_t size) {
        // The size counts this four-byte header too: 4 means no data, and 12 means eight data
        // bytes with the values 4 to 11.
        put(type).put(uint8_t{0}).put(size);
        for (int i = 4; i < size; ++i) put(static_cast<uint8_t>(i));
        return *this;
    }
};

TEST(BattleMotionInstructions, ArgumentsTakeTheirWholeSizeAndCursorsEndInTheEmptyRecord) {
    Writer w;
    w.put(int32_t{57}).put(int16_t{3}).put(int16_t{2});  // command, two codes
    w.put(int32_t{10}).put(int16_t{0}).put(int16_t{2});  // code 10: two arguments
    w.arg(1, 4).arg(2, 12);                              // none, and 8 bytes of data
    w.put(int32_t{11}).put(int16_t{0}).put(int16_t{0});  // code 11: none
    w.put(int32_t{-1});                                  // what follows the command
    BytePtr p(ByteArray(w.bytes));
    BIC_COMMAND command;
    command.Load(p);
    // Load stops right behind the last code, so just the trailing int32 is left.
    EXPECT_EQ(p.remain(), 4);
    EXPECT_EQ(command.id, 57);
    BIC_CODE& first = command.GetCode();
    EXPECT_EQ(first.code, 10);
    EXPECT_TRUE(first.GetArg().dat.isNull());
    first.NextArg();
    EXPECT_EQ(first.GetArg().dat.remain(), 8);
    EXPECT_EQ(first.GetArg().dat[0], 4);
    first.NextArg();
    EXPECT_TRUE(first.GetArg().isNull());

    BIC_COMMAND copy;
    copy.Copy(command);
    copy.ResetCodeCnt();
    copy.GetCode().ResetArgCnt();
    copy.NextCode();
    EXPECT_EQ(copy.GetCode().code, 11);
    EXPECT_TRUE(copy.GetCode().GetArg().isNull()) << "no arguments: the empty one at once";
    EXPECT_EQ(command.code_cnt, 0) << "the copy's cursors are its own";
    EXPECT_EQ(command.GetCode().arg_cnt, 2);
    copy.NextCode();
    EXPECT_TRUE(copy.GetCode().isNull());
}

TEST(BattleMotionInstructions, CountsAndSizesAreReadWithinTheBytes) {
    // The last two columns are the codes kept and the arguments of the first code; -1 skips the
    // argument check where there is no code to ask.
    for (const auto& [bytes, codes, args] : {
             std::tuple{Writer{}.put(int32_t{1}).put(int16_t{0}).put(int16_t{-5}).bytes, 0, -1},
             {Writer{}
                  .put(int32_t{1})
                  .put(int16_t{0})
                  .put(int16_t{30000})
                  .put(int32_t{2})
                  .put(int16_t{0})
                  .put(int16_t{-3})
                  .bytes,
              1, 0},
             {Writer{}
                  .put(int32_t{1})
                  .put(int16_t{0})
                  .put(int16_t{1})
                  .put(int32_t{2})
                  .put(int16_t{0})
                  .put(int16_t{1})
                  .put(uint8_t{3})
                  .put(uint8_t{0})
                  .put(int16_t{40})
                  .put(int16_t{7})
                  .bytes,
              1, 1},
         }) {
        BytePtr p{ByteArray(bytes)};
        BIC_COMMAND command;
        command.Load(p);
        EXPECT_EQ(p.remain(), 0);
        EXPECT_EQ(static_cast<int>(command.code.size()), codes);
        EXPECT_EQ(command.code_num, codes);
        if (args >= 0) EXPECT_EQ(command.GetCode().arg_num, args);
        // The argument claims 40 bytes but 6 remain: 4 of header and 2 of data.
        if (args == 1) EXPECT_EQ(command.GetCode().GetArg().dat.remain(), 2) << "what is left of a long argument";
    }
}

}  // namespace
}  // namespace kx
