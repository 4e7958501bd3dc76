/*
 * Drives the mixer, either from SDL's audio callback or, when no device is pulling, from the
 * game's own clock. Advance decides which on each step: while the device pulls, it leaves the
 * mixing to the callback; otherwise it mixes the elapsed time into a WAV file, or skips it if
 * nothing is recorded. The callback runs on SDL's audio thread and tells Advance that it is alive
 * through a shared flag.
 */
#include "engine/audio/audio_output.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/audio/little_endian.hpp"

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr int kDeviceBufferFrames = 1024;
constexpr float kDeviceTimeout =
    1.0f;  // seconds; the game waits for jingles to end, so a dead device must not stop time
// Bounds how much one very long step can make the mixer catch up on, and so the size of a
// recording's buffer.
constexpr float kLongestStep = 60.0f;

// Written to the file byte for byte, so the order and width of the fields are the file format. The
// assertion below makes sure that no padding slips in.
struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riffSize = 0;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t integerPcm = 1;
    std::uint16_t channels = kChannels;
    std::uint32_t frameRate = kMixRate;
    std::uint32_t byteRate = kMixRate * kChannels * sizeof(std::int16_t);
    std::uint16_t frameSize = kChannels * sizeof(std::int16_t);
    std::uint16_t sampleBits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;
};
static_assert(sizeof(WavHeader) == 44);

}  // namespace

AudioOutput::~AudioOutput() {
    if (m_device == 0) return;
    // Closing the device ends the callback, which uses this object, before the members are
    // destroyed.
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Can be called again: an open device is kept. Each failure leaves the audio subsystem released
// and the device 0, so a later call may try anew.
bool AudioOutput::OpenDevice() {
    if (m_device != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kMixRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = Pull;
    wanted.userdata = this;
    // No changes to the format are allowed, so SDL converts if the hardware differs and Pull can
    // rely on stereo floats.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; the callback starts only now.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void AudioOutput::Pull(void* self, std::uint8_t* buffer, int size) {
    auto& output = *static_cast<AudioOutput*>(self);
    output.m_mixer.Mix({reinterpret_cast<StereoFrame*>(buffer), size / sizeof(StereoFrame)});
    output.m_pulled = true;
}

bool AudioOutput::RecordTo(const std::filesystem::path& path) {
    m_wav = std::ofstream(path, std::ios::binary);
    m_wavBytes = 0;
    WriteWavHeader();
    return m_wav.good();
}

// Reads and clears the flag in one step, so a pull between the two cannot be lost. One pull resets
// the silence. With steps of 0.25 seconds and no pulls, the first three calls still return true
// and the fourth reaches 1.0 and returns false.
bool AudioOutput::DeviceIsPulling(float seconds) {
    if (m_device == 0) return false;
    m_secondsWithoutPull = m_pulled.exchange(false) ? 0.0f : m_secondsWithoutPull + seconds;
    return m_secondsWithoutPull < kDeviceTimeout;
}

void AudioOutput::Advance(float seconds) {
    if (seconds > 0.0f && !DeviceIsPulling(seconds)) {
        // The rounding remainder is carried over so that it does not add up to drift: with 735.6
        // frames owed, 736 are mixed and -0.4 is kept for the next step.
        m_framesOwed += static_cast<double>(std::min(seconds, kLongestStep)) * kMixRate;
        const auto frames = static_cast<int>(std::lround(m_framesOwed));
        m_framesOwed -= frames;
        if (m_wav.is_open()) {
            Record(frames);
        } else {
            m_mixer.Skip(frames);
        }
    }
    m_mixer.Collect();
}

void AudioOutput::Record(int frames) {
    std::vector<StereoFrame> mix(std::max(frames, 0));
    m_mixer.Mix(mix);
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size() * kChannels);
    for (const StereoFrame& frame : mix) {
        for (const float sample : {frame.left, frame.right}) {
            // Full scale maps to 32767 on both sides, and 0.5 becomes 16384, rounded from 16383.5.
            samples.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
        }
    }
    const auto bytes = std::as_bytes(std::span(samples));
    m_wav.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    m_wavBytes += static_cast<std::uint32_t>(bytes.size());
    // Updating the sizes after every step keeps the file playable even if the recording stops
    // without notice.
    WriteWavHeader();
}

void AudioOutput::WriteWavHeader() {
    WavHeader header;
    header.dataSize = m_wavBytes;
    // The RIFF size leaves out the first 8 bytes: 100 frames make 400 bytes of data and a RIFF
    // size of 436.
    header.riffSize = m_wavBytes + sizeof header - offsetof(WavHeader, waveFormat);
    m_wav.seekp(0);
    m_wav.write(reinterpret_cast<const char*>(&header), sizeof header);
    // Back to the end, or the next samples would overwrite those behind the header.
    m_wav.seekp(0, std::ios::end);
    m_wav.flush();
}

}  // namespace engine
