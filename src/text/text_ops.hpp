#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

class BytePtr;

/// A text that may be absent, which the message code tells apart from the empty text.
using MaybeText = std::optional<std::u16string>;
using MaybeTextView = std::optional<std::u16string_view>;

}  // namespace kx

/// Searching and cutting by signed positions in UTF-16 units. No position is out of range: a search from outside the
/// text finds nothing, and a cut is clamped to the text.
namespace kx::text_ops {

inline int Length(std::u16string_view text) { return static_cast<int>(text.size()); }

/// The position of `part` at or after `start`, or -1.
inline int Find(std::u16string_view text, std::u16string_view part, int start = 0) {
    return start < 0 ? -1 : static_cast<int>(text.find(part, start));
}

/// The character at `pos`; U+0000 outside the text.
inline char16_t At(std::u16string_view text, int pos) { return pos >= 0 && pos < Length(text) ? text[pos] : u'\0'; }

/// The text from `start` on; empty when `start` is outside it.
inline std::u16string_view From(std::u16string_view text, int start) {
    return start >= 0 && start <= Length(text) ? text.substr(start) : std::u16string_view{};
}

inline std::u16string_view Slice(std::u16string_view text, int start, int end) {
    return From(text, start).substr(0, end > start ? end - start : 0);
}

/// The text before the first `mark`, or all of it.
inline std::u16string_view Before(std::u16string_view text, std::u16string_view mark) {
    return text.substr(0, text.find(mark));
}

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

/// The position after the run of decimal digits that begins at `start`.
int SkipDigits(std::u16string_view text, int start);
/// The value of a run of decimal digits; nothing when it is empty, holds anything else or exceeds 32 bits.
std::optional<int> ParseDigits(std::u16string_view digits);
std::u16string Decimal(long long value);

/// `size` bytes at the cursor, or as many as there are, without a leading byte-order mark. Zero bytes stay.
std::u16string DecodeUtf8(const BytePtr& bytes, int size);

/// For Latin, Greek and Cyrillic letters, whatever the locale.
char16_t ToUpper(char16_t c);
char16_t ToLower(char16_t c);

/// Replaces from left to right, without looking at what it put in. `from` must not be empty.
void ReplaceInPlace(std::u16string& text, std::u16string_view from, std::u16string_view to);
/// Keeps empty pieces, so the result is never empty.
std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view separator);
/// Turns CR LF and a lone CR into LF.
void UnifyLineEnds(std::u16string& text);
/// `Split` at any kind of line end.
std::vector<std::u16string> SplitLines(std::u16string_view text);

}  // namespace kx::text_ops
