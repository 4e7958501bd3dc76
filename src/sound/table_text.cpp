/*
 * Cuts one line of a tab-separated table into fields. The caller feeds the returned position back
 * in as the next start, until it passes the end.
 */
#include "sound/table_text.hpp"

namespace kx::kx_sound {
namespace {

// Blanks inside the field count too: "ab  " becomes "ab", but "a b" becomes "a ". Cutting UTF-16
// units rather than bytes keeps multi-byte characters whole.
std::string ShortenByItsBlanks(std::string_view field) {
    const auto blanks = static_cast<std::size_t>(std::ranges::count(field, ' '));
    if (blanks == 0) return std::string(field);
    const std::u16string characters = engine::ToUtf16(field);
    return engine::ToUtf8(std::u16string_view(characters).substr(0, characters.size() - blanks));
}

}  // namespace

int GetLine(std::span<std::string> fields, std::string_view text, int start, int end) {
    end = std::clamp(end, 0, engine::Count(text));
    start = std::clamp(start, 0, end);
    std::string_view line = text.substr(start, end - start);
    line = line.substr(0, line.find('\n'));
    // Reckoned before the loop eats up the line.
    const int next = start + engine::Count(line) + 1;

    for (std::string& field : fields) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == line.npos) break;
        const std::size_t tab = std::min(line.find('\t', first), line.size());
        field = ShortenByItsBlanks(line.substr(first, tab - first));
        line.remove_prefix(std::min(tab + 1, line.size()));
    }
    return next;
}

}  // namespace kx::kx_sound
