/*
 * Drives a video player and hides its start behind a full-screen mask. Setting a path begins
 * preparation and blackens the mask; the player's completion callback starts a waiting Play and
 * raises a flag, from which OnUpdate starts the WaitFirstFrame routine. When that routine sees a
 * real frame it announces the picture and lets DrawMask, called after the camera's rendering, drop
 * the mask.
 */
#include "title/movie/video_player_texture.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/immediate.hpp"
#include "engine/render/renderer.hpp"
#include "engine/video/video_player.hpp"
#include "port/debug.hpp"

namespace kx {

void VideoPlayerTexture::Describe(engine::Class<VideoPlayerTexture>& c) { (void)c; }

void VideoPlayerTexture::OnCreate() {
    videoPlayer_ = object().Get<engine::VideoPlayer>();
    if (videoPlayer_) {
        videoPlayer_->isLooping = true;
        videoPlayer_->prepareCompleted += [this](engine::VideoPlayer&) { PrepareCompleted(); };
    }
    if (const auto renderer = object().Get<engine::Renderer>()) material = renderer->material();
    camera_ = object().root()->GetInTree<engine::Camera>(engine::Search::InactiveToo);
    if (camera_) camera_->onPostRender += [this](engine::Camera& camera) { DrawMask(camera); };
}

void VideoPlayerTexture::OnDestroy() { videoPlayer_ = nullptr; }

void VideoPlayerTexture::set_Path(std::string path) {
    videoFileName_ = std::move(path);
    // A Play still waiting on the former path is dropped, so the new video starts only when asked.
    isPlayWait_ = false;
    SetVideoURL();
    StartPrepare();
}

void VideoPlayerTexture::SetVideoURL() {
    // The package's own files are reached by their data path.
    if (videoPlayer_) videoPlayer_->url = videoFileName_;
}

void VideoPlayerTexture::StartPrepare() {
    // Only a preparation in progress is left alone; a video that is already prepared goes through
    // it again, mask included.
    if (preparedState_ == PreparedState::Prepare) return;
    preparedState_ = PreparedState::Prepare;
    isMaskVisible_ = true;
    isMaskFinish_ = false;
    meshMaterialColor_ = engine::kBlack;
    if (videoPlayer_) videoPlayer_->Prepare();
}

bool VideoPlayerTexture::IsPrepared() const { return videoPlayer_ && preparedState_ == PreparedState::Complate; }

void VideoPlayerTexture::Play() {
    isPause_ = false;
    // Connected before playback begins, so that even the first end is reported.
    SetOnFinished();
    if (IsPrepared()) {
        videoPlayer_->Play();
    } else {
        isPlayWait_ = true;
    }
}

void VideoPlayerTexture::Stop() {
    if (videoPlayer_) videoPlayer_->Stop();
}

void VideoPlayerTexture::set_Pause(bool pause) {
    isPause_ = pause;
    Debug::Log("[VideoPlayerTexture] Pause = {}", pause);
    if (!videoPlayer_) return;
    if (pause && videoPlayer_->isPlaying()) videoPlayer_->Pause();
    if (!pause && !videoPlayer_->isPlaying()) videoPlayer_->Play();
}

double VideoPlayerTexture::PlayPosition() const { return videoPlayer_ ? videoPlayer_->time() : 0.0; }

int VideoPlayerTexture::FrameCount() const { return videoPlayer_ ? videoPlayer_->frameCount() : 0; }

void VideoPlayerTexture::SetOnFinished() {
    // The flag keeps later calls from connecting again, which would report each end several times.
    // It stays unset while onFinished is empty, so a later Play can still connect.
    if (isOnFinishedSetting_ || !onFinished || !videoPlayer_) return;
    isOnFinishedSetting_ = true;
    videoPlayer_->loopPointReached += [this](engine::VideoPlayer&) { LoopPointReached(); };
}

void VideoPlayerTexture::LoopPointReached() {
    onFinished(*this);
    // A video of one frame has no frame between its first and its last: its end is where the wait ends.
    waiting_ = false;
}

void VideoPlayerTexture::PrepareCompleted() {
    preparedState_ = PreparedState::Complate;
    if (std::exchange(isPlayWait_, false)) videoPlayer_->Play();
    isCallPrepareCompleted_ = true;
}

void VideoPlayerTexture::OnUpdate() {
    if (std::exchange(isCallPrepareCompleted_, false)) StartRoutine(WaitFirstFrame());
}

engine::Routine VideoPlayerTexture::WaitFirstFrame() {
    waiting_ = true;
    while (true) {
        // With 300 frames, frame 0 keeps waiting and frame 1 ends the wait. The routine still
        // yields once before it leaves the loop.
        if (videoPlayer_ && videoPlayer_->frame() >= 1 && videoPlayer_->frame() < videoPlayer_->frameCount()) {
            waiting_ = false;
        }
        co_yield engine::nextFrame;
        if (!waiting_) break;
    }
    meshMaterialColor_ = engine::kWhite;
    isMaskFinish_ = true;
    if (onPrepareCompleted) onPrepareCompleted();
}

void VideoPlayerTexture::DrawMask(engine::Camera& /*camera*/) {
    if (!isMaskVisible_) return;
    if (material) {
        material->set_color(meshMaterialColor_);
        engine::immediate::DrawQuad(material, {0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, meshMaterialColor_);
    }
    // The mask is drawn before this test, so it appears one last time, now in white, and is gone
    // from the next rendering on.
    if (std::exchange(isMaskFinish_, false)) isMaskVisible_ = false;
}

}  // namespace kx
