#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// One sample of both channels, nominally in -1..1.
struct StereoFrame {
    float left = 0.0f;
    float right = 0.0f;
};

/// Reads one sound from any position. Reading on where the last read ended is the cheap case.
class SoundReader {
public:
    virtual ~SoundReader() = default;
    /// Fills `out` from frame `first` on, which with `out` must lie inside the sound.
    /// Where the data is damaged the rest is silence and the result is false.
    virtual bool Read(std::int64_t first, std::span<StereoFrame> out) = 0;
};

/// The samples of one sound, still encoded. Immutable, and shared by every voice that plays it.
class SoundData {
public:
    static constexpr int kMinSampleRate = 1000;
    static constexpr int kMaxSampleRate = 192000;

    /// From an Ogg Vorbis file of one or two channels; null when it is not one or is cut short.
    static std::shared_ptr<const SoundData> FromOgg(std::string name, std::span<const std::uint8_t> bytes);
    /// From interleaved little-endian 16-bit samples; null when there are none or the format is out of range.
    static std::shared_ptr<const SoundData> FromPcm(std::string name, std::span<const std::uint8_t> bytes, int channels,
                                                    int sampleRate);
    virtual ~SoundData() = default;

    /// The reader must not outlive this object.
    virtual std::unique_ptr<SoundReader> OpenReader() const = 0;

    /// What error reports call this sound.
    const std::string& name() const { return m_name; }
    int sampleRate() const { return m_sampleRate; }
    /// At least 1.
    std::int64_t frames() const { return m_frames; }

protected:
    SoundData(std::string name, int sampleRate, std::int64_t frames)
        : m_name(std::move(name)), m_sampleRate(sampleRate), m_frames(frames) {}

private:
    std::string m_name;
    int m_sampleRate;
    std::int64_t m_frames;
};

}  // namespace engine
