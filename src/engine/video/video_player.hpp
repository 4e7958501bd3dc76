#pragma once

#include "engine/core/delegate.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Movie;
class Texture;

/// Plays a WebM movie, by real time and without sound, into the main texture of its object's renderer.
/// The events come from its update, so only while it is running.
///
/// A movie that is missing or broken is reported and then behaves like one without frames: it becomes prepared, and
/// playing it reaches the end at once. So nobody waits for it for ever.
class VideoPlayer : public Component {
public:
    static void Describe(Class<VideoPlayer>& c);

    /// Rewinds, and loads `url` in a later frame. `prepareCompleted` follows with the first picture in the texture.
    void Prepare();
    bool isPrepared() const { return m_state == State::Prepared; }

    /// Prepares first if need be. After the end it starts again.
    void Play();
    void Pause() { m_playing = false; }
    /// Rewinds and lets go of the movie. The texture keeps its picture.
    void Stop();
    bool isPlaying() const { return m_playing && isPrepared(); }

    /// In seconds.
    double time() const { return m_time; }
    /// The frame in the texture; -1 when there is no movie.
    int frame() const { return m_frame; }
    int frameCount() const;
    /// Null until a movie has been prepared.
    Ref<Texture> texture() const { return m_texture; }

    /// A path of engine::files.
    std::string url;
    bool isLooping = false;

    Delegate<void(VideoPlayer&)> prepareCompleted;
    /// At each end, with the last picture in the texture.
    Delegate<void(VideoPlayer&)> loopPointReached;

private:
    enum class State { Idle, Preparing, Prepared };

    void OnUpdate() override;
    void Load();
    void Show(int frame);

    State m_state = State::Idle;
    int m_askedInFrame = 0;
    bool m_playing = false;
    double m_time = 0.0;
    int m_frame = -1;
    Ref<Movie> m_movie;
    Ref<Texture> m_texture;
};

}  // namespace engine
