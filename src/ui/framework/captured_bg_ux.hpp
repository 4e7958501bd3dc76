#pragma once

#include "engine/render/camera.hpp"
#include "engine/ui/ui_texture.hpp"
#include "port/types.hpp"
#include "ui/framework/linear_fade.hpp"

namespace kx {

/// Draws one frame of a camera into a texture and shows that still behind a full-screen menu, while the camera rests.
class CapturedBgUx : public engine::Component {
public:
    enum class CaptureStep { Start, Capture, CameraStop, Stop, Wait, Wait2, End };

    static constexpr std::string_view FilePath = "Common/CapturedBGUx";

    static void Describe(engine::Class<CapturedBgUx>& c);

    /// The stored object must be loaded; it is in the resident set.
    static Link<CapturedBgUx> CreateInstance(engine::Object* parent, std::string_view layerName);
    static void DestroyInstance(CapturedBgUx* instance);
    static int GetUseScreenWidth();
    static int GetUseScreenHeight();

    /// A null camera is the main camera.
    void Enable(engine::Camera* camera = nullptr, bool alpha = false);
    /// Gives the camera back in the next late step; the picture goes two frames and the close wait after that.
    void Disable();
    void CloseWait(int frames) { closeWaitCount = frames; }
    /// Both at once.
    void ForcedTermination();
    bool IsEnabled() const { return captureEnabled; }

    float Alpha() const { return capturedTexture->alpha(); }
    void set_Alpha(float alpha);
    void set_Color(Color color) { capturedTexture->color = color; }
    bool Visible() const { return renderCamera->enabled(); }
    void set_Visible(bool visible) { renderCamera->set_enabled(visible); }

    /// The camera that shows the picture; null selects the component's own.
    Link<engine::Camera> RenderCamera() const { return renderCamera; }
    void set_RenderCamera(Link<engine::Camera> camera) { renderCamera = camera ? camera : myCamera; }
    const Ref<engine::RenderTexture>& CapturedBg() const { return capturedBg; }
    engine::LayerMask LayerBit() const { return engine::ShiftLeft(engine::LayerMask{1}, object().layer); }

    Vec3 GetLocalPosition() const { return capturedTexture->object().localPosition(); }
    void SetLocalPosition(Vec3 position) { capturedTexture->object().set_localPosition(position); }

    /// Frees the texture's memory; the next capture makes it again.
    void ReleaseRenderObject();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override { ForcedTermination(); }

    void Reset();
    void TakeAgainAtNewSize();
    void SetCaptureCamera(Link<engine::Camera> camera);
    void RestoreCaptureCamera();
    void CreateRenderTexture();
    void ShowTexture();
    void StopCamera();
    void EndCapture();

    Link<engine::Object> capturedTexObj;
    Link<engine::Camera> cloneCamera;  // stands in on the screen when the captured camera also shows the picture
    Link<engine::UITexture> capturedTexture;
    Ref<engine::RenderTexture> capturedBg;
    Ref<engine::Material> capturedTexMat;
    bool captureEnabled = false;
    CaptureStep step = CaptureStep::Start;
    Link<engine::Camera> captureCamera, renderCamera, myCamera;
    bool useAlpha = false;
    bool renderTextureHasAlpha = false;
    int closeWaitCount = 0;
    Ref<engine::RenderTexture> restoreTarget;
    bool restoreEffectsTarget = false;  // the camera drew into the image effects' target, which a resize makes again
    bool restoreEnabled = false;
};

/// Fades a captured background's alpha. Its owner calls Update once a frame.
class CapturedBgUxFade {
public:
    void Start(CapturedBgUx* captureObj, float startAlpha, float endAlpha, float time);
    void Update();
    /// Jumps to the end of a running fade.
    void End();
    bool IsFading() const { return m_fade.IsFading(); }

private:
    Link<CapturedBgUx> _captureObj;
    LinearFade m_fade;
};

}  // namespace kx
