/*
 * Splits a text into numbered elements in a single pass, each plain line joining the element
 * opened last. An index line whose number is refused opens nothing, so the lines after it join the
 * element before.
 */
#include "text/lang/at_mark_index_format.hpp"

namespace kx::TextDataAnalyzer {
namespace {

using namespace text_ops;

constexpr int kEndIndex = 999;
constexpr int kHighestIndex = 0xFFFF;

bool IsIndexLine(std::u16string_view code) {
    const int mark = Find(code, u"@");
    // An "@" that ends the line is no index line; such a line is kept as content.
    return mark >= 0 && mark + 1 < Length(code);
}

std::optional<int> ReadIndex(std::u16string code) {
    std::erase(code, u'@');
    code.erase(0, code.find_first_not_of(u" \t"));
    // If only blanks are left, the erase above has emptied the string, and npos + 1 wraps to 0,
    // which is valid here.
    code.erase(code.find_last_not_of(u" \t") + 1);
    const auto index = ParseDigits(code);
    // An empty optional compares below every number, so a failed parse passes through as nullopt,
    // while 65536 is turned into it.
    return index <= kHighestIndex ? index : std::nullopt;
}

}  // namespace

bool AtMarkIndexFormat::Exec(std::u16string_view text) {
    auto& elements = mElementList.emplace();
    for (auto& line : SplitLines(text)) {
        // The comment is cut only for the test; a content line is stored whole, with its "//"
        // part.
        const auto code = Before(line, u"//");
        if (!IsIndexLine(code)) {
            if (!elements.empty()) elements.back().lines.push_back(std::move(line));
        } else if (const auto index = ReadIndex(std::u16string(code))) {
            if (*index == kEndIndex) return true;
            elements.push_back({.index = *index});
        }
    }
    if (!elements.empty()) elements.pop_back();
    return false;
}

int AtMarkIndexFormat::GetElementNum() const { return mElementList ? static_cast<int>(mElementList->size()) : -1; }

const AtMarkIndexFormat::Element* AtMarkIndexFormat::GetElement(int n) const {
    return n >= 0 && n < GetElementNum() ? &(*mElementList)[n] : nullptr;
}

}  // namespace kx::TextDataAnalyzer
