/*
 * Splits an Ogg or WebM file in memory into compressed packets once, then decodes them one at a
 * time on demand. Open copies the packets of one track into a Track, which does not change from
 * then on, and hands it to Start, which opens a decoder over it. Forks share the Track, but each
 * has its own decoder, position and damage flag. NextFrame feeds packets to the decoder until a
 * frame comes out, and Restart moves the position and clears the flag.
 */
#include "engine/media/media_stream.hpp"

#include <algorithm>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace engine {
namespace {

constexpr int kReadBufferSize = 16 * 1024;
// Limits the area, not the sides: 8192 x 2048 is 16,777,216 pixels and just passes.
constexpr std::int64_t kMaxPixels = 4096 * 4096;

/// Owns an object that the library frees through a pointer to its pointer.
template <auto Free>
struct Freed {
    template <class T>
    void operator()(T* object) const {
        // The library sets the pointer it is given to null. Here that is only the parameter, a
        // copy, which unique_ptr no longer needs.
        Free(&object);
    }
};

// avio_context_free leaves the buffer alone, so it goes first. It is taken from the context
// because the library may have replaced the one that Open allocated.
void FreeIo(AVIOContext** io) {
    av_freep(&(*io)->buffer);
    avio_context_free(io);
}

using Packet = std::unique_ptr<AVPacket, Freed<av_packet_free>>;

// The reader's state for the library's callback. The AVIOContext holds a bare pointer to it, so it
// has to outlive that context; in Open it is declared first.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;

    static int Read(void* opaque, std::uint8_t* out, int wanted) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        const std::size_t count = std::min<std::size_t>(wanted, file.bytes.size() - file.position);
        // The end must be reported as AVERROR_EOF, not as 0 bytes. With requests of 16384 bytes, a
        // file of 20000 gives 16384, then 3616, then the end.
        if (count == 0) return AVERROR_EOF;
        std::copy_n(file.bytes.data() + file.position, count, out);
        file.position += count;
        return static_cast<int>(count);
    }
};

bool IsPlayable(AVCodecID codec, MediaStream::Kind kind) {
    if (kind == MediaStream::Kind::OggSound) return codec == AV_CODEC_ID_VORBIS;
    return codec == AV_CODEC_ID_VP8 || codec == AV_CODEC_ID_VP9;
}

}  // namespace

// Shared by a stream and its forks through a pointer to const, so a fork costs a decoder but no
// copy of the packets.
struct MediaStream::Track {
    std::unique_ptr<AVCodecParameters, Freed<avcodec_parameters_free>> parameters{avcodec_parameters_alloc()};
    std::vector<Packet> packets;
    double secondsPerTick = 0;
    double declaredDuration = 0;
};

struct MediaStream::Decoder {
    std::unique_ptr<AVCodecContext, Freed<avcodec_free_context>> context;
    // One frame is reused for all output, which is why a frame from NextFrame lasts only until the
    // next call.
    std::unique_ptr<AVFrame, Freed<av_frame_free>> frame{av_frame_alloc()};
};

MediaStream::MediaStream(std::shared_ptr<const Track> track)
    : m_track(std::move(track)), m_decoder(std::make_unique<Decoder>()) {}

MediaStream::~MediaStream() = default;

std::unique_ptr<MediaStream> MediaStream::Open(std::span<const std::uint8_t> bytes, Kind kind) {
    av_log_set_level(AV_LOG_QUIET);  // the caller reports, with the path
    MemoryFile file{bytes};
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kReadBufferSize));
    const std::unique_ptr<AVIOContext, Freed<FreeIo>> io(
        avio_alloc_context(buffer, kReadBufferSize, 0, &file, MemoryFile::Read, nullptr, nullptr));

    AVFormatContext* opened = avformat_alloc_context();
    // The format context only borrows this reader. `io` is declared before `format`, so it is
    // destroyed after it.
    opened->pb = io.get();
    const AVInputFormat* container = av_find_input_format(kind == Kind::OggSound ? "ogg" : "webm");
    // On failure avformat_open_input frees the context itself, so `format` takes ownership only
    // after success.
    if (avformat_open_input(&opened, "", container, nullptr) < 0) return nullptr;
    const std::unique_ptr<AVFormatContext, Freed<avformat_close_input>> format(opened);

    const std::span streams(format->streams, format->nb_streams);
    const auto found =
        std::ranges::find_if(streams, [kind](const AVStream* s) { return IsPlayable(s->codecpar->codec_id, kind); });
    if (found == streams.end()) return nullptr;
    const AVStream* stream = *found;

    auto track = std::make_shared<Track>();
    if (avcodec_parameters_copy(track->parameters.get(), stream->codecpar) < 0) return nullptr;
    track->secondsPerTick = av_q2d(stream->time_base);
    // The library counts the duration in microseconds, so 2,500,000 becomes 2.5. An unknown
    // duration is negative there and leaves 0 here.
    if (format->duration > 0) track->declaredDuration = static_cast<double>(format->duration) / AV_TIME_BASE;
    for (;;) {
        Packet packet(av_packet_alloc());
        // An error ends the loop just as the end of the file does, so a file that is cut short
        // keeps the packets read so far.
        if (av_read_frame(format.get(), packet.get()) < 0) break;
        // Packets own their data by reference count and outlive `format`. Empty ones are dropped
        // because the decoder would take one as the signal that the stream has ended.
        if (packet->stream_index == stream->index && packet->size > 0) track->packets.push_back(std::move(packet));
    }
    // A track has at least one packet; PacketTime and endTime rely on that.
    return track->packets.empty() ? nullptr : Start(std::move(track));
}

std::unique_ptr<MediaStream> MediaStream::Start(std::shared_ptr<const Track> track) {
    // Stays valid after `track` is moved below, since the new stream then holds the same Track.
    const AVCodecParameters* parameters = track->parameters.get();
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) return nullptr;
    std::unique_ptr<MediaStream> stream(new MediaStream(std::move(track)));
    auto& context = stream->m_decoder->context;
    context.reset(avcodec_alloc_context3(codec));
    if (avcodec_parameters_to_context(context.get(), parameters) < 0) return nullptr;
    // Decoding on several threads can delay frames, and NextFrame does not drain the decoder at
    // the end, so delayed frames would be lost.
    context->thread_count = 1;
    context->max_pixels = kMaxPixels;
    return avcodec_open2(context.get(), codec, nullptr) < 0 ? nullptr : std::move(stream);
}

// Needs the track only, so it works after StopDecoding too.
std::unique_ptr<MediaStream> MediaStream::Fork() const { return Start(m_track); }

void MediaStream::StopDecoding() { m_decoder.reset(); }

const AVFrame* MediaStream::NextFrame() {
    if (!m_decoder) return nullptr;
    AVCodecContext* context = m_decoder->context.get();
    while (!m_damaged) {
        // Asks for a frame before sending more, since a packet may give no frame or several. On a
        // new stream the first answer is EAGAIN, so packet 0 is sent and the loop asks again.
        const int result = avcodec_receive_frame(context, m_decoder->frame.get());
        if (result == 0) return m_decoder->frame.get();
        if (result != AVERROR(EAGAIN)) {
            m_damaged = true;
        } else if (m_nextPacket < packetCount()) {
            m_damaged = avcodec_send_packet(context, m_track->packets[m_nextPacket++].get()) < 0;
        } else {
            break;  // none of our codecs holds frames back, so there is nothing to drain
        }
    }
    return nullptr;
}

void MediaStream::Restart(std::size_t packet) {
    // Without the flush, frames after the jump would be decoded against pictures or sound from
    // before it.
    if (m_decoder) avcodec_flush_buffers(m_decoder->context.get());
    // A packet past the last one becomes the end, where NextFrame gives null.
    m_nextPacket = std::min(packet, packetCount());
    m_damaged = false;
}

std::size_t MediaStream::packetCount() const { return m_track->packets.size(); }

double MediaStream::PacketTime(std::size_t packet) const {
    const auto ticks = [this](std::size_t index) { return static_cast<double>(m_track->packets.at(index)->pts); };
    // Counted from the first packet, whose timestamp need not be 0: at 1/1000 second a tick, with
    // a first timestamp of 40, a packet at 540 is at 0.5 seconds.
    return (ticks(packet) - ticks(0)) * m_track->secondsPerTick;
}

// If the container gives the last packet no duration, this is the time at which that packet
// starts.
double MediaStream::endTime() const {
    return PacketTime(packetCount() - 1) +
           static_cast<double>(m_track->packets.back()->duration) * m_track->secondsPerTick;
}

double MediaStream::declaredDuration() const { return m_track->declaredDuration; }
int MediaStream::sampleRate() const { return m_track->parameters->sample_rate; }
int MediaStream::channels() const { return m_track->parameters->ch_layout.nb_channels; }
int MediaStream::width() const { return m_track->parameters->width; }
int MediaStream::height() const { return m_track->parameters->height; }

}  // namespace engine
