/*
 * Measures, wraps and prints text with the font at the end of the replacement chain. Measuring and
 * printing share one advance function, so line widths agree with where the pen goes. Printing
 * reads the text token by token, moving the pen, switching colours and adding a quad for each
 * glyph that has a picture. Faces are opened once per path and index and shared by all atlases
 * that name them.
 */
#include "engine/ui/ui_font.hpp"

#include "engine/host/files.hpp"
#include "engine/ui/glyph_sheet.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {
namespace {

constexpr int kMaxRedirections = 8;            // ends a circle of replacements
constexpr float kBaselineBelowMiddle = 0.38f;  // puts capitals and kanji in the middle of their line

struct OpenFonts {
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces;
};

const FontFace* OpenFace(const std::string& path, int faceIndex) {
    auto& fonts = Immortal<OpenFonts>();
    auto& face = fonts.faces[{path, faceIndex}];
    if (face) return face.get();

    // A failed open leaves a null in the map, so a later call for the same key tries and reports
    // again.
    face = FontFace::Open(files::OpenFile::Open(path), faceIndex);
    if (!face) ReportError(path, "the font is missing or broken");
    return face.get();
}

bool IsControl(char32_t character) { return character < U' '; }

/// A colour code keeps the label's alpha and brightness, so that coloured words fade and dim with the rest.
Color Recolored(Color base, Vec3 code) {
    // A base of (0.5, 0.5, 0.5) with alpha 0.8 and a pure red code gives (0.5, 0, 0) with alpha
    // 0.8.
    return Color::FromVector({code * std::max({base.r, base.g, base.b}), base.a});
}

}  // namespace

void UIGlyphAtlas::Describe(Class<UIGlyphAtlas>& c) {
    c.Field("file", &UIGlyphAtlas::m_file);
    c.Field("faceIndex", &UIGlyphAtlas::m_faceIndex);
}

const FontFace* UIGlyphAtlas::face() const {
    // The optional tells "not tried yet" from "tried and failed", so an atlas with a broken file
    // asks only once.
    if (!m_face) m_face = OpenFace(m_file, m_faceIndex);
    return *m_face;
}

void UIFont::Describe(Class<UIFont>& c) {
    c.Field("glyphs", &UIFont::glyphs);
    c.Field("replacement", &UIFont::replacement);
    c.Field("substitution", &UIFont::substitution);
    c.Field("lineHeight", &UIFont::lineHeight);
}

const UIFont& UIFont::resolved() const {
    const UIFont* font = this;
    // Stops at a font without a replacement or one that names itself. Two fonts that replace each
    // other end after eight steps, back at the one asked.
    for (int i = 0; i < kMaxRedirections && font->replacement && font->replacement != font; ++i) {
        font = font->replacement;
    }
    return *font;
}

char32_t UIFont::Shown(const FontFace& face, char32_t character) const {
    return substitution == 0 || face.Has(character) ? character : substitution;
}

float UIFont::Advance(char32_t character) const {
    const FontFace* typeface = face();
    return typeface && !IsControl(character) ? typeface->Advance(Shown(*typeface, character)) : 0.0f;
}

text_layout::AdvanceFunc UIFont::advances() const {
    // The function holds a reference to the resolved font, so it must not outlive that font.
    return [&font = resolved()](char32_t character) { return font.Advance(character); };
}

Vec2 UIFont::CalculatePrintedSize(std::u16string_view text, bool encoding) const {
    // Measure's y is scaled from lines to height: three lines at 1.3 give 3.9.
    return text_layout::Measure(text, encoding, advances()) * Vec2(1.0f, resolved().lineHeight);
}

std::u16string UIFont::WrapText(std::u16string_view text, float maxWidth, bool encoding) const {
    return text_layout::Wrap(text, maxWidth, encoding, advances());
}

void UIFont::Print(std::u16string_view text, const PrintStyle& style, UIGeometry& geometry) const {
    using Kind = text_layout::Token::Kind;
    const UIFont& font = resolved();
    const FontFace* typeface = font.face();
    if (!typeface) return;

    const float width = CalculatePrintedSize(text, style.encoding).x;
    // Measures whatever text is left when it is called, so it must run at the start of a line.
    // With a widest line of 10, a line of 6 and centre alignment, it gives 2.
    const auto indent = [&] {
        return (width - text_layout::LineWidth(text, style.encoding, advances())) * style.alignment;
    };
    // The pen sits on the baseline, and y falls going down: a line height of 1.3 starts it at
    // -1.03.
    Vec2 pen(indent(), -font.lineHeight * 0.5f - kBaselineBelowMiddle);
    Color color = style.color;
    while (!text.empty()) {
        const text_layout::Token token = text_layout::ReadToken(text, style.encoding);
        // The token is taken off before the switch, because a line feed's indent must measure the
        // line after it.
        text.remove_prefix(token.length);
        switch (token.kind) {
            case Kind::LineFeed: pen = {indent(), pen.y - font.lineHeight}; break;
            // Each code starts from the style's colour, not the current one, so codes in a row do
            // not darken one another.
            case Kind::SetColor: color = Recolored(style.color, token.color); break;
            case Kind::RestoreColor: color = style.color; break;
            case Kind::Character:
                if (IsControl(token.character)) break;
                const auto glyph = GlyphSheet::Shared().Get(*typeface, font.Shown(*typeface, token.character));
                if (!glyph.blank()) {
                    geometry.AddQuad(pen + glyph.topLeft, pen + glyph.bottomRight, glyph.uvTopLeft, glyph.uvBottomRight,
                                     color);
                }
                // Blank glyphs such as spaces add no quad but still move the pen. Advance applies
                // the same substitution as the lookup above, so the step fits the glyph drawn.
                pen.x += font.Advance(token.character);
        }
    }
}

}  // namespace engine
