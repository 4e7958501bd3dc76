#pragma once

#include "engine/media/media_stream.hpp"
#include "engine/render/image.hpp"

struct SwsContext;

namespace engine {

/// The pictures of a WebM file (VP8 or VP9). A sound track is ignored.
class Movie {
public:
    /// Throws Error when the bytes are no such file or are cut short.
    explicit Movie(std::span<const std::uint8_t> bytes);
    Movie(const Movie&) = delete;
    ~Movie();

    int width() const { return m_stream->width(); }
    int height() const { return m_stream->height(); }
    /// At least 1.
    int frameCount() const { return static_cast<int>(m_stream->packetCount()); }
    /// In seconds; above 0.
    double duration() const { return m_duration; }
    /// The frame that is on the screen at that time.
    int FrameAt(double seconds) const;

    /// Scales a frame into `image`. Going back decodes from the start again. Throws Error for damaged data.
    void Decode(int frame, Image& image);

private:
    std::unique_ptr<MediaStream> m_stream;
    double m_duration = 0.0;
    SwsContext* m_converter = nullptr;
    std::vector<Pixel> m_rows;  // the converted frame, top row first
};

}  // namespace engine
