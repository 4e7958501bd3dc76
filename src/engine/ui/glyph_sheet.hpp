#pragma once

#include <unordered_map>

#include "engine/render/texture.hpp"
#include "engine/ui/font_face.hpp"

namespace engine {

/// The texture that all labels draw from. Glyphs are put on it when first needed; a full sheet starts again empty.
class GlyphSheet {
public:
    /// Corners from the pen on the baseline, in units of the character size, and where they lie on the texture.
    struct Glyph {
        Vec2 topLeft, bottomRight;
        Vec2 uvTopLeft, uvBottomRight;

        bool blank() const { return topLeft == bottomRight; }
    };

    static GlyphSheet& Shared() { return Immortal<GlyphSheet>(); }

    GlyphSheet();

    /// `face` must live as long as the sheet.
    Glyph Get(const FontFace& face, char32_t character);

    const Ref<Texture>& texture() const { return m_texture; }

    /// Counts the fresh starts, each of which voids the glyphs handed out before.
    static unsigned Generation() { return s_generation; }

private:
    Glyph Place(const FontFace::Bitmap& bitmap);

    Ref<Texture> m_texture;
    std::unordered_map<const FontFace*, std::unordered_map<char32_t, Glyph>> m_glyphs;
    glm::ivec2 m_pen{0};
    int m_rowHeight = 0;
    static inline unsigned s_generation = 0;
};

}  // namespace engine
