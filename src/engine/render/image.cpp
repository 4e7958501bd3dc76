/*
 * Holds pictures in memory and converts them from and to files. Decode unpacks a PNG or JPEG
 * through stb and EncodePng writes a PNG; both reverse the rows, as a file starts at the top and
 * an Image at the bottom. CheckPng walks a PNG's chunks and reads the size without unpacking. The
 * constructor enforces the limit on sides, and Decode leans on it before it unpacks anything.
 */
#include "engine/render/image.hpp"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

namespace engine {
namespace {

// stb is asked for this many bytes a pixel, which is what lets whole rows be copied straight into
// Pixels.
constexpr int kChannels = sizeof(Pixel);

// Adding a half rounds to the nearest byte: 0.5 becomes 128 and 1.0 stays 255. The clamp comes
// first because converting a float that does not fit the byte is undefined.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f); }

// The decoder knows more formats than we have any use for.
bool IsPngOrJpeg(std::span<const std::uint8_t> file) {
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    return text.starts_with("\x89PNG") || text.starts_with("\xFF\xD8");
}

/// Files hold their rows from the top.
void CopyRowsReversed(const void* from, void* to, int width, int height) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    for (int row = 0; row < height; ++row) {
        // With a height of 3, rows 0, 1 and 2 are taken from rows 2, 1 and 0. Reversing is its own
        // inverse, so reading and writing share this; the two buffers must not overlap.
        std::memcpy(static_cast<char*>(to) + rowBytes * row,
                    static_cast<const char*>(from) + rowBytes * (height - 1 - row), rowBytes);
    }
}

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

// Needs at least four bytes. The bytes 0, 0, 1, 2 give 258.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Image::Image(int width, int height, Pixel fill) : m_width(width), m_height(height) {
    // A side of 0 is allowed and gives a picture without pixels. Negative sides must stop here, as
    // the cast below would turn them into huge sizes.
    if (std::min(width, height) < 0 || std::max(width, height) > kLargestSide) {
        throw RangeError(fmt::format("a picture cannot be {} x {} pixels", width, height));
    }
    m_pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Decode(std::span<const std::uint8_t> file) {
    // stb takes the length as an int, so a longer file is refused before the cast could change its
    // size.
    if (!IsPngOrJpeg(file) || !std::in_range<int>(file.size())) throw Error("not a PNG or JPEG picture");
    const int size = static_cast<int>(file.size());
    int width = 0, height = 0;
    if (!stbi_info_from_memory(file.data(), size, &width, &height, nullptr)) throw Error("broken picture header");
    // Made from the header alone, so that an oversized picture throws RangeError before stb
    // unpacks it.
    Image image(width, height);

    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(file.data(), size, &width, &height, nullptr, kChannels), stbi_image_free);
    // Loading writes the width and height again. They must match the header's, or the copy below
    // would not fit the pixels already allocated.
    if (!rows || image.m_pixels.empty() || width != image.m_width || height != image.m_height) {
        throw Error("broken picture data");
    }
    CopyRowsReversed(rows.get(), image.m_pixels.data(), width, height);
    return image;
}

std::pair<int, int> Image::CheckPng(std::span<const std::uint8_t> file) {
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    if (!text.starts_with(kPngSignature)) throw Error("not a PNG picture");
    // Each chunk is its length, its four-letter type, its data and a checksum of the type and data. The failures read
    // as Decode's, so that a damaged file is reported as it was when it was unpacked where it loaded.
    constexpr std::size_t kFrame = 12;
    std::size_t at = kPngSignature.size();
    int width = 0, height = 0;
    bool hasData = false;
    for (int chunk = 0;; ++chunk) {
        // `at` never passes the end of the file, so this subtraction cannot wrap: the signature
        // was found, and each step forward was checked against what is left.
        if (file.size() - at < kFrame) throw Error("broken picture data");
        const std::size_t length = BigEndian32(file.subspan(at));
        // Compared with what remains instead of being added to `at`, so a huge length cannot slip
        // past the end.
        if (length > file.size() - at - kFrame) throw Error("broken picture data");
        const auto typeAndData = file.subspan(at + 4, 4 + length);
        const std::string_view type = text.substr(at + 4, 4);
        // The stored checksum follows the data. For a first chunk at 8 with a length of 13, the
        // type is at 12, the data at 16, the checksum at 29 and the next chunk at 33.
        if (crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size())) !=
            BigEndian32(file.subspan(at + 8 + length))) {
            throw Error("broken picture data");
        }
        if (chunk == 0) {
            if (type != "IHDR" || length != 13) throw Error("broken picture header");
            // Limited while still unsigned, since a side of 2^31 or more would turn negative as an
            // int. Such a side becomes kLargestSide + 1, which the check below still refuses.
            width = static_cast<int>(std::min<std::uint32_t>(BigEndian32(typeAndData.subspan(4)), kLargestSide + 1));
            height = static_cast<int>(std::min<std::uint32_t>(BigEndian32(typeAndData.subspan(8)), kLargestSide + 1));
            if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
                throw RangeError(fmt::format("a picture cannot be {} x {} pixels", width, height));
            }
        }
        hasData = hasData || type == "IDAT";
        at += kFrame + length;
        // The loop ends here or by throwing when the file runs out. Bytes after this chunk are not
        // looked at.
        if (type == "IEND") break;
    }
    if (!hasData) throw Error("broken picture data");
    return {width, height};
}

std::vector<std::uint8_t> Image::EncodePng() const {
    std::vector<std::uint8_t> file;
    if (m_pixels.empty()) return file;
    std::vector<Pixel> rows(m_pixels.size());
    CopyRowsReversed(m_pixels.data(), rows.data(), m_width, m_height);
    // stb may deliver the file in several pieces, so each is added to the end.
    const auto append = [](void* context, void* data, int size) {
        std::copy_n(static_cast<std::uint8_t*>(data), size, std::back_inserter(*static_cast<decltype(file)*>(context)));
    };
    stbi_write_png_to_func(append, &file, m_width, m_height, kChannels, rows.data(), m_width * kChannels);
    return file;
}

std::size_t Image::IndexOf(int x, int y) const {
    if (x < 0 || x >= m_width || y < 0 || y >= m_height) {
        throw RangeError(fmt::format("pixel ({}, {}) is outside a {} x {} picture", x, y, m_width, m_height));
    }
    return static_cast<std::size_t>(y) * m_width + x;
}

}  // namespace engine
