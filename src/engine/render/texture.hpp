#pragma once

#include <memory>

#include "engine/asset/asset.hpp"
#include "engine/render/gpu_name.hpp"
#include "engine/render/image.hpp"

namespace engine {

enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat, Mirror };

/// A picture file that a loader thread unpacks for a texture.
struct TextureUnpacking;

/// A picture that materials sample. Coordinate (0, 0) is its bottom left corner.
/// The pixels stay in memory, and reach OpenGL when the texture is next drawn with. Those of a PNG file are let go
/// once sent, and unpacked from the file again, for good, if anything asks for them after. One loaded while the frames
/// are not drawn keeps only its file until something asks for its pixels.
class Texture : public Asset {
public:
    explicit Texture(Image image);

    /// Transparent black.
    Texture(int width, int height) : Texture(Image(width, height)) {}

    /// The texture of a picture file. A PNG is checked whole at once (Image::CheckPng) and unpacked on a loader
    /// thread, so that only what asks for its pixels waits for them; any other picture is unpacked here. Throws Error
    /// for a file that Image::Decode or CheckPng refuses. A PNG that fails to unpack after all is reported under
    /// `where` once its unpacking ends, and leaves the texture transparent.
    static Ref<Texture> FromFile(std::vector<std::uint8_t> file, std::string where);

    /// A new texture with the same name, settings and pixels.
    Ref<Texture> Clone() const;

    int width() const { return m_width; }
    int height() const { return m_height; }

    /// Empty for a render texture; see graphics::ReadPixels.
    const Image& image() const {
        Settle();
        return m_image;
    }

    /// Replaces the pixels, and with them the size.
    void SetImage(Image image);

    /// The pixels, to be changed in place. Call it again for each change.
    Image& Edit() { return EditRows(0, m_height); }

    /// As Edit, for a change that stays within `count` rows from `first`: only those are sent again.
    Image& EditRows(int first, int count);

    /// For the renderer: binds it to the active texture unit, up to date.
    void Bind();

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrapU = TextureWrap::Clamp, wrapV = TextureWrap::Clamp;

protected:
    struct WithoutPixels {};
    Texture(WithoutPixels, int width, int height) : m_width(width), m_height(height) {}

    gpu::Name m_texture;

private:
    using Sampling = std::tuple<TextureFilter, TextureWrap, TextureWrap>;
    /// Gives the texture its pixels: those that a loader thread unpacked, waiting for them if need be, or those let
    /// go when they were sent.
    void Settle() const {
        if (m_unpacking || m_sentOnly) TakePixels();
    }
    void TakePixels() const;

    int m_width, m_height;
    mutable Image m_image;
    mutable std::shared_ptr<TextureUnpacking> m_unpacking;  // until its pixels are taken
    // The PNG that the pixels came from, while it is all that they are: it goes once they are changed or asked for
    // after they were let go, and the pixels then stay.
    mutable std::shared_ptr<const std::vector<std::uint8_t>> m_file;
    mutable bool m_sentOnly = false;  // the pixels were let go once sent
    int m_firstChangedRow = 0, m_endChangedRow = 0;
    std::optional<Sampling> m_sentSampling;
};

/// Waits for every picture that a loader thread still unpacks, so that a failure among them is reported now.
void FinishUnpackingTextures();

/// Reports the pictures that failed to unpack since the last call; a frame step.
void ReportFailedUnpacking();

}  // namespace engine
