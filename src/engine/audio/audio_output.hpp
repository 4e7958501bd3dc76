#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/audio/mixer.hpp"

namespace engine {

/// Where the mix goes, and what drives it: the sound device, or else the frame clock. The host owns one.
class AudioOutput {
public:
    explicit AudioOutput(Mixer& mixer = Mixer::Main()) : m_mixer(mixer) {}
    ~AudioOutput();

    /// Lets the default sound device pull the mix. False when there is none; the frame clock then goes on driving.
    bool OpenDevice();
    /// Writes what the frame clock drives to a 16-bit stereo WAV file, whole after every frame.
    /// False when the file cannot be made.
    bool RecordTo(const std::filesystem::path& path);

    /// Once a frame, with the frame's length. Advances the mixer unless a device is doing so.
    void Advance(float seconds);

private:
    static void Pull(void* self, std::uint8_t* buffer, int size);
    bool DeviceIsPulling(float seconds);
    void Record(int frames);
    void WriteWavHeader();

    Mixer& m_mixer;
    std::uint32_t m_device = 0;
    std::atomic<bool> m_pulled = false;
    float m_secondsWithoutPull = 0.0f;
    double m_framesOwed = 0.0;
    std::ofstream m_wav;
    std::uint32_t m_wavBytes = 0;
};

}  // namespace engine
