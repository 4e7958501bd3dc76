#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Channels outside 0..1 are clamped.
    static Pixel From(Color color);
    Color color() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the bottom left.
class Image {
public:
    static constexpr int kLargestSide = 8192;

    Image() = default;

    /// Throws RangeError for a side below 0 or above kLargestSide.
    Image(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file. Throws Error if it is neither, or is broken.
    static Image Decode(std::span<const std::uint8_t> file);
    /// The width and height of a PNG file whose chunks are all there and whose checksums hold, read without unpacking
    /// it, so that the unpacking can wait and a file cut short or damaged is still refused at once. Throws Error as
    /// Decode does, and for any file that is no PNG.
    static std::pair<int, int> CheckPng(std::span<const std::uint8_t> file);
    std::vector<std::uint8_t> EncodePng() const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::span<Pixel> pixels() { return m_pixels; }
    std::span<const Pixel> pixels() const { return m_pixels; }

    /// Throws RangeError outside the image.
    Pixel& At(int x, int y) { return m_pixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return m_pixels[IndexOf(x, y)]; }

private:
    std::size_t IndexOf(int x, int y) const;

    int m_width = 0, m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace engine
