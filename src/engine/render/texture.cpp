#include "engine/render/texture.hpp"

#include <GLES3/gl3.h>

namespace engine {
namespace {

GLint WrapMode(TextureWrap wrap) {
    return wrap == TextureWrap::Repeat   ? GL_REPEAT
           : wrap == TextureWrap::Mirror ? GL_MIRRORED_REPEAT
                                         : GL_CLAMP_TO_EDGE;
}

void SetSampling(TextureFilter filter, bool mipmapped, TextureWrap wrapU, TextureWrap wrapV) {
    const GLint plain = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(wrapU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(wrapV));
}

}  // namespace

Texture::Texture(Image image) : m_width(image.width()), m_height(image.height()), m_image(std::move(image)) {}

Ref<Texture> Texture::Clone() const {
    Ref<Texture> copy = m_image.pixels().empty() ? MakeRef<Texture>(m_width, m_height) : MakeRef<Texture>(m_image);
    copy->name = name;
    copy->filter = filter;
    copy->wrapU = wrapU;
    copy->wrapV = wrapV;
    return copy;
}

void Texture::SetImage(Image image) {
    if (image.width() != m_width || image.height() != m_height) m_texture = {};
    m_width = image.width();
    m_height = image.height();
    Edit() = std::move(image);
}

Image& Texture::EditRows(int first, int count) {
    const bool unchanged = m_firstChangedRow >= m_endChangedRow;
    m_firstChangedRow = std::clamp(unchanged ? first : std::min(first, m_firstChangedRow), 0, m_height);
    m_endChangedRow = std::clamp(unchanged ? first + count : std::max(first + count, m_endChangedRow), 0, m_height);
    return m_image;
}

void Texture::Bind() {
    const bool hasPixels = !m_image.pixels().empty() && m_image.width() == m_width && m_image.height() == m_height;
    if (m_texture) {
        glBindTexture(GL_TEXTURE_2D, m_texture.id());
    } else {
        m_texture = gpu::Name(gpu::Name::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, m_texture.id());
        const Image blank = hasPixels ? Image() : Image(m_width, m_height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     hasPixels ? nullptr : blank.pixels().data());
        m_sentSampling.reset();
        Edit();
    }

    const bool changed = hasPixels && m_firstChangedRow < m_endChangedRow;
    if (changed) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_firstChangedRow, m_width, m_endChangedRow - m_firstChangedRow, GL_RGBA,
                        GL_UNSIGNED_BYTE, &m_image.At(0, m_firstChangedRow));
        m_firstChangedRow = m_endChangedRow = 0;
    }

    const Sampling sampling{filter, wrapU, wrapV};
    if (changed || m_sentSampling != sampling) {
        const bool mipmapped = hasPixels && filter == TextureFilter::Mipmapped;
        if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        SetSampling(filter, mipmapped, wrapU, wrapV);
        m_sentSampling = sampling;
    }
}

}  // namespace engine
