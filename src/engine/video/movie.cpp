#include "engine/video/movie.hpp"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

// WebM rounds its times to milliseconds.
constexpr double kTimeSlack = 0.002;
// A file whose frames end this much before its header's duration has lost its end. A sound track may run a little over.
constexpr double kMissingSeconds = 0.25;
constexpr double kLongestMovie = 4 * 3600.0;
// The converter works in whole blocks of pixels and may write past the end of a row.
constexpr int kRowAlignment = 16;

}  // namespace

Movie::Movie(std::span<const std::uint8_t> bytes) : m_stream(MediaStream::Open(bytes, MediaStream::Kind::WebmPicture)) {
    if (!m_stream || std::min(width(), height()) < 1 || std::max(width(), height()) > Image::kLargestSide) {
        throw Error("not a WebM movie");
    }
    m_duration = m_stream->endTime();
    if (!(m_duration > 0.0 && m_duration < kLongestMovie)) throw Error("the movie's length is out of range");
    if (m_duration + kMissingSeconds < m_stream->declaredDuration()) throw Error("the movie is cut short");
}

Movie::~Movie() { sws_freeContext(m_converter); }

int Movie::FrameAt(double seconds) const {
    int low = 0, high = frameCount();
    while (high - low > 1) {
        const int middle = std::midpoint(low, high);
        (m_stream->PacketTime(middle) <= seconds + kTimeSlack ? low : high) = middle;
    }
    return low;
}

void Movie::Decode(int frame, Image& image) {
    const auto wanted = static_cast<std::size_t>(frame);
    if (wanted < m_stream->nextPacket()) m_stream->Restart();
    const AVFrame* picture = nullptr;
    do {
        picture = m_stream->NextFrame();
    } while (picture && m_stream->nextPacket() <= wanted);
    if (m_stream->damaged()) throw Error("the movie is damaged");
    if (!picture) return;  // the last packets only served as references

    m_converter =
        sws_getCachedContext(m_converter, picture->width, picture->height, static_cast<AVPixelFormat>(picture->format),
                             image.width(), image.height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_converter) throw Error("the movie's pixel format is unknown");
    const int pitch = (image.width() / kRowAlignment + 1) * kRowAlignment;
    m_rows.resize(static_cast<std::size_t>(pitch) * (image.height() + 1));
    std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(m_rows.data())};
    const int strides[4] = {pitch * static_cast<int>(sizeof(Pixel))};
    sws_scale(m_converter, picture->data, picture->linesize, 0, picture->height, planes, strides);
    for (int y = 0; y < image.height(); ++y) {
        std::copy_n(&m_rows[static_cast<std::size_t>(y) * pitch], image.width(), &image.At(0, image.height() - 1 - y));
    }
}

}  // namespace engine
