#include "engine/ui/glyph_sheet.hpp"

namespace engine {
namespace {

constexpr int kPixelSize = 40;  // sharp for 28-unit text on a screen of up to one and a half times the layout's size
constexpr int kWidth = 2048, kHeight = 1024;  // room for some 1,200 kanji
constexpr int kMargin = 1;                    // clear pixels round a glyph, for filtering

}  // namespace

GlyphSheet::GlyphSheet() : m_texture(MakeRef<Texture>(kWidth, kHeight)) {}

GlyphSheet::Glyph GlyphSheet::Get(const FontFace& face, char32_t character) {
    const auto& known = m_glyphs[&face];
    if (const auto found = known.find(character); found != known.end()) return found->second;
    const Glyph glyph = Place(face.Render(character, kPixelSize));
    return m_glyphs[&face][character] = glyph;
}

GlyphSheet::Glyph GlyphSheet::Place(const FontFace::Bitmap& bitmap) {
    const glm::ivec2 cell = bitmap.size + 2 * kMargin;
    if (bitmap.coverage.empty() || cell.x > kWidth || cell.y > kHeight) return {};
    if (m_pen.x + cell.x > kWidth) m_pen = {0, m_pen.y + std::exchange(m_rowHeight, 0)};
    if (m_pen.y + cell.y > kHeight) {
        m_glyphs.clear();
        m_pen = {0, 0};
        m_rowHeight = 0;
        ++s_generation;
    }

    Image& image = m_texture->EditRows(m_pen.y, cell.y);
    for (int y = -kMargin; y < bitmap.size.y + kMargin; ++y) {
        for (int x = -kMargin; x < bitmap.size.x + kMargin; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < bitmap.size.x && y < bitmap.size.y;
            const uint8_t alpha = inside ? bitmap.coverage[y * bitmap.size.x + x] : 0;
            image.At(m_pen.x + kMargin + x, m_pen.y + kMargin + y) = {255, 255, 255, alpha};
        }
    }

    // The bitmap went in top row first, so a glyph's top has the lower v.
    const Vec2 sheetSize(kWidth, kHeight);
    const Vec2 topLeft = Vec2(bitmap.bearing) + Vec2(-kMargin, kMargin);
    const Glyph glyph{topLeft / float(kPixelSize), (topLeft + Vec2(cell.x, -cell.y)) / float(kPixelSize),
                      Vec2(m_pen) / sheetSize, Vec2(m_pen + cell) / sheetSize};
    m_pen.x += cell.x;
    m_rowHeight = std::max(m_rowHeight, cell.y);
    return glyph;
}

}  // namespace engine
