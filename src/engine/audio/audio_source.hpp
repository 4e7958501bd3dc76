#pragma once

#include "engine/asset/asset.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A sound in a bundle: an entry of type "audio", stored as Ogg Vorbis.
class AudioClip : public Asset {
public:
    explicit AudioClip(std::shared_ptr<const SoundData> sound) : data(std::move(sound)) {}

    const std::shared_ptr<const SoundData> data;
};

/// Plays one clip at a time, at the same level wherever its object is. It falls silent when it stops running.
class AudioSource : public Component {
public:
    static void Describe(Class<AudioSource>& c);

    /// Goes on after a pause; otherwise starts again from the beginning, or from a position set while it stood.
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const;

    float volume() const { return m_volume; }
    void set_volume(float volume);
    bool loop() const { return m_loop; }
    void set_loop(bool loop);
    /// The position in frames of the clip.
    int timeSamples() const;
    void set_timeSamples(int position);

    Ref<AudioClip> clip;
    /// Whether it plays whenever it begins to run.
    bool playOnAwake = true;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float m_volume = 1.0f;
    bool m_loop = false;
    int m_startPosition = 0;
    VoiceId m_voice = kNoVoice;
};

/// Makes AudioSource and the asset type "audio" known.
void RegisterAudio();

}  // namespace engine
