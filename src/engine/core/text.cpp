/*
 * Converts between UTF-8 and UTF-16, escapes raw bytes for messages, and does plain ASCII and
 * separator work on text. One decoder serves both the conversion to UTF-16 and the escaping; it
 * reports bad input as U+FFFD and moves past at least one byte, so loops over damaged text end.
 * Splitting and replacing are templates shared by the two encodings.
 */
#include "engine/core/text.hpp"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

char32_t NextFromUtf8(std::string_view text, std::size_t& position) {
    // The least code point for each sequence length. A longer form than needed is refused: C0 80
    // would decode to 0, which is below 0x80.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, kFirstSupplementary};
    const auto lead = static_cast<unsigned char>(text[position++]);
    // The leading one bits give the sequence length: E2 is 11100010, so 3. A count of 1 marks a
    // continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call starts with it: E2
        // followed by "A" gives U+FFFD and then "A".
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text[position++] & 0x3F);
    }
    return code < kShortest[length] || code > 0x10FFFF || IsSurrogate(code) ? kReplacement : code;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

std::string Escaped(std::string_view bytes, std::size_t most, bool keepLines, bool quoted) {
    constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    std::size_t at = 0;
    while (at < bytes.size() && at < most) {
        const std::size_t start = at;
        const char32_t c = NextFromUtf8(bytes, at);
        // U+FFFD may also stand in the input as a valid character; only its own three bytes tell
        // that apart from a decoding failure.
        if (c == kReplacement && bytes.substr(start, kReplacementBytes.size()) != kReplacementBytes) {
            const auto byte = static_cast<unsigned char>(bytes[start]);
            shown.append("\\x").push_back(kHex[byte >> 4]);
            shown.push_back(kHex[byte & 15]);
            // Goes back to just after the first bad byte, so that the bytes the decoder had
            // already passed are looked at again and none goes unshown.
            at = start + 1;
        } else if (c == '\n' && keepLines) {
            shown.push_back('\n');
        } else if (IsControl(c)) {
            shown.append(c < 0x80 ? "\\x" : "\\u");
            for (int shift = c < 0x80 ? 4 : 12; shift >= 0; shift -= 4) shown.push_back(kHex[(c >> shift) & 15]);
        } else if (quoted && (c == '\\' || c == '"')) {
            shown.push_back('\\');
            shown.push_back(static_cast<char>(c));
        } else {
            shown.append(bytes.substr(start, at - start));
        }
    }
    const bool cut = at < bytes.size();
    if (cut) shown.append("…");
    if (quoted) shown = '"' + shown + '"';
    if (cut) shown.append(" (").append(std::to_string(bytes.size())).append(" bytes)");
    return shown;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class View>
std::vector<View> SplitText(View text, typename View::value_type separator) {
    std::vector<View> pieces;
    for (std::size_t end; (end = text.find(separator)) != View::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "", and an
    // empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

template <class View>
auto ReplaceText(View text, View from, View to) {
    std::basic_string<typename View::value_type> result;
    // The search goes on behind each match and never enters inserted text, so replacing "a" with
    // "aa" ends. An empty `from` would match at 0 for ever without shortening the text, hence the
    // test.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != View::npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    result.append(text);
    return result;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string result;
    // Enough for any input: one to three bytes give one unit at most, and four bytes give two.
    result.reserve(utf8.size());
    for (std::size_t position = 0; position < utf8.size();) {
        const char32_t code = NextFromUtf8(utf8, position);
        if (code < kFirstSupplementary) {
            result += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D, and the lower
            // ten, 0x200, give DE00.
            result += static_cast<char16_t>(0xD800 + ((code - kFirstSupplementary) >> 10));
            result += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return result;
}

char32_t NextCodePoint(std::u16string_view text, std::size_t& position) {
    // A position at or beyond the end throws RangeError.
    const char32_t first = At(text, position++);
    if (!IsSurrogate(first)) return first;
    // The unit after a lone surrogate is left for the next call.
    if (first >= 0xDC00 || position == text.size() || (text[position] & 0xFC00) != 0xDC00) return kReplacement;
    return kFirstSupplementary + ((first & 0x3FF) << 10 | (text[position++] & 0x3FF));
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string result;
    result.reserve(utf16.size());
    for (std::size_t position = 0; position < utf16.size();) {
        const char32_t code = NextCodePoint(utf16, position);
        // The number of continuation bytes. U+20AC has 2: the mark's low byte is E0, the top bits
        // add 2 to make E2, and 82 and AC follow.
        const int trail = (code >= 0x80) + (code >= 0x800) + (code >= kFirstSupplementary);
        const char32_t mark = trail == 0 ? 0 : 0xFF80 >> trail;
        result += static_cast<char>(mark | code >> 6 * trail);
        for (int i = trail - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return result;
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerAscii);
    return result;
}

std::string ToUpperAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperAscii);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    // In a text of blanks alone the search finds nothing, so the cut is capped at the whole
    // length; the next search then gives npos, and npos + 1 is 0, which leaves an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) { return SplitText(text, separator); }

std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
    return SplitText(text, separator);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return ReplaceText(text, from, to);
}

std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
    return ReplaceText(text, from, to);
}

bool IsWhiteSpace(char16_t c) {
    if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string Printable(std::string_view bytes, std::size_t most, bool keepLines) {
    return Escaped(bytes, most, keepLines, false);
}

std::string Quoted(std::string_view bytes, std::size_t most) { return Escaped(bytes, most, false, true); }

}  // namespace engine
