#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What is not valid in the source encoding becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

/// The code point at `position`, which moves past it. A lone surrogate gives U+FFFD.
char32_t NextCodePoint(std::u16string_view text, std::size_t& position);

/// Whether a UTF-16 unit is white space in Unicode: the separators of spaces, lines and paragraphs, the ideographic
/// space among them, and the controls from tab to carriage return and the next-line control.
bool IsWhiteSpace(char16_t unit);

/// Bytes from outside, such as a damaged file's, as a message may show them: at most `most` bytes of them, then "…"
/// and their whole count; valid UTF-8 stands, and every other byte and every control character (line breaks too,
/// unless `keepLines`) is written as an escape ("\xFF", "\x1B", "\u0085").
std::string Printable(std::string_view bytes, std::size_t most, bool keepLines = false);
/// The same between double quotes, with quotes and backslashes within escaped: how a message quotes a name or line
/// read from a file.
std::string Quoted(std::string_view bytes, std::size_t most = 64);

/// Only A to Z change.
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Without leading and trailing blanks, tabs and line ends.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included; always at least one. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator);

/// Replaces every occurrence, left to right. An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
inline bool Contains(std::u16string_view text, std::u16string_view part) { return text.find(part) != text.npos; }

}  // namespace engine
