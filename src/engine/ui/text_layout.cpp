#include "engine/ui/text_layout.hpp"

#include <algorithm>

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

/// Where the first line of a text ends and where the next begins; a dropped space or a line feed lies between.
struct LineBreak {
    size_t end = 0;
    size_t next = 0;
};

std::optional<LineBreak> FindBreak(std::u16string_view text, float width, bool markup, const AdvanceFunc& advance) {
    std::optional<LineBreak> best;
    std::optional<char32_t> previous;
    float used = 0.0f;
    for (size_t at = 0; at < text.size();) {
        const Token token = ReadToken(text.substr(at), markup);
        if (token.kind == Token::Kind::LineFeed) return LineBreak{at, at + 1};
        if (token.kind == Token::Kind::Character) {
            used += advance(token.character);
            if (previous) {  // every line takes at least one character
                if (token.character == U' ') {
                    best = LineBreak{at, at + 1};
                } else if (previous != U' ' && CanBreakBetween(*previous, token.character)) {
                    best = LineBreak{at, at};
                }
                if (used > width + kWidthSlack) return best.value_or(LineBreak{at, at});
            }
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
