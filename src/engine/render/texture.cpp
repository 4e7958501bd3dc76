/*
 * Brings the pixels of pictures into memory and sends them to OpenGL. FromFile leaves the decoding
 * of a PNG to a loader thread, and TakePixels collects the result when something asks for the
 * pixels or Bind needs them. Bind uploads the rows that changed and then drops the pixels if the
 * PNG can supply them again. Which of m_unpacking, m_file and m_sentOnly is set tells where the
 * pixels are at the moment. A shared list of weak pointers lets failures be reported for textures
 * that nothing has used yet.
 */
#include "engine/render/texture.hpp"

#include <GLES3/gl3.h>

#include <future>

#include "engine/asset/bundle.hpp"
#include "engine/host/screen.hpp"

namespace engine {

/// A PNG being unpacked. The loader thread writes `failure` before `pixels` is ready; the rest is the main thread's.
/// The task behind `pixels` holds the failure but not this, which would hold itself. While the frames are not drawn
/// the unpacking only checks the file: its pixels are let go at once and `pixels` is empty, and whatever asks for
/// them unpacks the file again, so that pictures that nothing draws hold their files alone.
struct TextureUnpacking {
    // Both TakePixels and ReportFailedUnpacking can get here for the same picture; the flag keeps
    // the error to one report. Call it only once `pixels` is ready, as the loader thread may still
    // be writing `failure` before that.
    void ReportOnce() {
        if (!failure->empty() && !std::exchange(reported, true)) ReportError(where, *failure);
    }

    std::string where;
    std::future<Image> pixels;
    std::shared_ptr<std::string> failure = std::make_shared<std::string>();
    bool reported = false;
    // Fixed when loading starts, because the task acts on it and the screen's state may differ by
    // the time the pixels are taken.
    bool checkOnly = false;
};

namespace {

constexpr const char* kSizeDiffers = "broken picture data: its size differs from its header's";

/// Those still unpacking or not yet looked at since, for their failures.
std::vector<std::weak_ptr<TextureUnpacking>>& Unpackings() {
    return Immortal<std::vector<std::weak_ptr<TextureUnpacking>>>();
}

GLint WrapMode(TextureWrap wrap) {
    return wrap == TextureWrap::Repeat   ? GL_REPEAT
           : wrap == TextureWrap::Mirror ? GL_MIRRORED_REPEAT
                                         : GL_CLAMP_TO_EDGE;
}

// Acts on the texture bound at the moment. `mipmapped` is separate from `filter` because a
// minifying filter that reads mipmaps makes a texture without them incomplete, and it would sample
// as black. Magnifying has no mipmap mode, so Mipmapped uses GL_LINEAR there.
void SetSampling(TextureFilter filter, bool mipmapped, TextureWrap wrapU, TextureWrap wrapV) {
    const GLint plain = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(wrapU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(wrapV));
}

}  // namespace

// The size is read before the image is moved from, which relies on m_width and m_height being
// declared ahead of m_image.
Texture::Texture(Image image) : m_width(image.width()), m_height(image.height()), m_image(std::move(image)) {}

Ref<Texture> Texture::FromFile(std::vector<std::uint8_t> file, std::string where) {
    if (!std::string_view(reinterpret_cast<const char*>(file.data()), file.size()).starts_with("\x89PNG")) {
        return MakeRef<Texture>(Image::Decode(file));
    }
    // The size is known from here on, so width() and height() need not wait for the loader thread.
    const auto [width, height] = Image::CheckPng(file);
    const auto texture = MakeRef<Texture>(Image());
    texture->m_width = width;
    texture->m_height = height;
    const auto unpacking = std::make_shared<TextureUnpacking>();
    unpacking->where = std::move(where);
    unpacking->checkOnly = !screen::IsRasterising();
    // Shared and const, so that the task can go on reading the file after the texture has let go
    // of it or is gone.
    texture->m_file = std::make_shared<const std::vector<std::uint8_t>>(std::move(file));
    const auto task = std::make_shared<std::packaged_task<Image()>>(
        [failure = unpacking->failure, file = texture->m_file, checkOnly = unpacking->checkOnly, width, height] {
            try {
                Image pixels = Image::Decode(*file);
                if (!checkOnly) return pixels;
                if (pixels.width() != width || pixels.height() != height) *failure = kSizeDiffers;
            } catch (const std::exception& error) {
                *failure = error.what();
            }
            // Reached after a failure and after a mere check; TakePixels tells the two apart by
            // whether `failure` is empty.
            return Image();
        });
    unpacking->pixels = task->get_future();
    RunOnLoaderThread([task] { (*task)(); });
    Unpackings().push_back(unpacking);
    texture->m_unpacking = unpacking;
    return texture;
}

// Needs m_unpacking or m_sentOnly to be set, which its callers test first.
void Texture::TakePixels() const {
    if (m_sentOnly) {
        m_image = Image::Decode(*m_file);  // as it was unpacked before
        m_sentOnly = false;
        m_file = nullptr;
        return;
    }
    const std::shared_ptr<TextureUnpacking> unpacking = std::move(m_unpacking);
    m_unpacking = nullptr;
    // Waits for the loader thread if need be. It also leaves the future invalid, so it can be done
    // only once.
    Image pixels = unpacking->pixels.get();
    if (unpacking->checkOnly && unpacking->failure->empty()) pixels = Image::Decode(*m_file);  // checked before
    if (!unpacking->failure->empty() || pixels.width() != m_width || pixels.height() != m_height) {
        if (unpacking->failure->empty()) *unpacking->failure = kSizeDiffers;
        unpacking->ReportOnce();
        // A blank picture of the announced size keeps m_image in step with m_width and m_height.
        // The file goes too, or Bind would drop the blank and the broken file would be decoded
        // again later.
        pixels = Image(m_width, m_height);
        m_file = nullptr;
    }
    m_image = std::move(pixels);
}

void FinishUnpackingTextures() {
    for (const auto& each : Unpackings()) {
        // Waiting on a future whose result was already taken is undefined, hence the test of
        // valid().
        if (const auto unpacking = each.lock(); unpacking && unpacking->pixels.valid()) unpacking->pixels.wait();
    }
    ReportFailedUnpacking();
}

void ReportFailedUnpacking() {
    std::erase_if(Unpackings(), [](const std::weak_ptr<TextureUnpacking>& each) {
        const auto unpacking = each.lock();
        if (!unpacking) return true;
        // Taken by its texture, which reported it if it failed.
        if (!unpacking->pixels.valid()) return true;
        // A wait of zero only polls, so a frame is not held up; an unfinished picture stays in the
        // list for the next call.
        if (unpacking->pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        unpacking->ReportOnce();
        return true;
    });
}

Ref<Texture> Texture::Clone() const {
    // Without this, pixels let go after sending would look like a texture that has none.
    Settle();
    Ref<Texture> copy = m_image.pixels().empty() ? MakeRef<Texture>(m_width, m_height) : MakeRef<Texture>(m_image);
    copy->name = name;
    copy->filter = filter;
    copy->wrapU = wrapU;
    copy->wrapV = wrapV;
    return copy;
}

void Texture::SetImage(Image image) {
    // Ends any pending unpacking, which would otherwise overwrite the new image later.
    Settle();
    // Rows can only be sent into storage of the same size, so a new size drops the OpenGL texture
    // and Bind creates another.
    if (image.width() != m_width || image.height() != m_height) m_texture = {};
    m_width = image.width();
    m_height = image.height();
    // Comes after the new size is set, since Edit marks the rows up to m_height as changed.
    Edit() = std::move(image);
}

Image& Texture::EditRows(int first, int count) {
    Settle();
    // The file no longer matches the pixels; were it kept, Bind would let the edit go.
    m_file = nullptr;
    const bool unchanged = m_firstChangedRow >= m_endChangedRow;
    // One range covers all pending changes. With rows 10 to 14 waiting, EditRows(30, 5) widens it
    // to rows 10 to 34, the untouched ones between included.
    m_firstChangedRow = std::clamp(unchanged ? first : std::min(first, m_firstChangedRow), 0, m_height);
    m_endChangedRow = std::clamp(unchanged ? first + count : std::max(first + count, m_endChangedRow), 0, m_height);
    return m_image;
}

void Texture::Bind() {
    // Pixels that were let go are decoded again only if the OpenGL texture is gone as well.
    if (m_unpacking || (m_sentOnly && !m_texture)) TakePixels();
    const bool hasPixels =
        m_sentOnly || (!m_image.pixels().empty() && m_image.width() == m_width && m_image.height() == m_height);
    if (m_texture) {
        glBindTexture(GL_TEXTURE_2D, m_texture.id());
    } else {
        m_texture = gpu::Name(gpu::Name::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, m_texture.id());
        const Image blank = hasPixels ? Image() : Image(m_width, m_height);
        // With pixels this only reserves storage, as the full range marked below has them sent
        // next. Without pixels, zeros are sent so that undefined memory is not shown.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     hasPixels ? nullptr : blank.pixels().data());
        m_sentSampling.reset();
        m_firstChangedRow = 0;
        m_endChangedRow = m_height;
    }

    const bool changed = hasPixels && m_firstChangedRow < m_endChangedRow;
    if (changed) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_firstChangedRow, m_width, m_endChangedRow - m_firstChangedRow, GL_RGBA,
                        GL_UNSIGNED_BYTE, &m_image.At(0, m_firstChangedRow));
        m_firstChangedRow = m_endChangedRow = 0;
    }
    // OpenGL holds them now, and the file can give them again.
    if (m_file && !m_sentOnly) {
        m_image = Image();
        m_sentOnly = true;
    }

    const Sampling sampling{filter, wrapU, wrapV};
    // Mipmaps derive from the full-size picture, so they are made again after each upload. A new
    // OpenGL texture has no sent sampling and so gets its settings here too.
    if (changed || m_sentSampling != sampling) {
        const bool mipmapped = hasPixels && filter == TextureFilter::Mipmapped;
        if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        SetSampling(filter, mipmapped, wrapU, wrapV);
        m_sentSampling = sampling;
    }
}

}  // namespace engine
