/*
 * Converts, parses and cuts UTF-16 text without any state beyond a constant table of letter runs.
 * ToUpper and ToLower read that table in opposite directions, and SplitLines is built from
 * UnifyLineEnds and Split.
 */
#include "text/text_ops.hpp"

#include "port/byte_ptr.hpp"

namespace kx::text_ops {
namespace {

/// Every `step`th character from `first` to `last` is a capital whose small letter lies `distance` further on.
struct CapitalRun {
    char16_t first, last;
    int step, distance;
};
// The gaps are deliberate limits: × and ÷ lie 32 apart like a letter pair but have no case, and İ
// and ı are not each other's counterparts. A character outside the runs comes back unchanged.
constexpr CapitalRun kCapitals[] = {
    {u'A', u'Z', 1, 32}, {u'À', u'Ö', 1, 32}, {u'Ø', u'Þ', 1, 32},   {u'Ā', u'Į', 2, 1},    {u'Ĳ', u'Ķ', 2, 1},
    {u'Ĺ', u'Ň', 2, 1},  {u'Ŋ', u'Ŷ', 2, 1},  {u'Ÿ', u'Ÿ', 1, -121}, {u'Ź', u'Ž', 2, 1},    {u'Α', u'Ρ', 1, 32},
    {u'Σ', u'Ω', 1, 32}, {u'Ѐ', u'Џ', 1, 80}, {u'А', u'Я', 1, 32},   {u'Ａ', u'Ｚ', 1, 32},
};

// Takes an int because ToUpper passes a difference that can be negative, which would wrap round in
// a char16_t. The remainder picks out the capitals where both cases alternate: 256 (Ā) is held,
// 257 (ā) is not.
bool Holds(const CapitalRun& run, int c) { return c >= run.first && c <= run.last && (c - run.first) % run.step == 0; }

}  // namespace

char16_t ToUpper(char16_t c) {
    for (const CapitalRun& run : kCapitals) {
        // Asks whether the character that far back is a capital: é is 233, 233 - 32 = 201 is É.
        // For ÿ the distance is negative, so 255 + 121 = 376 gives Ÿ.
        if (Holds(run, c - run.distance)) return c - run.distance;
    }
    return c;
}

char16_t ToLower(char16_t c) {
    for (const CapitalRun& run : kCapitals) {
        if (Holds(run, c)) return c + run.distance;
    }
    return c;
}

std::u16string DecodeUtf8(const BytePtr& bytes, int size) {
    const auto data = bytes.SpanUpTo(std::max(size, 0));
    std::u16string text = engine::ToUtf16({reinterpret_cast<const char*>(data.data()), data.size()});
    if (text.starts_with(u'\uFEFF')) text.erase(0, 1);
    return text;
}

// At gives U+0000 past the end, which is no digit, so the loop needs no bound. A start outside the
// text is returned as it is.
int SkipDigits(std::u16string_view text, int start) {
    while (IsDigit(At(text, start))) ++start;
    return start;
}

std::optional<int> ParseDigits(std::u16string_view digits) {
    if (digits.empty()) return std::nullopt;
    long long value = 0;
    for (const char16_t c : digits) {
        value = value * 10 + (c - u'0');
        // Checking after each digit keeps the value small enough that the next multiplication
        // cannot overflow: 2147483647 passes, 2147483648 gives nothing.
        if (!IsDigit(c) || value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    return static_cast<int>(value);
}

std::u16string Decimal(long long value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

void ReplaceInPlace(std::u16string& text, std::u16string_view from, std::u16string_view to) {
    // Goes on behind the inserted text; otherwise replacing "a" by "aa" would never end.
    for (auto pos = text.find(from); pos != text.npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view separator) {
    std::vector<std::u16string> pieces;
    // The view shrinks from the front, so each search starts at the next piece: "a,,b" gives "a",
    // "" and "b". An empty separator would match at 0 for ever, so it must not be passed.
    for (auto pos = text.find(separator); pos != text.npos; pos = text.find(separator)) {
        pieces.emplace_back(text.substr(0, pos));
        text.remove_prefix(pos + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

void UnifyLineEnds(std::u16string& text) {
    // The pair has to go first, or CR LF would turn into two line feeds and add an empty line.
    ReplaceInPlace(text, u"\r\n", u"\n");
    ReplaceInPlace(text, u"\r", u"\n");
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
    std::u16string unified(text);
    UnifyLineEnds(unified);
    return Split(unified, u"\n");
}

}  // namespace kx::text_ops
