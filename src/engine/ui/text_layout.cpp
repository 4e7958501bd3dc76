#include "engine/ui/text_layout.hpp"

#include <algorithm>
#include <utility>

namespace engine::text_layout {
namespace {

constexpr std::u16string_view kRestoreCode = u"[=]";
constexpr size_t kColorCodeLength = 8;
constexpr float kWidthSlack = 1e-3f;  // a text measured to fit exactly must not wrap through rounding

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー〜…）」』】〕〉》’”ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)";
constexpr std::u32string_view kNeverLast = U"（「『【〔〈《‘“(";

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

bool AllHex(std::u16string_view digits) {
    return std::ranges::all_of(digits, [](char16_t c) { return HexValue(c) >= 0; });
}

std::optional<Vec3> ReadColor(std::u16string_view text) {
    if (text.size() < kColorCodeLength || text[kColorCodeLength - 1] != u']' || !AllHex(text.substr(1, 6))) {
        return std::nullopt;
    }
    const auto channel = [text](size_t at) { return HexValue(text[at]) * 16 + HexValue(text[at + 1]); };
    return Vec3(channel(1), channel(3), channel(5)) / 255.0f;
}

/// Scripts written without spaces. Korean has spaces and wraps like Latin.
bool IsUnspaced(char32_t c) {
    return (c >= 0x2E80 && c < 0xA000) || (c >= 0xF900 && c < 0xFB00) || (c >= 0xFF00 && c < 0xFFA0) || c >= 0x20000;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    return (IsUnspaced(before) || IsUnspaced(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

/// Letters of the scripts that are written with spaces, where a word of one letter ("a", or the "B" that tells two
/// monsters of a kind apart) reads as part of the word beside it.
bool IsLetter(char32_t c) {
    const bool latin =
        (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
    const bool greekOrCyrillic = c >= 0x370 && c <= 0x4FF;
    return latin || greekOrCyrillic;
}

/// Whether the text up to its first line feed is a word of one letter, with nothing but spaces round it.
bool IsLoneLetter(std::u16string_view text, bool markup) {
    int letters = 0;
    while (!text.empty() && text.front() != u'\n') {
        const Token token = ReadToken(text, markup);
        if (token.kind == Token::Kind::Character && token.character != U' ') {
            if (++letters > 1 || !IsLetter(token.character)) return false;
        }
        text.remove_prefix(token.length);
    }
    return letters == 1;
}

/// Where the first line of a text ends and where the next begins; a dropped space or a line feed lies between.
struct LineBreak {
    size_t end = 0;
    size_t next = 0;
};

std::optional<LineBreak> FindBreak(std::u16string_view text, float width, bool markup, const AdvanceFunc& advance) {
    std::optional<LineBreak> best, beforeBest;
    std::optional<char32_t> previous;
    int wordLength = 0;  // characters since the last space
    float used = 0.0f;
    for (size_t at = 0; at < text.size();) {
        const Token token = ReadToken(text.substr(at), markup);
        if (token.kind == Token::Kind::LineFeed) return LineBreak{at, at + 1};
        if (token.kind == Token::Kind::Character) {
            used += advance(token.character);
            if (previous) {  // every line takes at least one character
                if (token.character == U' ') {
                    // A word of one letter does not end a line while an earlier space can: it goes down with the
                    // word after it.
                    const bool afterLoneLetter = wordLength == 1 && IsLetter(*previous);
                    if (!afterLoneLetter || !best) beforeBest = std::exchange(best, LineBreak{at, at + 1});
                } else if (previous != U' ' && CanBreakBetween(*previous, token.character)) {
                    beforeBest = std::exchange(best, LineBreak{at, at});
                }
                if (used > width + kWidthSlack) {
                    if (!best) return LineBreak{at, at};
                    // Nor does one stand alone on the last line: the word before it goes down with it, if the two
                    // fit on a line.
                    if (beforeBest && IsLoneLetter(text.substr(best->next), markup) &&
                        LineWidth(text.substr(beforeBest->next), markup, advance) <= width + kWidthSlack)
                        return beforeBest;
                    return best;
                }
            }
            wordLength = token.character == U' ' ? 0 : wordLength + 1;
            previous = token.character;
        }
        at += token.length;
    }
    return std::nullopt;
}

}  // namespace

Token ReadToken(std::u16string_view text, bool markup) {
    const char16_t first = text.front();
    if (first == u'\n') return {.kind = Token::Kind::LineFeed};
    if (markup && first == u'[') {
        if (text.starts_with(kRestoreCode)) return {.kind = Token::Kind::RestoreColor, .length = kRestoreCode.size()};
        if (const auto color = ReadColor(text)) {
            return {.kind = Token::Kind::SetColor, .color = *color, .length = kColorCodeLength};
        }
    }
    size_t length = 0;
    const char32_t character = NextCodePoint(text, length);
    return {.character = character, .length = length};
}

float LineWidth(std::u16string_view text, bool markup, const AdvanceFunc& advance) {
    float width = 0.0f;
    while (!text.empty() && text.front() != u'\n') {
        const Token token = ReadToken(text, markup);
        if (token.kind == Token::Kind::Character) width += advance(token.character);
        text.remove_prefix(token.length);
    }
    return width;
}

Vec2 Measure(std::u16string_view text, bool markup, const AdvanceFunc& advance) {
    Vec2 size(0.0f);
    while (!text.empty()) {
        size = {std::max(size.x, LineWidth(text, markup, advance)), size.y + 1.0f};
        const size_t lineFeed = text.find(u'\n');
        text.remove_prefix(lineFeed == text.npos ? text.size() : lineFeed + 1);
    }
    return size;
}

std::u16string Wrap(std::u16string_view text, float width, bool markup, const AdvanceFunc& advance) {
    std::u16string wrapped;
    while (const auto lineBreak = FindBreak(text, width, markup, advance)) {
        wrapped += text.substr(0, lineBreak->end);
        wrapped += u'\n';
        const bool atSpace = text[lineBreak->end] == u' ';
        text.remove_prefix(lineBreak->next);
        if (!atSpace) continue;
        // Spaces that hang over the edge must not indent the next line, or add an empty one.
        while (text.starts_with(u' ')) text.remove_prefix(1);
        if (text.starts_with(u'\n')) text.remove_prefix(1);
    }
    return wrapped += text;
}

std::u16string_view WithoutCutCode(std::u16string_view text) {
    const size_t open = text.rfind(u'[');
    if (open == text.npos || text == u"[") return text;
    const std::u16string_view rest = text.substr(open + 1);
    const bool cut = rest == u"=" || (rest.size() < kColorCodeLength - 1 && AllHex(rest));
    return cut ? text.substr(0, open) : text;
}

}  // namespace engine::text_layout
