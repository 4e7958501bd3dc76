#pragma once

#include <map>
#include <mutex>

#include "engine/audio/voice.hpp"

namespace engine {

/// Names a voice. Positive and never reused, so a stale id is safe to keep and to poll.
using VoiceId = int;
constexpr VoiceId kNoVoice = -1;

/// Holds the voices and sums them. Safe to call from the game's thread while the device's thread mixes.
class Mixer {
public:
    /// The mixer that the speakers hear.
    static Mixer& Main();

    /// A voice that is Ready. It exists until it is stopped or plays to its end.
    VoiceId Create(std::shared_ptr<const SoundData> data);
    bool Exists(VoiceId id);

    /// Calls `change(Voice&)` when the voice exists.
    template <class Change>
    void Control(VoiceId id, Change change) {
        const std::scoped_lock lock(m_mutex);
        if (Voice* voice = Find(id)) change(*voice);
    }

    /// Calls `change(Voice&)` for every voice, oldest first.
    template <class Change>
    void ControlAll(Change change) {
        const std::scoped_lock lock(m_mutex);
        for (auto& [id, voice] : m_voices) change(voice);
    }

    /// `read(const Voice&)`, or `absent` when the voice does not exist.
    template <class T, class Read>
    T Query(VoiceId id, T absent, Read read) {
        const std::scoped_lock lock(m_mutex);
        const Voice* voice = Find(id);
        return voice ? static_cast<T>(read(*voice)) : absent;
    }

    /// While suspended the output is silent and nothing advances.
    void SetSuspended(bool suspended);

    /// Advances every voice by the length of `out` and overwrites it with their sum, clipped to -1..1.
    void Mix(std::span<StereoFrame> out);
    /// Advances every voice as Mix would, without decoding anything.
    void Skip(int frames);
    /// Frees the voices that have ended and reports damaged sounds. For the game's thread, once a frame.
    void Collect();

private:
    Voice* Find(VoiceId id);
    void Advance(int frames, StereoFrame* out);

    std::mutex m_mutex;
    std::map<VoiceId, Voice> m_voices;
    VoiceId m_lastId = 0;
    bool m_suspended = false;
};

}  // namespace engine
