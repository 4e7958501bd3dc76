/*
 * Makes sounds from 16-bit PCM or Ogg Vorbis bytes and opens readers that deliver them as stereo
 * float frames. The sound itself is shared and constant, while each reader keeps its own place, so
 * several can play one sound at once. A PCM reader finds a frame by index. An Ogg reader decodes
 * forward block by block and goes back by way of the marks it left.
 */
#include "engine/audio/sound_data.hpp"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/audio/little_endian.hpp"
#include "engine/media/media_stream.hpp"

extern "C" {
#include <libavutil/frame.h>
}

namespace engine {
namespace {

// Also keeps every frame number of a sound within an int.
constexpr std::int64_t kMaxFrames = std::int64_t{1} << 30;

bool IsPlayableFormat(int channels, int sampleRate) {
    return (channels == 1 || channels == 2) && sampleRate >= SoundData::kMinSampleRate &&
           sampleRate <= SoundData::kMaxSampleRate;
}

// Looks into the samples of the PcmData that opened it, which must therefore outlive it.
class PcmReader final : public SoundReader {
public:
    PcmReader(std::span<const std::int16_t> samples, int channels) : m_samples(samples), m_channels(channels) {}

    // The caller keeps the whole range inside the sound.
    bool Read(std::int64_t first, std::span<StereoFrame> out) override {
        constexpr float kScale = 1.0f / 32768.0f;
        const std::int16_t* sample = m_samples.data() + first * m_channels;
        for (StereoFrame& frame : out) {
            // With one channel the second index is 0 too, so both sides get the same sample.
            frame = {sample[0] * kScale, sample[m_channels - 1] * kScale};
            sample += m_channels;
        }
        return true;
    }

private:
    std::span<const std::int16_t> m_samples;
    int m_channels;
};

class PcmData final : public SoundData {
public:
    PcmData(std::string name, std::span<const std::uint8_t> bytes, int channels, int sampleRate, std::int64_t frames)
        : SoundData(std::move(name), sampleRate, frames), m_samples(frames * channels), m_channels(channels) {
        std::memcpy(m_samples.data(), bytes.data(), m_samples.size() * sizeof(std::int16_t));
    }

    std::unique_ptr<SoundReader> OpenReader() const override {
        return std::make_unique<PcmReader>(m_samples, m_channels);
    }

private:
    std::vector<std::int16_t> m_samples;
    int m_channels;
};

/// Seeks to the exact sample, which a loop needs: it notes where each packet's samples begin while it decodes,
/// and a Vorbis packet decodes the same whenever the one before it went first.
class OggReader final : public SoundReader {
public:
    explicit OggReader(std::unique_ptr<MediaStream> stream) : m_stream(std::move(stream)) {}

    // Fills `out` from as many blocks as it takes. After a failure the rest is silence, and later
    // reads fail as well, since the stream is gone.
    bool Read(std::int64_t first, std::span<StereoFrame> out) override {
        while (!out.empty()) {
            if (!m_stream || !Reach(first)) {
                std::ranges::fill(out, StereoFrame{});
                return false;
            }
            const std::int64_t offset = first - m_blockStart;
            // If the block covers 1024 to 2048 and `first` is 1500, the offset is 476 and 548
            // frames are left. A request for 1000 takes those, then goes on at 2048.
            const auto count = std::min<std::size_t>(out.size(), m_block->nb_samples - offset);
            const auto plane = [&](int channel) {
                return reinterpret_cast<const float*>(m_block->data[channel]) + offset;
            };
            const float* left = plane(0);
            const float* right = plane(m_block->ch_layout.nb_channels > 1 ? 1 : 0);
            for (std::size_t i = 0; i < count; ++i) out[i] = {left[i], right[i]};
            first += static_cast<std::int64_t>(count);
            out = out.subspan(count);
        }
        return true;
    }

private:
    // A block's first frame and the packet that gave it. The marks stay in rising order, as the
    // search in GoBackTo needs.
    struct Mark {
        std::int64_t frame;
        std::size_t packet;
    };

    /// Makes the block that holds `frame` current.
    bool Reach(std::int64_t frame) {
        if (frame < m_blockStart) GoBackTo(frame);
        while (frame >= m_blockEnd) {
            m_block = m_stream->NextFrame();
            // Running out of packets counts as damage too. The format matters because Read takes
            // the planes for floats.
            if (!m_block || m_block->format != AV_SAMPLE_FMT_FLTP) {
                m_stream.reset();
                return false;
            }
            m_blockStart = m_blockEnd;
            m_blockEnd += m_block->nb_samples;
            // Blocks decoded again after going back have their marks already.
            if (m_marks.empty() || m_blockStart > m_marks.back().frame) {
                m_marks.push_back({m_blockStart, m_stream->nextPacket() - 1});
            }
        }
        return true;
    }

    void GoBackTo(std::int64_t frame) {
        // The last mark at or before `frame`: with marks at 0, 576 and 1600, frame 1000 gives 576.
        // There is one, since going back means that the block at 0 has been decoded.
        const Mark mark = *std::prev(std::ranges::upper_bound(m_marks, frame, {}, &Mark::frame));
        m_stream->Restart(mark.packet > 0 ? mark.packet - 1 : 0);  // the first packet after a restart gives no samples
        // An empty range at the mark makes Reach decode at least one block, which then starts
        // exactly there.
        m_blockStart = m_blockEnd = mark.frame;
    }

    std::unique_ptr<MediaStream> m_stream;  // null once the data has proved damaged
    std::vector<Mark> m_marks;
    // Borrowed from the stream; it holds the frames from m_blockStart up to, but not including,
    // m_blockEnd.
    const AVFrame* m_block = nullptr;
    std::int64_t m_blockStart = 0;
    std::int64_t m_blockEnd = 0;
};

class OggData final : public SoundData {
public:
    // The stream is kept for its packets; each reader decodes with a decoder of its own.
    OggData(std::string name, std::unique_ptr<MediaStream> stream, std::int64_t frames)
        : SoundData(std::move(name), stream->sampleRate(), frames), m_stream(std::move(stream)) {
        m_stream->StopDecoding();
    }

    std::unique_ptr<SoundReader> OpenReader() const override { return std::make_unique<OggReader>(m_stream->Fork()); }

private:
    std::unique_ptr<MediaStream> m_stream;
};

/// The sample count in the page that closes the stream; none when the file ends before that page does.
/// The demultiplexer would take a cut file for a shorter sound.
std::optional<std::int64_t> OggLength(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kFlagsAt = 5, kPositionAt = 6, kSegmentCountAt = 26, kHeaderSize = 27;
    constexpr std::uint8_t kLastPage = 4;
    while (bytes.size() >= kHeaderSize && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        const std::size_t bodyAt = kHeaderSize + bytes[kSegmentCountAt];
        if (bodyAt > bytes.size()) break;
        // The table's bytes are the segment lengths, added to where the body starts. Three
        // segments of 255, 255 and 40 give 30 + 550 = 580 bytes for the page.
        const std::size_t size = std::accumulate(bytes.begin() + kHeaderSize, bytes.begin() + bodyAt, bodyAt);
        if (size > bytes.size()) break;
        if (bytes[kFlagsAt] & kLastPage) return ReadLittleEndian<std::int64_t>(bytes, kPositionAt);
        bytes = bytes.subspan(size);
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<const SoundData> SoundData::FromOgg(std::string name, std::span<const std::uint8_t> bytes) {
    // A missing last page becomes 0 and is refused with the empty sounds, before any stream is
    // opened.
    const std::int64_t frames = OggLength(bytes).value_or(0);
    if (frames < 1 || frames > kMaxFrames) return nullptr;
    auto stream = MediaStream::Open(bytes, MediaStream::Kind::OggSound);
    if (!stream || !IsPlayableFormat(stream->channels(), stream->sampleRate())) return nullptr;
    return std::make_shared<OggData>(std::move(name), std::move(stream), frames);
}

std::shared_ptr<const SoundData> SoundData::FromPcm(std::string name, std::span<const std::uint8_t> bytes, int channels,
                                                    int sampleRate) {
    if (!IsPlayableFormat(channels, sampleRate)) return nullptr;
    // The check above rules out a division by 0. A partial frame at the end is dropped: 10 bytes
    // of stereo are 5 samples, so 2 frames.
    const auto frames = static_cast<std::int64_t>(bytes.size() / sizeof(std::int16_t)) / channels;
    if (frames < 1 || frames > kMaxFrames) return nullptr;
    return std::make_shared<PcmData>(std::move(name), bytes, channels, sampleRate, frames);
}

}  // namespace engine
