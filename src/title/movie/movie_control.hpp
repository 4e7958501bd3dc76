#pragma once

#include <string>

#include "engine/scene/object.hpp"
#include "port/byte_ptr.hpp"
#include "port/types.hpp"

namespace kx {

class AssetAccessor;
class VideoPlayerTexture;

/// Plays one movie: the shared video object pointed at the movie's video, and the movie's own sound bank, together.
/// While it plays the 3D world is hidden. Every operation on the video object does nothing before there is one.
class MovieControl {
public:
    enum class MOVIE_STATE { NOT_LOADED = 0, LOADED = 1, PLAYING = 2, STOP = 3, FINISHED = 4 };
    /// The sound's states, with the numbers of the streams'.
    enum class SOUND_STATE { READY = 0, FOPEN = 1, FCLOSE = 2, PLAY = 4, STOP = 5, EXIT = 7 };

    static constexpr std::string_view kVideoBundle = "mv/VideoPrefab.stage3d";
    /// Played when a movie's own video is missing.
    static constexpr std::string_view kDefaultMovie = "FENNIK.ogv";

    /// The name without its folder and extension.
    static std::string GetFileNameWithoutExtension(std::string_view name);
    static std::string GetMovieName(std::string_view name) {
        return "mv/" + GetFileNameWithoutExtension(name) + ".webm";
    }
    static std::string GetAudioName(std::string_view name) {
        return "mv/" + GetFileNameWithoutExtension(name) + ".android.abk.bytes";
    }
    /// The movie sound's own volume, 0.5 when the table has none.
    static float GetVolume(std::string_view name);

    MovieControl();
    ~MovieControl();

    bool Load(std::string_view moviefile, int sound);
    /// True in the call that completes loading.
    bool LoadStep();
    void Play();
    void TitleMoviePlay();
    void Stop();
    void Pause();
    void ReStart();
    void Prepare();
    void UnLoad();

    MOVIE_STATE GetState() const { return state; }
    SOUND_STATE GetSoundState() const { return soundState; }
    bool IsFinished() const { return state == MOVIE_STATE::FINISHED; }
    bool IsLoading() const { return state == MOVIE_STATE::NOT_LOADED; }
    bool IsPause() const;
    /// In seconds; -1 without a video object.
    double GetTime() const;
    /// In frames of the engine's target rate; -1 without a video object.
    int GetFrame() const;
    void SetActive(bool active);
    void SetActiveDispOnly(bool active);
    bool IsCulling() const { return isCulling; }
    VideoPlayerTexture* Texture() const { return m_movieTexture.get(); }

    void OnFinished(VideoPlayerTexture& sender);

private:
    void Culling();
    void ReturnCulling();
    void AdjustMovieSise();
    /// Hides the world behind the movie and starts the picture and its sound together.
    void StartPlaying();

    Link<VideoPlayerTexture> m_movieTexture;
    Link<engine::Object> movie;
    Ref<AssetAccessor> accessor;
    MOVIE_STATE state = MOVIE_STATE::NOT_LOADED;
    FileBytePtr soundFileByte;
    int soundBankID = 0;
    int soundID = -1;
    float vol = 0.0f;
    SOUND_STATE soundState = SOUND_STATE::READY;
    Link<engine::Object> cullingMain, cullingMap, cullingSkyRoot;
    std::string movieName;
    bool isCulling = false;
};

}  // namespace kx
