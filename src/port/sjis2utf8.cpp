/*
 * Turns Shift-JIS bytes into UTF-8 by way of a UTF-16 string, unless all of them are ASCII. The
 * overloads that take a start, a length or a cursor cut the range down and hand it to one loop,
 * which reads one or two bytes per character. Two-byte codes are looked up by row and column;
 * nothing is kept between calls.
 */
#include "port/sjis2utf8.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/text.hpp"

namespace kx::Sjis2Utf8 {
namespace {

constexpr std::u16string_view mSJIS[] = {
#include "port/sjis_table.inc"
};
// 31 rows for lead bytes 0x81 to 0x9F and 16 for 0xE0 to 0xEF, so each row RowOf can return
// exists.
static_assert(std::size(mSJIS) == 47);

constexpr int kToTheEnd = std::numeric_limits<int>::max();
constexpr uint8_t kFirstKatakanaByte = 0xA1;
constexpr char16_t kFirstKatakana = 0xFF61;

// Wider than RowOf: 0x80 and 0xF0 upward have no row, yet they take the next byte with them, and
// the pair becomes one space.
bool IsLeadByte(uint8_t byte) { return (byte >= 0x80 && byte <= 0x9F) || byte >= 0xE0; }

int RowOf(uint8_t lead) {
    if (lead >= 0x81 && lead <= 0x9F) return lead - 0x81;
    if (lead >= 0xE0 && lead <= 0xEF) return lead - 0xE0 + 31;
    return -1;
}

int ColumnOf(uint8_t trail) {
    if (trail >= 0x40 && trail <= 0x7E) return trail - 0x40;
    // Trail byte 0x7F has no column: 0x7E gives 62 and 0x80 gives 63.
    if (trail >= 0x80 && trail <= 0xFC) return trail - 0x80 + 63;
    return -1;
}

std::span<const uint8_t> Tail(std::span<const uint8_t> bytes, int start) {
    if (start < 0) throw engine::RangeError("Shift-JIS text before the start of its array");
    return bytes.subspan(std::min<size_t>(start, bytes.size()));
}

}  // namespace

char16_t ConvWord(uint8_t lead, uint8_t trail) {
    const int row = RowOf(lead);
    const int column = ColumnOf(trail);
    // The row is tested first, since -1 must not index the table.
    if (row < 0 || column < 0 || column >= std::ssize(mSJIS[row])) return u' ';
    return mSJIS[row][column];
}

std::string Conv(std::span<const uint8_t> bytes) {
    if (std::ranges::all_of(bytes, [](uint8_t byte) { return byte < 0x80; })) return {bytes.begin(), bytes.end()};
    std::u16string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t byte = bytes[i];
        if (byte < 0x80) {
            text += byte;
        } else if (IsLeadByte(byte)) {
            text += ++i < bytes.size() ? ConvWord(byte, bytes[i]) : u' ';
        } else {
            text +=
                byte < kFirstKatakanaByte ? u' ' : static_cast<char16_t>(kFirstKatakana + byte - kFirstKatakanaByte);
        }
    }
    return engine::ToUtf8(text);
}

std::string Conv(std::span<const uint8_t> bytes, int start, int length) {
    bytes = Tail(bytes, start);
    // A negative length is raised to 0 before it becomes a size_t, where it would be huge.
    return Conv(bytes.first(std::min<size_t>(std::max(length, 0), bytes.size())));
}

std::string ConvNull(std::span<const uint8_t> bytes, int start) {
    bytes = Tail(bytes, start);
    return Conv(bytes.first(std::ranges::find(bytes, 0) - bytes.begin()));
}

std::string ConvArrayLen(std::span<const uint8_t> bytes, int start) { return Conv(Tail(bytes, start)); }

std::string Conv(const BytePtr& ptr, int length) { return Conv(ptr.SpanUpTo(std::max(length, 0))); }
std::string ConvNull(const BytePtr& ptr) { return ConvNull(ptr.SpanUpTo(kToTheEnd)); }
std::string ConvArrayLen(const BytePtr& ptr) { return Conv(ptr, kToTheEnd); }

}  // namespace kx::Sjis2Utf8
