#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_StreamRec_;

namespace engine {

namespace files {
class OpenFile;
}

/// One typeface of a font file. Widths come from the design units, unhinted and without kerning, so they are the
/// same on every machine and a text is as wide as the sum of its characters.
class FontFace {
public:
    struct Bitmap {
        glm::ivec2 size{0};
        glm::ivec2 bearing{0};          ///< the top left corner from the pen on the baseline, y up
        std::vector<uint8_t> coverage;  ///< top row first
    };

    /// Null when `file` is no scalable font or has no such face. The face reads the file as it needs it, so that a
    /// large font with many scripts takes little memory.
    static std::unique_ptr<FontFace> Open(std::unique_ptr<files::OpenFile> file, int faceIndex);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    bool Has(char32_t character) const { return Find(character).index != 0; }

    /// In units of the character size. A missing character has the width of the face's own placeholder.
    float Advance(char32_t character) const { return Find(character).advance; }

    /// Empty for a blank or broken glyph.
    Bitmap Render(char32_t character, int pixelSize) const;

private:
    struct Metrics {
        unsigned index = 0;
        float advance = 0.0f;
    };

    FontFace() = default;
    const Metrics& Find(char32_t character) const;

    std::unique_ptr<files::OpenFile> m_file;
    std::unique_ptr<FT_StreamRec_> m_stream;
    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    mutable std::unordered_map<char32_t, Metrics> m_metrics;
};

}  // namespace engine
