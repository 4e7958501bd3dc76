/*
 * Loads and plays a movie's picture and sound as a pair. Load and the LoadStep calls after it poll
 * the video object, the sound bank and the video's preparation until the state becomes LOADED; the
 * play methods then hide the 3D world and start both parts. The end arrives through OnFinished,
 * which only changes the states, leaving the owner to notice FINISHED and call Stop. Sound is
 * optional: once soundState is EXIT, the playback methods leave the sound system alone. UnLoad
 * returns everything to the starting values, so the same object can load again.
 */
#include "title/movie/movie_control.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/asset/asset_accessor.hpp"
#include "app/asset/asset_manager.hpp"
#include "engine/audio/sndlib_android.hpp"
#include "engine/host/files.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "port/const_def.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/native/sd_sound_system.hpp"
#include "sound/se/audio_cfg_info.hpp"
#include "sound/sound_file.hpp"
#include "title/movie/video_player_texture.hpp"

namespace kx {
namespace {

constexpr float kDefaultVolume = 0.5f;
constexpr float kWideScreenRatio = 1.5f;

// A root that is already inactive counts as not found, so that ReturnCulling won't switch on
// something that was off before the movie.
Link<engine::Object> FindActiveRoot(std::string_view name) {
    const auto found = engine::scene::Find(name);
    return found && found->activeInScene() ? found : nullptr;
}

}  // namespace

MovieControl::MovieControl() = default;

MovieControl::~MovieControl() {
    if (movie) UnLoad();
}

// Both separators count, and only the last dot is cut: "event\OP.ogv" gives "OP", from which come
// "mv/OP.webm" and "mv/OP.android.abk.bytes".
std::string MovieControl::GetFileNameWithoutExtension(std::string_view name) {
    if (const auto slash = name.find_last_of("\\/"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

float MovieControl::GetVolume(std::string_view name) {
    const auto info = kx_sound::GetMovieSoundInfo(name);
    return info ? info->vol : kDefaultVolume;
}

// Makes the first loading pass at once. On false, LoadStep has to be called until it returns true.
bool MovieControl::Load(std::string_view moviefile, int /*sound*/) {
    movieName = moviefile;
    return LoadStep();
}

// Every pass runs from the top and skips what is done by testing what already exists: the
// accessor, the sound state, the sound bytes, the video object and its path. A missing sound never
// stops the loading, it only leads to EXIT.
bool MovieControl::LoadStep() {
    if (movieName.empty()) return false;
    if (!accessor) {
        accessor = App::assetManager().LoadDataAsync(kVideoBundle, false);
        state = MOVIE_STATE::NOT_LOADED;
    }
    // READY holds on the first pass after construction or UnLoad, so the background read is
    // requested once for each load.
    if (soundState == SOUND_STATE::READY) {
        soundFileByte = {};
        const std::string bank = GetAudioName(movieName);
        if (engine::files::Exists(bank) && file::LoadFileBG(bank)) {
            vol = GetVolume(movieName);
            soundState = SOUND_STATE::FOPEN;
        } else {
            Debug::LogWarning("サウンドのロード開始に失敗しました。{}", bank);
            soundState = SOUND_STATE::EXIT;
        }
    }
    if (!accessor->isDone()) return false;
    // The empty soundFileByte marks the read as not yet collected. Later passes, still waiting for
    // the video, skip this block.
    if (soundState == SOUND_STATE::FOPEN && !soundFileByte) {
        const BG_READ_INFO* read = file::GetReadBGFile(GetAudioName(movieName));
        if (!read) {
            soundState = SOUND_STATE::EXIT;
        } else if (!read->end_flag) {
            return false;
        } else {
            soundFileByte = read->GetFileBytePtr();
            file::ResetReadBGFile(GetAudioName(movieName));
        }
    }
    if (!movie) {
        const auto main = accessor->getMainObject();
        if (!main) {
            // Without the video object there is nothing to play: the movie ends as soon as it starts.
            state = MOVIE_STATE::LOADED;
            return true;
        }
        movie = main->Instantiate();
        m_movieTexture = movie->GetInTree<VideoPlayerTexture>(engine::Search::InactiveToo);
        if (!m_movieTexture) {
            state = MOVIE_STATE::LOADED;
            return true;
        }
    }
    const std::string video = GetMovieName(movieName);
    // Whether the file is there is known before preparing it, so that a missing movie cannot hold loading up.
    const std::string wanted = engine::files::Exists(video) ? video : GetMovieName(kDefaultMovie);
    // The path comparison limits the warning to the pass that sets the default movie.
    if (wanted != video && m_movieTexture->Path() != wanted) {
        Debug::LogWarning("ムービーファイルが見つかりません：{}  仮でデフォルトムービーを設定",
                          file::GetDevFullPath(video));
    }
    // Setting a path starts preparation, so doing it on every pass would put a prepared video back
    // to preparing.
    if (m_movieTexture->Path() != wanted) {
        // An empty old path means a newly made video object. AdjustMovieSise scales from the
        // current size, so a second call would narrow the screen again.
        const bool first = m_movieTexture->Path().empty();
        m_movieTexture->set_Path(wanted);
        if (first) AdjustMovieSise();
    }
    if (!m_movieTexture->IsPrepared()) return false;
    // This has to be connected before playback, because VideoPlayerTexture::SetOnFinished does
    // nothing while onFinished is empty.
    m_movieTexture->onFinished += {this, &MovieControl::OnFinished};
    state = MOVIE_STATE::LOADED;
    if (soundState == SOUND_STATE::FOPEN) {
        const auto system = kx_sound::soundSystem();
        const int id = system ? system->CreateSound(sound_file::Bytes(soundFileByte), soundBankID) : -1;
        if (id == -1) {
            soundState = SOUND_STATE::EXIT;
        } else {
            soundID = id;
            // STOP here means that the sound exists and waits for StartPlaying.
            soundState = SOUND_STATE::STOP;
        }
    }
    // The renderer stays off until one of the play methods turns it on, so the loaded video isn't
    // seen early.
    SetActiveDispOnly(false);
    return true;
}

// The ratio is height over width. A 1080 by 2160 screen has 2.0, so shrink is 2.0 / 1.5 = 1.33 and
// an x scale of 3 becomes 2.25. At 1.5 or below nothing changes.
void MovieControl::AdjustMovieSise() {
    const float ratio = ConstDef::GetScreenHeight() / ConstDef::GetScreenWidth();
    if (ratio <= kWideScreenRatio || !m_movieTexture) return;
    // The screen, not the camera that shows it, narrows.
    engine::Object& screen = m_movieTexture->object();
    const Vec3 scale = screen.localScale();
    const float shrink = ratio / kWideScreenRatio;
    screen.set_localScale({scale.x / shrink, scale.y, scale.z / shrink});
}

// Callers must have checked m_movieTexture, which is used here without a test.
void MovieControl::StartPlaying() {
    Culling();
    state = MOVIE_STATE::PLAYING;
    m_movieTexture->Play();
    if (soundState != SOUND_STATE::EXIT) {
        soundState = SOUND_STATE::PLAY;
        // The movie's own volume is scaled by the player's BGM setting, 0.5 * 0.8 = 0.4 for
        // example, and is set before the sound starts.
        SdSoundSystem_SoundCtrl_SetVolume(soundID, vol * kx_sound::GetSoundVolumeBGM(), 0);
        SdSoundSystem_SoundCtrl_Start(soundID, 0);
    }
}

void MovieControl::Play() {
    if (!m_movieTexture) {
        // Nothing to show: the movie is over at once.
        state = MOVIE_STATE::FINISHED;
        return;
    }
    SetActiveDispOnly(true);
    StartPlaying();
}

void MovieControl::TitleMoviePlay() {
    if (!m_movieTexture) {
        state = MOVIE_STATE::FINISHED;
        return;
    }
    if (m_movieTexture->IsPrepared()) {
        SetActiveDispOnly(true);
    } else {
        // If the video is still preparing, the picture is turned on only when its first frame has
        // come up.
        m_movieTexture->onPrepareCompleted = [this] { SetActiveDispOnly(true); };
    }
    StartPlaying();
}

// The video player loops, so the picture runs on after OnFinished until this stops it. By then
// soundState is EXIT, and the sound is stopped here only when the movie is cut short.
void MovieControl::Stop() {
    if (!m_movieTexture) {
        state = MOVIE_STATE::STOP;
        return;
    }
    state = MOVIE_STATE::STOP;
    m_movieTexture->Stop();
    if (soundState != SOUND_STATE::EXIT) {
        soundState = SOUND_STATE::FCLOSE;
        SdSoundSystem_SoundCtrl_Stop(soundID, 0);
    }
    ReturnCulling();
}

void MovieControl::Pause() {
    if (!m_movieTexture) return;
    m_movieTexture->set_Pause(true);
    if (soundState != SOUND_STATE::EXIT) {
        soundState = SOUND_STATE::STOP;
        SdSoundSystem_SoundCtrl_SetPause(soundID, 1, 0);
    }
    // The world is shown again during a pause; ReStart hides it once more.
    ReturnCulling();
}

void MovieControl::ReStart() {
    if (!m_movieTexture) return;
    Culling();
    m_movieTexture->set_Pause(false);
    if (soundState != SOUND_STATE::EXIT) {
        soundState = SOUND_STATE::PLAY;
        SdSoundSystem_SoundCtrl_SetPause(soundID, 0, 0);
    }
}

void MovieControl::Prepare() {
    if (m_movieTexture) m_movieTexture->StartPrepare();
}

// Reports the end through the state alone; CMovie::Step sees FINISHED on its next call and then
// stops the movie.
void MovieControl::OnFinished(VideoPlayerTexture& /*sender*/) {
    state = MOVIE_STATE::FINISHED;
    soundState = SOUND_STATE::EXIT;
    Debug::Log("ムービー終了検出");
    ReturnCulling();
}

void MovieControl::UnLoad() {
    // A soundBankID of 0 means that no bank was created, so there is nothing to clear.
    if (const auto system = kx_sound::soundSystem(); system && soundBankID != 0) system->ClearBank(soundBankID);
    soundBankID = 0;
    soundID = -1;
    soundState = SOUND_STATE::READY;
    AssetAccessor::Dispose(accessor);
    if (movie) movie->Destroy();
    movie = nullptr;
    m_movieTexture = nullptr;
    state = MOVIE_STATE::NOT_LOADED;
    ReturnCulling();
}

bool MovieControl::IsPause() const { return m_movieTexture && m_movieTexture->Pause(); }

double MovieControl::GetTime() const { return m_movieTexture ? m_movieTexture->PlayPosition() : -1.0; }

// At 30 frames a second a position of 2.5 seconds is frame 75. The -1 lies below frame 0, so
// caption tags from frame 0 on stay unplayed without a video.
int MovieControl::GetFrame() const {
    if (!m_movieTexture) return -1;
    return engine::ToInt(m_movieTexture->PlayPosition() * engine::clock::TargetFrameRate());
}

void MovieControl::SetActive(bool active) {
    if (movie) movie->set_active(active);
}

// Unlike SetActive this touches the renderer only and leaves the object active.
void MovieControl::SetActiveDispOnly(bool active) {
    if (!movie) return;
    if (const auto renderer = movie->GetInTree<engine::Renderer>(engine::Search::InactiveToo))
        renderer->set_enabled(active);
}

void MovieControl::Culling() {
    // Without this test a second call would find the roots already inactive, overwrite the links
    // with null and leave the world hidden for good.
    if (isCulling) return;
    if (App::cameraManager) App::cameraManager->SettingForMovie(true);
    cullingMap = FindActiveRoot("Map");
    cullingMain = FindActiveRoot("Main");
    cullingSkyRoot = FindActiveRoot("SkyRoot");
    for (engine::Object* root : {cullingMap.get(), cullingMain.get(), cullingSkyRoot.get()}) {
        if (root) root->set_active(false);
    }
    isCulling = true;
}

void MovieControl::ReturnCulling() {
    if (!isCulling) return;
    if (App::cameraManager) App::cameraManager->SettingForMovie(false);
    for (engine::Object* root : {cullingMap.get(), cullingMain.get(), cullingSkyRoot.get()}) {
        if (root) root->set_active(true);
    }
    cullingMap = cullingMain = cullingSkyRoot = nullptr;
    isCulling = false;
}

}  // namespace kx
