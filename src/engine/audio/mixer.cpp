/*
 * Keeps the voices in a map and guards them with one mutex, so that mixing and control calls take
 * turns. Mix and Skip share Advance, with and without a buffer. An ended voice is hidden by Find
 * at once but stays in the map until Collect erases it.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>

#include "engine/core/errors.hpp"
#include "engine/core/ref.hpp"

namespace engine {

Mixer& Mixer::Main() { return Immortal<Mixer>(); }

VoiceId Mixer::Create(std::shared_ptr<const SoundData> data) {
    if (!data) return kNoVoice;
    const std::scoped_lock lock(m_mutex);
    m_voices.try_emplace(++m_lastId, std::move(data));
    return m_lastId;
}

// The caller holds m_mutex, and the pointer is good only while it does.
Voice* Mixer::Find(VoiceId id) {
    const auto found = m_voices.find(id);
    return found != m_voices.end() && found->second.state() != Voice::State::Ended ? &found->second : nullptr;
}

bool Mixer::Exists(VoiceId id) {
    const std::scoped_lock lock(m_mutex);
    return Find(id) != nullptr;
}

void Mixer::SetSuspended(bool suspended) {
    const std::scoped_lock lock(m_mutex);
    m_suspended = suspended;
}

void Mixer::Advance(int frames, StereoFrame* out) {
    const std::scoped_lock lock(m_mutex);
    if (m_suspended) return;
    for (auto& [id, voice] : m_voices) voice.Advance(frames, out);
}

void Mixer::Mix(std::span<StereoFrame> out) {
    // Voices add to what the buffer holds, and a suspended mixer leaves it untouched, so this also
    // gives the silence.
    std::ranges::fill(out, StereoFrame{});
    Advance(static_cast<int>(out.size()), out.data());
    // In this order a sample that is not a number comes out as a limit rather than as itself.
    const auto clip = [](float sample) { return std::min(1.0f, std::max(-1.0f, sample)); };
    for (StereoFrame& frame : out) frame = {clip(frame.left), clip(frame.right)};
}

void Mixer::Skip(int frames) { Advance(frames, nullptr); }

void Mixer::Collect() {
    const std::scoped_lock lock(m_mutex);
    for (auto& [id, voice] : m_voices) {
        // Taken before the erasing below, which would lose the notice of a voice that has ended.
        if (voice.TakeDamageNotice()) ReportError(voice.data().name(), "the sound data is damaged");
    }
    std::erase_if(m_voices, [](const auto& entry) { return entry.second.state() == Voice::State::Ended; });
}

}  // namespace engine
