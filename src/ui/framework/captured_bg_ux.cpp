#include "ui/framework/captured_bg_ux.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "effect/image_effect_manager.hpp"
#include "engine/host/screen.hpp"
#include "port/const_def.hpp"
#include "port/debug.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

constexpr std::string_view kBlendedShader = "Touch/GUI_captured_bg";
constexpr std::string_view kOpaqueShader = "Touch/GUI_opaque";
constexpr std::string_view kMenuCameraName = "m2 menu";
constexpr Vec3 kLayoutSize(640.0f, 960.0f, 1.0f);

float HalfScreenHeight() { return static_cast<float>(engine::screen::Height()) * 0.5f; }

bool IsLetterboxedMenuCamera(const engine::Camera* camera) {
    if (!camera || !App::cameraManager || camera != App::cameraManager->menuCamera) return false;
    const auto isShort = [](float share, int pixels) {
        return engine::ToInt(share * static_cast<float>(pixels) + 0.5f) < pixels;
    };
    return isShort(camera->viewport.width, engine::screen::Width()) ||
           isShort(camera->viewport.height, engine::screen::Height());
}

}  // namespace

void CapturedBgUx::Describe(engine::Class<CapturedBgUx>& c) {
    c.Field("capturedTexObj", &CapturedBgUx::capturedTexObj);
    c.Field("cloneCamera", &CapturedBgUx::cloneCamera);
    c.Operation("OnScreenResize", [](CapturedBgUx& ux) { ux.TakeAgainAtNewSize(); });
}

Link<CapturedBgUx> CapturedBgUx::CreateInstance(engine::Object* parent, std::string_view layerName) {
    const auto instance = GUIUtility::CreatePrefabUI(parent, FilePath, layerName, true);
    return instance ? instance->Get<CapturedBgUx>() : nullptr;
}

void CapturedBgUx::DestroyInstance(CapturedBgUx* instance) {
    if (instance) instance->object().Destroy();
}

int CapturedBgUx::GetUseScreenWidth() { return engine::screen::Width(); }

int CapturedBgUx::GetUseScreenHeight() { return engine::screen::Height(); }

void CapturedBgUx::OnCreate() {
    Debug::Assert(capturedTexObj && cloneCamera);
    renderCamera = myCamera = capturedTexObj->Get<engine::Camera>();
    myCamera->orthographicSize = HalfScreenHeight();
    AppCameraManager::SetViewportForBlackBelt(*myCamera);
    capturedTexture = capturedTexObj->Get<engine::UITexture>();
    capturedTexMat =
        capturedTexture->material ? capturedTexture->material->Clone() : engine::Material::Create(kOpaqueShader);
    Reset();
}

void CapturedBgUx::Reset() {
    captureEnabled = false;
    if (useAlpha) set_Alpha(1.0f);
    for (engine::Component* part :
         std::initializer_list<engine::Component*>{renderCamera, cloneCamera, capturedTexture, this}) {
        if (part) part->set_enabled(false);
    }
    closeWaitCount = 0;
}

void CapturedBgUx::set_Alpha(float alpha) {
    Debug::AssertMsg(useAlpha, "can't use alpha");
    if (capturedTexture) capturedTexture->set_alpha(alpha);
}

void CapturedBgUx::SetCaptureCamera(Link<engine::Camera> camera) {
    if (!camera) camera = engine::Camera::Main();
    Debug::Assert(camera);
    if (camera == captureCamera) return;
    RestoreCaptureCamera();
    captureCamera = camera;
    const auto effects = ImageEffectManager::GetInstance();
    restoreEffectsTarget = effects && camera->targetTexture && camera->targetTexture == effects->renderTarget;
    restoreTarget = restoreEffectsTarget ? nullptr : camera->targetTexture;
    restoreEnabled = camera->enabled();
}

void CapturedBgUx::RestoreCaptureCamera() {
    const auto camera = std::exchange(captureCamera, nullptr);
    if (!camera) return;
    // A window resized while the still stood makes the image effects' target again at the new size; the camera draws
    // into the one that stands now, as every other camera on it does, not into the old one that nothing shows.
    const auto effects = ImageEffectManager::GetInstance();
    const bool effectsTarget = std::exchange(restoreEffectsTarget, false);
    const Ref<engine::RenderTexture> target = std::exchange(restoreTarget, nullptr);
    camera->targetTexture = effectsTarget && effects ? effects->renderTarget : target;
    camera->set_enabled(restoreEnabled);
}

void CapturedBgUx::Enable(engine::Camera* camera, bool alpha) {
    ForcedTermination();
    set_enabled(true);
    captureEnabled = true;
    step = CaptureStep::Start;
    SetCaptureCamera(camera);
    useAlpha = alpha;
}

void CapturedBgUx::Disable() {
    if (!std::exchange(captureEnabled, false)) return;
    set_enabled(true);
    if (useAlpha) set_Alpha(1.0f);
}

void CapturedBgUx::ForcedTermination() {
    RestoreCaptureCamera();
    EndCapture();
}

// A window resized while the still stands: the still of the old shape would fill only the old shape's share of the
// new screen, so the camera, resting still where it was, draws it once more at the new size.
void CapturedBgUx::TakeAgainAtNewSize() {
    if (!captureEnabled || !captureCamera || step == CaptureStep::Start) return;
    step = CaptureStep::Start;
    set_enabled(true);
}

void CapturedBgUx::OnUpdate() {
    if (!captureEnabled) return;
    SetCaptureCamera(captureCamera);
    if (step != CaptureStep::Capture || !captureCamera) return;
    captureCamera->set_enabled(true);
    captureCamera->targetTexture = capturedBg;
    if (captureCamera == renderCamera) {
        cloneCamera->CopyFrom(*captureCamera);
        cloneCamera->targetTexture = nullptr;
        cloneCamera->set_enabled(true);
    }
}

void CapturedBgUx::OnLateUpdate() {
    using enum CaptureStep;
    switch (step) {
        case Start:
            ShowTexture();
            // The picture is shown from this frame on, so the capture camera draws into it from this frame too:
            // else the first frame would show the texture before anything was drawn into it, a black screen for
            // as long as that frame stands (the screen that asked for the still may load for a while next).
            if (captureCamera && captureCamera != renderCamera) {
                captureCamera->set_enabled(true);
                captureCamera->targetTexture = capturedBg;
            }
            step = Capture;
            break;
        case Capture: step = CameraStop; break;
        case CameraStop:
            StopCamera();
            step = Stop;
            set_enabled(!captureEnabled);  // sleeps until Disable, unless that has come already
            break;
        case Stop:
            Debug::Assert(!captureEnabled);
            RestoreCaptureCamera();
            step = Wait;
            break;
        case Wait: step = closeWaitCount >= 1 ? Wait2 : End; break;
        case Wait2: step = --closeWaitCount > 0 ? Wait2 : End; break;
        case End: EndCapture(); break;
    }
}

void CapturedBgUx::CreateRenderTexture() {
    // A window resized while the game runs needs a still of the new size: one of the old size would be cut and
    // scaled to the old screen's share of the new one.
    const bool sizeChanged =
        capturedBg && (capturedBg->width() != GetUseScreenWidth() || capturedBg->height() != GetUseScreenHeight());
    if (!capturedBg || renderTextureHasAlpha != useAlpha || sizeChanged) {
        ReleaseRenderObject();
        capturedBg =
            MakeRef<engine::RenderTexture>(GetUseScreenWidth(), GetUseScreenHeight(), ConstDef::GetScreenDepthBits());
        renderTextureHasAlpha = useAlpha;
    }
    capturedBg->Create();
}

void CapturedBgUx::ShowTexture() {
    CreateRenderTexture();
    capturedTexture->material = capturedTexMat->Clone();
    capturedTexture->material->set_mainTexture(capturedBg);
    capturedTexture->material->shader = engine::Shader::Find(useAlpha ? kBlendedShader : kOpaqueShader);
    capturedTexture->uvRect =
        IsLetterboxedMenuCamera(captureCamera) ? captureCamera->viewport : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    capturedTexture->MakePixelPerfect();
    if (renderCamera->object().name == kMenuCameraName) capturedTexture->object().set_localScale(kLayoutSize);
    capturedTexture->set_enabled(true);
    if (captureCamera != renderCamera) renderCamera->orthographicSize = HalfScreenHeight();
    renderCamera->set_enabled(true);
}

void CapturedBgUx::StopCamera() {
    cloneCamera->set_enabled(false);
    if (!captureCamera) return;
    if (captureCamera != renderCamera) captureCamera->set_enabled(false);
    captureCamera->targetTexture = nullptr;
}

void CapturedBgUx::ReleaseRenderObject() {
    if (capturedBg && capturedBg->IsCreated()) capturedBg->Release();
}

void CapturedBgUx::EndCapture() {
    if (capturedTexture) capturedTexture->material = nullptr;
    ReleaseRenderObject();
    renderCamera = myCamera;
    Reset();
}

void CapturedBgUxFade::Start(CapturedBgUx* captureObj, float startAlpha, float endAlpha, float time) {
    Debug::AssertMsg(captureObj && captureObj->IsEnabled(), "CapturedBgUx disabled");
    _captureObj = captureObj;
    m_fade.Start(startAlpha, endAlpha, time);
}

void CapturedBgUxFade::Update() {
    if (!IsFading()) return;
    const float alpha = m_fade.Step();
    if (_captureObj) _captureObj->set_Alpha(alpha);
}

void CapturedBgUxFade::End() {
    if (!IsFading()) return;
    const float alpha = m_fade.End();
    if (_captureObj) _captureObj->set_Alpha(alpha);
}

}  // namespace kx
