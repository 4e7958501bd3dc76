#pragma once

#include "engine/core/delegate.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace engine {
class Camera;
class VideoPlayer;
}  // namespace engine

namespace kx {

/// The component of the stored video object. It drives the video player on its object, which draws into the
/// texture of the object's mesh, and covers the screen with a mask until the first frame of a video is showing.
class VideoPlayerTexture : public engine::Component {
public:
    enum class PreparedState { None = 0, Prepare = 1, Complate = 2 };
    using OnFinished = engine::Delegate<void(VideoPlayerTexture&)>;
    using OnPrepareCompleted = engine::Delegate<void()>;

    static void Describe(engine::Class<VideoPlayerTexture>& c);

    const std::string& Path() const { return videoFileName_; }
    /// Stores the path and starts preparing it.
    void set_Path(std::string path);

    void SetVideoURL();
    void StartPrepare();
    bool IsPrepared() const;
    /// Plays at once if prepared, else as soon as it is.
    void Play();
    void Stop();
    bool Pause() const { return isPause_; }
    void set_Pause(bool pause);
    /// In seconds; 0 without a player.
    double PlayPosition() const;
    int FrameCount() const;
    /// Connects the player's end to onFinished, once.
    void SetOnFinished();
    void PrepareCompleted();

    /// At each end of the video: it loops, so this comes every time its last frame has played.
    OnFinished onFinished;
    /// Once the first frame of a prepared video is showing.
    OnPrepareCompleted onPrepareCompleted;

    PreparedState preparedState() const { return preparedState_; }
    bool isMaskVisible() const { return isMaskVisible_; }
    engine::Color maskColor() const { return meshMaterialColor_; }

    /// Draws the mask over the screen; the camera that shows the video calls it after the scene.
    void DrawMask(engine::Camera& camera);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void LoopPointReached();
    engine::Routine WaitFirstFrame();

    Link<engine::VideoPlayer> videoPlayer_;
    bool isOnFinishedSetting_ = false;
    bool isPause_ = false;
    std::string videoFileName_;
    bool isPlayWait_ = false;
    bool isCallPrepareCompleted_ = false;
    PreparedState preparedState_ = PreparedState::None;
    bool isMaskVisible_ = false;
    engine::Color meshMaterialColor_ = engine::kBlack;
    bool isMaskFinish_ = false;
    bool waiting_ = false;
    Ref<engine::Material> material;
    Link<engine::Camera> camera_;
};

}  // namespace kx
