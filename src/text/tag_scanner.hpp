#pragma once

#include <array>
#include <span>

#include "text/text_ops.hpp"

namespace kx {

inline constexpr int END_PROC = -1;     // a tag that does not occur again
inline constexpr int SEARCH_PROC = -2;  // a tag that has not been looked for yet

/// Where a tag was found. `no` is what its finder read from it, such as a slot number.
struct TagMatch {
    int pos = END_PROC;
    int length = 0;
    int no = 0;

    explicit operator bool() const { return pos >= 0; }
    int end() const { return pos + length; }
};

/// How to find one kind of tag: by its text, or by a function that gives the first one at or after a position.
struct TagFinder {
    using Function = TagMatch (*)(std::u16string_view text, int start);

    constexpr TagFinder(std::u16string_view text) : tag(text) {}
    constexpr TagFinder(const char16_t* text) : tag(text) {}
    constexpr TagFinder(Function function) : find(function) {}

    TagMatch operator()(std::u16string_view text, int start) const {
        return find ? find(text, start) : TagMatch{text_ops::Find(text, tag, start), text_ops::Length(tag)};
    }

    std::u16string_view tag;
    Function find = nullptr;
};

/// Walks a text from tag to tag for a table of rows, each with a `finder`. A row's last match is kept until the walk
/// has passed it, so each kind of tag is searched once for each time that it occurs.
template <class Row, std::size_t N>
class TagScanner {
public:
    struct Hit : TagMatch {
        const Row* row = nullptr;
    };

    /// The text and the rows must outlive the scanner.
    TagScanner(std::u16string_view text, const Row (&rows)[N]) : m_text(text), m_rows(rows) {
        m_matches.fill({.pos = SEARCH_PROC});
    }

    /// The earliest tag at or after `start`, which must not go back; the first row wins a tie. When there is none,
    /// `row` is null and the match is the empty one at the end of the text.
    Hit GetFirstPos(int start) {
        Hit first{{.pos = text_ops::Length(m_text)}};
        for (std::size_t i = 0; i < N; ++i) {
            TagMatch& match = m_matches[i];
            if (match.pos != END_PROC && match.pos < start) match = m_rows[i].finder(m_text, start);
            if (match && match.pos < first.pos) first = {match, &m_rows[i]};
        }
        return first;
    }

private:
    std::u16string_view m_text;
    std::span<const Row, N> m_rows;
    std::array<TagMatch, N> m_matches;
};

/// The first "<" at or after `start` for which `check(pos)` gives a match.
TagMatch FindTag(std::u16string_view text, int start, auto check) {
    for (int pos = text_ops::Find(text, u"<", start); pos >= 0; pos = text_ops::Find(text, u"<", pos + 1)) {
        if (const TagMatch match = check(pos)) return match;
    }
    return {};
}

}  // namespace kx
