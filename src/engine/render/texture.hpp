#pragma once

#include "engine/asset/asset.hpp"
#include "engine/render/gpu_name.hpp"
#include "engine/render/image.hpp"

namespace engine {

enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat, Mirror };

/// A picture that materials sample. Coordinate (0, 0) is its bottom left corner.
/// The pixels stay in memory, and reach OpenGL when the texture is next drawn with.
class Texture : public Asset {
public:
    explicit Texture(Image image);

    /// Transparent black.
    Texture(int width, int height) : Texture(Image(width, height)) {}

    /// A new texture with the same name, settings and pixels.
    Ref<Texture> Clone() const;

    int width() const { return m_width; }
    int height() const { return m_height; }

    /// Empty for a render texture; see graphics::ReadPixels.
    const Image& image() const { return m_image; }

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

    int m_width, m_height;
    Image m_image;
    int m_firstChangedRow = 0, m_endChangedRow = 0;
    std::optional<Sampling> m_sentSampling;
};

}  // namespace engine
