#pragma once

#include "engine/scene/object.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine {

class FontFace;

/// Names one typeface of a font file in the package.
class UIGlyphAtlas : public Component {
public:
    static void Describe(Class<UIGlyphAtlas>& c);

    /// Opened on first use and kept for the life of the process. Null, with a report, if it cannot be.
    const FontFace* face() const;

private:
    std::string m_file;
    int m_faceIndex = 0;
    mutable std::optional<const FontFace*> m_face;
};

/// Measures and prints text. All lengths are in units of the character size, and need no display.
/// `encoding` turns the colour codes on (see text_layout.hpp).
class UIFont : public Component {
public:
    struct PrintStyle {
        Color color = kWhite;
        float alignment = 0.0f;  ///< 0 left, 0.5 centre, 1 right
        bool encoding = true;
    };

    static void Describe(Class<UIFont>& c);

    Link<UIGlyphAtlas> glyphs;
    Link<UIFont> replacement;   ///< the font that serves in this one's place; may be this one
    char16_t substitution = 0;  ///< drawn for a character that the font lacks; 0 for the typeface's own placeholder
    float lineHeight = 1.3f;

    /// The widest line, and the lines times the line height; (0, 0) for the empty text.
    Vec2 CalculatePrintedSize(std::u16string_view text, bool encoding = true) const;

    std::u16string WrapText(std::u16string_view text, float maxWidth, bool encoding = true) const;

    /// Appends a quad for each glyph, with the text's top left at the origin.
    void Print(std::u16string_view text, const PrintStyle& style, UIGeometry& geometry) const;

    /// The end of the chain of replacements.
    const UIFont& resolved() const;

private:
    const FontFace* face() const { return glyphs ? glyphs->face() : nullptr; }
    char32_t Shown(const FontFace& face, char32_t character) const;
    float Advance(char32_t character) const;
    std::function<float(char32_t)> advances() const;
};

}  // namespace engine
