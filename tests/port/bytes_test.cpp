/*
 * Checks the byte-level helpers: cursors over shared arrays, fixed-size text fields, bit fields,
 * Shift-JIS conversion and the memory stack. A BytePtr is a position in a shared array; Get and
 * Set move it, Peek does not, and an access outside the array throws. The memory stack hands out
 * such cursors and counts its room in units of 16 bytes. The conversion is compared code by code
 * with the C library's iconv.
 */
#include <iconv.h>

#include "port/bit_field.hpp"
#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"
#include "port/sjis2utf8.hpp"
#include "port/version_info.hpp"

namespace kx {
namespace {

using namespace std::string_view_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(BytePtr, ReadsLittleEndianValuesAndColumnMatrices) {
    // FE FF is 0xFFFE, which is 65534 unsigned and -2 signed; the peek leaves the cursor, so both
    // reads see it. The last four bytes are 0x3FC00000, or 1.5f.
    BytePtr p(ByteArray{0xFE, 0xFF, 0x00, 0x00, 0xC0, 0x3F});
    EXPECT_EQ(p.PeekUInt16(), 65534);
    EXPECT_EQ(p.GetInt16(), -2);
    EXPECT_EQ(p.GetFloat(), 1.5f);

    BytePtr floats = BytePtr::New(64);
    // The loop moves a copy, so floats stays at the start. It writes 1 at position 0 up to 16 at
    // position 60.
    for (BytePtr at = floats; at.remain() > 0;) at.Set(static_cast<float>(at.pos / 4 + 1));
    // The vector picks out the last column, so 13 to 16 there show that the values fill the matrix
    // column by column.
    EXPECT_EQ(floats.GetMatrixKX3() * Vec4(0, 0, 0, 1), Vec4(13, 14, 15, 16));
}

TEST(BytePtr, EveryAccessOutsideTheArrayThrowsAndChangesNothing) {
    // Three bytes remain, one too few for a 32-bit read or write.
    BytePtr p = BytePtr::New(6) + 3;
    EXPECT_THROW(p.GetInt32(), engine::RangeError);
    EXPECT_THROW(p.Set(-1), engine::RangeError);
    EXPECT_THROW(p.GetBytePtr(-1), engine::RangeError);
    EXPECT_THROW(p.GetString(-1), engine::RangeError);
    // Making a cursor outside the array is allowed and only the access throws, even where 3 +
    // INT_MAX is beyond an int.
    EXPECT_THROW((p - 4).PeekByte(), engine::RangeError);
    EXPECT_THROW((p + INT_MAX).PeekByte(), engine::RangeError);
    EXPECT_THROW(BytePtr().GetByte(), engine::RangeError);
    EXPECT_EQ(p.pos, 3);
    EXPECT_EQ(*p.bytes, ByteArray(6));
}

TEST(BytePtr, CursorsShareTheirArrayAndCompareOnlyWithinIt) {
    const BytePtr p = BytePtr::New(12);
    (p + 4)[1] = 7;
    p.PeekBytePtr(8)[5] = 9;
    EXPECT_EQ(p[5], 7);
    EXPECT_EQ((p + 10) - (p + 4), 6);
    EXPECT_NE(p, p.PeekBytePtr(12));
    EXPECT_THROW(p - BytePtr::New(12), engine::Error);
    EXPECT_THROW(void(p < BytePtr::New(12)), engine::Error);
}

TEST(BytePtr, TextFields) {
    // The view keeps the embedded zero. Text ends at the zero but the cursor moves on by the whole
    // field, past the x. The last field has only 4 of its 64 bytes, and the cursor still moves to
    // 4 + 4 + 64 = 72.
    BytePtr p = BytePtr::FromText("AB\0xWXYZ\x97\xA7\x82\xBF"sv);
    EXPECT_EQ(p.GetString(4), "AB");
    EXPECT_EQ(p.GetString(4), "WXYZ");
    EXPECT_EQ(p.GetString(64), "立ち");
    EXPECT_EQ(p.pos, 72);

    // The three-byte mark counts toward the five bytes read but is not part of the text.
    BytePtr marked = BytePtr::FromText("\xEF\xBB\xBFé!");
    EXPECT_EQ(marked.GetFileString(5), "é");
    EXPECT_EQ(marked.pos, 5);

    BytePtr field = BytePtr::FromText("........");
    // With true each character takes one byte, with false two. In the second field the first
    // character fills two of three bytes, B no longer fits, and the third byte keeps its dot.
    field.Set(u"AB", 3, true);
    field.Set(u"あBC", 3, false);
    EXPECT_EQ(*field.bytes, *BytePtr::FromText("AB.\x42\x30...").bytes);
    EXPECT_EQ(field.pos, 6);
}

TEST(VersionInfo, TakesThirtyTwoBytes) {
    // The version is the first eight bytes without a closing zero. The text has 14 bytes, yet the
    // cursor moves by the full 32.
    BytePtr p = BytePtr::FromText("12345678today\0"sv);
    CVersionInfo info;
    info.Load(p);
    EXPECT_EQ(info.GetVersion() + "|" + info.GetCreateTime(), "12345678|today");
    EXPECT_EQ(p.pos, 32);
}

TEST(BitFields, SetBitValueOnlyAddsAndBitfSpills) {
    // The old bits are not cleared, so 2 written over 1 gives 3.
    EXPECT_EQ(BitField::SetBitValue(1, 0, 2, 2), 3u);
    EXPECT_EQ(BitField::GetBitValue(0xF0, 64 + 4, 4), 15);
    uint64_t word = 0x131;
    // The two bits at 4 are cleared, giving 0x101, but 6 is not cut to two bits: 6 << 4 is 0x60,
    // and its top bit lands in bit 6.
    bitf::set(word, 4, 2, 6);
    EXPECT_EQ(word, 0x161u);
}

// Empty for a code that the C library does not know.
std::string FromCp932(iconv_t converter, ByteArray code) {
    char text[8];
    char* in = reinterpret_cast<char*>(code.data());
    char* out = text;
    size_t inLeft = code.size(), outLeft = sizeof text;
    return iconv(converter, &in, &inLeft, &out, &outLeft) == size_t(-1) ? "" : std::string(text, out);
}

TEST(ShiftJis, AgreesWithTheCLibraryOnEveryTwoByteCode) {
    const iconv_t converter = iconv_open("UTF-8", "CP932");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    // These codes convert in the C library, but here they are expected to give a blank.
    const std::set<int> duplicates{0x8790, 0x8791, 0x8792, 0x8795, 0x8796, 0x8797, 0x879A, 0x879B, 0x879C};
    int characters = 0;
    for (int code = 0x8000; code <= 0xFFFF; ++code) {
        const ByteArray bytes{uint8_t(code >> 8), uint8_t(code)};
        // Bytes from A0 to DF are single characters and start no two-byte code.
        if (bytes[0] >= 0xA0 && bytes[0] < 0xE0) continue;
        const bool covered = bytes[0] > 0x80 && bytes[0] < 0xED && !duplicates.contains(code);
        const std::string expected = covered ? FromCp932(converter, bytes) : "";
        ASSERT_EQ(Sjis2Utf8::Conv(bytes), expected.empty() ? " " : expected) << std::hex << code;
        characters += !expected.empty();
    }
    // The total guards the loop itself: with a library that converted nothing, the comparisons
    // could agree on blanks alone.
    EXPECT_EQ(characters, 6953);
    iconv_close(converter);
}

TEST(ShiftJis, SingleBytesZerosAndACutCode) {
    // A0 and the cut lead byte 82 each become a blank. ConvArrayLen carries on past the zero,
    // ConvNull stops there.
    const BytePtr p = BytePtr::FromText("a\xA0\xB1\0b\x82"sv);
    EXPECT_EQ(Sjis2Utf8::ConvArrayLen(p), "a ｱ\0b "sv);
    EXPECT_EQ(Sjis2Utf8::ConvNull(p), "a ｱ");
}

TEST(MemoryStack, HandsOutRangesAndOnlyAlloc64ThrowsPastTheEnd) {
    mgCStack stack;
    stack.SetName("work");
    EXPECT_FALSE(stack.Alloc(1));
    stack.SetBuffer(10);
    // Four units are 64 bytes. The third range ends at unit 12 of 10, and Alloc still hands it
    // out.
    for (const int offset : {0, 64, 128}) EXPECT_EQ(stack.Alloc(4) - stack.GetTopAddress(), offset);
    EXPECT_FALSE(stack.AllocTest(0));
    EXPECT_THROW(stack.Alloc(-1), engine::RangeError);
    EXPECT_THROW(stack.Alloc(INT_MAX), engine::RangeError);
    stack.Clear();
    // The request counts as 64 units, more than the ten there are.
    EXPECT_THAT([&] { stack.Alloc64(1); },
                ThrowsMessage<engine::Error>(HasSubstr("Stack Over name=work : sp=64 : stack_size=10")));
    stack.SetBuffer(nullptr, 0);
    EXPECT_FALSE(stack.StartStackMode());
}

TEST(MemoryStack, AChildBorrowsTheRestAndLocksItsParent) {
    mgCStack parent, child, second;
    parent.SetBuffer(100);
    parent.Alloc(30);
    ASSERT_EQ(child.InheritMemory(parent), 1);
    // 30 of 100 units are taken, so the child gets 70, starting at 30 * 16 = 480 bytes.
    EXPECT_EQ(child.GetSize(), 70);
    EXPECT_EQ(child.GetTopAddress() - parent.GetTopAddress(), 480);
    EXPECT_EQ(second.InheritMemory(parent), 0);
    EXPECT_FALSE(parent.Alloc(1));
    child.InheritClear();
    EXPECT_EQ(parent.Alloc(1).pos, 480);
}

}  // namespace
}  // namespace kx
