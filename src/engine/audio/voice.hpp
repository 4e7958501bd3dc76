#pragma once

#include <optional>
#include <vector>

#include "engine/audio/sound_data.hpp"

namespace engine {

/// Frames a second of everything that the mixer puts out.
constexpr int kMixRate = 44100;

/// The frames from `start` up to, not including, `end` repeat for ever.
struct LoopRange {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

/// One playing instance of a sound. It advances the same whether or not anybody listens, and decodes only
/// when somebody does. Voices live in the Mixer, which guards them against the device's thread.
class Voice {
public:
    enum class State { Ready, Playing, Paused, Ended };

    explicit Voice(std::shared_ptr<const SoundData> data);

    /// Starts a voice that is Ready; does nothing in any other state.
    void Start();
    /// Moves between Playing and Paused, fading out or in over `seconds`; does nothing in any other state.
    void SetPaused(bool paused, float seconds = 0.0f);
    /// Ends the voice: at once, or after a fade over `seconds` when it is playing.
    void Stop(float seconds = 0.0f);
    State state() const { return m_state; }

    /// Ramps the linear gain to exactly `gain`, also while the voice is not playing.
    /// A gain that is negative or not finite counts as 0.
    void SetGain(float gain, float seconds = 0.0f);
    float gain() const { return m_gain.value; }

    /// Ramps the playing speed; 1 is the recorded pitch. Kept within four octaves either way.
    void SetPitch(float ratio, float seconds = 0.0f);
    /// A range that is empty or does not lie inside the sound switches looping off.
    void SetLoop(std::optional<LoopRange> loop);

    /// The position in frames of the sound.
    std::int64_t position() const;
    void Seek(std::int64_t frame);
    /// Output frames spent playing; unlike the position it does not wrap at a loop.
    std::int64_t playedFrames() const { return m_playedFrames; }
    const SoundData& data() const { return *m_data; }

    /// Moves on by `frames` output frames and, unless `out` is null, adds them to it.
    void Advance(int frames, StereoFrame* out);
    /// True once, after decoding has first failed.
    bool TakeDamageNotice();

private:
    struct Ramp {
        float value = 1.0f;
        float target = 1.0f;
        int framesLeft = 0;

        void Set(float to, float seconds);
        void Advance(int frames);
    };

    int BlockLength(int wanted) const;
    void AdvanceBlock(int frames, StereoFrame* out);
    void Render(std::span<StereoFrame> out, std::int64_t step, float fromGain, float toGain);
    void FillWindow(std::int64_t first, std::int64_t count);
    std::int64_t SoundFrame(std::int64_t cursorFrame) const;
    void FadeTo(State next, float seconds);

    std::shared_ptr<const SoundData> m_data;
    std::unique_ptr<SoundReader> m_reader;
    State m_state = State::Ready;
    std::optional<State> m_afterFade;
    Ramp m_gain;
    Ramp m_fade;  // of pausing, resuming and stopping; apart from the gain, which the owner may set meanwhile
    Ramp m_pitch;
    float m_heardGain = 0.0f;
    std::optional<LoopRange> m_loop;

    // The cursor counts on through a loop's seam as if the loop were written out, in fixed point.
    std::int64_t m_cursor = 0;
    std::int64_t m_playedFrames = 0;
    std::vector<StereoFrame> m_window;  // decoded frames around the cursor
    std::int64_t m_windowStart = 0;
    bool m_damaged = false;
    bool m_damageNoticed = false;
};

}  // namespace engine
