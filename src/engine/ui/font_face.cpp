/*
 * Opens a font through FreeType, which reads from the OpenFile on demand, and serves metrics and
 * bitmaps by character. The stream record holds a bare pointer to the file, so the face owns both
 * for as long as the library is open. Find caches the glyph index and advance on which Has,
 * Advance and Render rely.
 */
#include "engine/ui/font_face.hpp"

#include <algorithm>

#include "engine/host/files.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace engine {

namespace {

// FreeType asks for a seek with no bytes, and then wants 0 for success.
unsigned long ReadStream(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    auto& file = *static_cast<files::OpenFile*>(stream->descriptor.pointer);
    if (count == 0) return offset <= file.size() ? 0 : 1;
    return file.ReadAt(offset, {buffer, count});
}

// The file belongs to m_file, so there is nothing for FreeType to release here.
void CloseStream(FT_Stream) {}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(std::unique_ptr<files::OpenFile> file, int faceIndex) {
    if (!file || faceIndex < 0 || !std::in_range<unsigned long>(file->size())) return nullptr;
    std::unique_ptr<FontFace> face(new FontFace);
    face->m_file = std::move(file);
    face->m_stream = std::make_unique<FT_StreamRec>();
    face->m_stream->size = static_cast<unsigned long>(face->m_file->size());
    face->m_stream->descriptor.pointer = face->m_file.get();
    face->m_stream->read = ReadStream;
    face->m_stream->close = CloseStream;
    FT_Open_Args source{};
    source.flags = FT_OPEN_STREAM;
    source.stream = face->m_stream.get();
    const bool opened = FT_Init_FreeType(&face->m_library) == 0 &&
                        FT_Open_Face(face->m_library, &source, faceIndex, &face->m_face) == 0;
    // Returning here destroys the half-built face, and its destructor frees the library. Find
    // divides by units_per_EM, so a face with 0 is refused.
    if (!opened || !FT_IS_SCALABLE(face->m_face) || face->m_face->units_per_EM == 0) return nullptr;
    return face;
}

FontFace::~FontFace() {
    // The destructor body runs before the members go, so the stream and file still exist while
    // FreeType closes the face.
    if (m_library) FT_Done_FreeType(m_library);  // closes the face too
}

const FontFace::Metrics& FontFace::Find(char32_t character) const {
    // Misses are cached too, with index 0, the glyph that stands in for missing characters.
    const auto [entry, isNew] = m_metrics.try_emplace(character);
    Metrics& metrics = entry->second;
    if (isNew) {
        metrics.index = FT_Get_Char_Index(m_face, character);
        FT_Fixed units = 0;
        if (FT_Get_Advance(m_face, metrics.index, FT_LOAD_NO_SCALE, &units) == 0) {
            // An advance of 500 units in a face with 1000 units per em becomes 0.5. If the call
            // fails, the advance stays 0.
            metrics.advance = static_cast<float>(units) / static_cast<float>(m_face->units_per_EM);
        }
    }
    return metrics;
}

FontFace::Bitmap FontFace::Render(char32_t character, int pixelSize) const {
    constexpr FT_Int32 kFlags = FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    if (FT_Set_Pixel_Sizes(m_face, 0, pixelSize) != 0 || FT_Load_Glyph(m_face, Find(character).index, kFlags) != 0) {
        return {};
    }
    const FT_GlyphSlotRec& slot = *m_face->glyph;
    if (slot.bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || slot.bitmap.pitch < 0) return {};

    Bitmap bitmap{{slot.bitmap.width, slot.bitmap.rows}, {slot.bitmap_left, slot.bitmap_top}, {}};
    // Rows may be padded, so they are copied one at a time: with width 5 and pitch 8, 5 bytes are
    // taken and 3 skipped.
    for (int row = 0; row < bitmap.size.y; ++row) {
        const uint8_t* pixels = slot.bitmap.buffer + row * slot.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.size.x);
    }
    return bitmap;
}

}  // namespace engine
