/*
 * Turns a component's play, pause and stop calls into changes to one voice of the main mixer, held
 * by id alone. Volume, loop and start position live in the component, so they outlast the voice
 * and are handed to the next one. A voice may end by itself, so calls on it may find nothing to
 * change, and queries then give a fallback.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/asset/bundle.hpp"

namespace engine {
namespace {

Voice::State StateOf(VoiceId id) {
    return Mixer::Main().Query(id, Voice::State::Ended, [](const Voice& voice) { return voice.state(); });
}

Ref<Asset> LoadClip(AssetSource& source) {
    auto data = SoundData::FromOgg(source.name(), source.bytes());
    if (!data) throw Error("not a whole Ogg Vorbis file");
    return MakeRef<AudioClip>(std::move(data));
}

}  // namespace

void AudioSource::Describe(Class<AudioSource>& c) {
    c.Field("clip", &AudioSource::clip);
    c.Field("playOnAwake", &AudioSource::playOnAwake);
    c.Field("volume", &AudioSource::m_volume);
    c.Field("loop", &AudioSource::m_loop);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (!running() || !clip) return;
    if (StateOf(m_voice) != Voice::State::Paused) {
        // Saved first because Stop sets it to 0. Stop must also come before Create, while m_voice
        // still names the old voice.
        const int position = m_startPosition;
        Stop();
        m_voice = Mixer::Main().Create(clip->data);
        set_volume(m_volume);
        set_loop(m_loop);
        set_timeSamples(position);
    }
    Mixer::Main().Control(m_voice, [](Voice& voice) {
        voice.Start();
        voice.SetPaused(false);
    });
}

void AudioSource::Pause() {
    Mixer::Main().Control(m_voice, [](Voice& voice) { voice.SetPaused(true); });
}

void AudioSource::Stop() {
    Mixer::Main().Control(m_voice, [](Voice& voice) { voice.Stop(); });
    m_startPosition = 0;
}

bool AudioSource::isPlaying() const { return StateOf(m_voice) == Voice::State::Playing; }

void AudioSource::set_volume(float volume) {
    m_volume = volume;
    // Only the voice gets the clamped value: after 1.5, volume() still gives 1.5 while the gain is
    // 1.
    Mixer::Main().Control(m_voice, [volume](Voice& voice) { voice.SetGain(Clamp01(volume)); });
}

void AudioSource::set_loop(bool loop) {
    m_loop = loop;
    Mixer::Main().Control(m_voice, [loop](Voice& voice) {
        voice.SetLoop(loop ? std::optional(LoopRange{0, voice.data().frames()}) : std::nullopt);
    });
}

int AudioSource::timeSamples() const {
    return Mixer::Main().Query(m_voice, m_startPosition, [](const Voice& voice) { return voice.position(); });
}

void AudioSource::set_timeSamples(int position) {
    m_startPosition = position;
    // Without a voice this does not run, so the position waits for Play. With one, the position is
    // used up, and the next Play starts from 0.
    Mixer::Main().Control(m_voice, [this](Voice& voice) { voice.Seek(std::exchange(m_startPosition, 0)); });
}

void RegisterAudio() {
    RegisterClass<AudioSource>("AudioSource");
    RegisterAssetType("audio", LoadClip);
}

}  // namespace engine
