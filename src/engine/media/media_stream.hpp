#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

struct AVFrame;

namespace engine {

/// The sound track of an Ogg file or the picture track of a WebM file in memory, decoded frame by frame.
/// No other container is tried, so that a data file cannot name further files to open.
class MediaStream {
public:
    enum class Kind { OggSound, WebmPicture };

    /// Reads the packets of the track; null when the bytes are not such a file. The bytes are not kept.
    static std::unique_ptr<MediaStream> Open(std::span<const std::uint8_t> bytes, Kind kind);
    ~MediaStream();

    /// A second, independent reader of the same packets, standing at the first; null when no decoder starts.
    std::unique_ptr<MediaStream> Fork() const;
    /// Lets the decoder go, for a stream that is kept only to be forked: it decodes nothing more.
    void StopDecoding();

    /// Decodes on until a frame comes out. The frame is valid until the next call; null at the end and on
    /// damaged data, which `damaged` tells apart.
    const AVFrame* NextFrame();
    /// Forgets the decoder's history and goes on at a packet.
    void Restart(std::size_t packet = 0);

    std::size_t packetCount() const;
    /// The number of the next packet that the decoder will be given.
    std::size_t nextPacket() const { return m_nextPacket; }
    bool damaged() const { return m_damaged; }

    /// Seconds from the start of the track.
    double PacketTime(std::size_t packet) const;
    /// The time at which the last packet ends, and the length that the file's header promises.
    double endTime() const;
    double declaredDuration() const;

    int sampleRate() const;
    int channels() const;
    int width() const;
    int height() const;

private:
    struct Track;
    struct Decoder;

    explicit MediaStream(std::shared_ptr<const Track> track);
    static std::unique_ptr<MediaStream> Start(std::shared_ptr<const Track> track);

    std::shared_ptr<const Track> m_track;
    std::unique_ptr<Decoder> m_decoder;
    std::size_t m_nextPacket = 0;
    bool m_damaged = false;
};

}  // namespace engine
