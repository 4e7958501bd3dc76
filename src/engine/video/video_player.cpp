/*
 * Moves a movie's time on with the real clock and decodes the frame due into a texture set on the
 * renderer's material. Prepare only notes the request; a later OnUpdate loads the file, shows
 * frame 0 and reports, and the updates after that play. A null m_movie stands for a failed movie,
 * and the states go on without it.
 */
#include "engine/video/video_player.hpp"

#include "engine/host/files.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/object.hpp"
#include "engine/video/movie.hpp"

namespace engine {
namespace {

// A longer gap means that the game was suspended, and the sound with it.
constexpr float kLongestStep = 1.0f;

}  // namespace

void VideoPlayer::Describe(Class<VideoPlayer>& c) {
    c.Field("url", &VideoPlayer::url);
    c.Field("isLooping", &VideoPlayer::isLooping);
}

void VideoPlayer::Prepare() {
    Stop();
    m_state = State::Preparing;
    m_askedInFrame = clock::FrameCount();
}

void VideoPlayer::Play() {
    // Comes before m_playing is set, as Prepare calls Stop, which clears it.
    if (m_state == State::Idle) Prepare();
    if (m_movie && m_time >= m_movie->duration()) m_time = 0.0;
    m_playing = true;
}

void VideoPlayer::Stop() {
    m_state = State::Idle;
    m_playing = false;
    m_time = 0.0;
    m_frame = -1;
    m_movie = nullptr;
}

int VideoPlayer::frameCount() const { return m_movie ? m_movie->frameCount() : 0; }

void VideoPlayer::Load() {
    Guarded(url, [this] {
        const auto bytes = files::Read(url);
        if (!bytes) throw Error(files::Exists(url) ? "the movie cannot be read" : "the movie is missing");
        m_movie = MakeRef<Movie>(*bytes);
        m_texture = MakeRef<Texture>(m_movie->width(), m_movie->height());
        m_texture->name = url;
        const Link<Renderer> renderer = object().Get<Renderer>();
        if (renderer && renderer->material()) renderer->material()->set_mainTexture(m_texture);
    });
    Show(0);
}

void VideoPlayer::Show(int frame) {
    // Several updates may fall on one frame of the movie, which is then decoded once.
    if (!m_movie || frame == m_frame) return;
    m_frame = frame;
    if (Guarded(url, [&] { m_movie->Decode(frame, m_texture->Edit()); })) return;
    // A frame that fails to decode ends the movie, and OnUpdate then treats it as having reached
    // its end.
    m_movie = nullptr;
    m_frame = -1;
}

void VideoPlayer::OnUpdate() {
    if (m_state == State::Preparing && clock::FrameCount() > m_askedInFrame) {
        Load();
        // Set before the event, so that a handler already finds the player prepared.
        m_state = State::Prepared;
        prepareCompleted(*this);
        return;
    }
    if (!isPlaying()) return;

    m_time += std::min(clock::RealDeltaTime(), kLongestStep);
    if (m_movie) Show(m_movie->FrameAt(m_time));
    // Tested again, as Show may just have dropped the movie.
    if (m_movie && m_time < m_movie->duration()) return;
    // Without a movie even a looping player stops, or it would report an end in each frame.
    m_playing = m_movie && isLooping;
    // With a duration of 10, time 10.3 goes on from 0.3 when looping; otherwise it rests at 10,
    // from which Play rewinds.
    if (m_movie) m_time = m_playing ? std::fmod(m_time, m_movie->duration()) : m_movie->duration();
    loopPointReached(*this);
}

}  // namespace engine
