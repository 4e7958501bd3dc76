#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

/// Label text as a sequence of characters and colour codes, and its breaking into lines.
///
/// With markup on, "[RRGGBB]" (either case) sets the colour and "[=]" restores the label's own. Codes have no
/// width. Any other bracket text prints as it is.
namespace engine::text_layout {

/// The width of one character, in units of the character size.
using AdvanceFunc = std::function<float(char32_t)>;

struct Token {
    enum class Kind { Character, LineFeed, SetColor, RestoreColor };

    Kind kind = Kind::Character;
    char32_t character = 0;  ///< U+FFFD for a lone surrogate
    Vec3 color{1.0f};
    size_t length = 1;  ///< in 16-bit units
};

/// The token at the front of `text`, which must not be empty.
Token ReadToken(std::u16string_view text, bool markup);

/// The width of the first line of `text`.
float LineWidth(std::u16string_view text, bool markup, const AdvanceFunc& advance);

/// The widest line's width and the number of lines; (0, 0) for the empty text.
Vec2 Measure(std::u16string_view text, bool markup, const AdvanceFunc& advance);

/// `text` with line feeds wherever a line would be wider than `width`: in place of a space, beside a Chinese or
/// Japanese character, or inside a word that is wider than a whole line. A word of one letter neither ends a line nor
/// stands alone on the last one while an earlier space of the line can take the break instead.
std::u16string Wrap(std::u16string_view text, float width, bool markup, const AdvanceFunc& advance);

/// `text` without a colour code that its end cuts short, as happens while a message is typed out.
std::u16string_view WithoutCutCode(std::u16string_view text);

}  // namespace engine::text_layout
